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
"$@"
rc=$?
rm -rf "$scratch"
exit $rc
