"""Item, skill, pet and shop icons; panels and buttons; backgrounds; effect sprites."""
import math

import numpy as np

from artlib import (Canvas, drop_shadow, emboss_fill, mix, regular_polygon, rgb, rotate_pts, shade, sphere, star_points)
import bubbles

WHITE = np.ones(3)
I = 128  # icon size
IC = I / 2


def edge_of(cv, m, w=1.5):
    return np.clip(m - np.clip((cv.blur(m, w) - 0.5) * 2.5, 0, 1), 0, 1)


def gem(cv, cx, cy, r, base):
    """A cut diamond: crown facets over a pavilion."""
    top = cy - r * 0.55
    girdle = cy - r * 0.1
    pts = [(cx - r, girdle), (cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, girdle), (cx, cy + r)]
    m = cv.polygon(pts)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    cv.over(cv.vgrad(shade(base, 1.5), shade(base, 0.6), top, cy + r), m)
    cv.over(shade(base, 1.7), cv.polygon([(cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r * 0.3, girdle), (cx - r * 0.3, girdle)]), 0.8)
    cv.over(shade(base, 0.75), cv.polygon([(cx + r * 0.3, girdle), (cx + r, girdle), (cx, cy + r)]), 0.6)
    cv.over(shade(base, 1.3), cv.polygon([(cx - r, girdle), (cx - r * 0.3, girdle), (cx, cy + r)]), 0.5)
    cv.over(shade(base, 0.35), edge_of(cv, m, 1.2))
    cv.over(WHITE, cv.polygon(star_points(cx - r * 0.35, top + r * 0.18, r * 0.28, r * 0.06, 4)), 0.95)


def coin(cv, cx, cy, r):
    m = cv.circle(cx, cy, r)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    cv.over(cv.vgrad(rgb("#fff09a"), rgb("#e89a10"), cy - r, cy + r), m)
    cv.over(rgb("#a85a00"), edge_of(cv, m, 1.5))
    inner = cv.circle(cx, cy, r * 0.74)
    cv.over(cv.vgrad(rgb("#f2a818"), rgb("#ffe36a"), cy - r, cy + r), inner)
    cv.over(rgb("#fff6c0"), cv.polygon(star_points(cx, cy + 1, r * 0.48, r * 0.2)))
    cv.over(WHITE, cv.ellipse(cx - r * 0.35, cy - r * 0.5, r * 0.35, r * 0.15, -0.6), 0.6)


def heart(cv, cx, cy, r, base=rgb("#ff3e6c")):
    m = np.maximum(np.maximum(cv.circle(cx - r * 0.48, cy - r * 0.2, r * 0.55), cv.circle(cx + r * 0.48, cy - r * 0.2, r * 0.55)),
                   cv.polygon([(cx - r * 0.98, cy - r * 0.05), (cx + r * 0.98, cy - r * 0.05), (cx, cy + r * 0.95)]))
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    cv.over(cv.vgrad(shade(base, 1.35), shade(base, 0.7), cy - r * 0.8, cy + r), m)
    cv.over(shade(base, 0.4), edge_of(cv, m))
    cv.over(WHITE, cv.ellipse(cx - r * 0.45, cy - r * 0.35, r * 0.25, r * 0.14, -0.7), 0.8)


def clock(cv, cx, cy, r):
    m = cv.circle(cx, cy, r)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    cv.over(cv.vgrad(rgb("#7fd8ff"), rgb("#1a78d0"), cy - r, cy + r), m)
    cv.over(rgb("#0a3a70"), edge_of(cv, m))
    cv.over(cv.vgrad(WHITE, rgb("#dbe8f5"), cy - r, cy + r), cv.circle(cx, cy, r * 0.76))
    for i in range(12):
        a = i * math.pi / 6
        cv.over(rgb("#4a5a70"), cv.circle(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a), 2.2))
    cv.over(rgb("#2a3344"), cv.lines([(cx, cy), (cx, cy - r * 0.5)], 5))
    cv.over(rgb("#ff5a3a"), cv.lines([(cx, cy), (cx + r * 0.38, cy + r * 0.12)], 4))
    cv.over(rgb("#2a3344"), cv.circle(cx, cy, 4))


def bolt(cv, cx, cy, r, base=rgb("#ffd21f")):
    pts = [(cx + r * 0.15, cy - r), (cx - r * 0.6, cy + r * 0.1), (cx - r * 0.05, cy + r * 0.1), (cx - r * 0.25, cy + r),
           (cx + r * 0.6, cy - r * 0.2), (cx + r * 0.05, cy - r * 0.2), (cx + r * 0.35, cy - r)]
    m = cv.polygon(pts)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    cv.over(cv.vgrad(shade(base, 1.4), shade(base, 0.8), cy - r, cy + r), m)
    cv.over(shade(base, 0.45), edge_of(cv, m))


def food(cv, cx, cy, r, small=False):
    """A bowl of pet food (fish biscuits)."""
    bowl = cv.polygon([(cx - r, cy), (cx + r, cy), (cx + r * 0.7, cy + r * 0.75), (cx - r * 0.7, cy + r * 0.75)])
    for i, (dx, dy) in enumerate(((-0.45, -0.1), (0.0, -0.3), (0.45, -0.1), (-0.2, -0.5), (0.25, -0.55))):
        if small and i > 2:
            continue
        b = cv.ellipse(cx + dx * r, cy + dy * r, r * 0.32, r * 0.22, 0.4 * (i - 2))
        drop_shadow(cv, b, dy=2, radius=1.5, alpha=0.3)
        cv.over(cv.vgrad(rgb("#ffc87a"), rgb("#c8701a"), cy - r * 0.8, cy + r * 0.2), b)
        cv.over(rgb("#7a3a00"), edge_of(cv, b, 1))
    drop_shadow(cv, bowl, dy=3, radius=2, alpha=0.35)
    cv.over(cv.vgrad(rgb("#ff8aa8"), rgb("#d0305a"), cy, cy + r * 0.75), bowl)
    cv.over(rgb("#7a1030"), edge_of(cv, bowl))
    cv.over(WHITE, cv.rounded_rect(cx - r * 0.8, cy + r * 0.08, cx + r * 0.8, cy + r * 0.22, 3), 0.45)


def gift(cv, cx, cy, r, box, ribbon):
    lid = cv.rounded_rect(cx - r, cy - r * 0.45, cx + r, cy - r * 0.1, 5)
    body = cv.rounded_rect(cx - r * 0.86, cy - r * 0.12, cx + r * 0.86, cy + r * 0.9, 6)
    bow = np.maximum(cv.ellipse(cx - r * 0.3, cy - r * 0.62, r * 0.32, r * 0.2, 0.5), cv.ellipse(cx + r * 0.3, cy - r * 0.62, r * 0.32, r * 0.2, -0.5))
    allm = np.maximum(np.maximum(lid, body), bow)
    drop_shadow(cv, allm, dy=4, radius=3, alpha=0.35)
    emboss_fill(cv, body, shade(box, 1.25), shade(box, 0.75), shade(box, 0.4), y0=cy - r * 0.1, y1=cy + r * 0.9)
    emboss_fill(cv, lid, shade(box, 1.4), shade(box, 0.9), shade(box, 0.4), y0=cy - r * 0.45, y1=cy - r * 0.1)
    band = cv.rounded_rect(cx - r * 0.16, cy - r * 0.45, cx + r * 0.16, cy + r * 0.9, 2)
    cv.over(cv.vgrad(shade(ribbon, 1.3), shade(ribbon, 0.8), cy - r, cy + r), band)
    emboss_fill(cv, bow, shade(ribbon, 1.3), shade(ribbon, 0.8), shade(ribbon, 0.45), y0=cy - r * 0.85, y1=cy - r * 0.4)
    cv.over(shade(ribbon, 0.7), cv.circle(cx, cy - r * 0.55, r * 0.12))


def egg(cv, cx, cy, r, base, spots):
    m = cv.ellipse(cx, cy + r * 0.08, r * 0.74, r * 0.95)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    nx, ny = (cv.X - cx) / r, (cv.Y - cy) / r
    lit = np.clip(1.1 - 0.35 * nx - 0.45 * ny, 0.6, 1.25)[..., None]
    cv.over(np.clip(base * lit, 0, 1), m)
    for (dx, dy, rr) in ((-0.3, -0.2, 0.16), (0.28, 0.1, 0.2), (-0.1, 0.45, 0.14), (0.3, -0.5, 0.1)):
        cv.over(spots, cv.circle(cx + dx * r, cy + dy * r, rr * r) * m, 0.9)
    cv.over(shade(base, 0.5), edge_of(cv, m))
    cv.over(WHITE, cv.ellipse(cx - r * 0.3, cy - r * 0.45, r * 0.2, r * 0.12, -0.8), 0.8)


