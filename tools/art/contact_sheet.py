#!/usr/bin/python3
"""Lays every generated sprite of the list out on one labelled sheet for review.

Usage: /usr/bin/python3 tools/art/contact_sheet.py [--assets DIR] [--out FILE] [--prefix P ...]
"""
import argparse
import os

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CELL, THUMB, COLS = 150, 112, 12
GROUPS = [("Bubbles", "Sprites/Bubble/"), ("Chains", "Sprites/Chain/"), ("Aim and launcher", ("Sprites/Aim/", "Sprites/Launcher/")),
          ("Item icons", "Texture/Item/"), ("Skills, shop, chapters and hall", ("Texture/Skill/", "Texture/Shop/", "Texture/Map/", "Texture/Hall/")),
          ("Pets (big; each also has full, small and piece)", "Texture/Pet/"), ("Pet detail", "Texture/PetDetail/"), ("Panels and buttons", "Sprites/UI/"),
          ("Effects", "Sprites/Effect/"), ("Backgrounds", ("Sprites/Background/", "Sprites/Map/"))]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", default=os.path.join(ROOT, "assets"))
    ap.add_argument("--out", default=os.path.join(ROOT, "tools", "art", "contact_sheet.png"))
    args = ap.parse_args()
    addresses = [line.split("\t")[0] for line in open(os.path.join(ROOT, "tools", "art", "sprites.txt")) if line.strip() and not line.startswith("#")]
    sections = []
    for title, prefix in GROUPS:
        members = [a for a in addresses if a.startswith(prefix) and not a.endswith(("_full", "_small"))]
        if members:
            sections.append((title, members))
    label_font = ImageFont.truetype(FONT, 11)
    title_font = ImageFont.truetype(FONT_BOLD, 22)
    height = 20
    for _, members in sections:
        height += 40 + ((len(members) + COLS - 1) // COLS) * CELL
    sheet = Image.new("RGBA", (COLS * CELL + 20, height), (0, 0, 0, 255))
    d = ImageDraw.Draw(sheet)
    # a soft two-tone backdrop so both light and dark sprites read
    for y in range(height):
        t = y / height
        d.line([(0, y), (sheet.width, y)], fill=(int(40 + 30 * t), int(56 + 40 * t), int(110 + 40 * t), 255))
    y = 20
    for title, members in sections:
        d.text((14, y), title, font=title_font, fill=(255, 240, 200, 255))
        y += 40
        for i, address in enumerate(members):
            x0, y0 = 10 + (i % COLS) * CELL, y + (i // COLS) * CELL
            img = Image.open(os.path.join(args.assets, address + ".png")).convert("RGBA")
            img.thumbnail((THUMB, THUMB), Image.LANCZOS)
            sheet.alpha_composite(img, (x0 + (CELL - img.width) // 2, y0 + 6 + (THUMB - img.height) // 2))
            name = address.split("/")[-1]
            d.text((x0 + CELL // 2, y0 + THUMB + 18), name, font=label_font, fill=(255, 255, 255, 255), anchor="mm")
        y += ((len(members) + COLS - 1) // COLS) * CELL
    sheet.convert("RGB").save(args.out, optimize=True)
    print(args.out)


if __name__ == "__main__":
    main()
