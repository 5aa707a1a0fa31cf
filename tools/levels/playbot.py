"""A small model of a level's play and a greedy bot that aims at the largest same-colour
group it can reach. The generator uses it to size shot counts and star thresholds, and to
reject layouts a reasonable player could not win. It models the board's reactions and a
simplified flight: straight shots from below the lowest row with side-wall bounces."""

import math
import random

from levelgrid import (ARROWS, BOMB, CLOUD, DRAGONS, ICE, JIA, JIAN, LIGHTNING, LOCK_CHAINS,
                       PASS_KILL_BOSS, PASS_SAVE_DRAGON, PLAIN, RANDOM, SPINE, TRANSPARENT,
                       ACTIVE_KINDS, BOSS, REBOUNDS, COLS, ROWS, held_cells, neighbours)

PITCH = 0.8660254   # row pitch in cell widths
ARROW_TURN = {14: 15, 15: 17, 17: 16, 16: 14}
GOES_OFF = {BOMB, LIGHTNING, JIA, JIAN} | set(ARROWS)
NO_BREAK = {BOSS, 28} | set(REBOUNDS)


def step(cell, direction):
    r, c = cell
    p = r % 2
    return {
        "l": (r, c - 1), "r": (r, c + 1),
        "lu": (r - 1, c - 1 + p), "ld": (r + 1, c - 1 + p),
        "ru": (r - 1, c + p), "rd": (r + 1, c + p),
    }[direction]


CHAIN_DIRS = {
    1000: ("l", "r"), 1100: ("lu", "rd"), 1200: ("ld", "ru"), 1300: ("l",), 1400: ("r",),
    1500: ("lu",), 1600: ("ru",), 1700: ("ld",), 1800: ("rd",), 1900: ("lu", "ru"),
    2000: ("ld", "rd"), 2100: ("l", "r"), 2200: ("lu", "rd"), 2300: ("ru", "ld"),
}


def chain_opens(chains, start):
    """Cells opened, in order, when the chain at `start` unlocks."""
    opened = []
    stack = [start]
    seen = {start}
    while stack:
        cell = stack.pop()
        opened.append(cell)
        for d in CHAIN_DIRS.get(chains[cell], ()):
            n = step(cell, d)
            if n in chains and n not in seen:
                seen.add(n)
                stack.append(n)
    return opened


def arrow_line(kind, cell):
    r, c = cell
    out = []
    if kind == 14:
        out = [(r, x) for x in range(c + 1, COLS)]
    elif kind == 15:
        out = [(r, x) for x in range(c - 1, -1, -1)]
    else:
        d = "lu" if kind == 17 else "ru"
        cur = cell
        for _ in range(12):
            cur = step(cur, d)
            if cur[0] < 0 or cur[1] < 0 or cur[1] > 11:
                break
            out.append(cur)
    return out


