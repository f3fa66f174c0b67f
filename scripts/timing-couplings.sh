#!/usr/bin/env bash
# Measures where time changes what the rules decide. Over seeded rank-12 bot matches it compares
# the rules' final state (score, combo, barrier, the result, every actor, every cell; not the
# frame or the clocks) of a plain run with: quick play on, and frames of 1/30 and 1/120 s. Then it
# plays the golden replays with the step log and counts the frames in which rule waits whose
# ends lie more than 1 ms apart ran together, and how many of those ran against due order.
#
#   scripts/timing-couplings.sh WELKO_SIM [SEEDS] [TURNS]      (defaults: 16 seeds, bot 60)
#   RATES="30 120" picks the other frame rates (the last one is also step-logged)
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

RATES=${RATES:-30 120}
declare -A setup=([base]='' [quick]='store int quickPlayOn 1\n')
variants=(quick)
for hz in $RATES; do setup[fps$hz]="framestep $hz\n"; variants+=("fps$hz"); done
last=${variants[-1]}

# script NAME SEED PER-TURN: the match's script, with a dump at the end or after every hero turn
script() {
  printf 'store int currentRank 12\nstore int rankMessagePlayedAlready_12 1\n'
  printf '%b' "${setup[$1]}"
  printf 'seed %s\nscene game\n' "$2"
  if [ "$3" = per-turn ]; then
    for _ in $(seq 1 "$TURNS"); do printf 'bot 1\ndump cells\n'; done
  else
    printf 'bot %s\ndump cells\n' "$TURNS"
  fi
}

# run NAME SEED [per-turn]: one seeded match; its output in $W/NAME_SEED[_per-turn].out
run() {
  local f="$W/$1_$2${3:+_$3}"
  script "$1" "$2" "${3:-}" > "$f.welko"
  "$SIM" --seed "$2" --step-log "$f.welko" > "$f.out" 2> "$f.steps" || echo "  (the $1 run of seed $2 failed: $(grep -m1 '^line' "$f.steps"))"
}

# The first hero turn after which two turn-by-turn runs differ, what differs, and that turn's log.
first_divergence() {
  python3 - "$1" "$2" <<'EOF'
import json, sys
def turns(fn):
    out = []
    for l in open(fn):
        if not l.startswith('{"frame"'): continue
        d = json.loads(l)
        keep = {k: d.get(k) for k in ("score", "combo", "barrier", "gameOver", "playerWon", "hero", "actors", "powers")}
        keep["cells"] = [{k: c.get(k) for k in ("x", "y", "terrain", "effects", "powerTile", "candy")} for c in d["cells"]]
        out.append((keep, d["log"]))
    return out
a, b = turns(sys.argv[1]), turns(sys.argv[2])
for i, (x, y) in enumerate(zip(a, b)):
    if x[0] == y[0]: continue
    print(f"    first differs after hero turn {i + 1}")
    for k in x[0]:
        if x[0][k] == y[0][k]: continue
        if k in ("actors", "cells"):
            xs = {json.dumps(e, sort_keys=True) for e in x[0][k]}; ys = {json.dumps(e, sort_keys=True) for e in y[0][k]}
            for e in sorted(xs - ys): print(f"      60 fps {k}: {e}")
            for e in sorted(ys - xs): print(f"      other  {k}: {e}")
        else:
            print(f"      {k}: {x[0][k]} / {y[0][k]}")
    print("      60 fps log: " + " | ".join(x[1]))
    print("      other  log: " + " | ".join(y[1]))
    break
else:
    print("    the dumps after every turn agree")
EOF
}

echo "rank-12 bot matches: $SEEDS seeds, bot $TURNS"
for seed in $(seq 1 "$SEEDS"); do
  for variant in base "${variants[@]}"; do
    run "$variant" "$seed"
    rules_state "$W/${variant}_$seed.out" > "$W/${variant}_$seed.state"
  done
done
for variant in "${variants[@]}"; do
  differ=()
  for seed in $(seq 1 "$SEEDS"); do
    cmp -s "$W/base_$seed.state" "$W/${variant}_$seed.state" || differ+=("$seed")
  done
  printf '%-7s final state differs from 60 fps in %d of %d seeds: %s\n' "$variant" "${#differ[@]}" "$SEEDS" "${differ[*]:-none}"
  if [ "${#differ[@]}" -gt 0 ]; then
    seed=${differ[0]}
    echo "  seed $seed, played again with a dump after every hero turn:"
    run base "$seed" per-turn
    run "$variant" "$seed" per-turn
    first_divergence "$W/base_${seed}_per-turn.out" "$W/${variant}_${seed}_per-turn.out"
  fi
done

# same_frame LABEL LOG...: the frames in which rule waits whose ends lie more than 1 ms apart ran
# together, and the pairs of them that ran against due order (the later end first).
same_frame() {
  python3 - "$@" <<'EOF'
import sys
frames = {}
for n, log in enumerate(sys.argv[2:]):
    for line in open(log):
        if not line.startswith("step "): continue
        f = dict(kv.split("=", 1) for kv in line.split()[1:])
        frames.setdefault((n, f["frame"], f["lane"]), []).append((float(f["end"]), f["kind"]))
spread = inverted = 0
where = []
kinds = {}
for (n, frame, lane), runs in frames.items():
    pairs = [(a, b) for i, a in enumerate(runs) for b in runs[i + 1:] if abs(a[0] - b[0]) > 1e-3]
    spread += len(pairs)
    for a, b in pairs:
        if a[0] > b[0]:
            inverted += 1
            kinds[(a[1], b[1])] = kinds.get((a[1], b[1]), 0) + 1
            where.append(f"frame {frame}: {a[1]} (due {a[0]:.3f}) before {b[1]} (due {b[0]:.3f})")
print(f"  {sys.argv[1]:<22} pairs {spread}, of them run against due order {inverted}")
if len(sys.argv) == 3:
    for w in where: print("    " + w)
else:
    for (a, b), k in sorted(kinds.items(), key=lambda kv: -kv[1]): print(f"    {k:4d} x {a} before {b}")
EOF
}

echo "rule waits due more than 1 ms apart that ran in one frame, at 60 fps"
for replay in "$ROOT"/tests/replays/*.replay; do
  "$SIM" --step-log --replay "$replay" 2> "$W/steps.log" > /dev/null
  same_frame "$(basename "$replay")" "$W/steps.log"
done
same_frame "the $SEEDS bot matches" "$W"/base_?.steps "$W"/base_??.steps
echo "the same, $last"
same_frame "the $SEEDS bot matches" "$W"/"$last"_?.steps "$W"/"$last"_??.steps
