#!/usr/bin/env bash
# Installs what is missing, builds the programs of the installation build/bin
# and puts the two programs a user starts into the desktop's menu, for this
# user: "Gravimo Werkeverwaltung" (`werke`, which opens `veri`, which opens
# `gradix`) and "Gravimo Adressverwaltung" (`addressbook`), as desktop
# entries in ~/.local/share/applications with their icons in
# ~/.local/share/icons ($XDG_DATA_HOME in place of ~/.local/share where it is
# set). Run again after the clone has moved; delete the files it names to
# take the entries out again.
#   tools/install_desktop.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd -P)"
"$root/tools/setup.sh"
"$root/tools/build.sh" programme

share="${XDG_DATA_HOME:-$HOME/.local/share}"
applications="$share/applications"
icons="$share/icons/hicolor/scalable/apps"
mkdir -p "$applications" "$icons"

# One argument of Exec as the desktop-entry format quotes it: in quotes,
# with the characters it reserves there escaped, then every backslash doubled
# as in every string value, and "%" (a field code) doubled.
quoted() {
  local value="$1"
  value="${value//\\/\\\\}"
  value="${value//\"/\\\"}"
  value="${value//\`/\\\`}"
  value="${value//\$/\\\$}"
  value="${value//\\/\\\\}"
  value="${value//%/%%}"
  printf '"%s"' "$value"
}

# The program as Exec starts it, one argument whatever its path holds
# (blanks, quotes, "=", letters of any language). GLib, which reads the menu
# of most desktops, looks for the program Exec names before it reads "%%" as
# "%", and would not load the entry of a program whose path holds a "%": such
# a program is started by /bin/sh, which takes its path as it is (env would
# take a path with a "=" for a variable).
exec_line() {
  case "$1" in
    *%*) printf '/bin/sh -c %s %s' "$(quoted 'exec "$0"')" "$(quoted "$1")" ;;
    *) quoted "$1" ;;
  esac
}

# entry <program> <name> <generic name> <comment>
entry() {
  local file="$applications/gravimo-$1.desktop"
  cp "$root/tools/icons/gravimo-$1.svg" "$icons/gravimo-$1.svg"
  {
    printf '[Desktop Entry]\n'
    printf 'Type=Application\n'
    printf 'Version=1.4\n'
    printf 'Name=%s\n' "$2"
    printf 'GenericName=%s\n' "$3"
    printf 'Comment=%s\n' "$4"
    printf 'Exec=%s\n' "$(exec_line "$root/build/bin/$1")"
    printf 'Icon=gravimo-%s\n' "$1"
    printf 'Terminal=false\n'
    printf 'Categories=Office;\n'
  } >"$file"
  echo "$file"
}

echo "Eingetragen (mit den Symbolen in $icons):"
entry werke "Gravimo Werkeverwaltung" "Werkeverwaltung" "Werke wählen und im Laborprogramm Veri öffnen"
entry addressbook "Gravimo Adressverwaltung" "Adressverwaltung" "Die Adressen der Auftraggeber verwalten"
if command -v update-desktop-database >/dev/null; then update-desktop-database -q "$applications" || true; fi
