#!/usr/bin/env bash
# A private CUPS server with one PDF print queue, for the tests of the print path.
#
#   scripts/cups-queue.sh start <dir>   start it; prints CUPS_SERVER=<dir>/cups.sock
#   scripts/cups-queue.sh stop <dir>    stop the server started with <dir> and remove <dir>
#   scripts/cups-queue.sh status <dir>  exit 0 while it runs
#
# The server has its own configuration, spool, state and log folders under <dir>
# and listens only on the socket <dir>/cups.sock (no TCP port), so a cupsd of the
# machine is neither used nor disturbed; stop ends only the process that start
# recorded. Clients reach it with CUPS_SERVER=<dir>/cups.sock. The queue is named
# "PDF" (cups-pdf); a finished job lands as "<title>-job_<id>.pdf" in the job
# owner's ~/PDF, <id> being the job id the server gave it. The first job id is
# drawn at random, so that servers that share a home folder (two builds printing
# at once) do not write files of the same name.
# When cups or printer-driver-cups-pdf is missing, start installs them if it runs
# as root with apt-get; when it still cannot start a queue, it says why and exits
# non-zero, so that a test run that promises a queue does not go on without one.
set -euo pipefail

usage() {
    echo "usage: $0 start|stop|status <dir>" >&2
    exit 2
}

[ $# -eq 2 ] || usage
action=$1
dir=$2
case "$dir" in /*) ;; *) dir="$(pwd)/$dir" ;; esac
sock="$dir/cups.sock"
pidfile="$dir/cupsd.pid"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
backend=/usr/lib/cups/backend/cups-pdf

# A folder this script made holds its configuration or its pid file.
ours() {
    [ -f "$pidfile" ] || [ -f "$dir/conf/cupsd.conf" ]
}

running() {
    [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null
}

install_if_missing() {
    if [ -x /usr/sbin/cupsd ] && [ -x "$backend" ] && [ -f "$ppd" ] && command -v lpadmin >/dev/null; then
        return 0
    fi
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            cups printer-driver-cups-pdf >/dev/null || true
    fi
    [ -x /usr/sbin/cupsd ] && [ -x "$backend" ] && [ -f "$ppd" ] && command -v lpadmin >/dev/null
}

start() {
    if running; then
        echo "CUPS_SERVER=$sock"
        return 0
    fi
    if ! install_if_missing; then
        echo "cups-queue: cups or printer-driver-cups-pdf is not installed; no print queue" >&2
        return 1
    fi
    if [ "${#sock}" -gt 100 ]; then
        echo "cups-queue: socket path too long for a Unix socket: $sock" >&2
        return 1
    fi

    if [ -e "$dir" ] && ! ours && [ -n "$(ls -A "$dir" 2>/dev/null)" ]; then
        echo "cups-queue: $dir exists and was not made by this script; not touching it" >&2
        return 1
    fi
    ours && rm -rf "$dir"
    mkdir -p "$dir"/{conf/ppd,spool/tmp,cache,state/certs,log}
    # Filters run as the user lp: they must reach the spool.
    chmod 755 "$dir" "$dir/conf" "$dir/state"
    chmod 1777 "$dir/spool/tmp"
    # Job ids from a random start (1000 .. about 1e9): see the head of this file.
    printf '# Job cache file for CUPS\nNextJobId %d\n' $(( (RANDOM << 15 | RANDOM) % 999000000 + 1000 )) \
        >"$dir/cache/job.cache"

    cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
User lp
Group lp
SystemGroup root lpadmin
FileDevice No
EOF
    cat >"$dir/conf/cupsd.conf" <<EOF
Listen $sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
MaxJobs 100
PreserveJobHistory Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # In the foreground under our own watch, so that stop knows its process.
    setsid /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" \
        </dev/null >>"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"

    for _ in $(seq 1 100); do
        if [ -S "$sock" ] && CUPS_SERVER="$sock" lpstat -r >/dev/null 2>&1; then
            break
        fi
        if ! running; then
            echo "cups-queue: cupsd did not start; see $dir/log" >&2
            cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -20 >&2
            return 1
        fi
        sleep 0.1
    done
    if ! CUPS_SERVER="$sock" lpstat -r >/dev/null 2>&1; then
        echo "cups-queue: cupsd does not answer on $sock; see $dir/log" >&2
        return 1
    fi
    # lpadmin warns that printer drivers are deprecated: the queue works all the same.
    CUPS_SERVER="$sock" lpadmin -p PDF -v cups-pdf:/ -P "$ppd" -E 2>/dev/null
    CUPS_SERVER="$sock" lpadmin -d PDF
    if ! CUPS_SERVER="$sock" lpstat -a PDF 2>/dev/null | grep -q "^PDF accepting"; then
        echo "cups-queue: the queue \"PDF\" does not accept jobs; see $dir/log" >&2
        return 1
    fi
    echo "CUPS_SERVER=$sock"
}

stop() {
    if running; then
        pid=$(cat "$pidfile")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
    fi
    # Only a folder this script made.
    if ours; then
        rm -rf "$dir"
    fi
}

case "$action" in
start) start ;;
stop) stop ;;
status) running ;;
*) usage ;;
esac
