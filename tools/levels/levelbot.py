"""Runs the level bot (the C++ tool level_bot, built with the game) and reads its answers.

The bot plays through the game's own board, launcher, next-colour strategies and shot
handlers, and checks layouts against the content rules of tests/support/LevelRules.h, so
the level tools hold no model of the board of their own. The tool is found through
$LEVEL_BOT, else in build/release, else in build/asan."""

import json
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
CANDIDATES = ("build/release/tools/levels/level_bot", "build/asan/tools/levels/level_bot")


def tool():
    path = os.environ.get("LEVEL_BOT")
    if path:
        return path
    for rel in CANDIDATES:
        path = os.path.join(REPO, rel)
        if os.access(path, os.X_OK):
            return path
    raise RuntimeError("level_bot not built: cmake --build build/release --target level_bot (or set LEVEL_BOT)")


def seed_text(seeds):
    return ",".join(str(s) for s in seeds)


def _run(args):
    done = subprocess.run([tool()] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode not in (0, 1):
        raise RuntimeError("level_bot %s failed: %s" % (" ".join(args), done.stderr.strip()))
    return [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]


def _where(level, path=None, folder=None):
    if path:
        return ["--file", path, "--levels", str(level)]
    return (["--dir", folder] if folder else []) + ["--levels", str(level)]


def play(level, seeds, path=None, folder=None, shots=0):
    """One result per seed: won, shots (used), allowed, score, stars, left."""
    args = _where(level, path, folder) + ["--seeds", seed_text(seeds)]
    if shots:
        args += ["--shots", str(shots)]
    return _run(args)


def play_levels(levels, seeds, folder=None):
    """Results of every level and seed of a folder, in one run of the tool."""
    args = (["--dir", folder] if folder else []) + ["--levels", ",".join(map(str, levels)),
                                                    "--seeds", seed_text(seeds)]
    return _run(args)


def check(level, path=None, folder=None):
    """The broken rules of one layout as "rule: detail" strings."""
    out = _run(_where(level, path, folder) + ["--check"])
    return out[0]["errors"] if out else ["file: no answer from level_bot"]


def landing(level, degrees, path):
    """The cell a shot fired at degrees lands in on the opening board, or None."""
    out = _run(_where(level, path) + ["--aim", "%g" % degrees])
    cell = out[0].get("landing") if out else None
    return tuple(cell) if cell else None