def ticket(cv, cx, cy, r, base=rgb("#ff7a2a")):
    m = cv.rounded_rect(cx - r, cy - r * 0.55, cx + r, cy + r * 0.55, 8)
    m = np.clip(m - cv.circle(cx - r, cy, r * 0.22) - cv.circle(cx + r, cy, r * 0.22), 0, 1)
    m = np.array(m)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    emboss_fill(cv, m, shade(base, 1.35), shade(base, 0.8), shade(base, 0.4), y0=cy - r * 0.55, y1=cy + r * 0.55)
    play = cv.polygon([(cx - r * 0.2, cy - r * 0.3), (cx + r * 0.35, cy), (cx - r * 0.2, cy + r * 0.3)])
    cv.over(WHITE, play)
    for i in range(5):
        cv.over(WHITE, cv.circle(cx - r * 0.55, cy - r * 0.36 + i * r * 0.18, 2.2), 0.7)


def tv(cv, cx, cy, r):
    m = cv.rounded_rect(cx - r, cy - r * 0.6, cx + r, cy + r * 0.7, 14)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    emboss_fill(cv, m, rgb("#7a8aff"), rgb("#3a3ab0"), rgb("#1a1a60"), y0=cy - r * 0.6, y1=cy + r * 0.7)
    scr = cv.rounded_rect(cx - r * 0.78, cy - r * 0.42, cx + r * 0.78, cy + r * 0.5, 8)
    cv.over(cv.vgrad(rgb("#bff0ff"), rgb("#3ab0e8"), cy - r * 0.4, cy + r * 0.5), scr)
    cv.over(WHITE, cv.polygon([(cx - r * 0.18, cy - r * 0.22), (cx + r * 0.3, cy + r * 0.04), (cx - r * 0.18, cy + r * 0.3)]))
    ant = cv.lines([(cx - r * 0.4, cy - r), (cx, cy - r * 0.6), (cx + r * 0.4, cy - r)], 4)
    cv.over(rgb("#3a3ab0"), ant)


def puzzle_piece(cv, cx, cy, r, base):
    m = cv.rounded_rect(cx - r * 0.7, cy - r * 0.55, cx + r * 0.55, cy + r * 0.7, 6)
    m = np.maximum(m, cv.circle(cx - r * 0.08, cy - r * 0.62, r * 0.24))
    m = np.maximum(m, cv.circle(cx + r * 0.62, cy + r * 0.08, r * 0.24))
    m = np.clip(m - cv.circle(cx - r * 0.72, cy + r * 0.08, r * 0.2), 0, 1)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    emboss_fill(cv, m, shade(base, 1.35), shade(base, 0.75), shade(base, 0.4), y0=cy - r, y1=cy + r)


def diamond_piece(cv, cx, cy, r):
    base = rgb("#4ad0ff")
    for i, (dx, dy, s) in enumerate(((-0.35, 0.2, 0.5), (0.35, 0.25, 0.45), (0.0, -0.3, 0.55))):
        pts = regular_polygon(cx + dx * r, cy + dy * r, s * r, 3 + i % 2 + 1, 0.3 * i)
        m = cv.polygon(pts)
        drop_shadow(cv, m, dy=2, radius=2, alpha=0.3)
        cv.over(cv.vgrad(shade(base, 1.6), shade(base, 0.7), cy - r, cy + r), m)
        cv.over(shade(base, 0.4), edge_of(cv, m, 1))


def icon_canvas():
    return Canvas(I, I)


def item_icon(kind):
    cv = icon_canvas()
    r = I * 0.4
    if kind == "Coin":
        coin(cv, IC, IC, r)
    elif kind == "Life":
        heart(cv, IC, IC + 2, r)
    elif kind == "Diamond":
        gem(cv, IC, IC + 4, r, rgb("#3ac8ff"))
    elif kind == "Food":
        food(cv, IC, IC + 4, r)
    elif kind == "SmallFood":
        food(cv, IC, IC + 10, r * 0.75, small=True)
    elif kind == "Time":
        clock(cv, IC, IC, r)
    elif kind == "DiamondPiece":
        diamond_piece(cv, IC, IC, r)
    elif kind == "Ad":
        tv(cv, IC, IC + 6, r)
    elif kind == "AdTicket":
        ticket(cv, IC, IC, r)
    elif kind == "Energy":
        bolt(cv, IC, IC, r)
    elif kind == "FoodPiece":
        puzzle_piece(cv, IC, IC, r, rgb("#ff9a3a"))
    elif kind == "PetPiece":
        puzzle_piece(cv, IC, IC, r, rgb("#9a6aff"))
    elif kind == "Star":
        star(cv, IC, IC + 2, r * 1.1)
    elif kind.endswith("Gift"):
        box, rib = {"SmallGift": ("#4ab8ff", "#ffd21f"), "NormalGift": ("#44d05a", "#ff4b6a"),
                    "GradeGift": ("#b45aff", "#ffd21f"), "PerfectGift": ("#ff4b4b", "#ffe36a")}[kind]
        gift(cv, IC, IC + 4, r * (0.85 if kind == "SmallGift" else 1.0), rgb(box), rgb(rib))
        if kind == "PerfectGift":
            cv.over(WHITE, cv.polygon(star_points(IC + r * 0.8, IC - r * 0.7, 12, 4, 4)))
    elif kind.startswith("Egg"):
        t = int(kind[3:])
        base, spot = PET_TYPES[t][1], PET_TYPES[t][2]
        egg(cv, IC, IC, r * 1.05, mix(base, WHITE, 0.55), spot)
        badge_small(cv, t)
    return cv


def star(cv, cx, cy, r, gold=True):
    m = cv.polygon(star_points(cx, cy, r, r * 0.48))
    m = np.clip(cv.blur(m, 0.8) * 1.4, 0, 1)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    if gold:
        emboss_fill(cv, m, rgb("#fff27a"), rgb("#ffa800"), rgb("#a85a00"), y0=cy - r, y1=cy + r)
    else:
        emboss_fill(cv, m, rgb("#d8dde8"), rgb("#7a8296"), rgb("#3a4050"), y0=cy - r, y1=cy + r, highlight=False)


def skill_icon(kind):
    maker = {"Bomb": bubbles.bomb, "Fire": bubbles.fire, "Rainbow": bubbles.rainbow, "Lightning": bubbles.lightning}[kind]
    cv = icon_canvas()
    cv.over(rgb("#fff3a0"), cv.blur(cv.circle(IC, IC, 56), 6), 0.9)
    cv.paste(maker())
    return cv


def diamond_pack(n):
    cv = icon_canvas()
    spots = [(0, 0, 1.0), (-0.5, 0.35, 0.7), (0.5, 0.35, 0.7), (-0.25, -0.45, 0.6), (0.3, -0.45, 0.6), (0, 0.55, 0.65)][:n]
    cv.over(rgb("#bff4ff"), cv.blur(cv.circle(IC, IC, 34 + 2 * n), 7), 0.6)
    for dx, dy, s in reversed(spots):
        gem(cv, IC + dx * 36, IC + dy * 36, 24 * s + 2 * n, rgb("#3ac8ff"))
    return cv


# ----- pets ------------------------------------------------------------------

PET_TYPES = {
    1: ("coin", rgb("#ffc21f"), rgb("#ff8a00")),
    2: ("diamond", rgb("#3ac8ff"), rgb("#1a6ad0")),
    3: ("food", rgb("#ff7a4a"), rgb("#c83a1a")),
    4: ("energy", rgb("#7ad03a"), rgb("#2a8a1a")),
    5: ("time", rgb("#b47aff"), rgb("#6a2ac8")),
}


def badge_small(cv, t):
    x, y, r = cv.w * 0.78, cv.h * 0.78, cv.w * 0.17
    m = cv.circle(x, y, r)
    drop_shadow(cv, m, dy=2, radius=1.5, alpha=0.4)
    cv.over(PET_TYPES[t][2], m)
    cv.over(WHITE, np.clip(m - cv.circle(x, y, r - 2.5), 0, 1))
    draw_class_symbol(cv, t, x, y, r * 0.62)


def draw_class_symbol(cv, t, x, y, r):
    if t == 1:
        coin(cv, x, y, r)
    elif t == 2:
        gem(cv, x, y + r * 0.1, r, rgb("#7ae0ff"))
    elif t == 3:
        food(cv, x, y + r * 0.2, r * 0.9, small=True)
    elif t == 4:
        bolt(cv, x, y, r)
    elif t == 5:
        clock(cv, x, y, r)


