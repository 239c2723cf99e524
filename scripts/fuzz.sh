#!/usr/bin/env bash
# Builds the fuzz preset (clang + libFuzzer) and runs every fuzz target for a while
# (30 s each unless FUZZ_SECONDS says otherwise) from its seed corpus in
# fuzz/corpus/<target>/. The corpus is copied to a temporary folder first, so a run
# never grows the committed one. A crash, a leak or a failed check stops the run
# with a non-zero exit; the input that did it is kept in build/fuzz/crashes/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${FUZZ_SECONDS:-30}"
bash "$root/scripts/build.sh" fuzz fuzz_all

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
crashes="$root/build/fuzz/crashes"
mkdir -p "$crashes"

status=0
for target in "$root"/build/fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  seeds="$root/fuzz/corpus/$name"
  if [ ! -d "$seeds" ]; then
    echo "fuzz: $name has no seed corpus in fuzz/corpus/$name" >&2
    status=1
    continue
  fi
  corpus="$work/$name"
  mkdir -p "$corpus"
  cp "$seeds"/* "$corpus"/
  echo "fuzz: $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$crashes/$name-" "$corpus" >"$work/$name.log" 2>&1; then
    tail -n 60 "$work/$name.log" >&2
    echo "fuzz: $name FAILED (input kept under $crashes)" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done ' "$work/$name.log" || true
  fi
done
exit "$status"
