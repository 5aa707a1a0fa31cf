"""Bubble kinds, chain pieces, aim dots and the launcher."""
import math

import numpy as np

from artlib import (Canvas, SS, mix, regular_polygon, rgb, rotate_pts, shade, sphere, star_points, drop_shadow)

S = 128          # bubble sprite size
C = S / 2        # centre
R = S * 0.46     # ball radius

COLORS = {
    1: ("Blue", rgb("#2f8cff")),
    2: ("Purple", rgb("#a64dff")),
    3: ("Red", rgb("#ff3b3b")),
    4: ("Green", rgb("#35d04a")),
    5: ("Yellow", rgb("#ffd21f")),
}
WHITE = np.ones(3)


def ball(base, gloss=1.0):
    cv = Canvas(S, S)
    sphere(cv, C, C, R, base, gloss=gloss)
    return cv


def emblem(cv, mask, color=WHITE, shadow=0.35):
    """A raised white symbol on a bubble: soft shadow then the symbol."""
    drop_shadow(cv, mask, dy=2.5, radius=2.0, alpha=shadow)
    cv.over(color, mask)


def plain(cid):
    cv = ball(COLORS[cid][1])
    return cv


def gloss_only(cv):
    """Re-applies the window highlight over an emblem so it reads as inside glass."""
    hx, hy = C - R * 0.28, C - R * 0.45
    m = cv.ellipse(hx, hy, R * 0.52, R * 0.30, angle=-0.45)
    fade = np.clip(1.0 - (cv.Y - (hy - R * 0.30)) / (R * 0.75), 0, 1)
    cv.over(WHITE, m * fade, 0.45)


def dragon(cid):
    base = COLORS[cid][1]
    cv = ball(base)
    gold = rgb("#ffd75e")
    # ring of gold scales
    ring = cv.circle(C, C, R * 0.98) - cv.circle(C, C, R * 0.86)
    cv.over(gold, np.clip(ring, 0, 1), 0.9)
    # head: rounded snout, two horns, eyes
    head = np.maximum(cv.ellipse(C, C + 6, 30, 24), cv.ellipse(C, C + 22, 20, 12))
    horns = np.maximum(cv.polygon([(C - 22, C - 8), (C - 34, C - 34), (C - 10, C - 14)]),
                       cv.polygon([(C + 22, C - 8), (C + 34, C - 34), (C + 10, C - 14)]))
    drop_shadow(cv, np.maximum(head, horns), dy=3, radius=2, alpha=0.4)
    cv.over(gold, horns)
    cv.over(mix(base, WHITE, 0.78), head)
    for sx in (-1, 1):
        cv.over(WHITE, cv.ellipse(C + sx * 12, C + 2, 8, 9))
        cv.over(rgb("#1b1b30"), cv.circle(C + sx * 11, C + 4, 5))
        cv.over(WHITE, cv.circle(C + sx * 11 - 2, C + 1.5, 1.8))
        cv.over(shade(base, 0.4), cv.circle(C + sx * 7, C + 24, 2.2))  # nostrils
    cv.over(rgb("#ff7fa0"), cv.ellipse(C - 20, C + 14, 5, 3), 0.6)
    cv.over(rgb("#ff7fa0"), cv.ellipse(C + 20, C + 14, 5, 3), 0.6)
    gloss_only(cv)
    return cv


def token(base, sign):
    cv = ball(base)
    bar = cv.rounded_rect(C - 30, C - 8, C + 30, C + 8, 6)
    if sign == "+":
        bar = np.maximum(bar, cv.rounded_rect(C - 8, C - 30, C + 8, C + 30, 6))
    emblem(cv, bar)
    gloss_only(cv)
    return cv


