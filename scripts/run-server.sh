#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game server on the local settings,
# with the local SMS stand-in beside it: the login codes the server sends show up on
# this console ("SMS to +98...: code NNNN"). The stand-in stops when the server stops.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" default
config="$(bash "$root/scripts/local-config.sh")"
cd "$root"

"$root/build/default/tools/cg_sms_standin" --port 7780 &
standin=$!
trap 'kill "$standin" 2>/dev/null || true; wait "$standin" 2>/dev/null || true' EXIT

status=0
"$root/build/default/apps/cardgame_server" --config "$config" "$@" || status=$?
exit "$status"
