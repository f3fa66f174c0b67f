#!/usr/bin/env bash
# Re-records golden replays on purpose, after a change of the rules that is meant to change how
# they end: plays tests/replays/NAME.welko through welko-sim, writes the match's replay to
# tests/replays/NAME.replay, checks that it plays back, and writes the rules' digest trace of its
# playback to tests/replays/NAME.trace.
# With --traces-only the replays stay as they are and only their traces are written again: for a
# change in what the digest holds, never to make a trace agree with a playback that went another
# way.
#   scripts/record-golden.sh [--traces-only] [WELKO_SIM] [NAME...]   (default: build/dev/welko-sim, every one)
set -euo pipefail
cd "$(dirname "$0")/.."
tracesOnly=0
if [ "${1:-}" = "--traces-only" ]; then tracesOnly=1; shift; fi
sim=build/dev/welko-sim
if [ $# -gt 0 ] && [ -x "$1" ] && [ ! -d "$1" ]; then sim=$1; shift; fi
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in tests/replays/*.welko; do names+=("$(basename "$f" .welko)"); done
fi
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for name in "${names[@]}"; do
  replay=tests/replays/$name.replay
  if [ $tracesOnly -eq 0 ]; then
    script=tests/replays/$name.welko
    [ -f "$script" ] || { echo "no script $script" >&2; exit 2; }
    { cat "$script"; echo; echo "record $PWD/$replay"; } > "$tmp"
    "$sim" "$tmp" > /dev/null
  fi
  [ -f "$replay" ] || { echo "no replay $replay" >&2; exit 2; }
  "$sim" --replay "$replay" --verify --write-trace "tests/replays/$name.trace" > /dev/null
  if [ $tracesOnly -eq 0 ]; then
    echo "recorded $replay ($(grep -c '^e ' "$replay") events) and its trace"
  else
    echo "traced $replay ($(grep -vc "^#" "tests/replays/$name.trace") lines)"
  fi
done
