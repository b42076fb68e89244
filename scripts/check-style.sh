#!/usr/bin/env bash
# The house style, checked over the tracked files of the checkout:
#   check-style.sh cpp   every C++ file formatted as .clang-format says
#   check-style.sh qml   every QML file and script of the five QML trees parses (qmllint);
#                        the deliberately broken fixtures under tests/data are left out
set -euo pipefail
cd "$(dirname "$0")/.."
if ! files=$(git ls-files 2>/dev/null); then
    echo "check-style.sh: $(pwd) is not a git checkout; the tracked files cannot be listed" >&2
    exit 1
fi
case "${1:-}" in
cpp)
    command -v clang-format >/dev/null || { echo "check-style.sh: clang-format is not installed (scripts/setup.sh --test installs it)" >&2; exit 1; }
    grep -E '\.(cpp|h)$' <<<"$files" | xargs clang-format --dry-run -Werror
    ;;
qml)
    qmllint=/usr/lib/qt5/bin/qmllint
    [ -x "$qmllint" ] || { echo "check-style.sh: qmllint is not installed (qtdeclarative5-dev-tools)" >&2; exit 1; }
    grep -E '\.(qml|js)$' <<<"$files" | grep -v '/tests/data/' | xargs "$qmllint"
    ;;
*)
    echo "usage: check-style.sh cpp|qml" >&2
    exit 2
    ;;
esac