def lightning():
    cv = ball(rgb("#3a3fc9"))
    glow = cv.circle(C, C, R * 0.7)
    cv.over(rgb("#8fb6ff"), cv.blur(glow, 8), 0.5)
    bolt = cv.polygon([(C + 8, C - 40), (C - 22, C + 6), (C - 2, C + 6), (C - 12, C + 42), (C + 24, C - 8), (C + 3, C - 8), (C + 16, C - 40)])
    drop_shadow(cv, bolt, dy=3, radius=2, alpha=0.45)
    cv.over(rgb("#fff06a"), bolt)
    cv.over(rgb("#ffffff"), cv.polygon([(C + 8, C - 36), (C - 14, C + 2), (C - 4, C + 2), (C + 10, C - 36)]), 0.7)
    gloss_only(cv)
    return cv


def arrow(angle_deg):
    cv = ball(rgb("#ff8a1c"))
    pts = [(C - 30, C - 8), (C + 4, C - 8), (C + 4, C - 22), (C + 32, C), (C + 4, C + 22), (C + 4, C + 8), (C - 30, C + 8)]
    pts = rotate_pts(pts, C, C, math.radians(angle_deg))
    m = cv.polygon(pts)
    emblem(cv, m)
    gloss_only(cv)
    return cv


def ice():
    cv = Canvas(S, S)
    sphere(cv, C, C, R, rgb("#9fe6ff"), outline=rgb("#3a9cc8"), gloss=1.0)
    # crystal facets
    for pts, a in (([(C - 20, C - 30), (C + 5, C - 38), (C + 10, C - 8), (C - 15, C)], 0.35),
                   ([(C + 10, C - 8), (C + 36, C - 4), (C + 24, C + 26), (C + 2, C + 18)], 0.25),
                   ([(C - 15, C), (C + 2, C + 18), (C - 14, C + 38), (C - 36, C + 14)], 0.3)):
        cv.over(WHITE, cv.polygon(pts), a)
    cracks = cv.lines([(C - 20, C - 30), (C + 10, C - 8), (C + 24, C + 26)], 2) + cv.lines([(C + 10, C - 8), (C - 15, C), (C - 36, C + 14)], 2)
    cv.over(WHITE, np.clip(cracks, 0, 1), 0.9)
    for (x, y, r) in ((C - 26, C - 20, 3), (C + 22, C - 28, 2.5), (C + 28, C + 12, 2)):
        cv.over(WHITE, cv.polygon(star_points(x, y, r * 2.5, r * 0.6, 4)))
    return cv


def random_layer(cid):
    """One colour look of the random bubble: colour ball with a question mark."""
    cv = ball(COLORS[cid][1])
    q = cv.text_stroke("?", C, C + 4, 70, 0)
    drop_shadow(cv, q, dy=3, radius=2, alpha=0.35)
    cv.over(WHITE, q)
    gloss_only(cv)
    return cv


def random_all():
    """The random bubble before it has a colour: five-colour pie with a question mark."""
    cv = Canvas(S, S)
    ang = np.arctan2(cv.Y - C, cv.X - C)
    seg = ((ang + math.pi) / (2 * math.pi) * 5).astype(int) % 5
    body = np.zeros(cv.rgb.shape)
    for i, cid in enumerate(range(1, 6)):
        body[seg == i] = COLORS[cid][1]
    tmp = Canvas(S, S)
    sphere(tmp, C, C, R, np.ones(3) * 0.9, outline=rgb("#333344"))
    cv.rgb = body * tmp.rgb
    cv.a = tmp.a
    q = cv.text_stroke("?", C, C + 4, 70, 0)
    drop_shadow(cv, q, dy=3, radius=2, alpha=0.4)
    cv.over(WHITE, q)
    gloss_only(cv)
    return cv


