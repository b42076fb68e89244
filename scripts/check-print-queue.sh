#!/usr/bin/env bash
# Checks that the test print queue started with scripts/cups-queue.sh start <dir>
# answers the user who started it and nobody else:
#   - that user lists the queue;
#   - the folders of the server's socket and of its logs are that user's and closed to others;
#   - a request over that user's own connection in another user's name is refused;
#   - run as root (as the test command runs): the unprivileged user "nobody" can
#     neither list nor reject the queue, and the queue still accepts jobs after.
# Without a running queue it fails when the test command requires the queue
# (PAPERLINE_PRINT_QUEUE=required) and otherwise exits 77 (skipped) saying why.
set -uo pipefail

[ $# -eq 1 ] || { echo "usage: $0 <dir>" >&2; exit 2; }
dir=$1
case "$dir" in /*) ;; *) dir="$(pwd)/$dir" ;; esac
sock="$dir/cups.sock"
queue=PDF
other=nobody
problems=()

accepting() {
    CUPS_SERVER="$sock" lpstat -a "$queue" 2>/dev/null | grep -q "^$queue accepting"
}

if ! command -v lpstat >/dev/null || ! accepting; then
    message="no print queue \"$queue\" accepting jobs at $sock (scripts/cups-queue.sh start $dir starts one)"
    if [ "${PAPERLINE_PRINT_QUEUE:-}" = required ]; then
        echo "check-print-queue: the test command requires the print queue: $message" >&2
        exit 1
    fi
    echo "check-print-queue: $message; not checked"
    exit 77
fi

# The socket's folder and the log folder (user names, job titles) are closed to others.
for what in socket log; do
    if [ $what = socket ]; then folder=$(dirname "$(readlink -f "$sock")"); else folder=$(readlink -f "$dir/log"); fi
    mode=$(stat -c %a "$folder")
    if [ "$(stat -c %u "$folder")" != "$(id -u)" ] || (( 8#$mode & 077 )); then
        problems+=("the $what folder $folder is mode $mode, owner $(stat -c %U "$folder"): other users may enter it")
    fi
done

if CUPS_SERVER="$sock" lpstat -U "$other" -a "$queue" >/dev/null 2>&1; then
    problems+=("the server lists the queue to a request in the name of $other")
fi
if CUPS_SERVER="$sock" cupsreject -U "$other" "$queue" >/dev/null 2>&1; then
    problems+=("the server let a request in the name of $other reject the queue")
fi

if [ "$(id -u)" = 0 ]; then
    as_other=(setpriv --reuid="$other" --regid="$(id -g "$other" 2>/dev/null)" --clear-groups)
    # A refusal below counts only when the switch to that user itself works.
    if ! "${as_other[@]}" true 2>/dev/null; then
        problems+=("cannot run a command as the user $other (setpriv)")
    elif "${as_other[@]}" env CUPS_SERVER="$sock" lpstat -a "$queue" >/dev/null 2>&1; then
        problems+=("the user $other lists the queue")
    fi
    if "${as_other[@]}" env CUPS_SERVER="$sock" cupsreject "$queue" >/dev/null 2>&1; then
        problems+=("the user $other rejected the queue")
    fi
else
    echo "check-print-queue: not run as root, so no other user's own connection is tried"
fi

if ! accepting; then
    problems+=("the queue no longer accepts jobs after the requests of $other")
    CUPS_SERVER="$sock" cupsaccept "$queue" 2>/dev/null || true
fi

if [ ${#problems[@]} -gt 0 ]; then
    printf 'check-print-queue: %s\n' "${problems[@]}" >&2
    exit 1
fi
echo "check-print-queue: the queue at $sock answers $(id -un) alone"
