#!/usr/bin/env bash
# compare-native.sh NATIVE-WELKO-SIM WEB-WELKO-SIM.JS: runs every harness scenario and every
# golden replay (--verify) through both and compares what each prints and its exit status, byte
# for byte but for the run's temporary data folder and the wall-clock names of kept replays.
# Prints one line per difference and a count; exits 1 when anything differs.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
native=$1 web=$2
NODE=${NODE:-node}
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
same=0 differ=0
run_both() {  # NAME ARGS...
  local name=$1; shift
  (cd "$out" && "$native" "$@" > n.out 2> n.err; echo $? > n.rc)
  (cd "$out" && "$NODE" --no-experimental-fetch "$web" "$@" > w.out 2> w.err; echo $? > w.rc)
  # What only the moment and the machine decide: the run's fresh data folder and the wall-clock
  # name a kept replay gets in it.
  local f
  for f in n.out n.err w.out w.err; do
    sed -E -i 's#welko-sim-[A-Za-z0-9]{6}#welko-sim-DATA#g; s#/[0-9]{8}-[0-9]{6}-[0-9]{3}-#/DATE-TIME-#g' "$out/$f"
  done
  if cmp -s "$out/n.out" "$out/w.out" && cmp -s "$out/n.err" "$out/w.err" && cmp -s "$out/n.rc" "$out/w.rc"; then
    same=$((same + 1))
  else
    differ=$((differ + 1))
    echo "DIFFERS: $name (exit $(cat "$out/n.rc") native, $(cat "$out/w.rc") web)"
  fi
}
for s in "$ROOT"/tests/scenarios/*.welko; do run_both "scenario $(basename "$s")" "$s"; done
for r in "$ROOT"/tests/replays/*.replay; do
  run_both "replay $(basename "$r") --verify" --replay "$r" --verify
  run_both "replay $(basename "$r") --check-trace" --replay "$r" --check-trace "${r%.replay}.trace"
done
echo "$same identical, $differ differ"
[ "$differ" -eq 0 ]