def stone():
    cv = Canvas(S, S)
    pts = [(C + R * math.cos(a) * (0.93 + 0.07 * math.sin(a * 5 + 1)), C + R * math.sin(a) * (0.93 + 0.07 * math.cos(a * 3)))
           for a in np.linspace(0, 2 * math.pi, 18, endpoint=False)]
    m = cv.polygon(pts)
    drop_shadow(cv, m, dy=3, radius=2, alpha=0.3)
    base = rgb("#8d8f99")
    nx, ny = (cv.X - C) / R, (cv.Y - C) / R
    lit = np.clip(0.75 - 0.45 * nx - 0.55 * ny, 0.3, 1.3)[..., None]
    rng = np.random.default_rng(20)
    noise = rng.normal(0, 0.5, (cv.H, cv.W))
    noise = ((cv.blur(noise * 0.5 + 0.5, 2.5) - 0.5) * 0.5)[..., None]
    cv.over(np.clip(base * lit + noise, 0, 1), m)
    edge = np.clip(m - np.clip((cv.blur(m, 1.5) - 0.5) * 2.5, 0, 1), 0, 1)
    cv.over(rgb("#3b3c44"), edge)
    cracks = cv.lines([(C - 30, C - 18), (C - 8, C - 4), (C - 2, C + 20), (C + 14, C + 34)], 2.2)
    cracks = np.maximum(cracks, cv.lines([(C - 8, C - 4), (C + 22, C - 18), (C + 34, C - 10)], 2.0))
    cv.over(rgb("#45464f"), cracks)
    cv.over(rgb("#c9cbd3"), np.roll(cracks, SS * 2, 0) * (1 - cracks), 0.6)
    cv.over(WHITE, cv.ellipse(C - 18, C - 26, 16, 7, -0.5), 0.35)
    return cv


def spine():
    cv = Canvas(S, S)
    spikes = []
    for i in range(12):
        a = i * math.pi / 6
        p = [(C + R * 0.72 * math.cos(a - 0.22), C + R * 0.72 * math.sin(a - 0.22)),
             (C + R * 1.05 * math.cos(a), C + R * 1.05 * math.sin(a)),
             (C + R * 0.72 * math.cos(a + 0.22), C + R * 0.72 * math.sin(a + 0.22))]
        spikes.append(p)
    sm = np.zeros((cv.H, cv.W))
    for p in spikes:
        sm = np.maximum(sm, cv.polygon(p))
    cv.over(cv.radial(C, C, R * 1.05, rgb("#e8e2ef"), rgb("#6f6384")), sm)
    sphere(cv, C, C, R * 0.78, rgb("#5a2f7a"), gloss=0.8)
    for sx in (-1, 1):
        cv.over(WHITE, cv.ellipse(C + sx * 12, C + 2, 9, 7, sx * 0.35))
        cv.over(rgb("#1a0f26"), cv.circle(C + sx * 11, C + 3, 4))
        cv.over(rgb("#1a0f26"), cv.lines([(C + sx * 4, C - 8), (C + sx * 22, C - 12)], 3))
    return cv


def bomb():
    cv = Canvas(S, S)
    r = R * 0.86
    cy = C + 6
    sphere(cv, C, cy, r, rgb("#3a3c4a"), outline=rgb("#101018"))
    cv.over(rgb("#8a8e9c"), cv.polygon(rotate_pts([(C - 10, cy - r - 6), (C + 10, cy - r - 6), (C + 10, cy - r + 8), (C - 10, cy - r + 8)], C, cy, 0.6)))
    fuse = cv.lines([(C + 20, cy - r - 2), (C + 28, cy - r - 14), (C + 38, cy - r - 14)], 3.5)
    cv.over(rgb("#c89b5a"), fuse)
    sx, sy = C + 40, cy - r - 16
    cv.over(rgb("#ffae00"), cv.blur(cv.circle(sx, sy, 9), 3), 0.9)
    cv.over(rgb("#ffe95a"), cv.polygon(star_points(sx, sy, 11, 3.5, 6)))
    cv.over(WHITE, cv.circle(sx, sy, 3))
    skull = cv.text_stroke("!", C, cy + 4, 46, 0)
    cv.over(rgb("#ff4b3a"), cv.circle(C, cy + 4, 17), 0.95)
    cv.over(WHITE, skull)
    return cv


