#!/usr/bin/env bash
# Plays seeded bot matches across ranks 1, 5, 10, 15 and placement through welko-sim and prints
# matches, turns, decided matches and wins per rank. The bot checks the match's invariants after
# every settled turn and fails the run when one breaks.
#   scripts/robustness.sh [WELKO_SIM] [SEEDS_PER_RANK]
set -euo pipefail
SIM=${1:-build/normal/welko-sim}
SEEDS=${2:-40}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for rank in 1 5 10 15 P; do
  for seed in $(seq 1 "$SEEDS"); do
    f="$WORK/r${rank}_s${seed}.welko"
    if [ "$rank" = P ]; then
      printf 'seed %s\nscene game placement\n' "$seed" > "$f"
    else
      printf 'store int currentRank %s\nseed %s\nscene game\n' "$rank" "$seed" > "$f"
    fi
    # The first ranks and placement open with welcome popups.
    if [ "$rank" = 1 ] || [ "$rank" = P ]; then printf 'click popup:OK\nframes 1\n' >> "$f"; fi
    if [ "$rank" = P ]; then printf 'click popup:OK\nframes 1\n' >> "$f"; fi
    printf 'bot 300\ndump\n' >> "$f"
  done
done
ls "$WORK"/*.welko | xargs -P "$(nproc)" -I{} sh -c \
  'SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$0" "{}" > "{}.out" 2>&1; echo "{} $?" >> "$1/status"' "$SIM" "$WORK"
failed=$(awk '$2 != 0' "$WORK/status" | wc -l)
for f in "$WORK"/*.welko; do
  r=$(basename "$f"); r=${r%%_*}
  t=$(grep -o '"turns":[0-9]*' "$f.out" | head -1 | cut -d: -f2)
  d=$(grep -c '"decided":true' "$f.out" || true)
  w=$(grep -o '"playerWon":[a-z]*' "$f.out" | tail -1)
  echo "$r ${t:-0} $d $w"
done | awk '{n[$1]++; turns[$1]+=$2; dec[$1]+=$3; if ($4 == "\"playerWon\":true") win[$1]++}
  END {for (r in n) printf "%-4s matches %3d  turns %5d  decided %3d  wins %3d  losses %3d\n", r, n[r], turns[r], dec[r], win[r]+0, dec[r]-win[r]}' | sort
echo "failed runs: $failed"
awk '$2 != 0 {print $1}' "$WORK/status" | while read -r f; do echo "$(basename "$f"): $(grep -m1 '^line' "$f.out")"; done
[ "$failed" -eq 0 ]
