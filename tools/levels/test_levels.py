"""Tests of the layout reader, the generator and the committed levels (the rules
themselves are checked by the level tool and tested with the C++ content test).
Run: /usr/bin/python3 -m unittest discover -s tools/levels"""

import json
import os
import random
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate_levels  # noqa: E402
import report_levels  # noqa: E402
from levelgrid import (ALL_CHAINS, END_OF, GUIDE_POINTS, LINK_OF, LOCK_DIRS, on_board,  # noqa: E402
                       read_layout, write_layout)

ASSETS = os.path.join(HERE, "..", "..", "assets", "LevelData")

GOOD = """<?xml version="1.0"?>
<person>
  <gameinfo><passType>1</passType><fasheqiu>20</fasheqiu>
    <yixing>100</yixing><erxing>200</erxing><sanxing>300</sanxing></gameinfo>
  <guanqiaTable id="9"><a>1</a><a>1</a><a>2</a><a>2</a><a>3</a><a>3</a><a>1</a><a>1</a><a>2</a><a>2</a><a>3</a><a>3</a></guanqiaTable>
  <guanqiaTable id="1"><a>1</a><a>2</a><a>2</a><a>3</a><a>3</a><a>1</a><a>1</a><a>2</a><a>2</a><a>3</a><a>3</a><a>0</a></guanqiaTable>
  <guanqiaTable><a>0</a><a>0</a><a>0</a><a>0</a><a>3</a><a>3</a><a>0</a><a>0</a><a>0</a><a>0</a><a>0</a><a>0</a></guanqiaTable>
</person>
"""


def good(level=30):
    return read_layout(level, GOOD)


class ReaderTest(unittest.TestCase):
    def test_cells_split_into_bubble_and_chain_in_document_order(self):
        text = GOOD.replace("<a>3</a><a>3</a><a>0</a><a>0</a><a>0</a><a>0</a><a>0</a><a>0</a></guanqiaTable>\n</person>",
                            "<a>2305</a><a>1900</a><a>27</a><a>0</a><a>0</a><a>0</a><a>0</a><a>0</a></guanqiaTable>\n</person>")
        lay = read_layout(30, text)
        self.assertEqual(lay.bubbles[(0, 0)], 1)          # rows by order, not by id
        self.assertEqual((lay.bubbles[(2, 4)], lay.chains[(2, 4)]), (5, 2300))
        self.assertNotIn((2, 5), lay.bubbles)
        self.assertEqual(lay.chains[(2, 5)], 1900)
        self.assertEqual(lay.bubbles[(2, 6)], 27)
        self.assertEqual((lay.passType, lay.fireBubbleCount, lay.scoreLevel3), (1, 20, 300))

    def test_bad_number_fails_the_read(self):
        with self.assertRaises(ValueError):
            read_layout(1, GOOD.replace("<a>0</a></guanqiaTable>", "<a>x</a></guanqiaTable>", 1))

    def test_written_layout_reads_back(self):
        lay = good()
        lay.chains[(0, 0)] = 1400
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "l.xml")
            write_layout(lay, path)
            with open(path, "rb") as f:
                raw = f.read()
        self.assertFalse(raw.startswith(b"\xef\xbb\xbf"))
        back = read_layout(30, raw.decode("utf-8"))
        self.assertEqual((back.bubbles, back.chains), (lay.bubbles, lay.chains))
        self.assertEqual(back.rowWidths, [12, 12, 12])


def committed():
    layouts = {}
    for level in range(1, 281):
        with open(os.path.join(ASSETS, "guanqiaTable_%d.xml" % level), encoding="utf-8") as f:
            layouts[level] = read_layout(level, f.read())
    return layouts


class CommittedLevelsTest(unittest.TestCase):
    def test_the_level_tool_finds_no_broken_rule(self):
        broken = [r for r in levelbot_check_all() if r["errors"]]
        self.assertEqual(broken, [])

    def test_every_kind_and_chain_appears_and_teaching_levels_stay_small(self):
        layouts = committed()
        first_kind, first_chain = report_levels.first_levels(layouts)
        self.assertEqual([k for k in report_levels.SHOWN_KINDS if k not in first_kind], [])
        self.assertEqual(sorted(ALL_CHAINS - set(first_chain)), [])
        for level in GUIDE_POINTS:
            with self.subTest(level=level):
                sizes = [len(layouts[n].bubbles) for n in (level - 1, level, level + 1)]
                self.assertLessEqual(sizes[1], min(sizes[0], sizes[2]), sizes)


def levelbot_check_all():
    import levelbot
    return levelbot._run(["--dir", ASSETS, "--levels", "1-280", "--check"])


class ChainTest(unittest.TestCase):
    def test_each_lock_opens_its_lines_to_their_ends(self):
        bubbles = {(r, c): 1 for r in range(12) for c in range(12) if on_board(r, c)}
        for lock, dirs in sorted(LOCK_DIRS.items()):
            with self.subTest(lock=lock):
                chains = {}
                generate_levels.add_chain_star(bubbles, chains, random.Random(lock), 12, lock)
                self.assertEqual(sorted(chains.values()).count(lock), 1)
                ends = sorted(v for v in chains.values() if v >= 2400)
                self.assertEqual(ends, sorted(END_OF[d] for d in dirs))
                links = {v for v in chains.values() if 2100 <= v <= 2300}
                self.assertEqual(links, {LINK_OF[d] for d in dirs})


class GeneratorTest(unittest.TestCase):
    def test_same_seed_same_level_and_each_level_its_own_draw(self):
        with open(os.path.join(HERE, "params.json"), encoding="utf-8") as f:
            params = json.load(f)
        a = generate_levels.make_level((37, params, None))[1]
        b = generate_levels.make_level((37, params, None))[1]
        self.assertEqual((a.bubbles, a.chains, a.fireBubbleCount, a.scoreLevel3),
                         (b.bubbles, b.chains, b.fireBubbleCount, b.scoreLevel3))
        params["seed"] += 1
        c = generate_levels.make_level((37, params, None))[1]
        self.assertNotEqual(a.bubbles, c.bubbles)


if __name__ == "__main__":
    unittest.main()
