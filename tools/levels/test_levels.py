"""Tests of the level rule checker, the generator and the committed levels.
Run: /usr/bin/python3 -m unittest discover -s tools/levels"""

import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_levels  # noqa: E402
import generate_levels  # noqa: E402
import playbot  # noqa: E402
from levelgrid import PRESETS, read_layout, write_layout  # noqa: E402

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


def rules(layout):
    return {e.split(":")[0] for e in check_levels.check_layout(layout)}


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


class RuleTest(unittest.TestCase):
    def test_good_layout_passes(self):
        self.assertEqual(check_levels.check_layout(good()), [])

    def test_each_broken_rule_is_named(self):
        # (what, level, cells to set (0 clears), chains, settings, expected rule)
        cases = [
            ("rainbow in a layout", 30, {(1, 3): 24}, {}, {}, "kind"),
            ("boss body in a layout", 30, {(1, 3): 28}, {}, {}, "kind"),
            ("unknown kind", 30, {(1, 3): 33}, {}, {}, "kind"),
            ("bomb before its level", 5, {(1, 3): 22}, {}, {}, "feature level"),
            ("arrow before its level", 30, {(1, 3): 14}, {}, {}, "feature level"),
            ("chain before its level", 100, {}, {(0, 0): 1400, (0, 1): 2500}, {}, "feature level"),
            ("random on level 81", 81, {(1, 3): 19}, {}, {}, "feature level"),
            ("save dragons without a dragon", 30, {}, {}, {"passType": 0}, "goal"),
            ("clear all with a dragon", 30, {(1, 3): 7}, {}, {}, "goal"),
            ("kill the boss without a boss", 30, {}, {}, {"passType": 2}, "goal"),
            ("no shot", 30, {}, {}, {"fireBubbleCount": 0}, "shots"),
            ("falling thresholds", 30, {}, {}, {"scoreLevel1": 300, "scoreLevel3": 100}, "stars"),
            ("zero first threshold", 30, {}, {}, {"scoreLevel1": 0}, "stars"),
            ("loose bubble", 30, {(5, 5): 1}, {}, {}, "hanging"),
            ("cloud alone", 30, {(5, 5): 26}, {}, {}, "hanging"),
            ("stone stuck on the top row", 60, {(0, 3): 20}, {}, {}, "hanging"),
            ("mirrors stuck through each other", 200, {(0, 3): 29, (1, 3): 30}, {}, {}, "hanging"),
            ("slot 11 of an odd row", 30, {(1, 11): 1}, {}, {}, "size"),
            ("beyond row 99", 30, {(100, 0): 1}, {}, {}, "size"),
            ("link opened by no lock", 160, {}, {(0, 0): 2100, (0, 1): 2500}, {}, "chain"),
            ("chain over an empty cell", 160, {}, {(2, 0): 1400, (2, 1): 2500}, {}, "chain"),
            ("unknown chain", 160, {}, {(0, 0): 3000}, {}, "chain"),
            ("boss on row 1", 1000, {(1, 5): 27}, {}, {"passType": 2}, "boss"),
            ("boss next to bubbles", 1000, {(2, 5): 27}, {}, {"passType": 2}, "boss"),
            ("guide cell without its bomb", 6, {}, {}, {}, "guide"),
            ("preset colour missing", 1, {}, {}, {}, "preset"),
        ]
        for what, level, cells, chains, settings, rule in cases:
            with self.subTest(what):
                lay = good(level)
                for cell, kind in cells.items():
                    if kind:
                        lay.bubbles[cell] = kind
                    else:
                        lay.bubbles.pop(cell, None)
                lay.chains.update(chains)
                for k, v in settings.items():
                    setattr(lay, k, v)
                self.assertIn(rule, rules(lay), check_levels.check_layout(lay))

    def test_layouts_that_keep_the_rules(self):
        # (what, level, cells to set (0 clears), chains, pass type)
        cases = [
            ("plain group held by a cloud", 50, {(4, 5): 26, (4, 6): 1, (5, 5): 2}, {}, 1),
            ("boss hanging by its bodies", 1000, {(2, 4): 0, (2, 5): 0, (3, 5): 27}, {}, 2),
            ("stone hanging under plain bubbles", 60, {(2, 2): 20}, {}, 1),
            ("lock, links and end over bubbles", 160, {}, {(0, 0): 1400, (0, 1): 2100, (0, 2): 2500}, 1),
            ("two locks pointing at each other", 160, {}, {(0, 0): 1400, (0, 1): 1300}, 1),
        ]
        for what, level, cells, chains, passType in cases:
            with self.subTest(what):
                lay = good(level)
                for cell, kind in cells.items():
                    if kind:
                        lay.bubbles[cell] = kind
                    else:
                        lay.bubbles.pop(cell, None)
                lay.chains.update(chains)
                lay.passType = passType
                self.assertEqual(check_levels.check_layout(lay), [])