def pet(ptype, look, size, piece=False):
    """A round pet: body colour by its type, ears by its look (cat, bunny, bear, crowned dragonling)."""
    t = ptype
    base, dark = PET_TYPES[t][1], PET_TYPES[t][2]
    cv = Canvas(size, size)
    k = size / 256.0
    cx, cy = size / 2, size * 0.56
    r = 92 * k
    ears = np.zeros((cv.H, cv.W))
    if look == 1:  # cat ears
        for sx in (-1, 1):
            ears = np.maximum(ears, cv.polygon([(cx + sx * 30 * k, cy - 70 * k), (cx + sx * 82 * k, cy - 118 * k), (cx + sx * 84 * k, cy - 40 * k)]))
    elif look == 2:  # bunny ears
        for sx in (-1, 1):
            ears = np.maximum(ears, cv.ellipse(cx + sx * 36 * k, cy - 104 * k, 18 * k, 50 * k, sx * 0.2))
    elif look == 3:  # bear ears
        for sx in (-1, 1):
            ears = np.maximum(ears, cv.circle(cx + sx * 62 * k, cy - 70 * k, 30 * k))
    else:  # little horns and wings
        for sx in (-1, 1):
            ears = np.maximum(ears, cv.polygon([(cx + sx * 86 * k, cy - 10 * k), (cx + sx * 124 * k, cy - 60 * k), (cx + sx * 112 * k, cy - 6 * k),
                                                (cx + sx * 124 * k, cy + 20 * k)]))
    cv.over(shade(base, 0.85), ears)
    cv.over(shade(dark, 0.6), edge_of(cv, ears, 1.5 * k + 0.5))
    if look == 3:
        for sx in (-1, 1):
            cv.over(mix(base, WHITE, 0.6), cv.circle(cx + sx * 62 * k, cy - 70 * k, 15 * k))
    sphere(cv, cx, cy, r, base, outline=shade(dark, 0.6), gloss=0.55)
    belly = cv.ellipse(cx, cy + 34 * k, 52 * k, 40 * k)
    cv.over(mix(base, WHITE, 0.7), belly, 0.9)
    for sx in (-1, 1):
        cv.over(rgb("#202030"), cv.ellipse(cx + sx * 34 * k, cy - 16 * k, 13 * k, 16 * k))
        cv.over(WHITE, cv.circle(cx + sx * 34 * k - 4 * k, cy - 22 * k, 5 * k))
        cv.over(rgb("#ff7a9a"), cv.ellipse(cx + sx * 56 * k, cy + 8 * k, 13 * k, 7 * k), 0.6)
    mouth = cv.lines([(cx - 12 * k, cy + 6 * k), (cx, cy + 14 * k), (cx + 12 * k, cy + 6 * k)], 4 * k)
    cv.over(rgb("#202030"), mouth)
    if look == 4:
        for sx in (-1, 1):
            cv.over(rgb("#fff0c0"), cv.polygon([(cx + sx * 24 * k, cy - 82 * k), (cx + sx * 40 * k, cy - 122 * k), (cx + sx * 46 * k, cy - 76 * k)]))
        crown = cv.polygon([(cx - 30 * k, cy - 84 * k), (cx - 34 * k, cy - 116 * k), (cx - 16 * k, cy - 100 * k), (cx, cy - 122 * k),
                            (cx + 16 * k, cy - 100 * k), (cx + 34 * k, cy - 116 * k), (cx + 30 * k, cy - 84 * k)])
        drop_shadow(cv, crown, dy=2, radius=1.5, alpha=0.35)
        emboss_fill(cv, crown, rgb("#fff27a"), rgb("#ffa800"), rgb("#a85a00"), width=1.5, y0=cy - 122 * k, y1=cy - 84 * k)
    draw_class_symbol(cv, t, cx, cy + 40 * k, 20 * k)
    if piece:
        # a pet piece: the pet behind a puzzle-piece badge
        puzzle_piece(cv, size * 0.76, size * 0.76, size * 0.22, PET_TYPES[t][2])
    return cv


def hall_button(kind):
    cv = Canvas(I, I)
    col = {"pet": "#ff8a3a", "shop": "#3aa0ff", "achievement": "#ffc21f", "mail": "#4cd964"}[kind]
    col = rgb(col)
    under = cv.circle(IC, IC + 4, 56)
    drop_shadow(cv, under, dy=2, radius=2, alpha=0.3)
    cv.over(shade(col, 0.55), under)
    body = cv.circle(IC, IC - 2, 56)
    emboss_fill(cv, body, shade(col, 1.35), shade(col, 0.9), WHITE, width=4, y0=6, y1=118)
    if kind == "pet":
        m = cv.ellipse(IC, IC + 10, 20, 16)
        for dx, dy in ((-22, -10), (-8, -24), (8, -24), (22, -10)):
            m = np.maximum(m, cv.ellipse(IC + dx, IC + dy, 8, 10))
    elif kind == "shop":
        m = cv.rounded_rect(IC - 30, IC - 12, IC + 30, IC + 30, 8)
        m = np.maximum(m, np.clip(cv.ellipse(IC, IC - 14, 18, 20) - cv.ellipse(IC, IC - 14, 11, 14), 0, 1) * (cv.Y < IC - 10))
    elif kind == "achievement":
        cup = cv.polygon([(IC - 26, IC - 30), (IC + 26, IC - 30), (IC + 20, IC), (IC + 8, IC + 10), (IC - 8, IC + 10), (IC - 20, IC)])
        handles = np.clip(cv.circle(IC - 26, IC - 16, 12) - cv.circle(IC - 26, IC - 16, 6), 0, 1) + np.clip(cv.circle(IC + 26, IC - 16, 12) - cv.circle(IC + 26, IC - 16, 6), 0, 1)
        m = np.maximum(np.maximum(cup, np.clip(handles, 0, 1)), cv.rounded_rect(IC - 5, IC + 6, IC + 5, IC + 22, 2))
        m = np.maximum(m, cv.rounded_rect(IC - 20, IC + 20, IC + 20, IC + 30, 3))
    else:
        m = cv.rounded_rect(IC - 32, IC - 22, IC + 32, IC + 24, 6)
        flap = cv.lines([(IC - 30, IC - 18), (IC, IC + 4), (IC + 30, IC - 18)], 5)
        m = np.clip(m - flap * 0.9, 0, 1)
    drop_shadow(cv, m, dy=2, radius=1.5, alpha=0.45)
    cv.over(WHITE, m)
    return cv


def class_icon(name):
    cv = Canvas(64, 64)
    m = cv.circle(32, 32, 28)
    drop_shadow(cv, m, dy=2, radius=1.5, alpha=0.35)
    types = {"coin": 1, "diamond": 2, "food": 3, "energy": 4, "time": 5}
    col = PET_TYPES[types[name]][2] if name in types else {"all": rgb("#4a5a7a"), "born": rgb("#ff8ab0"), "advance": rgb("#ff9a1a"),
                                                            "rest": rgb("#5ab0e0"), "upgrade": rgb("#3ab04a")}[name]
    emboss_fill(cv, m, shade(col, 1.3), shade(col, 0.8), WHITE, width=3, y0=4, y1=60)
    if name in types:
        draw_class_symbol(cv, types[name], 32, 32, 16)
    elif name == "all":
        for dx, dy in ((-8, -8), (8, -8), (-8, 8), (8, 8)):
            cv.over(WHITE, cv.rounded_rect(32 + dx - 6, 32 + dy - 6, 32 + dx + 6, 32 + dy + 6, 2))
    elif name == "born":
        egg(cv, 32, 32, 16, rgb("#fff6e8"), rgb("#ff8ab0"))
    elif name == "advance":
        cv.over(WHITE, cv.polygon([(32, 12), (50, 32), (40, 32), (40, 50), (24, 50), (24, 32), (14, 32)]))
    elif name == "rest":
        cv.over(WHITE, cv.text("Z", 30, 34, 30))
    elif name == "upgrade":
        cv.over(WHITE, cv.polygon([(32, 12), (48, 28), (38, 28), (38, 40), (26, 40), (26, 28), (16, 28)]))
        cv.over(WHITE, cv.rounded_rect(24, 44, 40, 50, 2))
    return cv


QUALITY = ["#a0a8b8", "#4ad05a", "#3a9aff", "#b45aff", "#ff9a1a", "#ff3a5a"]


def quality_icon(q):
    cv = Canvas(64, 64)
    col = rgb(QUALITY[q])
    m = cv.polygon(regular_polygon(32, 32, 28, 6, math.pi / 6))
    drop_shadow(cv, m, dy=2, radius=1.5, alpha=0.35)
    emboss_fill(cv, m, shade(col, 1.4), shade(col, 0.7), shade(col, 0.35), y0=4, y1=60)
    for i in range(q + 1 if q < 5 else 5):
        pass
    n = max(1, min(q + 1, 5))
    rr = 7 if n <= 3 else 5.5
    for i in range(n):
        x = 32 + (i - (n - 1) / 2) * rr * 1.9
        cv.over(WHITE, cv.polygon(star_points(x, 33, rr, rr * 0.45)))
    return cv


# ----- panels and buttons ----------------------------------------------------

BUTTONS = {
    "Green": "#4cd964", "Blue": "#3aa0ff", "Orange": "#ff9a1a", "Red": "#ff4b4b", "Purple": "#a65aff", "Yellow": "#ffd21f", "Grey": "#a0a8b8",
}


def button(col, w=256, h=104, label=None):
    cv = Canvas(w, h)
    col = rgb(col)
    body = cv.rounded_rect(4, 4, w - 4, h - 12, (h - 16) / 2.6)
    under = cv.rounded_rect(4, 12, w - 4, h - 4, (h - 16) / 2.6)
    drop_shadow(cv, under, dy=2, radius=2, alpha=0.3)
    cv.over(shade(col, 0.55), under)
    emboss_fill(cv, body, shade(col, 1.35), shade(col, 0.9), shade(col, 0.45), width=2.5, y0=4, y1=h - 12)
    cv.over(WHITE, cv.rounded_rect(18, 10, w - 18, (h - 12) * 0.42, (h - 16) / 5), 0.35)
    if label:
        t = cv.text(label, w / 2, (h - 8) / 2, h * 0.36)
        drop_shadow(cv, t, dy=2, radius=1, alpha=0.4)
        cv.over(WHITE, t)
    return cv


