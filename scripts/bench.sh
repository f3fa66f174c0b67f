#!/usr/bin/env bash
# Runs the speed and memory benchmarks and prints one table. Each figure comes from its own
# process (start-up and peak memory must start cold), pinned to one core when taskset exists.
#   scripts/bench.sh [BUILD_DIR] [REPEATS]      (default build/dev, 3 repeats: median, min–max)
set -euo pipefail
BUILD=${1:-build/dev}
REPEATS=${2:-3}
BENCH="$BUILD/bench/welko-bench"
SIM="$BUILD/welko-sim"
[ -x "$BENCH" ] || { echo "no $BENCH (build with -DWELKO_BENCH=ON)" >&2; exit 2; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
PIN=()
command -v taskset >/dev/null && PIN=(taskset -c "${BENCH_CPU:-0}")
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# run FILTER FIELD: one value per repeat, FIELD a counter name or "cpu" (CPU time in the unit shown).
run() {
  local filter=$1 field=$2
  for _ in $(seq "$REPEATS"); do
    "${PIN[@]}" "$BENCH" --benchmark_filter="$filter" --benchmark_format=csv 2>/dev/null |
      awk -F, -v f="$field" 'NR == 1 { for (i = 1; i <= NF; i++) col[$i] = i; next }
        /^"BM_/ { q = "\"" f "\""; k = (f == "cpu") ? "cpu_time" : (q in col) ? q : f; print $col[k]; exit }'
  done
}
# summary VALUES...: median and spread.
summary() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
    printf "%.4g (%.4g – %.4g)", m, v[1], v[NR] }'
}

# Peak RSS of a scripted headless match.
cat > "$WORK/match.welko" <<'EOF'
store int currentRank 12
seed 4
scene game
bot 300
dump
EOF
rss=()
for _ in $(seq "$REPEATS"); do
  /usr/bin/time -f %M -o "$WORK/rss" "$SIM" "$WORK/match.welko" >/dev/null 2>&1 || true
  rss+=("$(awk '{ printf "%.1f", $1 / 1024 }' "$WORK/rss")")
done

# Milliseconds of one welko-sim process, start to exit, pinned like the benchmarks: what CTest
# pays for a scenario or a golden replay. proc_ms ARGS...: one value per repeat.
proc_ms() {
  for _ in $(seq "$REPEATS"); do
    local start end
    start=$(date +%s%N)
    "${PIN[@]}" "$SIM" "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000))e-3
  done
}
ROOT=$(cd "$(dirname "$0")/.." && pwd)

# The game path itself: welko-sim playing seeded rank-12 bot matches in one process (start-up,
# scene loads, the recorder and the JSON included), as settled turns per CPU second of it.
for seed in $(seq 1 20); do
  printf 'store clear\nstore int currentRank 12\nseed %s\nscene game\nbot 300\n' "$seed"
done > "$WORK/turns.welko"
sim_turns() {
  for _ in $(seq "$REPEATS"); do
    "${PIN[@]}" /usr/bin/time -f '%U %S' -o "$WORK/cpu" "$SIM" "$WORK/turns.welko" > "$WORK/turns.out" 2>/dev/null || true
    awk -v cpu="$(awk '{ print $1 + $2 }' "$WORK/cpu")" -F'"turns":' 'NF > 1 { split($2, a, /[,}]/); n += a[1] }
      END { printf "%.0f\n", (cpu > 0 ? n / cpu : 0) }' "$WORK/turns.out"
  done
}

printf '%-58s %s\n' "what" "median (min – max) over $REPEATS runs"
printf '%-58s %s\n' "bot settled turns/s, rank 1, one core" "$(summary $(run 'BM_BotTurns/rank:1/ff:1' 'turns/s'))"
printf '%-58s %s\n' "bot settled turns/s, rank 12, one core" "$(summary $(run 'BM_BotTurns/rank:12/ff:1' 'turns/s'))"
printf '%-58s %s\n' "  the same stepping every frame (rank 12)" "$(summary $(run 'BM_BotTurns/rank:12/ff:0' 'turns/s'))"
printf '%-58s %s\n' "  the same (rank 12) with every match recorded" "$(summary $(run 'BM_RecordedBotTurns' 'turns/s'))"
printf '%-58s %s\n' "  welko-sim playing them (the game path), turns/CPU s" "$(summary $(sim_turns))"
printf '%-58s %s\n' "a replay's ending, rank-12 match (digests + summary), µs" "$(summary $(run 'BM_ReplayEndState/0' cpu))"
printf '%-58s %s\n' "  a format-1 replay's one fingerprint of it, µs" "$(summary $(run 'BM_ReplayEndState/1' cpu))"
printf '%-58s %s\n' "busy rank-12 window frame, main-thread CPU ms, 1280x720" "$(summary $(run 'BM_WindowMatchFrame' cpu))"
printf '%-58s %s\n' "the same frame with the board zoomed to 2.5x, CPU ms" "$(summary $(run 'BM_WindowZoomedFrame' cpu))"
printf '%-58s %s\n' "making a rank-12 match headless (scene + dealing frame), ms" "$(summary $(run 'BM_MatchSceneLoad' cpu))"
printf '%-58s %s\n' "  its island's set-up on the state alone (no scene), µs" "$(summary $(run 'BM_IslandSetUp' cpu))"
printf '%-58s %s\n' "headless frame, rank-12 match, µs" "$(summary $(run 'BM_HeadlessFrame' cpu))"
printf '%-58s %s\n' "rules' digest of a rank-12 match (a trace's frame), µs" "$(summary $(run 'BM_SceneDigest/1' cpu))"
printf '%-58s %s\n' "peak RSS of a rank-12 match in the window, MB" "$(summary $(run 'BM_WindowMatchPeakRss' peakRSS_MB))"
printf '%-58s %s\n' "peak RSS of a rank-12 match in welko-sim, MB" "$(summary "${rss[@]}")"
printf '%-58s %s\n' "start-up to the first drawn menu frame (window), ms" "$(summary $(run 'BM_WindowStartup' real_time))"
printf '%-58s %s\n' "welko-sim process of a scenario (push_deaths), ms" "$(summary $(proc_ms "$ROOT/tests/scenarios/push_deaths.welko"))"
printf '%-58s %s\n' "welko-sim process of a bot scenario (content_match), ms" "$(summary $(proc_ms "$ROOT/tests/scenarios/content_match.welko"))"
printf '%-58s %s\n' "welko-sim --replay --verify of the gold golden, ms" "$(summary $(proc_ms --replay "$ROOT/tests/replays/gold.replay" --verify))"
