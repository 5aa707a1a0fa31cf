"""Small procedural drawing kit for the game's sprites.

Everything is drawn on a supersampled float RGBA canvas (straight alpha) and
reduced with a box filter on save, which gives clean anti-aliased edges without
any per-shape smoothing code.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 3  # supersampling factor
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def rgb(hexstr):
    hexstr = hexstr.lstrip("#")
    return np.array([int(hexstr[i:i + 2], 16) / 255.0 for i in (0, 2, 4)])


def mix(a, b, t):
    return np.asarray(a) * (1 - t) + np.asarray(b) * t


def shade(c, f):
    """f < 1 darkens, f > 1 lightens toward white."""
    c = np.asarray(c, dtype=float)
    if f <= 1:
        return c * f
    return mix(c, np.ones(3), min(1.0, f - 1))


class Canvas:
    def __init__(self, w, h, ss=SS):
        self.ss = ss
        self.w, self.h = w, h
        self.W, self.H = w * ss, h * ss
        self.rgb = np.zeros((self.H, self.W, 3))
        self.a = np.zeros((self.H, self.W))
        ys, xs = np.mgrid[0:self.H, 0:self.W]
        # pixel centres in output pixel units
        self.X = (xs + 0.5) / ss
        self.Y = (ys + 0.5) / ss

    # ----- compositing -------------------------------------------------
    def over(self, color, mask, alpha=1.0):
        """Paint color (3-vector or HxWx3 array) through mask (HxW, 0..1)."""
        m = np.clip(mask * alpha, 0, 1)
        col = np.broadcast_to(np.asarray(color, dtype=float), self.rgb.shape)
        out_a = m + self.a * (1 - m)
        safe = np.where(out_a > 1e-6, out_a, 1)
        self.rgb = (col * m[..., None] + self.rgb * (self.a * (1 - m))[..., None]) / safe[..., None]
        self.a = out_a

    def paste(self, other, dx=0, dy=0, alpha=1.0):
        """Composite another canvas of the same size (offset in output pixels)."""
        sx, sy = int(round(dx * self.ss)), int(round(dy * self.ss))
        rgb2 = np.roll(np.roll(other.rgb, sy, 0), sx, 1)
        a2 = np.roll(np.roll(other.a, sy, 0), sx, 1)
        self.over(rgb2, a2, alpha)

    def erase(self, mask):
        self.a = self.a * (1 - np.clip(mask, 0, 1))

    # ----- masks -------------------------------------------------------
    def _pil_mask(self, draw_fn):
        img = Image.new("L", (self.W, self.H), 0)
        draw_fn(ImageDraw.Draw(img), self.ss)
        return np.asarray(img, dtype=float) / 255.0

    def circle(self, cx, cy, r):
        d = np.sqrt((self.X - cx) ** 2 + (self.Y - cy) ** 2)
        return np.clip(r - d + 0.5 / self.ss, 0, 1 / self.ss) * self.ss

    def ellipse(self, cx, cy, rx, ry, angle=0.0):
        ca, sa = math.cos(angle), math.sin(angle)
        x, y = self.X - cx, self.Y - cy
        u, v = (x * ca + y * sa) / rx, (-x * sa + y * ca) / ry
        d = np.sqrt(u * u + v * v)
        return np.clip((1 - d) * min(rx, ry) * self.ss + 0.5, 0, 1)

    def polygon(self, pts):
        return self._pil_mask(lambda d, s: d.polygon([(x * s, y * s) for x, y in pts], fill=255))

    def lines(self, pts, width, joint=True):
        def fn(d, s):
            sp = [(x * s, y * s) for x, y in pts]
            d.line(sp, fill=255, width=max(1, int(width * s)), joint="curve" if joint else None)
            r = width * s / 2
            for x, y in sp:
                d.ellipse((x - r, y - r, x + r, y + r), fill=255)
        return self._pil_mask(fn)

    def rounded_rect(self, x0, y0, x1, y1, r):
        return self._pil_mask(lambda d, s: d.rounded_rectangle((x0 * s, y0 * s, x1 * s, y1 * s), radius=r * s, fill=255))

    def text(self, txt, cx, cy, size, font=FONT_BOLD):
        f = ImageFont.truetype(font, int(size * self.ss))

        def fn(d, s):
            d.text((cx * s, cy * s), txt, font=f, fill=255, anchor="mm")
        return self._pil_mask(fn)

    def text_stroke(self, txt, cx, cy, size, stroke, font=FONT_BOLD):
        f = ImageFont.truetype(font, int(size * self.ss))

        def fn(d, s):
            d.text((cx * s, cy * s), txt, font=f, fill=255, anchor="mm", stroke_width=int(stroke * s), stroke_fill=255)
        return self._pil_mask(fn)

    # ----- helpers -----------------------------------------------------
    def blur(self, mask, radius):
        img = Image.fromarray(np.uint8(np.clip(mask, 0, 1) * 255), "L")
        img = img.filter(ImageFilter.GaussianBlur(radius * self.ss))
        return np.asarray(img, dtype=float) / 255.0

    def vgrad(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        t = np.clip((self.Y - y0) / max(1e-6, y1 - y0), 0, 1)[..., None]
        return np.asarray(top) * (1 - t) + np.asarray(bottom) * t

    def radial(self, cx, cy, r, inner, outer):
        t = np.clip(np.sqrt((self.X - cx) ** 2 + (self.Y - cy) ** 2) / r, 0, 1)[..., None]
        return np.asarray(inner) * (1 - t) + np.asarray(outer) * t

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        a = self.a.reshape(self.h, self.ss, self.w, self.ss).mean(axis=(1, 3))
        prem = (self.rgb * self.a[..., None]).reshape(self.h, self.ss, self.w, self.ss, 3).mean(axis=(1, 3))
        safe = np.where(a > 1e-6, a, 1)
        col = prem / safe[..., None]
        out = np.dstack([col, a])
        img = Image.fromarray(np.uint8(np.clip(out, 0, 1) * 255 + 0.5), "RGBA")
        if a.min() >= 0.999:
            img = img.convert("RGB")
        img.save(path, optimize=True)


# ----- shaded primitives ------------------------------------------------

LIGHT = np.array([-0.45, -0.65, 0.62])
LIGHT = LIGHT / np.linalg.norm(LIGHT)


def sphere(cv, cx, cy, r, base, outline=None, gloss=1.0, sparkle=True):
    """A glossy ball: diffuse body, dark rim, bounce light, soft top highlight."""
    base = np.asarray(base, dtype=float)
    nx = (cv.X - cx) / r
    ny = (cv.Y - cy) / r
    rr = np.clip(nx * nx + ny * ny, 0, 1)
    nz = np.sqrt(1 - rr)
    diff = np.clip(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0, 1)
    body = base[None, None, :] * (0.55 + 0.72 * diff[..., None])
    body = np.where(body > 1, 1, body)
    # deepen toward the rim
    rim = (rr ** 2.5)[..., None]
    body = body * (1 - 0.30 * rim)
    # bounce light on the lower right
    bounce = np.clip((nx * 0.5 + ny * 0.85), 0, 1) * np.clip((rr - 0.55) / 0.45, 0, 1)
    body = mix(body, shade(base, 1.45)[None, None, :], (bounce * 0.55)[..., None])
    cv.over(body, cv.circle(cx, cy, r))
    if outline is None:
        outline = shade(base, 0.45)
    ring = cv.circle(cx, cy, r) - cv.circle(cx, cy, r - max(1.2, r * 0.05))
    cv.over(outline, np.clip(ring, 0, 1), 0.9)
    if gloss > 0:
        # the broad window highlight
        hx, hy = cx - r * 0.28, cy - r * 0.45
        m = cv.ellipse(hx, hy, r * 0.52, r * 0.30, angle=-0.45)
        fade = np.clip(1.0 - (cv.Y - (hy - r * 0.30)) / (r * 0.75), 0, 1)
        cv.over(np.ones(3), m * fade, 0.85 * gloss)
        if sparkle:
            cv.over(np.ones(3), cv.blur(cv.circle(cx - r * 0.55, cy - r * 0.05, r * 0.07), r * 0.03), 0.7 * gloss)
            cv.over(np.ones(3), cv.blur(cv.ellipse(cx + r * 0.42, cy + r * 0.52, r * 0.16, r * 0.06, angle=-0.7), r * 0.03), 0.35 * gloss)


def drop_shadow(cv, mask, dx=0, dy=2, radius=2, alpha=0.35):
    m = cv.blur(mask, radius)
    m = np.roll(np.roll(m, int(dy * cv.ss), 0), int(dx * cv.ss), 1)
    cv.over(np.zeros(3), m, alpha)


def emboss_fill(cv, mask, top, bottom, outline=None, width=2.0, y0=0, y1=None, highlight=True):
    """Fill a shape with a vertical gradient, dark outline and top sheen."""
    cv.over(cv.vgrad(top, bottom, y0, y1), mask)
    if outline is not None:
        inner = cv.blur(mask, width * 0.5)
        edge = np.clip(mask - np.clip((inner - 0.5) * 2.5, 0, 1), 0, 1)
        cv.over(outline, edge, 0.95)
    if highlight:
        y1v = cv.h if y1 is None else y1
        sheen = mask * np.clip(1 - (cv.Y - y0) / max(1, (y1v - y0) * 0.5), 0, 1)
        cv.over(np.ones(3), sheen, 0.28)


def star_points(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = rot + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular_polygon(cx, cy, r, n, rot=0.0):
    return [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + r * math.sin(rot + 2 * math.pi * i / n)) for i in range(n)]


def rotate_pts(pts, cx, cy, ang):
    ca, sa = math.cos(ang), math.sin(ang)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]
