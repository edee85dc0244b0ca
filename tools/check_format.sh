#!/usr/bin/env bash
# Fails when a C++ source of the tree does not match .clang-format; lists the files.
# tools/check_format.sh --fix formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
existing=()
for f in "${files[@]}"; do
  [ -f "$f" ] && existing+=("$f")
done
# One run over every file is quick; only a tree that fails is checked file
# by file, to name the files.
if clang-format --dry-run --Werror "${existing[@]}" >/dev/null 2>&1; then exit 0; fi
bad=()
for f in "${existing[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "Nicht nach .clang-format formatiert (tools/check_format.sh --fix):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