def round_button(col, symbol, size=112):
    cv = Canvas(size, size)
    c = size / 2
    col = rgb(col)
    under = cv.circle(c, c + 4, c - 6)
    drop_shadow(cv, under, dy=2, radius=2, alpha=0.3)
    cv.over(shade(col, 0.55), under)
    body = cv.circle(c, c - 2, c - 6)
    emboss_fill(cv, body, shade(col, 1.35), shade(col, 0.9), shade(col, 0.45), width=2.5, y0=4, y1=size - 8)
    cv.over(WHITE, cv.ellipse(c, c * 0.55, c * 0.55, c * 0.25), 0.35)
    s = c * 0.42
    if symbol == "close":
        m = np.maximum(cv.lines([(c - s, c - 2 - s), (c + s, c - 2 + s)], 12), cv.lines([(c + s, c - 2 - s), (c - s, c - 2 + s)], 12))
    elif symbol == "back":
        m = cv.polygon([(c - s, c - 2), (c + s * 0.2, c - 2 - s), (c + s * 0.2, c - 2 - s * 0.4), (c + s, c - 2 - s * 0.4),
                        (c + s, c - 2 + s * 0.4), (c + s * 0.2, c - 2 + s * 0.4), (c + s * 0.2, c - 2 + s)])
    elif symbol == "pause":
        m = np.maximum(cv.rounded_rect(c - s * 0.7, c - 2 - s, c - s * 0.2, c - 2 + s, 3), cv.rounded_rect(c + s * 0.2, c - 2 - s, c + s * 0.7, c - 2 + s, 3))
    elif symbol == "plus":
        m = np.maximum(cv.rounded_rect(c - s, c - 2 - s * 0.28, c + s, c - 2 + s * 0.28, 4), cv.rounded_rect(c - s * 0.28, c - 2 - s, c + s * 0.28, c - 2 + s, 4))
    elif symbol == "minus":
        m = cv.rounded_rect(c - s, c - 2 - s * 0.28, c + s, c - 2 + s * 0.28, 4)
    elif symbol == "settings":
        m = np.zeros((cv.H, cv.W))
        for i in range(8):
            a = i * math.pi / 4
            m = np.maximum(m, cv.polygon(rotate_pts([(c - s * 0.22, c - 2 - s * 1.05), (c + s * 0.22, c - 2 - s * 1.05), (c + s * 0.3, c - 2), (c - s * 0.3, c - 2)], c, c - 2, a)))
        m = np.maximum(m, cv.circle(c, c - 2, s * 0.78))
        m = np.clip(m - cv.circle(c, c - 2, s * 0.34), 0, 1)
    elif symbol == "play":
        m = cv.polygon([(c - s * 0.6, c - 2 - s), (c + s, c - 2), (c - s * 0.6, c - 2 + s)])
    elif symbol == "sound":
        m = cv.polygon([(c - s, c - 2 - s * 0.35), (c - s * 0.4, c - 2 - s * 0.35), (c + s * 0.2, c - 2 - s), (c + s * 0.2, c - 2 + s), (c - s * 0.4, c - 2 + s * 0.35), (c - s, c - 2 + s * 0.35)])
        m = np.maximum(m, np.clip(cv.circle(c + s * 0.3, c - 2, s * 0.9) - cv.circle(c + s * 0.3, c - 2, s * 0.65), 0, 1) * (cv.X > c + s * 0.55))
    elif symbol == "help":
        m = cv.text("?", c, c - 2, s * 2.4)
    else:
        m = cv.text(symbol, c, c - 2, s * 2)
    drop_shadow(cv, m, dy=2, radius=1, alpha=0.4)
    cv.over(WHITE, m)
    return cv


def panel(kind):
    if kind == "Panel":
        cv = Canvas(256, 256)
        m = cv.rounded_rect(6, 6, 250, 246, 44)
        drop_shadow(cv, m, dy=5, radius=4, alpha=0.35)
        emboss_fill(cv, m, rgb("#fff8ec"), rgb("#ffe6c0"), rgb("#c07a3a"), width=3, y0=6, y1=246, highlight=False)
        inner = cv.rounded_rect(16, 16, 240, 236, 36)
        cv.over(rgb("#fffdf8"), np.clip(inner - cv.rounded_rect(20, 20, 236, 232, 32), 0, 1), 0.8)
    elif kind == "PanelInner":
        cv = Canvas(128, 128)
        m = cv.rounded_rect(4, 4, 124, 124, 24)
        cv.over(rgb("#f2d6a8"), m)
        cv.over(rgb("#d8a868"), np.clip(m - cv.rounded_rect(4, 8, 124, 124, 24), 0, 1))
    elif kind == "PanelTitle":
        cv = Canvas(512, 128)
        rib = cv.polygon([(0, 40), (60, 40), (60, 110), (0, 110), (24, 75)])
        rib = np.maximum(rib, cv.polygon([(512, 40), (452, 40), (452, 110), (512, 110), (488, 75)]))
        cv.over(rgb("#b8322a"), rib)
        m = cv.rounded_rect(36, 18, 476, 100, 24)
        drop_shadow(cv, m, dy=4, radius=3, alpha=0.35)
        emboss_fill(cv, m, rgb("#ff7a5a"), rgb("#e0382a"), rgb("#8a1a10"), width=3, y0=18, y1=100)
    elif kind == "Toast":
        cv = Canvas(256, 80)
        m = cv.rounded_rect(2, 2, 254, 78, 38)
        cv.over(rgb("#1a2038"), m, 0.82)
    elif kind == "ResBar":
        cv = Canvas(224, 64)
        m = cv.rounded_rect(4, 6, 220, 58, 26)
        cv.over(rgb("#102a5a"), m, 0.75)
        cv.over(rgb("#6a9ae0"), edge_of(cv, m, 1.2), 0.8)
    elif kind == "ProgressBg":
        cv = Canvas(256, 40)
        m = cv.rounded_rect(2, 2, 254, 38, 18)
        cv.over(rgb("#3a2a5a"), m)
        cv.over(rgb("#1a102a"), np.clip(m - cv.rounded_rect(2, 6, 254, 38, 18), 0, 1))
    elif kind == "ProgressFill":
        cv = Canvas(256, 40)
        m = cv.rounded_rect(4, 4, 252, 36, 16)
        emboss_fill(cv, m, rgb("#b8ff6a"), rgb("#3ab81a"), rgb("#1a6a0a"), width=1.5, y0=4, y1=36)
    elif kind in ("TabOn", "TabOff"):
        cv = Canvas(160, 120)
        m = cv.rounded_rect(6, 6, 154, 140, 30)
        col = rgb("#ffc83a") if kind == "TabOn" else rgb("#5a78c8")
        emboss_fill(cv, m, shade(col, 1.3), shade(col, 0.85), shade(col, 0.45), width=2.5, y0=6, y1=120)
    elif kind == "RedDot":
        cv = Canvas(40, 40)
        m = cv.circle(20, 20, 16)
        emboss_fill(cv, m, rgb("#ff7a6a"), rgb("#e0201a"), WHITE, width=3, y0=4, y1=36)
    elif kind == "Lock":
        cv = Canvas(96, 96)
        bubbles.padlock(cv, 48, 44, 1.6)
    elif kind == "Mask":
        cv = Canvas(16, 16, ss=1)
        cv.over(WHITE, np.ones((16, 16)))
    elif kind == "Hand":
        cv = Canvas(128, 128)
        m = np.maximum(cv.rounded_rect(40, 10, 62, 80, 11), cv.rounded_rect(30, 56, 100, 120, 24))
        for i in range(3):
            m = np.maximum(m, cv.rounded_rect(62 + i * 12, 50 + i * 2, 80 + i * 12, 90, 9))
        drop_shadow(cv, m, dy=4, radius=3, alpha=0.35)
        emboss_fill(cv, m, rgb("#fff0e0"), rgb("#f0c8a0"), rgb("#8a5a3a"), width=2, y0=10, y1=120)
    elif kind == "GuideArrow":
        cv = Canvas(96, 128)
        m = cv.polygon([(48, 124), (6, 70), (30, 70), (30, 6), (66, 6), (66, 70), (90, 70)])
        drop_shadow(cv, m, dy=3, radius=2, alpha=0.35)
        emboss_fill(cv, m, rgb("#fff27a"), rgb("#ff9a00"), rgb("#a85a00"), width=2.5, y0=6, y1=124)
    elif kind == "Frame":
        cv = Canvas(128, 128)
        m = cv.rounded_rect(4, 4, 124, 124, 22)
        emboss_fill(cv, m, rgb("#ffe9a8"), rgb("#d89a3a"), rgb("#7a4a10"), width=2.5, y0=4, y1=124)
        cv.over(rgb("#fff8e8"), cv.rounded_rect(12, 12, 116, 116, 16))
    elif kind in ("ToggleOn", "ToggleOff"):
        cv = Canvas(128, 64)
        m = cv.rounded_rect(4, 6, 124, 58, 26)
        col = rgb("#4cd964") if kind == "ToggleOn" else rgb("#a0a8b8")
        emboss_fill(cv, m, shade(col, 0.85), shade(col, 1.2), shade(col, 0.5), width=2, y0=6, y1=58, highlight=False)
        kx = 94 if kind == "ToggleOn" else 34
        sphere(cv, kx, 32, 24, rgb("#f4f6fa"), outline=rgb("#8a90a0"), gloss=0.5, sparkle=False)
    elif kind == "SliderKnob":
        cv = Canvas(64, 64)
        sphere(cv, 32, 32, 26, rgb("#ffd21f"), gloss=0.8)
    elif kind == "LevelNode":
        cv = level_node(rgb("#3aa0ff"))
    elif kind == "LevelNodeDone":
        cv = level_node(rgb("#ff8a1a"))
    elif kind == "LevelNodeLocked":
        cv = level_node(rgb("#9aa2b4"))
    elif kind == "LevelNodeCurrent":
        cv = level_node(rgb("#4cd964"), glow=True)
    return cv


