#!/usr/bin/python3
"""Plays every level with the bot over the generator's seeds and prints a table (goal,
bubbles, colours, kinds, shots, bot wins, median shots and stars), then the level-set
targets and which kinds and chains each level introduces; --plot draws the difficulty
curve (shots allowed and needed, win rate) to a PNG.

usage: report_levels.py [--dir DIR] [--plot OUT.png] [--jobs N]"""

import argparse
import json
import math
import multiprocessing
import os
import statistics
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import levelbot  # noqa: E402
from levelgrid import (ALL_CHAINS, DRAGONS, GUIDE_POINTS, PASS_CLEAR_ALL, PASS_SAVE_DRAGON,  # noqa: E402
                       PLAIN, VALID_LAYOUT_KINDS, read_layout)

GOALS = {PASS_SAVE_DRAGON: "dragons", PASS_CLEAR_ALL: "clear", 2: "boss"}
# Kinds the level set must show: every layout kind but the boss.
SHOWN_KINDS = sorted(VALID_LAYOUT_KINDS - {27})


def play_chunk(args):
    folder, levels, seeds = args
    return levelbot.play_levels(levels, seeds, folder)


def load(folder, level):
    with open(os.path.join(folder, "guanqiaTable_%d.xml" % level), encoding="utf-8") as f:
        return read_layout(level, f.read())


def collect(folder, params, jobs):
    levels = list(range(1, params["levelCount"] + 1))
    seeds = list(range(params["botSeeds"][0], params["botSeeds"][1] + 1))
    chunks = [(folder, levels[i::jobs * 4], seeds) for i in range(jobs * 4)]
    runs = {}
    with multiprocessing.Pool(jobs) as pool:
        for part in pool.imap_unordered(play_chunk, chunks):
            for r in part:
                runs.setdefault(r["level"], []).append(r)
    return {n: (load(folder, n), runs.get(n, [])) for n in levels}


def row(layout, runs):
    colours = sorted({k if k <= 5 else k - 5 for k in layout.bubbles.values() if k in PLAIN or k in DRAGONS})
    kinds = sorted({k for k in layout.bubbles.values() if k not in PLAIN})
    wins = [r for r in runs if r["won"]]
    return {
        "level": layout.level, "goal": GOALS.get(layout.passType, str(layout.passType)),
        "bubbles": len(layout.bubbles), "colours": len(colours), "kinds": kinds,
        "shots": layout.fireBubbleCount, "wins": len(wins), "plays": len(runs),
        "need": statistics.median(r["shots"] for r in wins) if wins else 0,
        "fewest": min((r["shots"] for r in wins), default=0),
        "stars": statistics.median_low(r["stars"] for r in runs) if runs else 0,
        "p75": sorted(r["score"] for r in runs)[max(0, math.ceil(0.75 * len(runs)) - 1)] if runs else 0,
        "medianWin": statistics.median(r["score"] for r in wins) if wins else 0,
        "thresholds": (layout.scoreLevel1, layout.scoreLevel2, layout.scoreLevel3),
    }


def targets(rows, layouts, params):
    """The level-set targets, as (name, broken levels)."""
    share = params["winShare"]
    out = [
        ("won within its shots on %d %% of the seeds" % (share * 100),
         [r["level"] for r in rows if r["wins"] < math.ceil(share * r["plays"])]),
        ("three stars above the 75th-percentile score",
         [r["level"] for r in rows if r["thresholds"][2] <= r["p75"]]),
        ("one star at or below the median winning score",
         [r["level"] for r in rows if r["thresholds"][0] > r["medianWin"]]),
        ("no win in fewer than %d shots from level %d" % (params["minShots"], params["minShotsFrom"]),
         [r["level"] for r in rows if r["level"] >= params["minShotsFrom"] and r["fewest"] < params["minShots"]]),
    ]
    count = {r["level"]: r["bubbles"] for r in rows}
    out.append(("teaching levels no larger than their neighbours",
                [n for n in GUIDE_POINTS if count.get(n, 0) > min(count.get(n - 1, 10 ** 6), count.get(n + 1, 10 ** 6))]))
    first_kind, first_chain = first_levels(layouts)
    out.append(("every layout kind appears", [k for k in SHOWN_KINDS if k not in first_kind]))
    out.append(("every chain kind appears", [c for c in sorted(ALL_CHAINS) if c not in first_chain]))
    return out


