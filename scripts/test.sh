#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test:
#  1. the normal build (g++) with all unit, QML, screenshot and print-queue tests;
#  2. a clang build with AddressSanitizer and UndefinedBehaviorSanitizer that runs
#     the library tests marked for it and the bounded fuzz runs of the file readers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --test
jobs=$(nproc)

# Release without debug information: the quickest full build that the tests and
# benchmarks run meaningfully in.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAPERLINE_BENCHMARKS=ON >/dev/null
cmake --build build -j"$jobs"
# A private print queue for the print-path tests; stopped again whatever happens.
# This run promises the print path: without the queue it stops here, and it tells
# the print tests that the queue is required, so that they fail instead of skipping
# when they cannot reach it.
trap 'bash scripts/cups-queue.sh stop build/cups >/dev/null 2>&1 || true' EXIT
if ! bash scripts/cups-queue.sh start build/cups; then
    echo "test.sh: the print queue did not start; the print path cannot be tested" >&2
    exit 1
fi
export PAPERLINE_PRINT_QUEUE=required

status=0
# An empty selection is an error, not a pass.
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" || status=1

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_COMPILER=clang++ -DPAPERLINE_SANITIZE=ON -DPAPERLINE_FUZZ=ON \
      -DPAPERLINE_BUILD_APP=OFF -DPAPERLINE_BENCHMARKS=OFF >/dev/null
# Build only what the sanitizer and fuzz runs execute: the programs their commands start
# (a test may run its program a second time under another name or setting).
sanitized=$(ctest --test-dir build-sanitize -N -V -L 'sanitize|fuzz' \
            | awk '/Test command:/ {gsub(/"/, "", $6); print $6}' | xargs -n1 basename | sort -u)
cmake --build build-sanitize -j"$jobs" --target $sanitized
ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" -L 'sanitize|fuzz' || status=1

exit $status