class PlayModelTest(unittest.TestCase):
    """The reactions the bot relies on when it sizes a level."""

    def board(self, cells, chains=None, passType=1):
        lay = read_layout(200, GOOD)
        lay.bubbles = dict(cells)
        lay.chains = dict(chains or {})
        lay.passType = passType
        return playbot.Board(lay, __import__("random").Random(0))

    def test_shots(self):
        row0 = {(0, c): 1 for c in range(12)}
        # (what, cells, chains, shot cell, colour, popped, dropped, extra check)
        cases = [
            ("three in a row pop, the group below falls", {**row0, (0, 3): 2, (0, 4): 2, (1, 3): 3, (2, 3): 3},
             {}, (1, 4), 2, 3, 2, None),
            ("a link keeps its bubble out of the group", {**row0, (0, 3): 2, (0, 4): 2},
             {(0, 4): 2100, (0, 5): 2500, (0, 3): 1400}, (1, 3), 2, 0, 0, None),
            ("a popped lock opens its whole line", {**row0, (0, 3): 2, (0, 4): 2, (1, 2): 2, (1, 3): 2},
             {(0, 3): 1400, (0, 4): 2100, (0, 5): 2500}, (1, 4), 2, 4, 0, "unlocked"),
            ("touching a cloud drops its island and the shot", {**row0, (4, 5): 26, (4, 6): 3, (5, 5): 3},
             {}, (4, 4), 5, 1, 3, None),
            ("a bomb blasts two rings: four top cells and the shot", {**row0, (1, 5): 22}, {}, (2, 5), 4, 5, 0, None),
        ]
        for what, cells, chains, cell, colour, popped, dropped, check in cases:
            with self.subTest(what):
                b = self.board(cells, chains)
                ctx = b.shoot(cell, colour)
                self.assertEqual((ctx["pop"], ctx["drop"]), (popped, dropped), what)
                if check == "unlocked":
                    self.assertEqual(b.chains, {})

    def test_dragons_freed_by_a_fall_win_the_level(self):
        b = self.board({(0, 0): 1, (0, 1): 1, (1, 0): 3, (2, 0): 8}, passType=0)
        b.shoot((0, 2), 1)
        self.assertTrue(b.won())


class CommittedLevelsTest(unittest.TestCase):
    def test_every_committed_level_keeps_every_rule(self):
        self.assertEqual(check_levels.check_folder(ASSETS), [])

    def test_folder_faults_name_the_level(self):
        with tempfile.TemporaryDirectory() as d:
            for name in os.listdir(ASSETS):
                shutil.copy(os.path.join(ASSETS, name), d)
            table = os.path.join(d, "passType.xml")
            with open(table, encoding="utf-8") as f:
                text = f.read()
            with open(os.path.join(d, "guanqiaTable_7.xml"), encoding="utf-8") as f:
                lay7 = read_layout(7, f.read())
            wrong = '<passType level="7">%d</passType>' % (1 - lay7.passType)
            with open(table, "w", encoding="utf-8") as f:
                f.write(text.replace('<passType level="7">%d</passType>' % lay7.passType, wrong))
            with open(os.path.join(d, "guanqiaTable_9.xml"), "rb") as f:
                raw = f.read()
            with open(os.path.join(d, "guanqiaTable_9.xml"), "wb") as f:
                f.write(b"\xef\xbb\xbf" + raw)
            os.remove(os.path.join(d, "guanqiaTable_12.xml"))
            found = {(level, text.split(":")[0]) for level, text in check_levels.check_folder(d)}
        self.assertEqual(found, {(7, "pass-type table"), (9, "file"), (12, "file")})

    def test_bot_wins_early_levels_within_their_shots(self):
        for level in range(1, 31):
            with self.subTest(level=level):
                with open(os.path.join(ASSETS, "guanqiaTable_%d.xml" % level), encoding="utf-8") as f:
                    lay = read_layout(level, f.read())
                # the bot's colours are random: it must win most tries, not every one
                results = [playbot.play(lay, PRESETS.get(level, []), seed=1000 * k + level,
                                        shot_limit=lay.fireBubbleCount) for k in range(3)]
                self.assertGreaterEqual(sum(r["won"] for r in results), 2, results)


class GeneratorTest(unittest.TestCase):
    def test_same_seed_same_level_and_each_level_its_own_draw(self):
        with open(os.path.join(HERE, "params.json"), encoding="utf-8") as f:
            params = json.load(f)
        a = generate_levels.make_level((37, params))[1]
        b = generate_levels.make_level((37, params))[1]
        self.assertEqual((a.bubbles, a.chains, a.fireBubbleCount, a.scoreLevel3),
                         (b.bubbles, b.chains, b.fireBubbleCount, b.scoreLevel3))
        params["seed"] += 1
        c = generate_levels.make_level((37, params))[1]
        self.assertNotEqual(a.bubbles, c.bubbles)


if __name__ == "__main__":
    unittest.main()