def level_node(col, glow=False):
    cv = Canvas(128, 128)
    if glow:
        cv.over(rgb("#fff6a0"), cv.blur(cv.circle(64, 64, 56), 8), 0.9)
    plate = cv.ellipse(64, 92, 46, 16)
    cv.over(np.zeros(3), cv.blur(plate, 3), 0.3)
    sphere(cv, 64, 60, 42, col, outline=shade(col, 0.45), gloss=0.8)
    ring = np.clip(cv.circle(64, 60, 42) - cv.circle(64, 60, 37), 0, 1)
    cv.over(WHITE, ring, 0.9)
    return cv


# ----- backgrounds -----------------------------------------------------------

BW, BH = 750, 1334

CHAPTER_PALETTES = [
    ("#ffc0e0", "#fff2fa", "#7fd36a", "#3a9a4a"),  # candy forest
    ("#7fd0ff", "#fff2c8", "#ffe0a0", "#e0b060"),  # bubble bay
    ("#a8e8c8", "#f0fff4", "#6ac05a", "#3a7a3a"),  # mushroom valley
    ("#c8b8ff", "#f4f0ff", "#6ad0d0", "#3a9aa8"),  # rainbow falls
    ("#b8d8ff", "#f4faff", "#eef6ff", "#a8c8e8"),  # ice kingdom
    ("#ffc880", "#fff0d0", "#f0b060", "#c88030"),  # desert oasis
    ("#ff9a6a", "#ffe0c8", "#c0503a", "#7a2a2a"),  # volcano island
    ("#5a5ab8", "#b8b0f0", "#6a5ac8", "#3a2a8a"),  # moonlight castle
    ("#a0e0ff", "#ffffff", "#ffd0e8", "#e090c0"),  # cloud garden
    ("#3a3a9a", "#9a80e0", "#5a4ab8", "#2a1a6a"),  # starry temple
]


def decor(cv, kind, x, y, k, col, dark, rng):
    """One small decoration standing on a hill ridge at (x, y), k its scale."""
    if kind == "bush":
        m = np.maximum(np.maximum(cv.circle(x - 14 * k, y - 10 * k, 14 * k), cv.circle(x + 14 * k, y - 10 * k, 14 * k)), cv.circle(x, y - 20 * k, 17 * k))
        cv.over(shade(col, 0.85), m)
        cv.over(shade(col, 1.25), cv.circle(x - 5 * k, y - 27 * k, 6 * k), 0.6)
    elif kind == "pine":
        cv.over(shade(dark, 0.55), cv.rounded_rect(x - 3 * k, y - 14 * k, x + 3 * k, y, 1))
        for i in range(3):
            w, top = (22 - 5 * i) * k, y - (14 + 16 * i) * k
            cv.over(shade(col, 0.8 + 0.1 * i), cv.polygon([(x - w, top), (x + w, top), (x, top - 24 * k)]))
    elif kind == "flower":
        cv.over(shade(dark, 0.8), cv.lines([(x, y), (x, y - 22 * k)], 2.5 * k))
        petal = rgb(["#ff7ab0", "#fff27a", "#ffffff", "#ff9a4a"][int(rng.integers(0, 4))])
        for i in range(5):
            a = i * 2 * math.pi / 5
            cv.over(petal, cv.circle(x + 6 * k * math.cos(a), y - 24 * k + 6 * k * math.sin(a), 5 * k))
        cv.over(rgb("#ffc21f"), cv.circle(x, y - 24 * k, 3.5 * k))
    elif kind == "candy":
        cv.over(WHITE, cv.lines([(x, y), (x, y - 26 * k)], 3 * k))
        cv.over(rgb(["#ff5a9a", "#5ac8ff", "#ffd21f"][int(rng.integers(0, 3))]), cv.circle(x, y - 34 * k, 11 * k))
        cv.over(WHITE, np.clip(cv.circle(x, y - 34 * k, 7 * k) - cv.circle(x, y - 34 * k, 4.5 * k), 0, 1), 0.8)
    elif kind == "mushroom":
        cv.over(rgb("#fff4e0"), cv.rounded_rect(x - 5 * k, y - 20 * k, x + 5 * k, y, 3 * k))
        cap = cv.ellipse(x, y - 22 * k, 18 * k, 12 * k) * (cv.Y < y - 18 * k)
        cv.over(rgb("#ff4a4a"), cap)
        for dx in (-8, 0, 8):
            cv.over(WHITE, cv.circle(x + dx * k, y - 27 * k + abs(dx) * 0.3 * k, 2.6 * k))
    elif kind == "bubble":
        r = (6 + 6 * rng.random()) * k
        cv.over(WHITE, np.clip(cv.circle(x, y - 30 * k, r) - cv.circle(x, y - 30 * k, r - 1.8), 0, 1), 0.7)
        cv.over(WHITE, cv.circle(x - r * 0.4, y - 30 * k - r * 0.4, r * 0.25), 0.7)
    elif kind == "cactus":
        g = rgb("#4aa84a")
        cv.over(g, cv.rounded_rect(x - 5 * k, y - 34 * k, x + 5 * k, y, 5 * k))
        cv.over(g, cv.rounded_rect(x - 14 * k, y - 24 * k, x - 8 * k, y - 10 * k, 3 * k))
        cv.over(g, cv.rounded_rect(x - 14 * k, y - 14 * k, x, y - 9 * k, 2 * k))
        cv.over(g, cv.rounded_rect(x + 8 * k, y - 28 * k, x + 14 * k, y - 14 * k, 3 * k))
        cv.over(g, cv.rounded_rect(x, y - 18 * k, x + 14 * k, y - 13 * k, 2 * k))
    elif kind == "crystal":
        for dx, h in ((-8, 24), (0, 36), (9, 20)):
            pts = [(x + dx * k - 5 * k, y), (x + dx * k - 5 * k, y - h * k * 0.7), (x + dx * k, y - h * k), (x + dx * k + 5 * k, y - h * k * 0.7), (x + dx * k + 5 * k, y)]
            cv.over(shade(col, 1.2), cv.polygon(pts), 0.9)