def rainbow():
    cv = Canvas(S, S)
    ang = np.arctan2(cv.Y - C, cv.X - C)
    hue = (ang / (2 * math.pi) + 0.5 + np.sqrt((cv.X - C) ** 2 + (cv.Y - C) ** 2) / (R * 4)) % 1.0
    h6 = hue * 6
    i = np.floor(h6).astype(int) % 6
    f = h6 - np.floor(h6)
    q, t = 1 - f, f
    one, zero = np.ones_like(f), np.zeros_like(f)
    r_ = np.choose(i, [one, q, zero, zero, t, one])
    g_ = np.choose(i, [t, one, one, q, zero, zero])
    b_ = np.choose(i, [zero, zero, t, one, one, q])
    col = np.dstack([r_, g_, b_]) * 0.85 + 0.15
    tmp = Canvas(S, S)
    sphere(tmp, C, C, R, np.ones(3), outline=rgb("#5a4a8a"))
    cv.rgb = col * tmp.rgb
    cv.a = tmp.a
    cv.over(WHITE, cv.polygon(star_points(C, C + 2, 26, 11)), 0.95)
    gloss_only(cv)
    return cv


def fire():
    cv = Canvas(S, S)
    sphere(cv, C, C, R, rgb("#ff5a1a"), outline=rgb("#8a1a00"))
    outer = cv.polygon([(C, C - 40), (C + 14, C - 16), (C + 26, C - 26), (C + 28, C + 8), (C + 18, C + 30), (C, C + 36),
                        (C - 18, C + 30), (C - 28, C + 8), (C - 22, C - 20), (C - 10, C - 8)])
    outer = np.clip(cv.blur(outer, 2) * 1.6, 0, 1)
    drop_shadow(cv, outer, dy=2, radius=2, alpha=0.35)
    cv.over(rgb("#ffd23a"), outer)
    inner = np.clip(cv.blur(cv.polygon([(C, C - 12), (C + 12, C + 10), (C + 8, C + 28), (C - 8, C + 28), (C - 12, C + 10)]), 2) * 1.6, 0, 1)
    cv.over(rgb("#fff6c8"), inner)
    gloss_only(cv)
    return cv


def cloud():
    cv = Canvas(S, S)
    m = np.zeros((cv.H, cv.W))
    for (x, y, r) in ((C - 26, C + 10, 22), (C, C - 6, 30), (C + 26, C + 8, 24), (C - 8, C + 20, 22), (C + 12, C + 20, 22)):
        m = np.maximum(m, cv.circle(x, y, r))
    drop_shadow(cv, m, dy=4, radius=3, alpha=0.3)
    cv.over(cv.vgrad(WHITE, rgb("#c8d8ee"), C - 36, C + 44), m)
    edge = np.clip(m - np.clip((cv.blur(m, 1.5) - 0.5) * 2.5, 0, 1), 0, 1)
    cv.over(rgb("#8aa4c8"), edge)
    cv.over(WHITE, cv.ellipse(C - 6, C - 20, 18, 8, -0.3), 0.8)
    for sx in (-1, 1):
        cv.over(rgb("#405070"), cv.ellipse(C + sx * 10, C + 8, 3.5, 5))
    cv.over(rgb("#ff9ab0"), cv.ellipse(C - 20, C + 16, 5, 3), 0.7)
    cv.over(rgb("#ff9ab0"), cv.ellipse(C + 20, C + 16, 5, 3), 0.7)
    return cv


