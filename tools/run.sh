#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the plant
# selection `werke` (`tools/run.sh addressbook`: the address management) of
# the installation build/bin on its data folder, the one the first line of
# build/bin/datenpfad.txt names. Where it names none (no file, an empty
# first line, or the installation's "gravimo_daten" that a program named
# while it was not there) or names the demo data folder, the demo data
# folder build/demo_daten is made when it is not there and started on. A
# data folder the lab chose (tools/datenordner.sh) is kept as it is.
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
tools/build.sh programme make_demo_data
install="$(pwd -P)/build/bin"
demo="$(pwd -P)/build/demo_daten"
datenpfad="$install/datenpfad.txt"

chosen=""
if [ -e "$datenpfad" ]; then
  if [ ! -f "$datenpfad" ] || [ ! -r "$datenpfad" ]; then
    echo "Die Datei $datenpfad kann nicht gelesen werden: Gravimo wird nicht gestartet." >&2
    exit 1
  fi
  IFS= read -r chosen <"$datenpfad" || true
  chosen="${chosen%$'\r'}"
fi
if [ "$chosen" = "$install/gravimo_daten" ] && [ ! -e "$chosen" ]; then chosen=""; fi

if [ -z "$chosen" ] || [ "$chosen" = "$demo" ]; then
  if [ ! -d "$demo" ]; then
    build/tools/make_demo_data "$demo"
  fi
  if [ "$chosen" != "$demo" ]; then
    build/bin/datenordner verwenden "$demo" >/dev/null
  fi
  echo "Gravimo startet $program auf dem Demo-Datenordner $demo."
else
  echo "Gravimo startet $program auf dem Datenordner $chosen (aus $datenpfad)."
fi
exec "build/bin/$program"
