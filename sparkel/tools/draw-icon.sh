#!/usr/bin/env bash
# Draws the plug-in's menu icon: a discharge pulse on a transparent background.
# Menus tint every opaque pixel of an icon in one colour, so the picture must be
# the pictogram alone, without a filled plate behind it.
# Usage: sparkel/tools/draw-icon.sh   (needs ImageMagick 6)
set -euo pipefail
out="$(dirname "$0")/../resources/main/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Icons/Sparkel.png"
convert=/usr/bin/convert-im6.q16
[ -x "$convert" ] || convert=convert

# Baseline, the steep discharge spike and its decaying ringing, in a 256 px square.
"$convert" -size 256x256 xc:none \
    -fill none -stroke '#1D5B65' -strokewidth 18 \
    -draw "stroke-linecap round stroke-linejoin round
           polyline 22,150 78,150 102,34 128,222 150,92 168,176 184,128 198,150 234,150" \
    -strip -define png:exclude-chunks=date,time PNG32:"$out"
