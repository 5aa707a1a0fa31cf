#!/usr/bin/python3
"""Checks the level layouts and the pass-type table against the content rules.

Prints one line per broken rule, "level N: rule: detail", and exits non-zero when any rule
fails. usage: check_levels.py [DIR] (default assets/LevelData)"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from levelgrid import (ALL_CHAINS, BOSS, BOSSBODY, COLS, DRAGONS, FORBIDDEN_LAYOUT_KINDS,  # noqa: E402
                       GUIDE_POINTS, KIND_FEATURE, LEVEL_CONST, LOCK_CHAINS, PASS_CLEAR_ALL,
                       PASS_KILL_BOSS, PASS_SAVE_DRAGON, PLAIN, PRESETS, RANDOM, ROWS, UNBREAKABLE,
                       VALID_LAYOUT_KINDS, ACTIVE_KINDS, held_cells, neighbours, on_board,
                       point_cell, read_layout, read_pass_types)

LEVEL_COUNT = 280
GUIDE_VISIBLE_ROWS = 8


def _feature_level(kind):
    feature = KIND_FEATURE.get(kind)
    return LEVEL_CONST[feature] if feature else 1


def check_layout(layout, settings=True):
    """Returns the broken rules of one layout as "rule: detail" strings; `settings` False
    leaves out the shot count and the thresholds (the generator sets them last)."""
    errors = []
    level = layout.level
    bubbles, chains = layout.bubbles, layout.chains

    rows = max(layout.rowCount, layout.last_row() + 1)
    if rows > ROWS:
        errors.append("size: %d rows, at most %d" % (rows, ROWS))
    for r, width in enumerate(getattr(layout, "rowWidths", [])):
        if width > COLS:
            errors.append("size: row %d holds %d cells, at most %d" % (r, width, COLS))
    for cell in sorted(set(bubbles) | set(chains)):
        if not on_board(*cell):
            errors.append("size: cell %s lies off the board" % (cell,))

    for cell, kind in sorted(bubbles.items()):
        if kind in FORBIDDEN_LAYOUT_KINDS:
            errors.append("kind: %d at %s never stands in a layout" % (kind, cell))
        elif kind not in VALID_LAYOUT_KINDS:
            errors.append("kind: unknown bubble %d at %s" % (kind, cell))
        elif level < _feature_level(kind):
            errors.append("feature level: kind %d at %s comes into play at level %d" % (
                kind, cell, _feature_level(kind)))
    if level == 81 and RANDOM in bubbles.values():
        errors.append("feature level: level 81 holds no random bubble")

    # chains
    if chains and level < LEVEL_CONST["CHAIN"]:
        errors.append("feature level: chains come into play at level %d" % LEVEL_CONST["CHAIN"])
    for cell, ch in sorted(chains.items()):
        if ch not in ALL_CHAINS:
            errors.append("chain: unknown chain %d at %s" % (ch, cell))
        if cell not in bubbles or bubbles[cell] == BOSS:
            errors.append("chain: chain %d at %s lies over no bubble it can hold" % (ch, cell))
    if chains:
        from playbot import chain_opens
        opened = set()
        for cell, ch in chains.items():
            if ch in LOCK_CHAINS:
                opened.update(chain_opens(chains, cell))
        for cell in sorted(set(chains) - opened):
            errors.append("chain: link %d at %s is opened by no lock" % (chains[cell], cell))

    # goal
    dragons = sum(1 for k in bubbles.values() if k in DRAGONS)
    bosses = [c for c, k in bubbles.items() if k == BOSS]
    p = layout.passType
    if p == PASS_SAVE_DRAGON and (not dragons or bosses):
        errors.append("goal: save the dragons needs a dragon and no boss")
    elif p == PASS_CLEAR_ALL and (dragons or bosses):
        errors.append("goal: clear all holds neither dragon nor boss")
    elif p == PASS_KILL_BOSS and (not bosses or dragons):
        errors.append("goal: kill the boss needs a boss and no dragon")
    elif p not in (PASS_SAVE_DRAGON, PASS_CLEAR_ALL, PASS_KILL_BOSS):
        errors.append("goal: unknown pass type %d" % p)
    if p == PASS_CLEAR_ALL and not any(k in ACTIVE_KINDS for k in bubbles.values()):
        errors.append("goal: clear all with nothing to clear")
    if settings and layout.fireBubbleCount < 1:
        errors.append("shots: at least one shot")
    s = (layout.scoreLevel1, layout.scoreLevel2, layout.scoreLevel3)
    if settings and not (1 <= s[0] < s[1] < s[2]):
        errors.append("stars: thresholds %d, %d, %d must rise from 1" % s)

    for r, c in bosses:
        edge = c == 0 or c == (11 if r % 2 == 0 else 10)
        if r < 2 or edge or r > ROWS - 2:
            errors.append("boss: boss at %s stands off the edges, in row 2 or below" % ((r, c),))
        for n in neighbours(r, c):
            if n in bubbles:
                errors.append("boss: cell %s next to the boss at %s is not empty" % (n, (r, c)))

    # every bubble hangs, the boss with the six bodies the board puts around it;
    # unbreakable kinds cannot hang from row 0 on their own
    built = dict(bubbles)
    for cell in bosses:
        for n in neighbours(*cell):
            built.setdefault(n, BOSSBODY)
    for cell in sorted(set(built) - held_cells(built)):
        errors.append("hanging: bubble %d at %s hangs from nothing" % (built[cell], cell))
    bubbles = built
    stuck = [c for c, k in bubbles.items() if k in UNBREAKABLE and c[0] == 0]
    seen = set(stuck)
    while stuck:
        cell = stuck.pop()
        for n in neighbours(*cell):
            if n not in seen and bubbles.get(n) in UNBREAKABLE:
                seen.add(n)
                stuck.append(n)
    for cell in sorted(seen):
        errors.append("hanging: unbreakable %d at %s can never leave the board" % (bubbles[cell], cell))
    if RANDOM in bubbles.values() and not any(k in PLAIN for k in bubbles.values()):
        errors.append("random: random bubbles need a plain bubble to take colours from")

    # tutorial guides and preset first bubbles
    if level in GUIDE_POINTS:
        kinds, points = GUIDE_POINTS[level]
        last = layout.last_row()
        for cell in map(point_cell, points):
            if not on_board(*cell):
                continue
            if kinds == "chain":
                ok = cell in chains and cell in bubbles
            else:
                ok = bubbles.get(cell) in kinds
            if not ok:
                errors.append("guide: cell %s does not hold what the guide points at" % (cell,))
            elif cell[0] < last - GUIDE_VISIBLE_ROWS:
                errors.append("guide: cell %s is out of view above the lowest rows" % (cell,))
    if level in PRESETS:
        from playbot import Board, self_group
        import random as _random
        board = Board(layout, _random.Random(0))
        colours = {board.colour(c) for c in bubbles}
        for colour in PRESETS[level]:
            if colour not in colours:
                errors.append("preset: first bubble colour %d is not on the board" % colour)
        first = PRESETS[level][0]
        if not any(self_group(board, cell, first) >= 3 for cell in board.landing_cells()):
            errors.append("preset: the first bubble (colour %d) can pop no group" % first)
    return errors


def check_folder(folder):
    problems = []
    layouts = {}
    for level in range(1, LEVEL_COUNT + 1):
        path = os.path.join(folder, "guanqiaTable_%d.xml" % level)
        try:
            with open(path, "rb") as f:
                raw = f.read()
            if raw.startswith(b"\xef\xbb\xbf"):
                problems.append((level, "file: starts with a byte-order mark"))
            layouts[level] = read_layout(level, raw.decode("utf-8"))
        except (OSError, ValueError, SyntaxError) as e:
            problems.append((level, "file: %s" % e))
            continue
        problems += [(level, e) for e in check_layout(layouts[level])]
    try:
        with open(os.path.join(folder, "passType.xml"), encoding="utf-8") as f:
            table = read_pass_types(f.read())
    except (OSError, ValueError, SyntaxError) as e:
        problems.append((0, "pass-type table: %s" % e))
        table = {}
    for level in sorted(set(table) - set(range(1, LEVEL_COUNT + 1))):
        problems.append((level, "pass-type table: lists a level the game does not have"))
    for level, layout in layouts.items():
        if table.get(level) != layout.passType:
            problems.append((level, "pass-type table: lists %s, the layout says %d" % (
                table.get(level), layout.passType)))
    return problems


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "..", "assets", "LevelData")
    problems = check_folder(folder)
    for level, text in problems:
        print("level %d: %s" % (level, text))
    print("%d problem(s) in %s" % (len(problems), os.path.normpath(folder)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
