#!/usr/bin/env bash
# Renders the main windows and dialogs of the programs to PNG files on the
# offscreen platform, so a change can be looked at without a desktop: one
# <window>.png per row of the screen test's table (EveryWindowTable() in
# tests/tools/every_window_table.cpp), each on the demo plant with its results
# and report, with settings of its own (nothing of the user's is touched).
# The screen is 1366x768 logical at the scale given (1 unless given: 1.5 or 2
# for the screens of 150 % and 200 %); the pictures have the screen's pixels,
# twice as many each way at 2. The same run checks that every window lies on
# the screen and shows its texts whole; a window that does not is named and
# the script ends with 1.
#
#   tools/screenshots.sh <folder> [scale]
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "Aufruf: tools/screenshots.sh <Ordner> [Skalierung]" >&2
  exit 2
fi
out="$(realpath -m "$1")"
scale="${2:-1}"
if ! [[ "$scale" =~ ^[0-9]+([.][0-9]+)?$ ]]; then
  echo "Die Skalierung ist eine Zahl wie 1, 1.5 oder 2: $scale" >&2
  exit 2
fi
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target test_every_window
mkdir -p "$out"
status=0
GRAVIMO_SCREENSHOTS="$out" QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=offscreen \
  build/tests/test_every_window --gtest_brief=1 2>/dev/null || status=$?
echo "$(find "$out" -maxdepth 1 -name '*.png' | wc -l) Bilder in $out"
exit "$status"
