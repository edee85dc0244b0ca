#!/usr/bin/env bash
# Installs what building, testing and running Gravimo needs on Debian 12,
# and only what is missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  poppler-utils xdg-utils
  # Checks the desktop entries that tools/install_desktop.sh writes: as
  # written, and loaded and started as a desktop's menu does (gio).
  desktop-file-utils libglib2.0-bin
  # The fonts of a Debian desktop, whose "Symbol" lacks Unicode Greek: the
  # screen test draws every letter with them.
  fonts-urw-base35
  locales
  # A real X server with a window manager for the screen test's run on a
  # desktop (tests/support/x_desktop.h), which talks to it through xcb.
  xvfb openbox libxcb1-dev
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests check that a German locale changes no number.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi
