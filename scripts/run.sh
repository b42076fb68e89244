#!/usr/bin/env bash
# Installs what is needed, builds QZ Paperline and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DPAPERLINE_BENCHMARKS=OFF >/dev/null
# Only the program and what it loads: a test that does not build never keeps it from starting.
cmake --build build -j"$(nproc)" --target paperline-app paperline-help SparkelPlugin

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: QZ Paperline needs a graphical session (or run it as: xvfb-run -a -s '-screen 0 1280x1024x24' build/bin/paperline-app)." >&2
    exit 1
fi
exec build/bin/paperline-app "$@"
