#!/usr/bin/env bash
# A private CUPS server with one PDF print queue, for the tests of the print path.
#
#   scripts/cups-queue.sh start <dir>   start it; prints CUPS_SERVER=<dir>/cups.sock
#   scripts/cups-queue.sh stop <dir>    stop the server started with <dir> and remove what start made
#   scripts/cups-queue.sh status <dir>  exit 0 while it runs
#
# The server has its own configuration, spool, state and log folders and listens
# only on its own socket (no TCP port), so a cupsd of the machine is neither used
# nor disturbed; stop ends only the process that start recorded. Clients reach it
# with CUPS_SERVER=<dir>/cups.sock.
# The server's folders do not lie in <dir>: the print filters run as the user lp
# and must read the job, the spool and the queue's PPD, which they cannot where a
# folder above <dir> is closed to other users (a checkout in /root, mode 700), and
# the job then prints as blank pages without any error. start makes a folder of
# its own under /tmp (mktemp: a new name for every start, so the queues of several
# checkouts stay apart), open to lp, and records it in <dir>/server-root; <dir>
# holds the pid file, that record and links to the socket and the log folder.
# stop removes that recorded folder only when it carries start's mark.
# Only the user who starts the server reaches it: its socket lies in a folder of
# the server's folder that only that user may enter, and the server answers that
# user alone (every request, the configuration files included, checked by the
# socket's peer credentials), so another local user can neither print to the
# queue nor stop, reject, move or reconfigure it.
# The queue is named "PDF" (cups-pdf); a finished job lands as
# "<title>-job_<id>.pdf" in the job owner's ~/PDF, <id> being the job id the
# server gave it. The first job id is drawn at random, so that servers that share
# a home folder (two builds printing at once) do not write files of the same name.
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
record="$dir/server-root"
mark=.paperline-cups-queue
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
backend=/usr/lib/cups/backend/cups-pdf

# A folder this script made holds its pid file or its record (or, from before
# the server's folders moved out, its configuration).
ours() {
    [ -f "$pidfile" ] || [ -f "$record" ] || [ -f "$dir/conf/cupsd.conf" ]
}

# The server's folder that start recorded for <dir>, when it is there and still
# carries start's mark; empty otherwise.
server_root() {
    local root
    [ -f "$record" ] || return 0
    root=$(cat "$record")
    case "$root" in /tmp/paperline-cups.*) ;; *) return 0 ;; esac
    if [ -d "$root" ] && [ ! -L "$root" ] && [ -f "$root/$mark" ]; then
        echo "$root"
    fi
}

remove_server_root() {
    local root
    root=$(server_root)
    [ -z "$root" ] || rm -rf "$root"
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
    if ours; then
        remove_server_root
        rm -rf "$dir"
    fi
    mkdir -p "$dir"
    local root owner
    owner=$(id -un)
    root=$(mktemp -d /tmp/paperline-cups.XXXXXXXX)
    touch "$root/$mark"
    echo "$root" >"$record"
    mkdir -p "$root"/{conf/ppd,spool/tmp,cache,state/certs,log}
    # The socket and the logs (user names, job titles) are the starter's alone.
    mkdir -m 700 "$root/socket"
    chmod 700 "$root/log"
    # Filters run as the user lp: they must pass through to the spool and read the
    # configuration (the queue's PPD); nobody else needs to list the folder.
    chmod 711 "$root"
    chmod 755 "$root/conf" "$root/conf/ppd" "$root/state"
    chmod 1777 "$root/spool/tmp"
    ln -s "$root/socket/cups.sock" "$sock"
    ln -s "$root/log" "$dir/log"
    # Job ids from a random start (1000 .. about 1e9): see the head of this file.
    printf '# Job cache file for CUPS\nNextJobId %d\n' $(( (RANDOM << 15 | RANDOM) % 999000000 + 1000 )) \
        >"$root/cache/job.cache"

    cat >"$root/conf/cups-files.conf" <<EOF
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
User lp
Group lp
SystemGroup root lpadmin
FileDevice No
EOF
    cat >"$root/conf/cupsd.conf" <<EOF
Listen $root/socket/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType Basic
MaxJobs 100
PreserveJobHistory Yes
<Location />
  AuthType Default
  Require user $owner
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    AuthType Default
    Require user $owner
    Order deny,allow
  </Limit>
</Policy>
EOF
    # In the foreground under our own watch, so that stop knows its process.
    setsid /usr/sbin/cupsd -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" \
        </dev/null >>"$root/log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"

    for _ in $(seq 1 100); do
        if [ -S "$sock" ] && CUPS_SERVER="$sock" lpstat -r >/dev/null 2>&1; then
            break
        fi
        if ! running; then
            echo "cups-queue: cupsd did not start; see $dir/log" >&2
            cat "$root/log/cupsd.out" "$root/log/error_log" 2>/dev/null | tail -20 >&2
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
    # Only what this script made: the recorded server folder, then <dir>.
    if ours; then
        remove_server_root
        rm -rf "$dir"
    fi
}

case "$action" in
start) start ;;
stop) stop ;;
status) running ;;
*) usage ;;
esac
