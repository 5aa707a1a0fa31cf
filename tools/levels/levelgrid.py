"""Grid geometry, bubble kinds and the layout file format shared by the level tools."""

import xml.etree.ElementTree as ET

ROWS = 100
COLS = 12

# Bubble kinds
PLAIN = (1, 2, 3, 4, 5)
DRAGONS = (6, 7, 8, 9, 10)
JIA, JIAN, LIGHTNING = 11, 12, 13
ARROWS = (14, 15, 16, 17)
ICE, RANDOM, STONE, SPINE, BOMB = 18, 19, 20, 21, 22
RAINBOW, FIRE, CLOUD, BOSS, BOSSBODY = 24, 25, 26, 27, 28
REBOUNDS = (29, 30, 31)
TRANSPARENT = 32

VALID_LAYOUT_KINDS = set(range(1, 23)) | {26, 27, 29, 30, 31, 32}
FORBIDDEN_LAYOUT_KINDS = {23, 24, 25, 28}
# kinds counted by the clear-all goal
ACTIVE_KINDS = set(PLAIN) | set(DRAGONS) | {JIA, JIAN, LIGHTNING, ICE, RANDOM, BOMB} | set(ARROWS)
# kinds that never break and leave only by falling
UNBREAKABLE = {STONE, SPINE, BOSS, BOSSBODY} | set(REBOUNDS)

LOCK_CHAINS = set(range(1000, 2100, 100))
CONNECT_CHAINS = {2100, 2200, 2300}
END_CHAINS = set(range(2400, 3000, 100))
ALL_CHAINS = LOCK_CHAINS | CONNECT_CHAINS | END_CHAINS

# Level from which a kind may appear.
LEVEL_CONST = {
    "BOMB": 6, "TRANSPARENT": 11, "LIGHTNING": 16, "ICE": 21, "ARROW": 31, "CLOUD": 41,
    "STONE": 56, "SPINE": 71, "ADD": 91, "DEL": 101, "RANDOM": 121, "CHAIN": 151,
    "REBOUND": 181, "BOSS": 1000,
}
KIND_FEATURE = {BOMB: "BOMB", TRANSPARENT: "TRANSPARENT", LIGHTNING: "LIGHTNING", ICE: "ICE",
                CLOUD: "CLOUD", STONE: "STONE", SPINE: "SPINE", JIA: "ADD", JIAN: "DEL",
                RANDOM: "RANDOM", BOSS: "BOSS"}
for _k in ARROWS:
    KIND_FEATURE[_k] = "ARROW"
for _k in REBOUNDS:
    KIND_FEATURE[_k] = "REBOUND"

PASS_SAVE_DRAGON, PASS_CLEAR_ALL, PASS_KILL_BOSS = 0, 1, 2

# In-level guides: level -> (feature kinds accepted at the cells, cells).
# For the chain guide the cells must carry chains.
GUIDE_POINTS = {
    6: ({BOMB}, [2505]),
    16: ({LIGHTNING}, [2305]),
    21: ({ICE}, [1005, 1006, 1104, 1106]),
    91: ({JIA}, [1305]),
    56: ({STONE}, [1702, 1703, 1704, 1706, 1707, 1708]),
    31: (set(ARROWS), [2504, 2506, 2405, 2406]),
    71: ({SPINE}, [1404, 1407]),
    101: ({JIAN}, [2505]),
    121: ({RANDOM}, [1501, 1503, 1505, 1507, 1509, 1511]),
    151: ("chain", [1205, 1206, 1106, 1006]),
    41: ({CLOUD}, [3305]),
    181: (set(REBOUNDS), [2309, 2209, 2108, 2008]),
    11: ({TRANSPARENT}, [2205, 2206]),
}

PRESETS = {1: [5, 1, 3, 5], 2: [5, 1, 3, 1], 3: [3, 3, 5], 4: [3, 5, 4, 1], 5: [5, 3, 5],
           11: [5], 21: [5], 56: [3], 121: [3], 71: [4], 151: [4], 91: [1], 181: [3, 5], 191: [2]}


def on_board(r, c):
    return 0 <= r < ROWS and 0 <= c < (COLS if r % 2 == 0 else COLS - 1)


def row_width(r):
    return COLS if r % 2 == 0 else COLS - 1


def neighbours(r, c):
    """The six cells around (r, c) in the board's fixed order."""
    a = c + (r % 2)
    out = []
    for rr, cc in ((r + 1, a - 1), (r + 1, a), (r, c - 1), (r, c + 1), (r - 1, a - 1), (r - 1, a)):
        if on_board(rr, cc):
            out.append((rr, cc))
    return out


