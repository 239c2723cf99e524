#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game server on the local settings.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" default
config="$(bash "$root/scripts/local-config.sh")"
cd "$root"
exec "$root/build/default/apps/cardgame_server" --config "$config" "$@"
