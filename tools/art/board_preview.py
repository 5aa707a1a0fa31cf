#!/usr/bin/python3
"""Composes mock level and hall screens from the generated sprites, to judge them in place.

Usage: /usr/bin/python3 tools/art/board_preview.py [--assets DIR] [--out FILE] [--hall-out FILE]
"""
import argparse
import json
import os
import random

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--out", default=os.path.join(ROOT, "tools", "art", "board_preview.png"))
    ap.add_argument("--hall-out", default=os.path.join(ROOT, "tools", "art", "hall_preview.png"))
    args = ap.parse_args()

    def load(address, size=None):
        img = Image.open(os.path.join(args.assets, address + ".png")).convert("RGBA")
        return img.resize(size, Image.LANCZOS) if size else img

    screen = load("Sprites/Background/Level")
    cell = 750 / 12.5
    pitch = cell * 0.8660254
    size = (int(cell * 1.04), int(cell * 1.04))
    rnd = random.Random(3)
    colours = ["Blue", "Purple", "Red", "Green", "Yellow"]
    placed = {(2, 3): "BombBubble", (3, 8): "LightningBubble", (1, 5): "DragonRedBubble", (4, 1): "IceBubble",
                (4, 10): "StoneBubble", (5, 5): "RainbowBubble", (2, 9): "RightArrowBubble", (6, 2): "SpineBubble",
                (6, 7): "CloudBubble", (5, 9): "ReboundBubbleLU", (3, 0): "RandomBubble_4", (7, 4): "TransparentBubble",
                (0, 6): "JiaBubble", (1, 1): "FireBubble", (5, 0): "JianBubble"}
    top = 200
    cells = []
    for row in range(9):
        for col in range(12 if row % 2 == 0 else 11):
            if row >= 7 and rnd.random() < 0.5:
                continue
            name = placed.get((row, col), colours[rnd.randrange(5)] + "Bubble")
            x = (cell / 2 if row % 2 else 0) + (col + 0.5) * cell + cell * 0.25
            y = top + cell / 2 + pitch * row
            cells.append((x, y, name))
    for x, y, name in cells:
        img = load("Sprites/Bubble/" + name, size)
        screen.alpha_composite(img, (int(x - size[0] / 2), int(y - size[1] / 2)))
    for (row, col, piece) in ((1, 2, "ChainLockTwo"), (1, 3, "ChainConnect"), (1, 4, "ChainEnd")):
        x = (cell / 2 if row % 2 else 0) + (col + 0.5) * cell + cell * 0.25
        y = top + cell / 2 + pitch * row
        img = load("Sprites/Chain/" + piece, (int(cell), int(cell)))
        screen.alpha_composite(img, (int(x - cell / 2), int(y - cell / 2)))
    # aim line toward the board
    sx, sy = 375, 1150
    for i in range(1, 22):
        t = i / 22
        x, y = sx + (520 - sx) * t, sy + (760 - sy) * t
        screen.alpha_composite(load("Sprites/Aim/Dot3"), (int(x - 16), int(y - 16)))
    screen.alpha_composite(load("Sprites/Launcher/BubbleLight", (170, 170)), (375 - 85, 1150 - 85))
    screen.alpha_composite(load("Sprites/Launcher/Launcher", (200, 200)), (375 - 100, 1150 - 94))
    screen.alpha_composite(load("Sprites/Bubble/RedBubble", size), (int(375 - size[0] / 2), int(1150 - size[1] / 2)))
    screen.alpha_composite(load("Sprites/Bubble/GreenBubble", (48, 48)), (230, 1210))
    screen.alpha_composite(load("Sprites/UI/ButtonPause", (84, 84)), (20, 40))
    screen.alpha_composite(load("Sprites/UI/ProgressBg", (360, 40)), (195, 62))
    screen.alpha_composite(load("Sprites/UI/ProgressFill", (240, 40)), (195, 62))
    for i in range(3):
        screen.alpha_composite(load("Sprites/UI/Star" if i < 2 else "Sprites/UI/StarEmpty", (44, 44)), (300 + i * 80, 40))
    screen.alpha_composite(load("Texture/Item/coin", (64, 64)), (640, 50))
    screen.alpha_composite(load("Sprites/Effect/Great", (300, 100)), (225, 820))
    screen.convert("RGB").save(args.out, optimize=True)
    print(args.out)
    hall(load, args)


def hall(load, args):
    slices = json.load(open(os.path.join(args.assets, "Sprites", "slices.json")))

    def sliced(address, w, h):
        """Nine-slice scaling as a sliced image draws it."""
        img = load(address)
        left, bottom, right, top = slices[address]
        out = Image.new("RGBA", (w, h))
        cols = [(0, left, 0, left), (left, img.width - right, left, w - right), (img.width - right, img.width, w - right, w)]
        rows = [(0, top, 0, top), (top, img.height - bottom, top, h - bottom), (img.height - bottom, img.height, h - bottom, h)]
        for sx0, sx1, dx0, dx1 in cols:
            for sy0, sy1, dy0, dy1 in rows:
                out.alpha_composite(img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0)), (dx0, dy0))
        return out

    screen = load("Sprites/Background/Hall")
    screen.alpha_composite(load("Sprites/UI/Logo", (560, 210)), (95, 150))
    for i, res in enumerate(("Texture/Item/life", "Texture/Item/coin", "Texture/Item/diamond")):
        x = 20 + i * 240
        screen.alpha_composite(sliced("Sprites/UI/ResBar", 200, 64), (x + 30, 26))
        screen.alpha_composite(load(res, (70, 70)), (x, 22))
        screen.alpha_composite(load("Sprites/UI/ButtonPlus", (44, 44)), (x + 190, 36))
    screen.alpha_composite(sliced("Sprites/UI/Panel", 600, 520), (75, 420))
    screen.alpha_composite(sliced("Sprites/UI/PanelTitle", 460, 110), (145, 380))
    for i in range(3):
        screen.alpha_composite(load("Sprites/UI/Star" if i < 2 else "Sprites/UI/StarEmpty", (110, 110)), (175 + i * 140, 540))
    for i in range(4):
        screen.alpha_composite(sliced("Sprites/UI/Frame", 110, 110), (120 + i * 130, 680))
        screen.alpha_composite(load(f"Texture/Skill/skill_{i + 1}", (96, 96)), (127 + i * 130, 687))
    screen.alpha_composite(sliced("Sprites/UI/ButtonGreen", 380, 110), (185, 820))
    screen.alpha_composite(load("Sprites/UI/ButtonClose", (90, 90)), (615, 400))
    for i, b in enumerate(("pet", "shop", "achievement", "mail")):
        screen.alpha_composite(load("Texture/Hall/btn_" + b, (120, 120)), (40 + i * 180, 1170))
    screen.alpha_composite(load("Texture/Pet/pet_2_4_full", (220, 220)), (500, 980))
    screen.convert("RGB").save(args.hall_out, optimize=True)
    print(args.hall_out)


if __name__ == "__main__":
    main()