def boss():
    """The boss spans its cell and the six around it: three cells across."""
    size = 384
    cv = Canvas(size, size)
    c = size / 2
    r = size * 0.47
    horns = np.maximum(cv.polygon([(c - 90, c - 120), (c - 150, c - 185), (c - 120, c - 95)]),
                       cv.polygon([(c + 90, c - 120), (c + 150, c - 185), (c + 120, c - 95)]))
    cv.over(cv.vgrad(rgb("#fff1c0"), rgb("#c89b3a"), c - 190, c - 90), horns)
    sphere(cv, c, c + 4, r * 0.94, rgb("#7b2fc4"), outline=rgb("#2a0a4a"))
    for sx in (-1, 1):
        eye = cv.ellipse(c + sx * 62, c - 30, 38, 44)
        drop_shadow(cv, eye, dy=4, radius=3, alpha=0.4)
        cv.over(WHITE, eye)
        cv.over(rgb("#ffcf1f"), cv.circle(c + sx * 56, c - 22, 22))
        cv.over(rgb("#1a0a22"), cv.ellipse(c + sx * 56, c - 22, 8, 18))
        cv.over(WHITE, cv.circle(c + sx * 48, c - 34, 6))
        cv.over(rgb("#2a0a4a"), cv.lines([(c + sx * 20, c - 78), (c + sx * 104, c - 92)], 12))
    mouth = cv.ellipse(c, c + 80, 92, 44) * (cv.Y > c + 66)
    cv.over(rgb("#3a0a2a"), mouth)
    for i in range(6):
        x = c - 75 + i * 30
        cv.over(WHITE, cv.polygon([(x, c + 64), (x + 24, c + 64), (x + 12, c + 90)]))
    cv.over(rgb("#ff5a8a"), cv.ellipse(c, c + 110, 40, 10) * mouth, 0.9)
    cv.over(WHITE, cv.polygon(star_points(c, c - 150, 22, 9)), 1.0)
    return cv


def boss_body():
    cv = Canvas(S, S)
    sphere(cv, C, C, R, rgb("#6a2aa8"), outline=rgb("#2a0a4a"), gloss=0.6)
    for (x, y, r) in ((C - 18, C - 10, 9), (C + 16, C + 4, 11), (C - 4, C + 24, 7)):
        cv.over(rgb("#4a1a80"), cv.circle(x, y, r), 0.8)
        cv.over(rgb("#9a5ad8"), cv.circle(x - 2, y - 2, r * 0.5), 0.6)
    return cv


def mirror(angle_deg):
    cv = Canvas(S, S)
    hexm = cv.polygon(regular_polygon(C, C, R * 1.02, 6, math.pi / 6))
    drop_shadow(cv, hexm, dy=3, radius=2, alpha=0.35)
    cv.over(cv.vgrad(rgb("#e8f0ff"), rgb("#7f8fb0"), C - R, C + R), hexm)
    inner = cv.polygon(regular_polygon(C, C, R * 0.82, 6, math.pi / 6))
    cv.over(cv.vgrad(rgb("#c0d8ff"), rgb("#4a6a9a"), C - R, C + R), inner)
    # reflective streaks
    for off, w in ((-20, 10), (6, 5)):
        band = cv.polygon(rotate_pts([(C + off - w, C - 60), (C + off + w, C - 60), (C + off + w + 20, C + 60), (C + off - w + 20, C + 60)], C, C, 0))
        cv.over(WHITE, band * inner, 0.35)
    # the mirror line: its angle is the face bubbles rebound from
    bar = cv.polygon(rotate_pts([(C - 44, C - 6), (C + 44, C - 6), (C + 44, C + 6), (C - 44, C + 6)], C, C, math.radians(angle_deg)))
    drop_shadow(cv, bar, dy=2, radius=1.5, alpha=0.5)
    cv.over(cv.vgrad(WHITE, rgb("#b8c8e8"), C - 10, C + 10), bar)
    cv.over(rgb("#23304a"), np.clip(bar - np.clip((cv.blur(bar, 1) - 0.5) * 3, 0, 1), 0, 1), 0.7)
    edge = np.clip(hexm - np.clip((cv.blur(hexm, 1.5) - 0.5) * 2.5, 0, 1), 0, 1)
    cv.over(rgb("#2a3550"), edge)
    return cv


