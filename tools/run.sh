#!/usr/bin/env bash
# Installs what is missing, builds the programs, creates the demo data folder
# build/demo_daten when it is not there, points the installation
# (build/bin/datenpfad.txt) at it and starts the plant selection `werke`,
# from which the demo plant opens in `veri`; `tools/run.sh addressbook`
# starts the address management instead.
#   tools/run.sh [werke|addressbook]
set -euo pipefail
program="${1:-werke}"
case "$program" in
  werke | addressbook) ;;
  *)
    echo "Aufruf: tools/run.sh [werke|addressbook]" >&2
    exit 2
    ;;
esac
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh veri gradix werke addressbook makepdf make_demo_data
demo="$(pwd)/build/demo_daten"
if [ ! -d "$demo" ]; then
  build/tools/make_demo_data "$demo"
fi
printf '%s\n' "$demo" > build/bin/datenpfad.txt
exec "build/bin/$program"
