#!/usr/bin/env python3
"""A monkey for the game: drives headless runs through the script interface (`--script -`)
and checks the state after every frame.

Load: by default the game's computer player (`--bot`) plays each run from the warning screen,
story or endless, so the soak measures real games; `--load random` sends random input
instead: presses, holds and releases of every button and key, axes, typed text of any bytes,
taps, pauses, scene loads and time-scale changes. Either way whole runs go at frame times up
to 1 s (a headless run's frame time is fixed, so each run picks its own: a spike is a run of
them).
After every frame (every one to five under the bot) it dumps the state and fails on: a crash or unexpected exit, an error in the
game's log, a NaN or infinity in a transform or a number field (an agent's included), the
player outside the school's bounds, or the object count running away.

    monkey.py --game build/dev/chalkdust --seconds 60 --seed 3 [--load bot|random] [--render]
              [--map FILE]
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

BUTTONS = ["Fire1", "Run", "Pause", "Cancel", "Look Behind", "return", "enter", "space",
           "backspace", "y", "n", "1", "2", "3", "mouse0"] + [chr(c) for c in range(97, 123)]
AXES = ["Forward", "Strafe", "Mouse X", "Mouse ScrollWheel"]
SCENES = ["Warning", "MainMenu", "School", "GameOver", "Secret", "TestRoom"]
FRAME_TIMES = [1 / 60, 1 / 60, 1 / 30, 0.1, 0.25, 0.5, 1.0]
# No scene of this game builds anywhere near this many objects; more means something spawns
# without end.
MOST_OBJECTS = 5000
# Number fields that read Infinity by design: an agent's distance while it has no path.
MAY_BE_INFINITE = {"remainingDistance"}
RUN_COMMANDS = 400  # input commands per game process before the monkey starts a fresh one


class Failure(Exception):
    pass


class GameQuit(Exception):
    """The game ended by itself with code 0 (its menu's Quit): the monkey starts another."""


def school_bounds(map_file):
    """(min x, max x, min z, max z) of the school's tile grid, from its map."""
    origin = (0.0, 0.0)
    lines, width, in_grid = 0, 0, False
    with open(map_file, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if in_grid:
                if line.strip() == "end":
                    in_grid = False
                    continue
                lines += 1
                width = max(width, len(line))
            elif line.startswith("origin "):
                _, x, z = line.split()[:3]
                origin = (float(x), float(z))
            elif line.strip() == "grid":
                in_grid = True
    # The drawing puts walls on even and tiles on odd characters: "+-+" is one tile.
    size_x, size_z = 10 * (width // 2), 10 * (lines // 2)
    return origin[0], origin[0] + size_x, origin[1], origin[1] + size_z


def quote(text):
    out = ['"']
    for ch in text:
        out.append({'"': '\\"', "\\": "\\\\", "\n": "\\n", "\r": "\\r", "\t": "\\t"}.get(ch, ch))
    out.append('"')
    return "".join(out)


def random_text(rng):
    # Any bytes, read as the game reads typed text: UTF-8 with the bad bytes replaced.
    raw = bytes(rng.randrange(1, 256) for _ in range(rng.randrange(0, 12)))
    return raw.decode("utf-8", errors="replace")


def random_command(rng):
    kind = rng.random()
    if kind < 0.25:
        return "press " + quote(rng.choice(BUTTONS))
    if kind < 0.35:
        return "hold " + quote(rng.choice(BUTTONS))
    if kind < 0.45:
        return "release " + quote(rng.choice(BUTTONS))
    if kind < 0.65:
        value = rng.choice([0, 1, -1, rng.uniform(-1, 1), rng.uniform(-1000, 1000)])
        return "axis %s %r" % (quote(rng.choice(AXES)), value)
    if kind < 0.75:
        return "type " + quote(random_text(rng))
    if kind < 0.85:
        return "touch %d %d" % (rng.randrange(0, 1281), rng.randrange(0, 721))
    if kind < 0.9:
        return "press Pause"
    if kind < 0.95:
        return "set time.timeScale %r" % rng.choice([0, 0.5, 1, 1, 2, 20])
    return "scene " + rng.choice(SCENES)


class Game:
    def __init__(self, args, seed, dt, prefs, mode):
        command = [args.game, "--headless", "--script", "-", "--seed", str(seed), "--dt",
                   repr(dt), "--prefs-dir", prefs]
        if args.load == "bot":
            command += ["--bot", "--mode", mode]
        else:
            command += ["--scene", "School"]
        if args.render:
            command.insert(2, "--render")
        self.errors = tempfile.TemporaryFile(mode="w+b")
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.errors)
        self.token = 0

    def send(self, line):
        self.process.stdin.write((line + "\n").encode("utf-8", errors="surrogateescape"))

    def sync(self):
        """Waits until the game has run everything sent; fails when it died."""
        self.token += 1
        marker = "monkey-%d" % self.token
        self.send("echo " + marker)
        self.process.stdin.flush()
        while True:
            line = self.process.stdout.readline()
            if not line:
                code = self.process.wait()
                if code == 0:
                    raise GameQuit()
                raise Failure("the game exited with %s\n%s" % (code, self.log()))
            if line.decode("utf-8", errors="replace").strip() == marker:
                return

    def log(self):
        self.errors.seek(0)
        return self.errors.read().decode("utf-8", errors="replace")

    def close(self):
        if self.process.poll() is None:
            try:
                self.send("quit")
                self.process.stdin.close()
            except BrokenPipeError:
                pass
            self.process.wait(timeout=60)
        return self.process.returncode


def numbers_finite(value, where):
    if isinstance(value, list):
        if any(v is None for v in value) and any(isinstance(v, (int, float)) for v in value):
            raise Failure("%s holds a NaN or infinity: %s" % (where, value))
        for v in value:
            numbers_finite(v, where)


class Checker:
    def __init__(self, bounds):
        self.bounds = bounds
        self.numbers = {}  # (object, component, field) -> was a number in the last dump

    def check(self, state, context):
        objects = state["objects"]
        if len(objects) > MOST_OBJECTS:
            raise Failure("%d objects %s" % (len(objects), context))
        seen = {}
        for index, o in enumerate(objects):
            for part in ("position", "euler"):
                if any(v is None for v in o[part]):
                    raise Failure("%s.%s is %s %s" % (o["name"], part, o[part], context))
            for c in o["components"]:
                for name, value in c["fields"].items():
                    key = (index, o["name"], c["type"], name)
                    where = "%s/%s.%s %s" % (o["name"], c["type"], name, context)
                    numbers_finite(value, where)
                    # A non-finite number dumps as null; a field that was a number and turns
                    # null went NaN (a reference that goes null was never a number).
                    if value is None and self.numbers.get(key) and name not in MAY_BE_INFINITE:
                        raise Failure(where + " turned from a number to NaN or infinity")
                    seen[key] = isinstance(value, (int, float)) and not isinstance(value, bool)
            if o["name"] == "Player" and state["scene"] == "School":
                x, _, z = o["position"]
                lo_x, hi_x, lo_z, hi_z = self.bounds
                if not (lo_x - 1 <= x <= hi_x + 1 and lo_z - 1 <= z <= hi_z + 1):
                    raise Failure("the player left the school: %s %s" % (o["position"], context))
        self.numbers = seen


def soak(args):
    rng = random.Random(args.seed)
    bounds = school_bounds(args.map)
    work = tempfile.mkdtemp(prefix="chalkdust-monkey-")
    dump = os.path.join(work, "state.json")
    end = time.monotonic() + args.seconds
    frames = runs = 0
    try:
        while time.monotonic() < end:
            runs += 1
            dt = rng.choice(FRAME_TIMES)
            game = Game(args, rng.randrange(1 << 32), dt, os.path.join(work, "prefs"),
                        rng.choice(["story", "endless"]))
            checker = Checker(bounds)
            recent = []
            try:
                for step in range(RUN_COMMANDS):
                    if time.monotonic() >= end:
                        break
                    for _ in range(rng.randrange(0, 4) if args.load == "random" else 0):
                        line = random_command(rng)
                        recent = (recent + [line])[-20:]
                        game.send(line)
                    # The bot plays a whole game per run: several frames between checks let
                    # it get far into one.
                    step_frames = 1 if args.load == "random" else rng.randrange(1, 6)
                    game.send("frames %d" % step_frames)
                    game.send("dump " + quote(dump))
                    game.sync()
                    frames += step_frames
                    with open(dump, encoding="ascii") as f:
                        state = json.load(f)
                    context = "(run %d, dt %g, frame %d)" % (runs, dt, state["frame"])
                    checker.check(state, context)
                    errors = [l for l in game.log().splitlines() if "error" in l.lower()]
                    if errors:
                        raise Failure("the game logged: %s %s" % (errors[0], context))
            except GameQuit:
                pass
            except Failure as failure:
                game.close()
                raise Failure("%s\nlast commands:\n  %s" % (failure, "\n  ".join(recent)))
            code = game.close()
            if code not in (0, None):
                raise Failure("the game exited with %s after run %d\n%s" % (code, runs, game.log()))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return frames, runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--render", action="store_true")
    parser.add_argument("--load", choices=["bot", "random"], default="bot")
    parser.add_argument("--map", default=os.path.join(os.path.dirname(__file__), "..", "..",
                                                      "content", "levels", "school.map"))
    args = parser.parse_args()
    started = time.monotonic()
    try:
        frames, runs = soak(args)
    except Failure as failure:
        print("monkey seed %d: FAILED: %s" % (args.seed, failure))
        return 1
    print("monkey seed %d: %d frames in %d runs, %.0f s, no fault" %
          (args.seed, frames, runs, time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main())
