#!/usr/bin/env bash
# Measures where time changes what the rules decide. Over seeded rank-12 bot matches it compares
# the rules' final state (score, combo, barrier, the result, every actor, every cell; not the
# frame or the clocks) of a plain run with: quick play on, and frames of 1/30 and 1/120 s. Then it
# plays the golden replays with the step log and counts the frames in which rule waits whose
# ends lie more than 1 ms apart ran together, and how many of those ran against due order.
#
#   scripts/timing-couplings.sh WELKO_SIM [SEEDS] [TURNS]      (defaults: 16 seeds, bot 60)
set -u
SIM=${1:?usage: timing-couplings.sh WELKO_SIM [SEEDS] [TURNS]}
SEEDS=${2:-16}
TURNS=${3:-60}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The rules' part of the last dump of a run, one line.
rules_state() {
  python3 -c '
import json, sys
lines = [l for l in open(sys.argv[1]) if l.startswith("{\"frame\"")]
if not lines: print("no dump"); sys.exit()
d = json.loads(lines[-1])
keep = {k: d.get(k) for k in ("score", "combo", "multiplier", "barrier", "gameOver", "playerWon", "hero", "actors", "powers")}
keep["cells"] = [{k: c.get(k) for k in ("x", "y", "terrain", "effects", "powerTile", "candy")} for c in d.get("cells") or []]
print(json.dumps(keep, sort_keys=True))' "$1"
}

# run NAME SEED EXTRA-SET-UP: one seeded match, its rules' state in $W/NAME_SEED.state
run() {
  local name=$1 seed=$2 extra=$3 f="$W/$1_$2"
  {
    printf 'store int currentRank 12\nstore int rankMessagePlayedAlready_12 1\n'
    printf '%b' "$extra"
    printf 'seed %s\nscene game\nbot %s\ndump cells\n' "$seed" "$TURNS"
  } > "$f.welko"
  "$SIM" --seed "$seed" "$f.welko" > "$f.out" 2>&1
  rules_state "$f.out" > "$f.state"
}

echo "rank-12 bot matches: $SEEDS seeds, bot $TURNS"
for seed in $(seq 1 "$SEEDS"); do
  run base "$seed" ''
  run quick "$seed" 'store int quickPlayOn 1\n'
  run fps30 "$seed" 'framestep 30\n'
  run fps120 "$seed" 'framestep 120\n'
done
for variant in quick fps30 fps120; do
  differ=()
  for seed in $(seq 1 "$SEEDS"); do
    cmp -s "$W/base_$seed.state" "$W/${variant}_$seed.state" || differ+=("$seed")
  done
  printf '%-7s final state differs from 60 fps in %d of %d seeds: %s\n' "$variant" "${#differ[@]}" "$SEEDS" "${differ[*]:-none}"
done

echo "golden replays: frames where rule waits due more than 1 ms apart ran together"
for replay in "$ROOT"/tests/replays/*.replay; do
  "$SIM" --step-log --replay "$replay" 2> "$W/steps.log" > /dev/null
  python3 - "$W/steps.log" "$(basename "$replay")" <<'EOF'
import re, sys
frames = {}
for line in open(sys.argv[1]):
    if not line.startswith("step "): continue
    f = dict(kv.split("=", 1) for kv in line.split()[1:])
    if f["lane"] == "beat": continue
    frames.setdefault((f["frame"], f["lane"]), []).append((float(f["end"]), f["kind"]))
spread = inverted = 0
where = []
for (frame, lane), runs in frames.items():
    pairs = [(a, b) for i, a in enumerate(runs) for b in runs[i + 1:] if abs(a[0] - b[0]) > 1e-3]
    if not pairs: continue
    spread += len(pairs)
    late_first = [(a, b) for a, b in pairs if a[0] > b[0]]
    inverted += len(late_first)
    for a, b in late_first:
        where.append(f"frame {frame}: {a[1]} (due {a[0]:.3f}) before {b[1]} (due {b[0]:.3f})")
print(f"  {sys.argv[2]:<22} pairs {spread}, of them run against due order {inverted}")
for w in where: print("    " + w)
EOF
done
