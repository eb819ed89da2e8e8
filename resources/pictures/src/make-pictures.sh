#!/bin/sh
# Builds the picture generator and draws every picture of this folder again.
# Needs g++ and Qt 6 (Debian qt6-base-dev). The generated files are committed,
# so the program's build never runs this. An optional folder argument receives
# PNG copies of all pictures for viewing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -Wall -Wextra -fPIC -o "$work/make-pictures" "$here"/*.cpp \
    $(pkg-config --cflags --libs Qt6Gui)
QT_QPA_PLATFORM=offscreen "$work/make-pictures" "$out" "$@"
