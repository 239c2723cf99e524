#!/usr/bin/env bash
# Installs what is missing, then configures and builds one preset (default: "default"),
# all of it or the targets named after the preset.
# CMAKE_BUILD_PARALLEL_LEVEL bounds the build jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-default}"
shift || true
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
bash "$root/scripts/install-deps.sh"
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