def transparent():
    cv = Canvas(S, S)
    body = cv.circle(C, C, R)
    d = np.sqrt((cv.X - C) ** 2 + (cv.Y - C) ** 2) / R
    cv.over(rgb("#d8f4ff"), body * (0.10 + 0.45 * np.clip(d, 0, 1) ** 3))
    ring = np.clip(cv.circle(C, C, R) - cv.circle(C, C, R - 3), 0, 1)
    cv.over(rgb("#7fc8e8"), ring, 0.9)
    hx, hy = C - R * 0.28, C - R * 0.45
    m = cv.ellipse(hx, hy, R * 0.5, R * 0.26, angle=-0.45)
    cv.over(WHITE, m, 0.7)
    cv.over(WHITE, cv.ellipse(C + R * 0.45, C + R * 0.5, R * 0.16, R * 0.06, -0.7), 0.5)
    dash = np.zeros((cv.H, cv.W))
    for i in range(16):
        if i % 2 == 0:
            a0 = i * math.pi / 8
            dash = np.maximum(dash, cv.lines([(C + (R - 9) * math.cos(a0), C + (R - 9) * math.sin(a0)),
                                              (C + (R - 9) * math.cos(a0 + 0.3), C + (R - 9) * math.sin(a0 + 0.3))], 2.5))
    cv.over(WHITE, dash, 0.8)
    return cv


# ----- chains --------------------------------------------------------------

STEEL_TOP, STEEL_BOT, STEEL_EDGE = rgb("#eef2f8"), rgb("#8a94a8"), rgb("#3a4254")


def link(cv, x0, y0, x1, y1, n):
    """n chain links from (x0, y0) to (x1, y1), alternating face-on and edge-on."""
    ang = math.atan2(y1 - y0, x1 - x0)
    for i in range(n):
        t = (i + 0.5) / n
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        seg = math.hypot(x1 - x0, y1 - y0) / n
        if i % 2 == 0:
            outer = cv.ellipse(x, y, seg * 0.7, 17, ang)
            hole = cv.ellipse(x, y, seg * 0.7 - 10, 6.5, ang)
            m = np.clip(outer - hole, 0, 1)
        else:
            m = cv.ellipse(x, y, seg * 0.7, 8, ang)
        drop_shadow(cv, m, dy=2, radius=1.2, alpha=0.45)
        cv.over(cv.vgrad(STEEL_TOP, STEEL_BOT, y - 17, y + 17), m)
        edge = np.clip(m - np.clip((cv.blur(m, 0.8) - 0.5) * 3, 0, 1), 0, 1)
        cv.over(STEEL_EDGE, edge, 0.9)


def padlock(cv, x, y, k=1.0):
    shackle = np.clip(cv.ellipse(x, y - 8 * k, 13 * k, 15 * k) - cv.ellipse(x, y - 8 * k, 7.5 * k, 9.5 * k), 0, 1) * (cv.Y < y)
    drop_shadow(cv, shackle, dy=2, radius=1.2, alpha=0.45)
    cv.over(cv.vgrad(STEEL_TOP, STEEL_BOT, y - 24 * k, y), shackle)
    cv.over(STEEL_EDGE, edge_of(cv, shackle, 0.8), 0.8)
    body = cv.rounded_rect(x - 18 * k, y - 4 * k, x + 18 * k, y + 24 * k, 6 * k)
    drop_shadow(cv, body, dy=3, radius=2, alpha=0.5)
    cv.over(cv.vgrad(rgb("#ffe07a"), rgb("#d08a10"), y - 4 * k, y + 24 * k), body)
    cv.over(rgb("#6a3a00"), edge_of(cv, body, 1))
    cv.over(rgb("#4a2a00"), cv.circle(x, y + 7 * k, 4.5 * k))
    cv.over(rgb("#4a2a00"), cv.polygon([(x - 2.5 * k, y + 8 * k), (x + 2.5 * k, y + 8 * k), (x + 3.5 * k, y + 18 * k), (x - 3.5 * k, y + 18 * k)]))
    cv.over(WHITE, cv.rounded_rect(x - 14 * k, y - 1 * k, x + 14 * k, y + 5 * k, 3 * k), 0.35)


