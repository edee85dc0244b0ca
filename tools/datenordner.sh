#!/usr/bin/env bash
# Installs what is missing, builds the programs of the installation build/bin
# with its data-folder tool `datenordner`, and runs the tool there:
#   tools/datenordner.sh anlegen <Ordner>      a new, empty data folder for the lab
#                                              (a local folder or one on a mounted share);
#                                              build/bin works with it from then on
#   tools/datenordner.sh verwenden <Ordner>    build/bin works with a data folder that is
#                                              there (another computer's, on a share)
#   tools/datenordner.sh adressliste <Ordner>  an empty address register for a data
#                                              folder that never had one
# A relative folder is taken from the folder the command is given in.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" programme
exec "$root/build/bin/datenordner" "$@"
