#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (preset "default" unless given).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
bash "$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset"