def first_levels(layouts):
    first_kind, first_chain = {}, {}
    for n in sorted(layouts):
        for k in layouts[n].bubbles.values():
            first_kind.setdefault(k, n)
        for c in layouts[n].chains.values():
            first_chain.setdefault(c, n)
    return first_kind, first_chain


def plot(rows, out):
    """Shots allowed and shots the bot needs above, its win rate below, by level."""
    from PIL import Image, ImageDraw
    w, left, right = 1400, 60, 20
    panels = [(40, 360), (410, 540)]   # top and bottom y of each panel
    img = Image.new("RGB", (w, 580), (255, 255, 255))
    d = ImageDraw.Draw(img)
    n = len(rows)
    most = int(math.ceil(max(max(r["shots"] for r in rows), 1) / 10.0)) * 10
    x = lambda i: left + (w - left - right) * i / max(n - 1, 1)  # noqa: E731

    def axes(top, bottom, ticks, label):
        for v, text in ticks:
            yy = bottom - (bottom - top) * v
            d.line([(left, yy), (w - right, yy)], fill=(230, 230, 230))
            d.text((8, yy - 6), text, fill=(80, 80, 80))
        d.line([(left, bottom), (w - right, bottom)], fill=(0, 0, 0))
        d.line([(left, top), (left, bottom)], fill=(0, 0, 0))
        d.text((left + 6, top - 14), label, fill=(0, 0, 0))
        for level in range(20, n + 1, 20):
            d.text((x(level - 1) - 8, bottom + 4), str(level), fill=(80, 80, 80))

    (t1, b1), (t2, b2) = panels
    axes(t1, b1, [(v / most, str(v)) for v in range(0, most + 1, 10)], "shots by level")
    for key, colour, name, lx in (("shots", (40, 110, 240), "shots allowed", 200),
                                  ("need", (230, 50, 50), "shots the bot needs (median)", 380)):
        d.line([(x(i), b1 - (b1 - t1) * r[key] / most) for i, r in enumerate(rows)], fill=colour, width=2)
        d.rectangle([left + lx, t1 - 14, left + lx + 12, t1 - 2], fill=colour)
        d.text((left + lx + 18, t1 - 14), name, fill=(0, 0, 0))
    axes(t2, b2, [(v / 100.0, "%d%%" % v) for v in (0, 50, 80, 100)], "bot wins within the shots, share of the seeds")
    d.line([(x(i), b2 - (b2 - t2) * r["wins"] / max(r["plays"], 1)) for i, r in enumerate(rows)],
           fill=(40, 170, 70), width=2)
    d.text((w // 2 - 20, 562), "level", fill=(0, 0, 0))
    img.save(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dir", default=os.path.join(HERE, "..", "..", "assets", "LevelData"))
    ap.add_argument("--params", default=os.path.join(HERE, "params.json"))
    ap.add_argument("--plot")
    ap.add_argument("--jobs", type=int, default=6)
    args = ap.parse_args()
    with open(args.params, encoding="utf-8") as f:
        params = json.load(f)
    data = collect(os.path.abspath(args.dir), params, args.jobs)
    rows = [row(lay, runs) for _, (lay, runs) in sorted(data.items())]
    print("level  goal     bubbles colours kinds                      shots  wins   need  stars  thresholds")
    for r in rows:
        print("%5d  %-8s %7d %7d %-26s %5d  %2d/%-2d %5g  %5g  %s" % (
            r["level"], r["goal"], r["bubbles"], r["colours"], ",".join(map(str, r["kinds"]))[:26],
            r["shots"], r["wins"], r["plays"], r["need"], r["stars"], "/".join(map(str, r["thresholds"]))))
    layouts = {n: lay for n, (lay, _) in data.items()}
    stars = [r["stars"] for r in rows]
    print("\n%d levels, seeds %d-%d; median stars of a bot play: %s" % (
        len(rows), params["botSeeds"][0], params["botSeeds"][1],
        ", ".join("%d: %d levels" % (s, sum(1 for x in stars if x == s)) for s in (0, 1, 2, 3))))
    failed = False
    for name, broken in targets(rows, layouts, params):
        print("%-50s %s" % (name, "ok" if not broken else "MISSING " + ", ".join(map(str, broken))))
        failed = failed or bool(broken)
    first_kind, first_chain = first_levels(layouts)
    print("first level of each kind:", ", ".join("%d@%d" % (k, first_kind[k]) for k in sorted(first_kind)))
    print("first level of each chain:", ", ".join("%d@%d" % (c, first_chain[c]) for c in sorted(first_chain)))
    if args.plot:
        plot(rows, args.plot)
        print("wrote", args.plot)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
