#!/usr/bin/env python3
"""Where the game's timing changes an outcome today: seeded rank-12 bot matches played twice,
with quick play off and on (quick play only shortens the monsters' turn's waits), compared turn
by turn on the rules' part of the dump. A measurement, not a test: it prints what it found.

  scripts/timing-outcomes.py [--sim build/dev/welko-sim] [--seeds 12] [--turns 60] [--rank 12]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

# What the rules hold (what is only shown, heard or logged, and the clocks, are left out).
RULES_KEYS = ["inputState", "score", "scoreGoal", "combo", "multiplier", "barrier", "gameOver",
              "playerWon", "hero", "actors", "powers", "enemyTurn"]


def play(sim, rank, seed, turns, quick, folder):
    """The rules' state after each settled bot turn (a list of dicts) and the frame count."""
    lines = ["store clear", f"store int currentRank {rank}", f"store int rankMessagePlayedAlready_{rank} 1",
             f"store int quickPlayOn {1 if quick else 0}", f"seed {seed}", "scene game"]
    lines += ["bot 1\ndump"] * turns
    path = os.path.join(folder, f"s{seed}_{int(quick)}.welko")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    out = subprocess.run([sim, path], capture_output=True, text=True, env=env).stdout
    states, frames = [], []
    for line in out.splitlines():
        try:
            d = json.loads(line)
        except ValueError:
            continue
        if "frame" in d and "actors" in d:
            states.append({k: d.get(k) for k in RULES_KEYS})
            frames.append(d["frame"])
    return states, frames


def first_actor_difference(off, on):
    """The first monster whose place or state differs, as 'Rat 4 at (3, 5) / (3, 6)'."""
    by_id = {a["id"]: a for a in on or []}
    for a in off or []:
        b = by_id.get(a["id"])
        if b is None:
            return f"{a['type']} {a['id']} only with quick play off"
        if a != b:
            keys = [k for k in a if a.get(k) != b.get(k)]
            show = lambda x: ", ".join(f"{k} {x.get(k)}" for k in keys)
            return f"{a['type']} {a['id']}: {show(a)} / {show(b)}"
    extra = [a for a in on or [] if a["id"] not in {x["id"] for x in off or []}]
    return f"{extra[0]['type']} {extra[0]['id']} only with quick play on" if extra else ""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--sim", default="build/dev/welko-sim")
    ap.add_argument("--seeds", type=int, default=12)
    ap.add_argument("--turns", type=int, default=60)
    ap.add_argument("--rank", type=int, default=12)
    a = ap.parse_args()
    if not os.access(a.sim, os.X_OK):
        sys.exit(f"no {a.sim}")
    differ = 0
    with tempfile.TemporaryDirectory() as folder:
        for seed in range(1, a.seeds + 1):
            off, off_frames = play(a.sim, a.rank, seed, a.turns, False, folder)
            on, on_frames = play(a.sim, a.rank, seed, a.turns, True, folder)
            n = min(len(off), len(on))
            first = next((i for i in range(n) if off[i] != on[i]), None)
            if first is None and len(off) != len(on):
                first = n
            last_frames = f"{off_frames[-1] if off_frames else '-'} / {on_frames[-1] if on_frames else '-'} frames"
            if first is None:
                print(f"seed {seed:3}: the same rules' state after each of {n} turns ({last_frames} off / on)")
                continue
            differ += 1
            keys = sorted(k for k in RULES_KEYS if first < n and off[first].get(k) != on[first].get(k))
            where = first_actor_difference(off[first]["actors"], on[first]["actors"]) if "actors" in keys else ""
            print(f"seed {seed:3}: differs from turn {first + 1} on ({', '.join(keys) or 'match length'}"
                  f"{'; ' + where if where else ''}); final score {off[-1]['score'] if off else '-'} off, "
                  f"{on[-1]['score'] if on else '-'} on; {last_frames} off / on")
    print(f"{differ} of {a.seeds} seeded rank-{a.rank} bot runs of {a.turns} turns end differently with quick play on")


if __name__ == "__main__":
    main()
