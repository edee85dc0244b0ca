#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds Gravimo, runs every
# test, then fuzzes the file readers for a bounded time (FUZZ_SECONDS, see
# tools/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/check_format.sh
tools/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
tools/fuzz.sh
