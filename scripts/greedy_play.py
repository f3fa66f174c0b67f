#!/usr/bin/env python3
# Usage: scripts/greedy_play.py [WELKO_SIM] [SEED] [SHOT_AT_END.png] [SHOT_6S_LATER.png]
# Plays a rank-1 match through welko-sim's standard input: bump a monster when the tile behind it
# (in the push direction) is water, otherwise step toward the nearest monster.
import json, subprocess, sys, random
sim = sys.argv[1] if len(sys.argv) > 1 else 'build/normal/welko-sim'
seed = int(sys.argv[2]) if len(sys.argv) > 2 else 6
p = subprocess.Popen([sim, '--seed', str(seed), '-'], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, text=True, bufsize=1, env={'SDL_VIDEODRIVER': 'dummy'})
def cmd(line, expect_output=False):
    p.stdin.write(line + '\n'); p.stdin.flush()
    if expect_output:
        return p.stdout.readline()
def dump():
    return json.loads(cmd('dump cells', True))
cmd('scene game'); cmd('wait 3'); cmd('click popup:OK'); cmd('frames 2')
steps = [(1,0),(0,1),(-1,1),(-1,0),(0,-1),(1,-1)]
rng = random.Random(seed)
for turn in range(150):
    d = dump()
    if d['gameOver']: break
    cells = {(c['x'], c['y']): c for c in d['cells']}
    hero = (d['hero']['x'], d['hero']['y'])
    occ = {}
    for a in d['actors']:
        occ.setdefault((a['x'], a['y']), []).append(a)
    best = None
    for dx, dy in steps:
        t = (hero[0]+dx, hero[1]+dy)
        beyond = (t[0]+dx, t[1]+dy)
        if t in occ and occ[t][0]['type'] not in ('Welko', 'Pillar') and beyond in cells and cells[beyond]['terrain'] == 'Water' and not cells[beyond]['effects'] and beyond not in occ:
            best = t; break
    if best is None:
        mons = [a for a in d['actors'] if a['type'] not in ('Welko', 'Pillar') and not a['dying']]
        def dist(a, b): dx, dy = a[0]-b[0], a[1]-b[1]; return (abs(dx)+abs(dy)+abs(dx+dy))//2
        options = []
        for dx, dy in steps:
            t = (hero[0]+dx, hero[1]+dy)
            if t in cells and cells[t]['terrain'] == 'Floor' and t not in occ:
                near = min((dist(t, (m['x'], m['y'])) for m in mons), default=0)
                options.append((near, rng.random(), t))
        options.sort()
        best = options[0][2] if options else None
    if best is None:
        cmd('click panic'); cmd('frames 1'); cmd('click popup:Warp')
    else:
        cmd(f'tap {best[0]} {best[1]}')
    cmd('settle')
d = dump()
if len(sys.argv) > 3: cmd(f'shot {sys.argv[3]}')
cmd('wait 6')
if len(sys.argv) > 4: cmd(f'shot {sys.argv[4]}')
print(json.dumps({k: d[k] for k in ('score', 'scoreGoal', 'gameOver', 'playerWon', 'barrier', 'killValues')}), 'turns', turn)
p.stdin.close(); p.wait()
