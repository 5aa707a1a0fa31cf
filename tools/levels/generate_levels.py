#!/usr/bin/python3
"""Writes the 280 level layouts and the pass-type table into assets/LevelData.

Deterministic from params.json: every level draws from its own generator seeded with the
global seed and the level number, so editing one level's rules leaves the others alone.
Each layout is checked and played by the level tool (level_bot) before it is kept; the bot's
results size the shot count and the star thresholds.

usage: generate_levels.py [--out DIR] [--only N ...] [--jobs N]
"""

import argparse
import json
import math
import multiprocessing
import os
import random
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import levelbot  # noqa: E402
from levelgrid import (ARROWS, BOMB, CLOUD, COLS, END_OF, ICE, JIA, JIAN, LEVEL_CONST,  # noqa: E402
                       LIGHTNING, LINK_OF, LOCK_DIRS, PASS_CLEAR_ALL, PASS_SAVE_DRAGON, PLAIN,
                       PRESETS, RANDOM, REBOUNDS, SPINE, STONE, TRANSPARENT, Layout, held_cells,
                       neighbours, on_board, read_layout, row_width, step, write_layout,
                       write_pass_types)

REPO = os.path.normpath(os.path.join(HERE, "..", ".."))

# Hand-made teaching spots of the levels that introduce a kind: cell -> kind, 0 forces an
# empty cell. They sit on the bottom row so the guide's highlight is on screen.
Y, B, R, G, P = 5, 1, 3, 4, 2
STAMPS = {
    6: {(25, 5): BOMB, (25, 4): R, (25, 6): B},
    11: {(22, 5): TRANSPARENT, (22, 6): TRANSPARENT, (21, 4): Y, (21, 5): Y, (21, 6): Y},
    16: dict([((23, c), (R, B, Y)[c % 3]) for c in range(11)] + [((23, 5), LIGHTNING)]),
    21: {(10, 5): ICE, (10, 6): ICE, (11, 4): ICE, (11, 6): ICE, (11, 5): Y, (12, 5): Y,
         (12, 6): R, (12, 4): B},
    31: {(25, 4): 14, (25, 6): 15, (24, 5): 17, (24, 6): 16, (25, 5): Y},
    41: {(33, 5): CLOUD, (33, 4): R, (33, 6): B, (34, 5): Y, (34, 6): R, (34, 4): B},
    56: {(17, 2): STONE, (17, 3): STONE, (17, 4): STONE, (17, 6): STONE, (17, 7): STONE,
         (17, 8): STONE, (17, 5): R, (16, 5): R, (16, 6): R},
    71: {(14, 4): SPINE, (14, 7): SPINE, (14, 5): G, (14, 6): G},
    91: {(13, 5): JIA, (13, 4): B, (12, 4): B},
    101: {(25, 5): JIAN},
    121: dict([((15, c), RANDOM) for c in (1, 3, 5, 7, 9)] + [((15, c), (R, B, G, Y, P, R)[c // 2]) for c in (0, 2, 4, 6, 8, 10)]),
    151: {(12, 5): G, (12, 4): G, (12, 6): Y, (11, 6): R, (10, 6): B},
    181: {(23, 9): 29, (22, 9): 30, (21, 8): 30, (20, 8): 29},
}
STAMP_CHAINS = {151: {(12, 5): 1400, (12, 6): 1600, (11, 6): 1500, (10, 6): 2900}}
# Levels whose teaching spot is a detached island held by its cloud: the body stops above it.
ISLAND_TOP = {41: 31}

# Level 3's simulated aim points 2 units left and 2.6 to 3.6 up from the launcher
# (cell width 0.625): about 123 degrees.
HINTED_AIM_LEVEL = 3
HINTED_AIM_ANGLE = 123.0

SHAPES = ["rect", "pyramid", "triangle", "zigzag", "columns", "holes", "diamond", "wave", "mirror"]
SPARSE_SHAPES = ["columns", "zigzag", "triangle", "wave"]


def band_of(params, level):
    for band in params["bands"]:
        if level <= band["to"]:
            return band
    return params["bands"][-1]


def unlocked(level):
    kinds = []
    for kind, feature in ((BOMB, "BOMB"), (TRANSPARENT, "TRANSPARENT"), (LIGHTNING, "LIGHTNING"),
                          (ICE, "ICE"), ("arrow", "ARROW"), (CLOUD, "CLOUD"), (STONE, "STONE"),
                          (SPINE, "SPINE"), (JIA, "ADD"), (JIAN, "DEL"), (RANDOM, "RANDOM"),
                          ("chain", "CHAIN"), ("rebound", "REBOUND")):
        if level >= LEVEL_CONST[feature]:
            kinds.append(kind)
    return kinds


def shape_cells(shape, rows, rng):
    cells = set()

    def add(r, c):
        if on_board(r, c):
            cells.add((r, c))

    if shape == "rect":
        trim = rng.randint(0, 1)
        for r in range(rows):
            for c in range(trim, row_width(r) - trim):
                add(r, c)
    elif shape == "pyramid":   # wide on top, narrowing downward
        for r in range(rows):
            k = r * 5 // max(rows, 1)
            for c in range(k, row_width(r) - k):
                add(r, c)
    elif shape == "triangle":  # narrow on top, widening downward
        for r in range(rows):
            half = 1 + r * 5 // max(rows - 1, 1)
            for c in range(6 - half, 6 + half):
                add(r, c - (r % 2))
        for c in range(COLS):
            add(0, c)
    elif shape == "zigzag":
        width = rng.randint(4, 6)
        off, d = rng.randint(0, COLS - width), rng.choice((-1, 1))
        for r in range(rows):
            for c in range(off, off + width):
                add(r, c)
            if r % 2 == 1:
                off += d
                if off < 0 or off + width > COLS:
                    d = -d
                    off += 2 * d
        for c in range(COLS):
            add(0, c)
    elif shape == "columns":
        count = rng.choice((3, 4))
        starts = [1, 5, 9] if count == 3 else [0, 3, 6, 9]
        for r in range(min(2, rows)):
            for c in range(row_width(r)):
                add(r, c)
        for s in starts:
            depth = rows if rng.random() < 0.6 else rng.randint(max(2, rows // 2), rows)
            for r in range(depth):
                add(r, s)
                add(r, s + 1)
    elif shape == "holes":
        for r in range(rows):
            for c in range(row_width(r)):
                add(r, c)
        for _ in range(max(1, rows // 3)):
            hr, hc = rng.randint(2, max(2, rows - 2)), rng.randint(1, 10)
            cells.discard((hr, hc))
            for n in neighbours(hr, hc):
                if n[0] > 1:
                    cells.discard(n)
    elif shape == "diamond":
        mid = rows // 2
        for r in range(rows):
            for c in range(row_width(r)):
                add(r, c)
        for r in range(1, rows):
            span = max(0, 3 - abs(r - mid))
            for c in range(6 - span, 6 + span - (r % 2)):
                if span:
                    cells.discard((r, c))
    elif shape == "wave":
        phase = rng.random() * 6.28
        for c in range(COLS):
            depth = int(rows * (0.55 + 0.45 * math.sin(phase + c * 0.9)))
            for r in range(max(1, depth)):
                add(r, c)
                add(r, c - 1 if r % 2 else c)
    elif shape == "mirror":
        for r in range(rows):
            for c in range(row_width(r)):
                if r < 2 or rng.random() < 0.72:
                    add(r, c)
    return cells


def mirror(cells):
    out = set()
    for r, c in cells:
        w = row_width(r)
        if c < w / 2:
            out.add((r, c))
            out.add((r, w - 1 - c))
    return out


def _cluster_size(kinds, cell, colour):
    """Size of the same-colour group `cell` would join with `colour`."""
    seen = {cell}
    stack = [cell]
    while stack:
        x = stack.pop()
        for n in neighbours(*x):
            if n not in seen and kinds.get(n) == colour:
                seen.add(n)
                stack.append(n)
    return len(seen)


def colour_cells(cells, colours, bias, cap, rng, pattern):
    """Paints the cells in groups of at most `cap` bubbles, so no single shot clears a wall."""
    kinds = {}
    order = sorted(cells)
    for r, c in order:
        allowed = [x for x in colours if _cluster_size(kinds, (r, c), x) <= cap] or list(colours)
        if pattern == "stripes":
            want = colours[(r // 2) % len(colours)]
        elif pattern == "columns":
            want = colours[(c // 2) % len(colours)]
        else:
            painted = [kinds[n] for n in neighbours(r, c) if n in kinds and kinds[n] in allowed]
            want = rng.choice(painted) if painted and rng.random() < bias else None
        if want not in allowed or (pattern in ("stripes", "columns") and rng.random() > bias + 0.2):
            want = rng.choice(allowed)
        kinds[(r, c)] = want
    if pattern == "symmetric":
        for (r, c) in order:
            w = row_width(r)
            m = (r, w - 1 - c)
            if c < w / 2 and m in kinds:
                kinds[m] = kinds[(r, c)]
    return kinds


def connect(bubbles, rng, colours):
    """Hangs every loose group: a strand of colour bubbles up to the nearest bubble or row 0."""
    for _ in range(50):
        held = held_cells(bubbles)
        loose = [c for c in bubbles if c not in held]
        if not loose:
            return
        cell = min(loose)
        while True:
            ups = [n for n in neighbours(*cell) if n[0] == cell[0] - 1]
            if not ups:
                break
            if any(n in bubbles and n not in loose for n in ups):
                break
            nxt = rng.choice(ups)
            if nxt not in bubbles:
                bubbles[nxt] = rng.choice(colours)
            cell = nxt
            if cell[0] == 0:
                break


def pick_cells(bubbles, rng, count, rows, low=0.4, plain_only=True, min_row=2):
    lo = max(min_row, int(rows * low))
    pool = [c for c, k in bubbles.items() if c[0] >= lo and (not plain_only or k in PLAIN)]
    rng.shuffle(pool)
    return pool[:count]


def add_chain_star(bubbles, chains, rng, rows, lock):
    """A lock over a plain bubble with a line of links and an end in each direction it
    opens. The lock kinds take turns over the levels, so every chain kind appears."""
    for _ in range(40):
        cell = (rng.randint(max(2, rows // 3), rows - 1), rng.randint(0, 11))
        placed = {cell: lock}
        for d in LOCK_DIRS[lock]:
            line = [cell]
            for _ in range(rng.randint(2, 3)):
                line.append(step(line[-1], d))
            for x in line[1:-1]:
                placed[x] = LINK_OF[d]
            placed[line[-1]] = END_OF[d]
        if any(not on_board(*x) or bubbles.get(x) not in PLAIN or x in chains for x in placed):
            continue
        chains.update(placed)
        return


def add_cloud_island(bubbles, rng, colours):
    """A small group two rows below the body that only its cloud holds up."""
    bottom = max(r for r, _ in bubbles)
    r = bottom + 3
    if r + 1 >= 100:
        return
    c = rng.randint(2, 8)
    island = {(r, c): CLOUD}
    for n in neighbours(r, c):
        if n[0] >= r:
            island[n] = rng.choice(colours)
    bubbles.update(island)


def place_specials(level, band, bubbles, chains, rng, rows, colours, forced):
    kinds = unlocked(level)
    if not kinds:
        return
    count = band["specials"]
    choice = []
    # the newest kind shows up more often for a while after its introduction
    newest = kinds[-1]
    intro = max(v for v in LEVEL_CONST.values() if v <= level)
    if level - intro < 5 or rng.random() < 0.5:
        choice.append(newest)   # a new kind stays on the board for a few levels after its guide
    while len(choice) < min(count, len(kinds)):
        k = rng.choice(kinds)
        if k not in choice:
            choice.append(k)
    if rng.random() < 0.25 and level > 10:
        choice = choice[:-1]
    if level >= LEVEL_CONST["CHAIN"] and "chain" not in choice and rng.random() < 0.35:
        choice.append("chain")
    for kind in choice:
        if kind == "chain":
            for k in range(rng.randint(1, 2)):
                lock = sorted(LOCK_DIRS)[(level + 5 * k) % len(LOCK_DIRS)]
                add_chain_star(bubbles, chains, rng, rows, lock)
            continue
        if kind == "arrow":
            for cell in pick_cells(bubbles, rng, rng.randint(1, 2), rows, 0.5):
                if cell not in forced:
                    bubbles[cell] = rng.choice(ARROWS)
            continue
        if kind == "rebound":
            for cell in pick_cells(bubbles, rng, rng.randint(1, 3), rows, 0.3):
                if cell not in forced:
                    bubbles[cell] = rng.choice(REBOUNDS)
            continue
        if kind == CLOUD:
            for cell in pick_cells(bubbles, rng, rng.randint(1, 3), rows, 0.3):
                if cell not in forced:
                    bubbles[cell] = CLOUD
            if level not in STAMPS and rng.random() < 0.35:
                add_cloud_island(bubbles, rng, colours)
            continue
        n = {BOMB: (1, 2), TRANSPARENT: (2, 4), LIGHTNING: (1, 2), ICE: (2, 5), STONE: (2, 5),
             SPINE: (1, 3), JIA: (1, 2), JIAN: (1, 1), RANDOM: (2, 4)}[kind]
        low = {TRANSPARENT: 0.6, BOMB: 0.5, LIGHTNING: 0.5, JIA: 0.6, JIAN: 0.5}.get(kind, 0.3)
        for cell in pick_cells(bubbles, rng, rng.randint(*n), rows, low):
            if cell not in forced:
                bubbles[cell] = kind


def place_dragons(bubbles, rng, rows, count, forced, row_shares):
    """Dragons low in the body free easily with a fall; later chapters hide them higher up."""
    placed = 0
    lo, hi = max(1, int(rows * row_shares[0])), max(1, int(rows * row_shares[1]))
    pool = [c for c, k in bubbles.items() if k in PLAIN and lo <= c[0] <= hi and c not in forced]
    rng.shuffle(pool)
    for cell in pool[:count]:
        bubbles[cell] = bubbles[cell] + 5
        placed += 1
    return placed


def build(level, params, attempt, body_rows=None):
    """One draw of a level's layout. A teaching level's body has body_rows rows (so the
    level can stay as small as its neighbours); its teaching spot hangs below by a strand."""
    rng = random.Random("%d/%d/%d/%s" % (params["seed"], level, attempt, body_rows))
    band = band_of(params, level)
    stamp = STAMPS.get(level, {})
    stamp_rows = [r for r, _ in stamp]
    rows = rng.randint(*band["rows"])
    finale = level in params["chapterEnds"]
    if finale:
        rows = band["rows"][1] + 2   # a chapter ends on a bigger clear-all board
    if stamp:
        rows = max(1, min([rows, min(stamp_rows), ISLAND_TOP.get(level, 100)] + ([body_rows] if body_rows else [])))
    ncol = band["colours"]
    if 121 <= level <= 150 and rng.random() < 0.4:
        ncol = 5
    palette = [1, 2, 3, 4, 5]
    rng.shuffle(palette)
    need = []
    for c in PRESETS.get(level, []) + [k for k in stamp.values() if k in PLAIN]:
        if c not in need:
            need.append(c)
    colours = need + [c for c in palette if c not in need]
    colours = colours[:max(ncol, len(need))]

    tall = rows >= 18
    shape = rng.choice(SPARSE_SHAPES if tall else SHAPES)
    if stamp and rows <= 2:
        shape = "rect"
    if level <= 5:
        shape = ["rect", "pyramid", "rect", "holes", "mirror"][level - 1]
    cells = shape_cells(shape, rows, rng)
    if shape in ("mirror", "holes", "diamond") or rng.random() < 0.3:
        cells = mirror(cells)
    pattern = rng.choice(["clusters", "clusters", "stripes", "columns", "symmetric"])
    if level <= 10:
        pattern = "clusters"
    bubbles = colour_cells(cells, colours, band["sameBias"], band["cluster"], rng, pattern)

    forced = set()
    for cell, kind in stamp.items():
        forced.add(cell)
        if kind:
            bubbles[cell] = kind
        else:
            bubbles.pop(cell, None)
    chains = dict(STAMP_CHAINS.get(level, {}))
    forced.update(chains)
    if level in ISLAND_TOP:
        for c in list(bubbles):
            if c[0] >= ISLAND_TOP[level] and c not in stamp:
                del bubbles[c]
    if level in PRESETS and level <= 5:
        bottom = max(r for r, _ in bubbles)
        for i, colour in enumerate(PRESETS[level]):
            c = 1 + 3 * i
            for cell in ((bottom, c), (bottom, c + 1)):
                if on_board(*cell):
                    bubbles[cell] = colour
                    forced.add(cell)

    if level == HINTED_AIM_LEVEL:
        # the tutorial's simulated aim sweeps up and to the left: its first red shot pops there
        probe = Layout(level)
        probe.bubbles = bubbles
        probe.fireBubbleCount = 1
        landing = None
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "probe.xml")
            write_layout(probe, path)
            landing = levelbot.landing(level, HINTED_AIM_ANGLE, path)
        if landing:
            near = [n for n in neighbours(*landing) if n in bubbles][:2]
            for n in near:
                bubbles[n] = PRESETS[level][0]
                forced.add(n)
    place_specials(level, band, bubbles, chains, rng, rows, colours, forced)
    passType = PASS_CLEAR_ALL
    if (level >= params["firstDragonLevel"] and level not in STAMPS and not finale
            and rng.random() < params["dragonShare"]):
        if place_dragons(bubbles, rng, rows, rng.randint(*band["dragons"]), forced, band["dragonRows"]):
            passType = PASS_SAVE_DRAGON
    connect(bubbles, rng, colours)
    for cell in [c for c in chains if c not in bubbles]:
        del chains[cell]

    layout = Layout(level)
    layout.bubbles = bubbles
    layout.chains = chains
    layout.passType = passType
    return layout, band


def seeds_of(params):
    lo, hi = params["botSeeds"]
    return list(range(lo, hi + 1))


def quantile(values, share):
    """The value that share of the sorted values reach (the upper one on a tie)."""
    ordered = sorted(values)
    return ordered[max(0, min(len(ordered) - 1, int(math.ceil(share * len(ordered))) - 1))]


def round_down(v):
    return int(v) // 10 * 10


def size_level(layout, band, params, path):
    """Plays the layout with the bot over the seeds and sets its shots and thresholds.
    Returns the final plays, or a reason the layout is not kept."""
    level, seeds = layout.level, seeds_of(params)
    need_share = params["winShare"]
    layout.fireBubbleCount, layout.scoreLevel1, layout.scoreLevel2, layout.scoreLevel3 = params["freeShots"], 1, 2, 3
    write_layout(layout, path)
    free = levelbot.play(level, seeds, path=path)
    used = sorted(r["shots"] for r in free if r["won"])
    if len(used) < math.ceil(params["freeWinShare"] * len(seeds)):
        return None, "the bot wins %d of %d plays with every shot it wants" % (len(used), len(seeds))
    if level >= params["minShotsFrom"] and used[0] < params["minShots"]:
        return None, "won in %d shots" % used[0]
    shots = max(int(math.ceil(statistics.median(used) * band["slack"])) + band["extra"],
                quantile(used, need_share) + 1)
    for _ in range(6):
        layout.fireBubbleCount = shots
        write_layout(layout, path)
        runs = levelbot.play(level, seeds, path=path)
        # the share holds over all the seeds and over the few the bot test plays in CI
        test = [r for r in runs if params["testSeeds"][0] <= r["seed"] <= params["testSeeds"][1]]
        if all(sum(r["won"] for r in part) >= math.ceil(need_share * len(part)) for part in (runs, test)):
            break
        shots += 2
    else:
        return None, "lost on too many seeds within %d shots" % shots
    # three stars above what three plays in four reach; one star by half the median win
    scores = [r["score"] for r in runs]
    wins = [r["score"] for r in runs if r["won"]]
    test_scores = [r["score"] for r in runs if params["testSeeds"][0] <= r["seed"] <= params["testSeeds"][1]]
    test_wins = [r["score"] for r in runs if r["won"] and r in test] or wins
    s3 = round_down(max(quantile(scores, 0.75), statistics.median_low(test_scores)) * params["threeStarOver"]) + 10
    s1 = max(10, round_down(min(statistics.median(wins), statistics.median_low(test_wins)) * params["oneStarShare"]))
    s2 = max(s1 + 10, round_down((s1 + s3) / 2))
    s3 = max(s3, s2 + 10)
    layout.scoreLevel1, layout.scoreLevel2, layout.scoreLevel3 = s1, s2, s3
    write_layout(layout, path)
    return levelbot.play(level, seeds, path=path), None


def bubble_count(layout):
    return len(layout.bubbles)


def make_level(args):
    """Draws the level until the checker and the bot accept it; a budget caps its bubbles."""
    level, params, budget = args
    last = None
    with tempfile.TemporaryDirectory() as d:
        path = os.path.join(d, "guanqiaTable_%d.xml" % level)
        for attempt in range(60):
            layout, band = build(level, params, attempt)
            if budget:
                body = max(r for r, _ in layout.bubbles) + 1
                while bubble_count(layout) > budget and body > 1:
                    body -= 1
                    layout, band = build(level, params, attempt, body)
                if bubble_count(layout) > budget:
                    last = "%d bubbles, the neighbours hold %d" % (bubble_count(layout), budget)
                    continue
            layout.fireBubbleCount, layout.scoreLevel1, layout.scoreLevel2, layout.scoreLevel3 = 1, 1, 2, 3
            write_layout(layout, path)
            errors = levelbot.check(level, path=path)
            if errors:
                last = "; ".join(errors)
                continue
            runs, why = size_level(layout, band, params, path)
            if runs is None:
                last = why
                continue
            errors = levelbot.check(level, path=path)
            if errors:
                last = "; ".join(errors)
                continue
            return level, layout, runs, attempt
    raise RuntimeError("level %d: no acceptable layout: %s" % (level, last))


def summary(layout, runs):
    wins = [r for r in runs if r["won"]]
    return "level %3d pass %d bubbles %3d shots %3d (bot median %3d) wins %2d/%2d stars %5d %5d %5d median %d" % (
        layout.level, layout.passType, bubble_count(layout), layout.fireBubbleCount,
        statistics.median(r["shots"] for r in wins), len(wins), len(runs), layout.scoreLevel1,
        layout.scoreLevel2, layout.scoreLevel3, statistics.median(r["stars"] for r in runs))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(REPO, "assets", "LevelData"))
    ap.add_argument("--params", default=os.path.join(HERE, "params.json"))
    ap.add_argument("--only", type=int, nargs="*")
    ap.add_argument("--jobs", type=int, default=6)
    args = ap.parse_args()
    with open(args.params, encoding="utf-8") as f:
        params = json.load(f)
    levels = args.only or list(range(1, params["levelCount"] + 1))
    os.makedirs(args.out, exist_ok=True)
    # Teaching levels last: each may hold no more bubbles than the smaller of its neighbours.
    plain = [n for n in levels if n not in STAMPS]
    teaching = [n for n in levels if n in STAMPS]
    results = {}
    with multiprocessing.Pool(args.jobs) as pool:
        for level, layout, runs, attempt in pool.imap(make_level, [(n, params, None) for n in plain]):
            results[level] = (layout, runs, attempt)
            print(summary(layout, runs), "attempt", attempt, flush=True)
        counts = {n: bubble_count(lay) for n, (lay, _, _) in results.items()}
        for n in teaching:
            if n + 1 not in counts or n - 1 not in counts:
                counts.update(existing_counts(args.out, [n - 1, n + 1]))
        jobs = [(n, params, min(counts.get(n - 1, 10 ** 6), counts.get(n + 1, 10 ** 6))) for n in teaching]
        for level, layout, runs, attempt in pool.imap(make_level, jobs):
            results[level] = (layout, runs, attempt)
            print(summary(layout, runs), "attempt", attempt, flush=True)
    for level in sorted(results):
        write_layout(results[level][0], os.path.join(args.out, "guanqiaTable_%d.xml" % level))
    if not args.only:
        write_pass_types([(n, results[n][0].passType) for n in sorted(results)],
                         os.path.join(args.out, "passType.xml"))


def existing_counts(folder, levels):
    """Bubble counts of committed levels (the neighbours of a level generated alone)."""
    out = {}
    for n in levels:
        path = os.path.join(folder, "guanqiaTable_%d.xml" % n)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                out[n] = bubble_count(read_layout(n, f.read()))
    return out


if __name__ == "__main__":
    main()