def point_cell(p):
    return (p // 100, p % 100)


def colour_of(kind):
    if 1 <= kind <= 5:
        return kind
    if 6 <= kind <= 10:
        return kind - 5
    return 0


def held_cells(cells):
    """Cells of `cells` (dict cell -> kind) that hang: their group touches row 0 or holds a
    cloud, and holds a bubble that is not a cloud. Chains play no part."""
    seen = set()
    held = set()
    for start in cells:
        if start in seen:
            continue
        group = []
        stack = [start]
        seen.add(start)
        while stack:
            cell = stack.pop()
            group.append(cell)
            for n in neighbours(*cell):
                if n in cells and n not in seen:
                    seen.add(n)
                    stack.append(n)
        anchored = any(r == 0 or cells[(r, c)] == CLOUD for r, c in group)
        solid = any(cells[g] != CLOUD for g in group)
        if anchored and solid:
            held.update(group)
    return held


class Layout:
    """One level's layout: cells and chains as dicts keyed by (row, col), plus its settings."""

    def __init__(self, level):
        self.level = level
        self.bubbles = {}
        self.chains = {}
        self.passType = PASS_CLEAR_ALL
        self.fireBubbleCount = 0
        self.scoreLevel1 = 0
        self.scoreLevel2 = 0
        self.scoreLevel3 = 0
        self.rowCount = 0   # rows written to the file

    def last_row(self):
        rows = [r for r, _ in self.bubbles] + [r for r, _ in self.chains]
        return max(rows) if rows else -1


def write_layout(layout, path):
    rows = max(layout.rowCount, layout.last_row() + 1)
    out = ['<?xml version="1.0"?>', "<person>"]
    for r in range(rows):
        out.append('  <guanqiaTable id="%d">' % (r + 1))
        for c in range(COLS):
            v = layout.bubbles.get((r, c), 0) + layout.chains.get((r, c), 0)
            out.append("    <cos_%d>%d</cos_%d>" % (c + 1, v, c + 1))
        out.append("  </guanqiaTable>")
    out.append("  <gameinfo>")
    for tag, v in (("passType", layout.passType), ("fasheqiu", layout.fireBubbleCount),
                   ("yixing", layout.scoreLevel1), ("erxing", layout.scoreLevel2),
                   ("sanxing", layout.scoreLevel3)):
        out.append("    <%s>%d</%s>" % (tag, v, tag))
    out.append("  </gameinfo>")
    out.append("</person>")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def read_layout(level, text):
    """Reads a layout file the way the game does: rows in document order, cells split into
    bubble = value mod 100 and chain = value - bubble. Raises ValueError on a bad number."""
    layout = Layout(level)
    root = ET.fromstring(text)
    r = 0
    for child in root:
        if child.tag == "guanqiaTable":
            for c, cell in enumerate(child):
                v = int((cell.text or "").strip())
                b = v % 100
                if b:
                    layout.bubbles[(r, c)] = b
                if v - b:
                    layout.chains[(r, c)] = v - b
            layout.rowWidths = getattr(layout, "rowWidths", []) + [len(child)]
            r += 1
        elif child.tag == "gameinfo":
            for item in child:
                field = {"passType": "passType", "fasheqiu": "fireBubbleCount", "yixing": "scoreLevel1",
                         "erxing": "scoreLevel2", "sanxing": "scoreLevel3"}.get(item.tag)
                if field:
                    setattr(layout, field, int((item.text or "").strip()))
    layout.rowCount = r
    return layout


def write_pass_types(pass_types, path):
    out = ['<?xml version="1.0"?>', "<allPassType>"]
    for level, p in pass_types:
        out.append('  <passType level="%d">%d</passType>' % (level, p))
    out.append("</allPassType>")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def read_pass_types(text):
    """Level -> pass type; a level listed twice raises ValueError as the game's loader fails."""
    root = ET.fromstring(text)
    table = {}
    for child in root:
        if child.tag != "passType":
            continue
        level = int(child.attrib["level"])
        if level in table:
            raise ValueError("duplicate level %d in the pass-type table" % level)
        table[level] = int((child.text or "").strip())
    return table


def step(cell, direction):
    """The next cell from `cell` in one of the six directions (l, r, lu, ld, ru, rd)."""
    r, c = cell
    p = r % 2
    return {
        "l": (r, c - 1), "r": (r, c + 1),
        "lu": (r - 1, c - 1 + p), "ld": (r + 1, c - 1 + p),
        "ru": (r - 1, c + p), "rd": (r + 1, c + p),
    }[direction]


# Chains: the directions a lock opens, the link of each axis and the end of each direction.
LOCK_DIRS = {
    1000: ("l", "r"), 1100: ("lu", "rd"), 1200: ("ld", "ru"), 1300: ("l",), 1400: ("r",),
    1500: ("lu",), 1600: ("ru",), 1700: ("ld",), 1800: ("rd",), 1900: ("lu", "ru"),
    2000: ("ld", "rd"),
}
LINK_OF = {"l": 2100, "r": 2100, "lu": 2200, "rd": 2200, "ld": 2300, "ru": 2300}
END_OF = {"l": 2400, "r": 2500, "rd": 2600, "ld": 2700, "ru": 2800, "lu": 2900}