def edge_of(cv, m, w=1.5):
    return np.clip(m - np.clip((cv.blur(m, w) - 0.5) * 2.5, 0, 1), 0, 1)


def chain_piece(kind):
    """Chain pieces in the body turn of their first type id: right is angle 0, up is screen up."""
    cv = Canvas(S, S)
    L = S / 2  # from the centre to the cell edge
    def toward(deg):
        a = math.radians(deg)
        return C + L * math.cos(a), C - L * math.sin(a)
    if kind == "ChainConnect":
        link(cv, 0, C, S, C, 3)
    elif kind == "ChainEnd":
        link(cv, 0, C, C + 8, C, 2)
        cap = cv.circle(C + 14, C, 15)
        drop_shadow(cv, cap, dy=2, radius=1.5, alpha=0.45)
        cv.over(cv.vgrad(STEEL_TOP, STEEL_BOT, C - 15, C + 15), cap)
        cv.over(STEEL_EDGE, np.clip(cap - cv.circle(C + 14, C, 12.5), 0, 1))
        cv.over(STEEL_EDGE, cv.circle(C + 14, C, 5))
    else:
        dirs = {"ChainLockTwo": (180, 0), "ChainLockOne": (0,), "ChainLockAngleUp": (120, 60), "ChainLockAngleDown": (240, 300)}[kind]
        for d in dirs:
            x1, y1 = toward(d)
            link(cv, C, C, x1, y1, 2)
        padlock(cv, C, C - 6, 1.45)
    return cv


CHAINS = ["ChainLockTwo", "ChainLockOne", "ChainLockAngleUp", "ChainLockAngleDown", "ChainConnect", "ChainEnd"]


# ----- aim and launcher -----------------------------------------------------

def aim_dot(base):
    cv = Canvas(32, 32)
    cv.over(base, cv.blur(cv.circle(16, 16, 11), 3), 0.6)
    sphere(cv, 16, 16, 9, base, gloss=0.9, sparkle=False)
    return cv


def launcher():
    w, h = 256, 256
    cv = Canvas(w, h)
    cx = w / 2
    # pedestal
    base = cv.rounded_rect(cx - 96, 170, cx + 96, 236, 26)
    drop_shadow(cv, base, dy=6, radius=5, alpha=0.35)
    cv.over(cv.vgrad(rgb("#ffcf6a"), rgb("#d0761a"), 170, 236), base)
    cv.over(rgb("#7a3a08"), np.clip(base - np.clip((cv.blur(base, 1.5) - 0.5) * 2.5, 0, 1), 0, 1))
    cv.over(WHITE, cv.rounded_rect(cx - 84, 176, cx + 84, 190, 7), 0.35)
    for i in range(5):
        cv.over(rgb("#fff1c8"), cv.circle(cx - 64 + i * 32, 214, 6), 0.9)
    # ring that cradles the bubble
    ring = np.clip(cv.circle(cx, 120, 78) - cv.circle(cx, 120, 64), 0, 1)
    drop_shadow(cv, ring, dy=4, radius=3, alpha=0.35)
    cv.over(cv.vgrad(rgb("#9fe0ff"), rgb("#2a70c8"), 42, 198), ring)
    cv.over(rgb("#14386a"), np.clip(ring - np.clip((cv.blur(ring, 1.2) - 0.5) * 2.5, 0, 1), 0, 1))
    cv.over(WHITE, ring * (cv.Y < 80), 0.4)
    return cv


def bubble_light():
    cv = Canvas(192, 192)
    cv.over(rgb("#fff6c0"), cv.blur(cv.circle(96, 96, 60), 18), 0.9)
    for i in range(12):
        a = i * math.pi / 6
        ray = cv.polygon([(96, 96), (96 + 95 * math.cos(a - 0.08), 96 + 95 * math.sin(a - 0.08)), (96 + 95 * math.cos(a + 0.08), 96 + 95 * math.sin(a + 0.08))])
        cv.over(rgb("#fff6c0"), cv.blur(ray, 3), 0.35)
    return cv


