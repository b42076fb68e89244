#!/usr/bin/env bash
# Runs one test with fresh settings and runtime folders, so nothing leaks from
# the machine or from another test.
set -u
scratch=$(mktemp -d "${TMPDIR:-/tmp}/paperline-test.XXXXXX")
mkdir -p "$scratch/config" "$scratch/runtime" "$scratch/data" "$scratch/cache"
chmod 700 "$scratch/runtime"
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime"
export XDG_DATA_HOME="$scratch/data" XDG_CACHE_HOME="$scratch/cache"
export PAPERLINE_TEST_SCRATCH="$scratch"
# The screen tests run under a virtual X server: without xvfb-run say so, rather
# than leave "command not found" (or a test that never ran) to explain it.
for arg in "$@"; do
    if [ "$arg" = xvfb-run ] && ! command -v xvfb-run >/dev/null 2>&1; then
        echo "run-test.sh: xvfb-run is not installed; this screen test needs it (package xvfb, installed by scripts/setup.sh --test)" >&2
        rm -rf "$scratch"
        exit 1
    fi
done
"$@"
rc=$?
rm -rf "$scratch"
exit $rc
