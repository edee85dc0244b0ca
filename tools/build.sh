#!/usr/bin/env bash
# Configures and builds Gravimo into build/ (the programs land in build/bin):
# everything, or only the targets named (tools/run.sh names the programs and
# the demo-data tool, which leaves out the tests). The word "programme"
# stands for what an installation holds: the four programs, the report
# generator and the data-folder tool `datenordner`.
#   tools/build.sh [programme] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
targets=()
for target in "$@"; do
  if [ "$target" = programme ]; then
    targets+=(veri gradix werke addressbook makepdf datenordner)
  else
    targets+=("$target")
  fi
done
# Line tables only (-g1): a debugger still finds the file and line of every
# address, and the build (above all linking the test programs) takes a quarter less.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  >/dev/null
cmake --build build -j"$(nproc)" ${targets[0]:+--target "${targets[@]}"}