def register(out):
    """Adds (address, maker, description) rows for this group."""
    for cid, (name, base) in COLORS.items():
        out.append((f"Sprites/Bubble/{name}Bubble", lambda c=cid: plain(c), f"type {cid}: plain {name.lower()} bubble"))
    for cid, (name, base) in COLORS.items():
        out.append((f"Sprites/Bubble/Dragon{name}Bubble", lambda c=cid: dragon(c), f"type {cid + 5}: {name.lower()} dragon bubble"))
    out.append(("Sprites/Bubble/JiaBubble", lambda: token(COLORS[3][1], "+"), "type 11: adds shots (red, plus)"))
    out.append(("Sprites/Bubble/JianBubble", lambda: token(COLORS[2][1], "-"), "type 12: takes shots (purple, minus)"))
    out.append(("Sprites/Bubble/LightningBubble", lightning, "type 13: lightning"))
    for tid, name, ang in ((14, "RightArrowBubble", 0), (15, "LeftArrowBubble", 180), (16, "RightUpArrowBubble", -60), (17, "LeftUpArrowBubble", -120)):
        out.append((f"Sprites/Bubble/{name}", lambda a=ang: arrow(a), f"type {tid}: arrow"))
    out.append(("Sprites/Bubble/IceBubble", ice, "type 18: ice"))
    out.append(("Sprites/Bubble/RandomBubble", random_all, "type 19: random, before its colour"))
    for cid, (name, base) in COLORS.items():
        out.append((f"Sprites/Bubble/RandomBubble_{cid}", lambda c=cid: random_layer(c), f"type 19: random bubble's {name.lower()} look (colour {cid})"))
    out.append(("Sprites/Bubble/StoneBubble", stone, "type 20: stone"))
    out.append(("Sprites/Bubble/SpineBubble", spine, "type 21: spine"))
    out.append(("Sprites/Bubble/BombBubble", bomb, "type 22: bomb"))
    out.append(("Sprites/Bubble/RainbowBubble", rainbow, "type 24: rainbow"))
    out.append(("Sprites/Bubble/FireBubble", fire, "type 25: fire"))
    out.append(("Sprites/Bubble/CloudBubble", cloud, "type 26: cloud"))
    out.append(("Sprites/Bubble/BossBubble", boss, "type 27: boss, 384 px: covers its cell and the six around it"))
    out.append(("Sprites/Bubble/BossBodyBubble", boss_body, "type 28: boss body"))
    out.append(("Sprites/Bubble/ReboundBubbleH", lambda: mirror(0), "type 29: mirror, horizontal face"))
    out.append(("Sprites/Bubble/ReboundBubbleLU", lambda: mirror(60), "type 30: mirror, face rising to the left"))
    out.append(("Sprites/Bubble/ReboundBubbleRU", lambda: mirror(-60), "type 31: mirror, face rising to the right"))
    out.append(("Sprites/Bubble/TransparentBubble", transparent, "type 32: transparent"))
    for name in CHAINS:
        out.append((f"Sprites/Chain/{name}", lambda n=name: chain_piece(n), f"chain template {name}, body unturned"))
    out.append(("Sprites/Aim/Dot0", lambda: aim_dot(rgb("#ffffff")), "aim dot, no colour"))
    for cid, (name, base) in COLORS.items():
        out.append((f"Sprites/Aim/Dot{cid}", lambda b=base: aim_dot(mix(b, np.ones(3), 0.15)), f"aim dot, {name.lower()}"))
    out.append(("Sprites/Launcher/Launcher", launcher, "launcher stand, 256 px"))
    out.append(("Sprites/Launcher/BubbleLight", bubble_light, "light under the current bubble"))
