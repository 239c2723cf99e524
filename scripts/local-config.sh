#!/usr/bin/env bash
# Makes config/local.json from the example on first use, with a pass phrase of its own
# (22 letters and digits). The file is the one settings file of a local set-up: the
# server, the client and the probe all read it. Prints its path.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
config="$root/config/local.json"
if [ ! -f "$config" ]; then
  # head closes the pipe once it has 22 characters; tr's SIGPIPE then is expected.
  set +o pipefail
  phrase="$(LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom | head -c 22)"
  set -o pipefail
  umask 077
  sed "s/__GENERATED__/$phrase/" "$root/config/server.example.json" >"$config"
fi
echo "$config"