def soft_background(sky_top, sky_bottom, hill_a, hill_b, seed, tile=False, decor_kind="bush"):
    """A soft landscape; with tile set the picture wraps top to bottom, so map tiles stack without a seam."""
    cv = Canvas(BW, BH, ss=1)
    if tile:
        t = (0.5 - 0.5 * np.cos(2 * math.pi * cv.Y / BH))[..., None]
        cv.over(rgb(sky_top) * (1 - t) + rgb(sky_bottom) * t, np.ones((BH, BW)))
    else:
        cv.over(cv.vgrad(rgb(sky_top), rgb(sky_bottom)), np.ones((BH, BW)))
    rng = np.random.default_rng(seed)
    copies = (-BH, 0, BH) if tile else (0,)

    def wrapped(fn):
        m = np.zeros((BH, BW))
        for off in copies:
            m = np.maximum(m, fn(off))
        return m

    for _ in range(10):
        x, y, r = rng.uniform(0, BW), rng.uniform(0, BH), rng.uniform(60, 180)
        cv.over(WHITE, cv.blur(wrapped(lambda o: cv.circle(x, y + o, r)), 40), 0.25)
    # rolling hills in bands, lighter ones behind
    bands = 4
    for b in range(bands):
        base_y = BH * (0.2 + 0.25 * b)
        amp = rng.uniform(30, 60)
        ph = rng.uniform(0, 6.28)
        freq = rng.integers(1, 3)
        ys = base_y + amp * np.sin(cv.X / BW * 2 * math.pi * freq + ph)
        depth = BH * 0.24
        dy = (cv.Y - ys) % BH if tile else cv.Y - ys
        m = np.clip(dy + 0.5, 0, 1) * np.clip((depth - dy) / 60.0, 0, 1)
        tb = b / (bands - 1)
        col = mix(rgb(hill_a), rgb(hill_b), tb * 0.6)
        col = mix(col, rgb(sky_bottom), 0.5 - 0.35 * tb)
        g = np.clip(dy / depth, 0, 1)[..., None]
        cv.over(shade(col, 1.12) * (1 - g) + shade(col, 0.9) * g, m, 0.92)
        # decorations along the ridge
        for _ in range(int(rng.integers(2, 5))):
            x = rng.uniform(30, BW - 30)
            y = base_y + amp * math.sin(x / BW * 2 * math.pi * freq + ph) + 6
            for off in copies:
                decor(cv, decor_kind, x, (y + off), 1.3 + 0.4 * tb, col, rgb(hill_b), rng)
    # clouds
    for _ in range(6):
        x, y = rng.uniform(0, BW), rng.uniform(40, BH * 0.9)
        parts = [(x + (k - 2) * 34, rng.uniform(-14, 10), rng.uniform(26, 44)) for k in range(5)]
        m = wrapped(lambda o: np.max([cv.circle(px, y + py + o, pr) for px, py, pr in parts], axis=0))
        cv.over(WHITE, cv.blur(m, 2), 0.55)
    # sparkles
    for _ in range(40):
        x, y, r = rng.uniform(0, BW), rng.uniform(0, BH), rng.uniform(3, 7)
        a = rng.uniform(0.3, 0.7)
        cv.over(WHITE, cv.polygon(star_points(x, y, r, r * 0.3, 4)), a)
    return cv


CHAPTER_DECOR = ["candy", "bubble", "mushroom", "flower", "pine", "cactus", "crystal", "crystal", "flower", "crystal"]


def map_cloud():
    cv = Canvas(400, 200)
    m = np.zeros((cv.H, cv.W))
    for (x, y, r) in ((110, 120, 60), (190, 90, 75), (280, 115, 62), (160, 140, 50), (240, 145, 50)):
        m = np.maximum(m, cv.circle(x, y, r))
    m = m * (cv.Y < 175)
    drop_shadow(cv, m, dy=6, radius=6, alpha=0.15)
    cv.over(cv.vgrad(WHITE, rgb("#dfe8f6"), 20, 180), m, 0.95)
    return cv


def map_fog():
    cv = Canvas(BW, 500, ss=1)
    rng = np.random.default_rng(5)
    m = np.zeros((cv.H, cv.W))
    for _ in range(18):
        x, y, r = rng.uniform(-40, BW + 40), rng.uniform(120, 400), rng.uniform(80, 150)
        m = np.maximum(m, cv.circle(x, y, r))
        m = np.maximum(m, cv.circle(x - BW, y, r))
        m = np.maximum(m, cv.circle(x + BW, y, r))
    m = np.maximum(m, (cv.Y > 250).astype(float))
    cv.over(cv.vgrad(rgb("#f4f6fb"), rgb("#dde3ef"), 0, 500), cv.blur(m, 20))
    return cv


def map_pointer():
    cv = Canvas(96, 128)
    pin = np.maximum(cv.circle(48, 44, 36), cv.polygon([(20, 62), (76, 62), (48, 122)]))
    drop_shadow(cv, pin, dy=4, radius=3, alpha=0.35)
    emboss_fill(cv, pin, rgb("#ff7a6a"), rgb("#d0201a"), rgb("#7a0a0a"), width=2.5, y0=8, y1=122)
    cv.over(WHITE, cv.circle(48, 44, 20))
    heart(cv, 48, 45, 13)
    return cv


def map_point_wave():
    cv = Canvas(160, 80)
    ring = np.clip(cv.ellipse(80, 40, 74, 34) - cv.ellipse(80, 40, 64, 26), 0, 1)
    cv.over(rgb("#fff6a0"), cv.blur(ring, 2), 0.95)
    return cv


def map_path_dot():
    cv = Canvas(32, 32)
    sphere(cv, 16, 16, 10, rgb("#fff2d0"), outline=rgb("#b88a4a"), gloss=0.6, sparkle=False)
    return cv


def map_start():
    """Bottom of a chapter: a grassy ground strip; transparent above."""
    cv = Canvas(BW, 420, ss=1)
    ys = 170 + 30 * np.sin(cv.X / BW * 2 * math.pi * 1.5 + 0.7)
    m = np.clip(cv.Y - ys + 0.5, 0, 1)
    cv.over(cv.vgrad(rgb("#8ae06a"), rgb("#3a9a3a"), 140, 420), m)
    cv.over(WHITE, np.clip(cv.Y - ys + 0.5, 0, 1) * np.clip((ys + 8 - cv.Y) / 8, 0, 1), 0.4)
    rng = np.random.default_rng(9)
    for _ in range(9):
        x = rng.uniform(20, BW - 20)
        decor(cv, "flower", x, 180 + 30 * math.sin(x / BW * 2 * math.pi * 1.5 + 0.7) + rng.uniform(20, 160), 1.2, rgb("#5ac04a"), rgb("#2a7a2a"), rng)
    return cv


def map_end():
    """Top of a chapter: a rainbow arch over clouds; transparent below."""
    cv = Canvas(BW, 420, ss=1)
    d = np.sqrt((cv.X - BW / 2) ** 2 + (cv.Y - 420) ** 2)
    cols = ["#ff5a5a", "#ffa83a", "#ffe04a", "#6ad04a", "#4ab0ff", "#a66aff"]
    for i, c in enumerate(cols):
        r0 = 330 - i * 22
        band = np.clip(d - (r0 - 22) + 0.5, 0, 1) * np.clip(r0 - d + 0.5, 0, 1)
        cv.over(rgb(c), band, 0.8)
    m = np.zeros((cv.H, cv.W))
    for (x, y, r) in ((60, 400, 90), (170, 420, 80), (580, 420, 80), (690, 400, 90), (375, 440, 70)):
        m = np.maximum(m, cv.circle(x, y, r))
    cv.over(WHITE, cv.blur(m, 3), 0.95)
    return cv


def level_background():
    cv = Canvas(BW, BH, ss=1)
    cv.over(cv.vgrad(rgb("#3a2a8a"), rgb("#7a5ad0")), np.ones((BH, BW)))
    rng = np.random.default_rng(7)
    for _ in range(14):
        x, y, r = rng.uniform(0, BW), rng.uniform(0, BH), rng.uniform(50, 160)
        cv.over(rgb("#b8a8ff"), cv.blur(cv.circle(x, y, r), 50), 0.25)
    for _ in range(30):
        x, y, r = rng.uniform(0, BW), rng.uniform(0, BH), rng.uniform(6, 18)
        cv.over(WHITE, np.clip(cv.circle(x, y, r) - cv.circle(x, y, r - 2), 0, 1), 0.25)
    floor = cv.ellipse(BW / 2, BH + 120, BW * 0.9, 340)
    cv.over(cv.vgrad(rgb("#6a4ab8"), rgb("#2a1a60"), BH - 240, BH), floor, 0.9)
    return cv


def hall_background():
    return soft_background("#5ab8ff", "#d8f4ff", "#7fd36a", "#3a9a4a", 101, decor_kind="bush")


def login_background():
    cv = soft_background("#ff9ad0", "#fff0f8", "#b48aff", "#6a4ad0", 202, decor_kind="candy")
    for i, cid in enumerate((1, 2, 3, 4, 5)):
        b = bubbles.plain(cid)
        # a few big bubbles float over the login screen
        small = Canvas(BW, BH, ss=1)
        x, y = 110 + i * 130, 300 + 60 * math.sin(i * 1.7)
        sphere(small, x, y, 50, bubbles.COLORS[cid][1])
        cv.paste(small)
    return cv


# ----- effects ---------------------------------------------------------------

def fx_pop():
    cv = Canvas(128, 128)
    ring = np.clip(cv.circle(64, 64, 56) - cv.circle(64, 64, 44), 0, 1)
    cv.over(WHITE, cv.blur(ring, 2), 0.9)
    for i in range(8):
        a = i * math.pi / 4 + 0.2
        x, y = 64 + 40 * math.cos(a), 64 + 40 * math.sin(a)
        cv.over(WHITE, cv.circle(x, y, 6 if i % 2 else 4), 0.95)
    return cv


def fx_sparkle():
    cv = Canvas(64, 64)
    cv.over(rgb("#fff6c0"), cv.blur(cv.circle(32, 32, 14), 5), 0.8)
    cv.over(WHITE, cv.polygon(star_points(32, 32, 30, 4, 4, rot=0)))
    return cv


def fx_star_trail():
    cv = Canvas(256, 64)
    tail = cv.polygon([(0, 32), (200, 14), (200, 50)])
    g = np.clip(cv.X / 200, 0, 1)
    cv.over(rgb("#ffe36a"), cv.blur(tail, 4) * g, 0.85)
    cv.over(WHITE, cv.blur(cv.polygon([(60, 32), (200, 24), (200, 40)]), 2) * g, 0.8)
    star(cv, 212, 32, 28)
    return cv


