#!/usr/bin/python3
"""Draws level layouts to PNG for a quick look: coloured circles, letters for the special
kinds, chain cells ringed. usage: render_levels.py OUT.png LEVEL [LEVEL ...] [--dir DIR]"""

import argparse
import os
import sys

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from levelgrid import COLS, read_layout  # noqa: E402

COLOURS = {1: (40, 110, 240), 2: (160, 60, 200), 3: (230, 50, 50), 4: (40, 180, 70), 5: (240, 210, 40)}
LETTERS = {11: "+", 12: "-", 13: "L", 14: ">", 15: "<", 16: "/", 17: "\\", 18: "I", 19: "?",
           20: "S", 21: "X", 22: "B", 26: "C", 27: "K", 29: "=", 30: "/", 31: "\\", 32: "T"}
CELL = 22


def draw_level(layout, title):
    rows = max(layout.last_row() + 1, 1)
    img = Image.new("RGB", (CELL * COLS + CELL // 2 + 8, int(rows * CELL * 0.87) + CELL + 20), (30, 34, 48))
    d = ImageDraw.Draw(img)
    d.text((4, 2), title, fill=(255, 255, 255))
    for (r, c), k in layout.bubbles.items():
        x = 4 + c * CELL + (CELL // 2 if r % 2 else 0)
        y = 18 + int(r * CELL * 0.87)
        if 1 <= k <= 10:
            col = COLOURS[k if k <= 5 else k - 5]
            d.ellipse((x, y, x + CELL - 2, y + CELL - 2), fill=col)
            if k > 5:
                d.ellipse((x + 6, y + 6, x + CELL - 8, y + CELL - 8), fill=(255, 255, 255))
        else:
            d.ellipse((x, y, x + CELL - 2, y + CELL - 2), fill=(140, 140, 150))
            d.text((x + 7, y + 5), LETTERS.get(k, str(k)), fill=(0, 0, 0))
        if (r, c) in layout.chains:
            d.ellipse((x - 1, y - 1, x + CELL - 1, y + CELL - 1), outline=(255, 150, 0), width=2)
    return img


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("levels", type=int, nargs="+")
    ap.add_argument("--dir", default=os.path.join(HERE, "..", "..", "assets", "LevelData"))
    args = ap.parse_args()
    images = []
    for n in args.levels:
        with open(os.path.join(args.dir, "guanqiaTable_%d.xml" % n), encoding="utf-8") as f:
            lay = read_layout(n, f.read())
        images.append(draw_level(lay, "%d p%d s%d %d/%d/%d" % (
            n, lay.passType, lay.fireBubbleCount, lay.scoreLevel1, lay.scoreLevel2, lay.scoreLevel3)))
    w = sum(i.width for i in images) + 4 * len(images)
    h = max(i.height for i in images)
    sheet = Image.new("RGB", (w, h), (0, 0, 0))
    x = 0
    for i in images:
        sheet.paste(i, (x, 0))
        x += i.width + 4
    sheet.save(args.out)


if __name__ == "__main__":
    main()
