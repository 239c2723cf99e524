#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (preset "default" unless given).
# CTEST_PARALLEL_LEVEL bounds the test jobs (default: the preset's).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
bash "$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" ${CTEST_PARALLEL_LEVEL:+-j "$CTEST_PARALLEL_LEVEL"}