class Board:
    def __init__(self, layout, rng):
        self.rng = rng
        self.bubbles = dict(layout.bubbles)
        self.chains = dict(layout.chains)
        self.passType = layout.passType
        self.colours = []
        for r in range(ROWS):
            for c in range(COLS):
                k = self.bubbles.get((r, c))
                if k in PLAIN and k not in self.colours:
                    self.colours.append(k)
        self.randomColour = {}
        for cell, k in self.bubbles.items():
            if k == RANDOM:
                self.randomColour[cell] = rng.choice(self.colours) if self.colours else 1
        if layout.level == 81:
            for cell in ((13, 4), (13, 6)):
                if self.bubbles.get(cell) == RANDOM:
                    self.randomColour[cell] = 1
        self.combo = 0
        self.score = 0
        self.shotDelta = 0

    def copy(self):
        b = Board.__new__(Board)
        b.rng = self.rng
        b.bubbles = dict(self.bubbles)
        b.chains = dict(self.chains)
        b.passType = self.passType
        b.colours = self.colours
        b.randomColour = dict(self.randomColour)
        b.combo, b.score, b.shotDelta = self.combo, self.score, self.shotDelta
        return b

    # queries
    def colour(self, cell):
        k = self.bubbles.get(cell, 0)
        if 1 <= k <= 5:
            return k
        if 6 <= k <= 10:
            return k - 5
        if k == RANDOM:
            return self.randomColour.get(cell, 0)
        return 0

    def linked(self, cell):
        ch = self.chains.get(cell)
        return ch is not None and ch not in LOCK_CHAINS

    def dragons(self):
        return sum(1 for k in self.bubbles.values() if k in DRAGONS)

    def won(self):
        if self.passType == PASS_SAVE_DRAGON:
            return self.dragons() == 0
        if self.passType == PASS_KILL_BOSS:
            return not any(k == BOSS for k in self.bubbles.values())
        return not any(k in ACTIVE_KINDS for k in self.bubbles.values())

    def max_row(self):
        return max((r for r, _ in self.bubbles), default=-1)

    def group(self, cell, colour):
        if colour == 0:
            return [cell]
        ring = [cell]
        found = [cell]
        seen = {cell}
        while ring:
            nxt = []
            for x in ring:
                for n in neighbours(*x):
                    if n in seen or n not in self.bubbles or self.linked(n):
                        continue
                    if self.colour(n) == colour:
                        seen.add(n)
                        nxt.append(n)
                        found.append(n)
            ring = nxt
        return found

    def landing_cells(self, step_degrees=2.0):
        """Landing cells of straight shots from the emit point below the lowest row, with
        side-wall bounces; a bubble is hit when its centre comes within 0.6 cell widths of
        the flight line. Transparent bubbles let the shot through."""
        lands = set()
        centres = self._exposed_centres()
        angle = 12.0
        while angle <= 168.0:
            cell = self.landing_cell(angle, centres)
            if cell:
                lands.add(cell)
            angle += step_degrees
        return list(lands)

    def _exposed_centres(self):
        """Centres (in cell widths) of the bubbles a shot can touch."""
        top = self.max_row()
        solid = [c for c, k in self.bubbles.items() if k != TRANSPARENT]
        exposed = [c for c in solid if c[0] == top or any(
            self.bubbles.get(n, TRANSPARENT) == TRANSPARENT for n in neighbours(*c))]
        return [(c, (c[1] + 0.5 + 0.5 * (c[0] % 2), -c[0] * PITCH)) for c in exposed]

    def landing_cell(self, angle, centres=None):
        """Where a shot at `angle` degrees (90 is straight up) settles, or None."""
        pitch = PITCH
        top = self.max_row()
        if centres is None:
            centres = self._exposed_centres()
        ex, ey = 6.0, -(top + 7) * pitch
        dx, dy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        for _ in range(4):
            best_t, best = None, None
            for cell, (cx, cy) in centres:
                t0 = (cx - ex) * dx + (cy - ey) * dy
                if t0 <= 0:
                    continue
                h2 = (cx - ex) ** 2 + (cy - ey) ** 2 - t0 * t0
                if h2 <= 0.36:
                    t = t0 - math.sqrt(0.36 - h2)
                    if best_t is None or t < best_t:
                        best_t, best = t, cell
            t_wall = ((11.5 if dx > 0 else 0.5) - ex) / dx if abs(dx) > 1e-9 else float("inf")
            t_top = (0.0 - ey) / dy
            if best_t is not None and best_t <= min(t_wall, t_top):
                hx, hy = ex + dx * best_t, ey + dy * best_t
                options = [n for n in neighbours(*best) if self.bubbles.get(n, TRANSPARENT) == TRANSPARENT]
                if not options:
                    return None
                return min(options, key=lambda n: (n[1] + 0.5 + 0.5 * (n[0] % 2) - hx) ** 2
                           + (-n[0] * pitch - hy) ** 2)
            if t_top <= t_wall:
                x = ex + dx * t_top
                row0 = [(0, c) for c in range(COLS) if self.bubbles.get((0, c), TRANSPARENT) == TRANSPARENT]
                return min(row0, key=lambda n: abs(n[1] + 0.5 - x)) if row0 else None
            ex, ey = ex + dx * t_wall, ey + dy * t_wall
            dx = -dx
        return None

    # reactions
    def _remove(self, cell):
        self.bubbles.pop(cell, None)
        self.randomColour.pop(cell, None)

    def _unlock(self, cell):
        if cell in self.chains and self.chains[cell] in LOCK_CHAINS:
            for c in chain_opens(self.chains, cell):
                del self.chains[c]

    def _drop_chain(self, cell):
        self.chains.pop(cell, None)

    def _break(self, cell, ctx, source):
        """source: 'collide', 'lightning' or 'bomb'."""
        k = self.bubbles.get(cell)
        if k is None:
            return False
        if k in DRAGONS:
            self._remove(cell)
            self._drop_chain(cell)
            ctx["drop"] += 1
            return True
        if k in NO_BREAK:
            return False
        if k == LIGHTNING or k in ARROWS:
            self._remove(cell)
            line = ([(cell[0], cell[1] + d) for i in range(1, 12) for d in (i, -i)]
                    if k == LIGHTNING else arrow_line(k, cell))
            for n in line:
                if 0 <= n[1] < COLS and n in self.bubbles:
                    self._break(n, ctx, "lightning")
            return True
        if self.linked(cell):
            return False
        if k == BOMB:
            self._remove(cell)
            ring1 = neighbours(*cell)
            cells = list(ring1)
            for x in ring1:
                for n in neighbours(*x):
                    if n not in cells and n != cell:
                        cells.append(n)
            for n in cells:
                if n in self.bubbles:
                    self._break(n, ctx, "bomb")
            return True
        if k in (JIA, JIAN):
            self._remove(cell)
            self.shotDelta += 3 if k == JIA else -2
            return True
        if k == CLOUD:
            self._remove(cell)
            ctx["pop"] += 1
            if source != "collide":
                self._unlock(cell)
            return True
        if source == "collide":
            return False
        self._remove(cell)
        ctx["pop"] += 1
        self._unlock(cell)
        return True

    def shoot(self, cell, colour):
        """Resolves one shot landing at `cell`; returns what it did."""
        ctx = {"pop": 0, "drop": 0}
        if self.bubbles.get(cell) == TRANSPARENT:
            # the shot burns the transparent bubble it passes and settles in its cell
            self._remove(cell)
            ctx["pop"] += 1
        self.bubbles[cell] = colour
        scoring = False
        grp = self.group(cell, colour)
        if len(grp) >= 3:
            scoring = True
            for g in grp:
                self._remove(g)
                ctx["pop"] += 1
                self._unlock(g)
        for n in neighbours(*cell):
            k = self.bubbles.get(n)
            if k is None:
                continue
            if k in GOES_OFF or k == CLOUD:
                if self._break(n, ctx, "collide") and k not in (JIA, JIAN, CLOUD):
                    scoring = True
        if len(grp) < 3 and cell in self.bubbles and any(
                self.bubbles.get(n) == SPINE for n in neighbours(*cell)):
            self._remove(cell)
        held = held_cells(self.bubbles)
        for c in [c for c in self.bubbles if c not in held]:
            self._remove(c)
            self._drop_chain(c)
            ctx["drop"] += 1
        if len(grp) >= 3:
            for g in grp:
                for n in neighbours(*g):
                    if self.bubbles.get(n) == ICE:
                        self.bubbles[n] = colour
        self.combo = self.combo + 1 if scoring else 0
        self.score += ctx["pop"] * (15 * self.combo + 35) + max(ctx["drop"], 0) * (15 * self.combo + 15)
        for c in sorted(self.bubbles):
            k = self.bubbles.get(c)
            if k in ARROW_TURN:
                self.bubbles[c] = ARROW_TURN[k]
            elif k == RANDOM and self.colours:
                self.randomColour[c] = self.rng.choice(self.colours)
        ctx["scoring"] = scoring
        return ctx

    def visible_colours(self, rows):
        top = self.max_row()
        out = []
        for r in range(top, max(0, top - rows) - 1, -1):
            for c in range(COLS):
                col = self.colour((r, c))
                if col:
                    out.append(col)
        return out