def fx_lightning(w=512, h=96):
    cv = Canvas(w, h)
    rng = np.random.default_rng(3)
    pts = [(0, h / 2)]
    x = 0
    while x < w:
        x += rng.uniform(22, 40)
        pts.append((min(x, w), h / 2 + rng.uniform(-h * 0.32, h * 0.32)))
    m = cv.lines(pts, 8)
    cv.over(rgb("#7ab0ff"), cv.blur(m, 8), 0.9)
    cv.over(rgb("#c8e0ff"), cv.blur(m, 2), 1.0)
    cv.over(WHITE, cv.lines(pts, 3))
    return cv


def fx_fire():
    cv = Canvas(128, 160)
    outer = cv.polygon([(64, 6), (82, 50), (100, 36), (112, 90), (98, 140), (64, 156), (30, 140), (16, 90), (30, 46), (44, 66)])
    outer = np.clip(cv.blur(outer, 4) * 1.5, 0, 1)
    cv.over(cv.vgrad(rgb("#ffcf3a"), rgb("#ff3a0a"), 6, 156), outer)
    mid = np.clip(cv.blur(cv.polygon([(64, 50), (84, 96), (80, 140), (48, 140), (44, 96)]), 4) * 1.5, 0, 1)
    cv.over(rgb("#ffe96a"), mid)
    cv.over(rgb("#fffbe0"), np.clip(cv.blur(cv.ellipse(64, 124, 14, 20), 3) * 1.5, 0, 1))
    return cv


def fx_explosion():
    cv = Canvas(192, 192)
    c = 96
    cv.over(rgb("#ff6a1a"), cv.blur(cv.polygon(star_points(c, c, 90, 48, 12)), 4), 0.9)
    cv.over(rgb("#ffd23a"), cv.blur(cv.polygon(star_points(c, c, 66, 38, 10, 0.3)), 3))
    cv.over(rgb("#fff8d0"), cv.blur(cv.circle(c, c, 30), 6))
    return cv


def fx_shards(col):
    cv = Canvas(128, 128)
    rng = np.random.default_rng(11)
    for i in range(7):
        a = i * 2 * math.pi / 7
        x, y = 64 + 38 * math.cos(a), 64 + 38 * math.sin(a)
        pts = regular_polygon(x, y, rng.uniform(9, 16), 3, rng.uniform(0, 6))
        m = cv.polygon(pts)
        drop_shadow(cv, m, dy=2, radius=1.2, alpha=0.35)
        cv.over(cv.vgrad(shade(col, 1.4), shade(col, 0.75), y - 16, y + 16), m)
        cv.over(shade(col, 0.45), edge_of(cv, m, 0.8))
    return cv


def fx_smoke(col=rgb("#e8ecf8")):
    cv = Canvas(128, 128)
    m = np.zeros((cv.H, cv.W))
    for (x, y, r) in ((44, 70, 30), (70, 54, 34), (88, 78, 26), (60, 86, 26)):
        m = np.maximum(m, cv.circle(x, y, r))
    cv.over(col, cv.blur(m, 6), 0.85)
    return cv


def fx_beam():
    cv = Canvas(512, 64)
    m = cv.rounded_rect(0, 20, 512, 44, 12)
    cv.over(rgb("#ffb03a"), cv.blur(m, 8), 0.9)
    cv.over(rgb("#fff6c8"), cv.blur(cv.rounded_rect(0, 27, 512, 37, 5), 2))
    return cv


def fx_glow():
    cv = Canvas(128, 128)
    cv.over(WHITE, cv.blur(cv.circle(64, 64, 40), 16))
    return cv


def fx_word(text, top, bottom, w=420, h=140):
    cv = Canvas(w, h)
    outline = cv.text_stroke(text, w / 2, h / 2, h * 0.55, 7)
    drop_shadow(cv, outline, dy=5, radius=3, alpha=0.45)
    cv.over(rgb("#4a1a6a"), outline)
    fill = cv.text(text, w / 2, h / 2, h * 0.55)
    cv.over(cv.vgrad(rgb(top), rgb(bottom), h * 0.25, h * 0.75), fill)
    cv.over(WHITE, fill * (cv.Y < h * 0.45), 0.35)
    return cv


def fx_token(text, col):
    cv = Canvas(128, 128)
    sphere(cv, 64, 64, 54, rgb(col))
    t = cv.text_stroke(text, 64, 66, 54, 3)
    drop_shadow(cv, t, dy=2, radius=1.5, alpha=0.45)
    cv.over(WHITE, t)
    return cv


def fx_chain_break():
    cv = Canvas(128, 128)
    bubbles.link(cv, 4, 50, 56, 66, 2)
    bubbles.link(cv, 72, 62, 124, 78, 2)
    cv.over(rgb("#fff6c0"), cv.polygon(star_points(64, 64, 22, 6, 6)), 0.9)
    return cv


def fx_dragon_fly():
    cv = Canvas(128, 128)
    for sx in (-1, 1):
        wing = cv.polygon([(64, 60), (64 + sx * 64, 8), (64 + sx * 52, 52), (64 + sx * 62, 80)])
        cv.over(cv.vgrad(rgb("#fff2a0"), rgb("#ffb020"), 8, 90), wing, 0.95)
        cv.over(rgb("#a86a00"), edge_of(cv, wing, 1))
    cv.paste(bubbles.dragon(4))
    return cv


# 9-slice borders (left, bottom, right, top, in pixels) of the stretchable UI sprites:
# each keeps its rounded corners and edge shading outside the stretched middle.
SLICES = {
    **{f"Sprites/UI/Button{name}": [40, 52, 40, 40] for name in BUTTONS},
    "Sprites/UI/Panel": [54, 54, 54, 54],
    "Sprites/UI/PanelInner": [30, 30, 30, 30],
    "Sprites/UI/PanelTitle": [100, 30, 100, 40],
    "Sprites/UI/Frame": [30, 30, 30, 30],
    "Sprites/UI/Toast": [40, 39, 40, 39],
    "Sprites/UI/ResBar": [32, 30, 32, 30],
    "Sprites/UI/ProgressBg": [22, 19, 22, 19],
    "Sprites/UI/ProgressFill": [20, 19, 20, 19],
    "Sprites/UI/TabOn": [36, 10, 36, 36],
    "Sprites/UI/TabOff": [36, 10, 36, 36],
}

ITEM_ICONS = [("coin", "Coin"), ("life", "Life"), ("diamond", "Diamond"), ("food", "Food"), ("time", "Time"),
              ("diamond_piece", "DiamondPiece"), ("ad", "Ad"), ("energy", "Energy"), ("small_food", "SmallFood"),
              ("ad_ticket", "AdTicket"), ("food_piece", "FoodPiece"), ("gift_1", "SmallGift"), ("gift_2", "NormalGift"),
              ("gift_3", "GradeGift"), ("gift_4", "PerfectGift")]
SKILLS = ["Bomb", "Fire", "Rainbow", "Lightning"]  # skill ids 1 to 4


