#!/usr/bin/env bash
# Re-records golden replays on purpose, after a change of the rules that is meant to change how
# they end: plays tests/replays/NAME.welko through welko-sim, writes the match's replay to
# tests/replays/NAME.replay, and checks that it plays back.
#   scripts/record-golden.sh [WELKO_SIM] [NAME...]      (default: build/dev/welko-sim, every one)
set -euo pipefail
cd "$(dirname "$0")/.."
sim=build/dev/welko-sim
if [ $# -gt 0 ] && [ -x "$1" ] && [ ! -d "$1" ]; then sim=$1; shift; fi
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in tests/replays/*.welko; do names+=("$(basename "$f" .welko)"); done
fi
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
for name in "${names[@]}"; do
  script=tests/replays/$name.welko
  [ -f "$script" ] || { echo "no script $script" >&2; exit 2; }
  { cat "$script"; echo; echo "record $PWD/tests/replays/$name.replay"; } > "$tmp"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$sim" "$tmp" > /dev/null
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$sim" --replay "tests/replays/$name.replay" --verify > /dev/null
  echo "recorded tests/replays/$name.replay ($(grep -c '^e ' "tests/replays/$name.replay") events)"
done