class Launcher:
    def __init__(self, board, level, presets, rng):
        self.board, self.level, self.rng = board, level, rng
        self.queue = list(presets)
        self.current = self.next_colour(None, None)
        self.prepared = self.next_colour(self.current, None)

    def next_colour(self, current, prepared):
        if self.queue:
            return self.queue.pop(0)
        seen = self.board.visible_colours(2 if self.level <= 9 else 6)
        if not seen:
            seen = self.board.visible_colours(12)
        if not seen:
            seen = list(self.board.colours) or [1, 5, 3, 4]
        cand = list(seen)
        for x in (current, prepared):
            if x in cand and self.level <= 9:
                cand.remove(x)
        if not cand:
            cand = seen
        pick = self.rng.choice(cand)
        if self.level > 9 and pick in (current, prepared):
            pick = self.rng.choice(cand)
        return pick

    def fire(self, swapped):
        if swapped:
            self.current, self.prepared = self.prepared, self.current
        shot = self.current
        self.current = self.prepared
        self.prepared = self.next_colour(self.current, None)
        return shot


def value_of(before, after, ctx):
    freed = before.dragons() - after.dragons()
    v = ctx["pop"] + 1.5 * max(ctx["drop"], 0) + 6 * freed + 2 * (after.shotDelta - before.shotDelta)
    if after.won():
        v += 1000
    return v