def register(out):
    for name, kind in ITEM_ICONS:
        out.append((f"Texture/Item/{name}", lambda k=kind: item_icon(k), f"item icon: {kind}"))
    for t in range(1, 6):
        out.append((f"Texture/Item/egg_{t}", lambda k=t: item_icon(f"Egg{k}"), f"egg that hatches pets of type {t} ({PET_TYPES[t][0]})"))
    for i, sk in enumerate(SKILLS, start=1):
        out.append((f"Texture/Item/skill_{i}", lambda k=sk: skill_icon(k), f"skill bubble {i} ({sk}) as an item"))
        out.append((f"Texture/Skill/skill_{i}", lambda k=sk: skill_icon(k), f"skill bubble {i} ({sk}) button"))
    for n in range(1, 7):
        out.append((f"Texture/Shop/diamond_{n}", lambda k=n: diamond_pack(k), f"diamond pack, size {n} of 6"))
    for n in range(1, len(CHAPTER_PALETTES) + 1):
        out.append((f"Texture/Map/chapter_{n}", lambda k=n: chapter_icon(k), f"chapter {n} icon"))
    for t in range(1, 6):
        for look in range(1, 5):
            p = f"Texture/Pet/pet_{t}_{look}"
            what = f"pet of type {t} ({PET_TYPES[t][0]}), look {look}"
            out.append((p + "_big", lambda a=t, b=look: pet(a, b, 256), what + ", list and book cells, 256"))
            out.append((p + "_full", lambda a=t, b=look: pet(a, b, 384), what + ", detail views, 384"))
            out.append((p + "_small", lambda a=t, b=look: pet(a, b, 128), what + ", line-up and in-level cells, 128"))
            out.append((p + "_piece", lambda a=t, b=look: pet(a, b, 128, piece=True), what + ", its pieces as an item, 128"))
    for kind in ("pet", "shop", "achievement", "mail"):
        out.append((f"Texture/Hall/btn_{kind}", lambda k=kind: hall_button(k), f"hall function button: {kind}"))
    for name in ("coin", "diamond", "food", "energy", "time", "all", "born", "advance", "rest", "upgrade"):
        out.append((f"Texture/PetDetail/class_{name}", lambda k=name: class_icon(k), f"pet class icon {name}"))
    for q in range(6):
        out.append((f"Texture/PetDetail/quality_{q}", lambda k=q: quality_icon(k), f"pet quality tier {q}"))
    for name, col in BUTTONS.items():
        out.append((f"Sprites/UI/Button{name}", lambda c=col: button(c), f"{name.lower()} button, sliced"))
    for sym, col in (("close", "#ff4b4b"), ("back", "#3aa0ff"), ("pause", "#ff9a1a"), ("plus", "#4cd964"), ("minus", "#ff9a1a"), ("settings", "#3aa0ff"),
                     ("play", "#4cd964"), ("sound", "#a65aff"), ("help", "#3aa0ff")):
        out.append((f"Sprites/UI/Button{sym.capitalize()}", lambda s=sym, c=col: round_button(c, s), f"round {sym} button"))
    for kind in ("Panel", "PanelInner", "PanelTitle", "Toast", "ResBar", "ProgressBg", "ProgressFill", "TabOn", "TabOff", "RedDot", "Lock", "Mask",
                 "Hand", "GuideArrow", "Frame", "ToggleOn", "ToggleOff", "SliderKnob", "LevelNode", "LevelNodeDone", "LevelNodeLocked", "LevelNodeCurrent"):
        out.append((f"Sprites/UI/{kind}", lambda k=kind: panel(k), f"UI {kind}"))
    out.append(("Sprites/UI/Star", lambda: star_icon(True), "gold star"))
    out.append(("Sprites/UI/Logo", logo, "game title for the login and loading screens, 640x240"))
    out.append(("Sprites/UI/GoalClear", goal_clear, "goal icon: clear the board (the dragon and boss goals show their bubbles)"))
    out.append(("Sprites/UI/StarEmpty", lambda: star_icon(False), "empty star slot"))
    out.append(("Sprites/Background/Hall", hall_background, "hall background 750x1334"))
    out.append(("Sprites/Background/Login", login_background, "login and loading background 750x1334"))
    out.append(("Sprites/Background/Level", level_background, "level background 750x1334"))
    for n, pal in enumerate(CHAPTER_PALETTES, start=1):
        out.append((f"Sprites/Map/Chapter{n}", lambda p=pal, k=n: soft_background(*p, seed=1000 + k, tile=True, decor_kind=CHAPTER_DECOR[k - 1]),
                    f"map chapter {n} background, 750x1334, tiles vertically (start, middle and end tiles)"))
    out.append(("Sprites/Map/Start", map_start, "ground strip laid over a chapter's first tile, 750x420"))
    out.append(("Sprites/Map/End", map_end, "rainbow and clouds laid over a chapter's last tile, 750x420"))
    out.append(("Sprites/Map/Cloud", map_cloud, "drifting map cloud, 400x200"))
    out.append(("Sprites/Map/Fog", map_fog, "fog band over locked levels, 750x500, tiles sideways"))
    out.append(("Sprites/Map/Pointer", map_pointer, "pin over the current level"))
    out.append(("Sprites/Map/PointWave", map_point_wave, "ring under the pin"))
    out.append(("Sprites/Map/PathDot", map_path_dot, "dot of the path between level nodes"))
    out.append(("Sprites/Effect/Pop", fx_pop, "pop ring"))
    out.append(("Sprites/Effect/Sparkle", fx_sparkle, "sparkle"))
    out.append(("Sprites/Effect/StarTrail", fx_star_trail, "star with trail, flies right"))
    out.append(("Sprites/Effect/Lightning", fx_lightning, "horizontal bolt 512x96 across a row"))
    out.append(("Sprites/Effect/Fire", fx_fire, "flame"))
    out.append(("Sprites/Effect/Explosion", fx_explosion, "bomb blast"))
    out.append(("Sprites/Effect/IceShards", lambda: fx_shards(rgb("#9fe6ff")), "ice shatter pieces"))
    out.append(("Sprites/Effect/StoneShards", lambda: fx_shards(rgb("#8d8f99")), "stone shatter pieces"))
    out.append(("Sprites/Effect/MirrorShards", lambda: fx_shards(rgb("#b8c8e8")), "mirror shatter pieces"))
    out.append(("Sprites/Effect/SpineShards", lambda: fx_shards(rgb("#8a5aa8")), "spine bubble pieces"))
    out.append(("Sprites/Effect/Smoke", fx_smoke, "fog puff (random bubble, cloud)"))
    out.append(("Sprites/Effect/Dirt", lambda: fx_smoke(rgb("#b08a5a")), "dirt puff"))
    out.append(("Sprites/Effect/ArrowBeam", fx_beam, "arrow strike beam 512x64"))
    out.append(("Sprites/Effect/Glow", fx_glow, "soft white glow"))
    out.append(("Sprites/Effect/ChainBreak", fx_chain_break, "chain opening"))
    out.append(("Sprites/Effect/DragonFly", fx_dragon_fly, "freed dragon with wings"))
    out.append(("Sprites/Effect/Good", lambda: fx_word("Good", "#b8ff6a", "#3ab81a"), "drop banner Good"))
    out.append(("Sprites/Effect/Great", lambda: fx_word("Great", "#7ae0ff", "#1a78d0"), "drop banner Great"))
    out.append(("Sprites/Effect/Excellent", lambda: fx_word("Excellent", "#fff27a", "#ff8a00", w=560), "drop banner Excellent"))
    out.append(("Sprites/Effect/Combo", lambda: fx_word("Combo", "#ffb8e0", "#ff3a8a"), "combo popup"))
    out.append(("Sprites/Effect/Add2", lambda: fx_token("+2", "#ff3b3b"), "flying token: two shots added"))
    out.append(("Sprites/Effect/Del2", lambda: fx_token("-2", "#a64dff"), "flying token: two shots taken"))


def logo():
    """The game's title: each letter in a bubble colour, outlined, over a soft glow."""
    w, h = 640, 240
    cv = Canvas(w, h)
    word = "Bubbles"
    cols = ["#2f8cff", "#a64dff", "#ff3b3b", "#35d04a", "#ffd21f", "#ff8a1c", "#2f8cff"]
    size = 118
    from PIL import ImageFont
    from artlib import FONT_BOLD
    font = ImageFont.truetype(FONT_BOLD, size)
    widths = [font.getlength(ch) + 4 for ch in word]
    x0 = (w - sum(widths)) / 2
    xs = [x0 + sum(widths[:i]) + widths[i] / 2 for i in range(len(word))]
    glow = np.zeros((cv.H, cv.W))
    for i, ch in enumerate(word):
        glow = np.maximum(glow, cv.text_stroke(ch, xs[i], 116 + (8 if i % 2 else -6), size, 14))
    cv.over(WHITE, cv.blur(glow, 10), 0.8)
    for i, ch in enumerate(word):
        y = 116 + (8 if i % 2 else -6)
        out = cv.text_stroke(ch, xs[i], y, size, 10)
        drop_shadow(cv, out, dy=6, radius=3, alpha=0.4)
        cv.over(rgb("#3a1a6a"), out)
        fill = cv.text(ch, xs[i], y, size)
        col = rgb(cols[i])
        cv.over(cv.vgrad(shade(col, 1.5), shade(col, 0.8), y - 50, y + 50), fill)
        cv.over(WHITE, fill * (cv.Y < y - 22), 0.3)
    for (x, y, r, cid) in ((34, 40, 18, 1), (604, 46, 22, 3), (590, 200, 14, 4), (40, 200, 12, 5)):
        sphere(cv, x, y, r, bubbles.COLORS[cid][1])
    return cv


def goal_clear():
    cv = Canvas(I, I)
    for (x, y, cid) in ((40, 82, 1), (88, 82, 3), (64, 42, 5)):
        sphere(cv, x, y, 26, bubbles.COLORS[cid][1])
    return cv


def star_icon(gold):
    cv = Canvas(128, 128)
    star(cv, 64, 66, 56, gold)
    return cv


def chapter_icon(n):
    pal = CHAPTER_PALETTES[n - 1]
    cv = Canvas(128, 128)
    m = cv.rounded_rect(6, 6, 122, 122, 26)
    drop_shadow(cv, m, dy=3, radius=2.5, alpha=0.35)
    cv.over(cv.vgrad(rgb(pal[0]), rgb(pal[1]), 6, 80), m)
    hill = cv.ellipse(40, 120, 60, 44) + cv.ellipse(96, 124, 56, 36)
    cv.over(rgb(pal[2]), np.clip(hill, 0, 1) * m)
    cv.over(rgb(pal[3]), np.clip(cv.ellipse(96, 124, 56, 36), 0, 1) * m, 0.6)
    cv.over(WHITE, edge_of(cv, m, 1.5), 0.9)
    t = cv.text_stroke(str(n), 64, 52, 46, 4)
    cv.over(rgb("#3a2a6a"), t)
    cv.over(WHITE, cv.text(str(n), 64, 52, 46))
    return cv
