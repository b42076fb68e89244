#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Skips apt entirely when every package is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev libqt5svg5-dev libqwt-qt5-dev
    libqt5sql5-sqlite
    qttools5-dev qttools5-dev-tools qtdeclarative5-dev-tools
    qml-module-qtquick2 qml-module-qtquick-controls qml-module-qtquick-controls2
    qml-module-qtquick-templates2 qml-module-qtquick-layouts qml-module-qtquick-dialogs
    qml-module-qtquick-privatewidgets qml-module-qtquick-window2 qml-module-qtgraphicaleffects
    qml-module-qt-labs-settings qml-module-qt-labs-folderlistmodel qml-module-qt-labs-platform
    qml-module-qt-labs-calendar qml-module-qtpositioning qml-module-qttest qml-module-qtqml-models2
    fonts-liberation fonts-dejavu-core
)
if [ "${1:-}" = "--test" ]; then
    packages+=(
        xvfb xauth x11-apps imagemagick poppler-utils python3
        clang clang-format libclang-rt-14-dev libbenchmark-dev
        cups printer-driver-cups-pdf
    )
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