def self_group(board, cell, colour):
    old = board.bubbles.get(cell)
    board.bubbles[cell] = colour
    n = len(board.group(cell, colour))
    if old is None:
        del board.bubbles[cell]
    else:
        board.bubbles[cell] = old
    return n


def choose(board, colours):
    """Best (value, colour index, cell) over the launcher's two colours, or None."""
    best = None
    cells = board.landing_cells()
    for ci, colour in enumerate(colours):
        for cell in cells:
            nbrs = neighbours(*cell)
            same = sum(1 for n in nbrs if board.colour(n) == colour and not board.linked(n))
            special = any(board.bubbles.get(n) in GOES_OFF or board.bubbles.get(n) == CLOUD for n in nbrs)
            v = 0.0
            if same >= 2 or special or (same and self_group(board, cell, colour) >= 3):
                trial = board.copy()
                ctx = trial.shoot(cell, colour)
                if ctx["pop"] or ctx["drop"] or trial.dragons() < board.dragons() or trial.won():
                    v = value_of(board, trial, ctx)
                else:
                    v = 0.4 * same
            elif same:
                v = 0.4 * same
            v -= 0.001 * ci
            if best is None or v > best[0]:
                best = (v, ci, cell)
    return best


def play(layout, presets, seed, shot_limit=None):
    """Plays the layout with the greedy bot. Returns a dict: won, shots (used), score (before
    the left-shot bonus and the win drop), finish (the score the win's drop adds), combo."""
    rng = random.Random(seed)
    board = Board(layout, rng)
    launcher = Launcher(board, layout.level, presets, rng)
    limit = shot_limit if shot_limit is not None else 400
    shots = 0
    while shots < limit + board.shotDelta:
        if board.won():
            break
        best = choose(board, [launcher.current, launcher.prepared])
        if best is None:
            break
        _, ci, cell = best
        colour = launcher.fire(ci == 1)
        board.shoot(cell, colour)
        shots += 1
    won = board.won()
    finish = len(board.bubbles) * (15 * board.combo + 15) if won else 0
    return {"won": won, "shots": shots, "score": board.score, "finish": finish,
            "bonusShots": board.shotDelta}
