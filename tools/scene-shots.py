#!/usr/bin/env python3
"""Pictures every screen as it opens, at the four window shapes the game is drawn for, for people to look at:

    tools/scene-shots.py OUTDIR [--build build/release] [--sizes 640x1136,1080x2340] [--scenes main,spa]

Each shot runs the headless game on a fresh writable folder with every level open, taps play, turns the level
screen's pages and opens a level, then writes OUTDIR/<scene>_<W>x<H>.png. Taps are given in design units and
turned into window pixels the way the game fits its layers (a tall window adds bands above and below the
640 x 1136 frame, a wide one at the sides)."""
import argparse
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor

SIZES = ["640x1136", "1080x2340", "1440x3200", "1536x2048"]
SCENES = ["main", "levels", "handclean", "legclean", "spa", "handmehndi", "handjewel", "legmehndi", "legjewel",
          "makeup", "dressup", "photo"]  # the level screen's cards open scenes 2.. in this order
PLAY, CARD, PAGE_FROM, PAGE_TO = (526, 660), (320, 535), (560, 535), (80, 535)


def window_point(x, y, w, h):
    """A design point of a scene layer in window pixels (y down)."""
    sx = (640 * h) / (1136 * w)
    sy = 1.0
    if sx > 1:
        sx, sy = 1.0, 1 / sx
    return round(((x - 320) * sx + 320) * w / 640), round(h - ((y - 568) * sy + 568) * h / 1136)


def script(scene, w, h, out):
    lines = ["wait 2.5"]
    if scene != "main":
        lines += ["tap %d %d" % window_point(*PLAY, w, h), "wait 3.2"]
    level = SCENES.index(scene) - 1
    if level >= 1:
        a, b = window_point(*PAGE_FROM, w, h), window_point(*PAGE_TO, w, h)
        lines += [f"drag {a[0]} {a[1]} {b[0]} {b[1]} 0.3", "wait 0.7"] * (level - 1)
        lines += ["tap %d %d" % window_point(*CARD, w, h), "wait 3.5"]
    return "\n".join(lines + [f"shot {out}"]) + "\n"


def shoot(game, out_dir, scene, size):
    w, h = map(int, size.split("x"))
    out = os.path.join(out_dir, f"{scene}_{size}.png")
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "store.json"), "w", encoding="utf-8") as f:
            json.dump({"UnlockLevel": 11, "isFirstTime": False}, f)
        with open(os.path.join(data, "shots.script"), "w", encoding="utf-8") as f:
            f.write(script(scene, w, h, out))
        result = subprocess.run([game, "--headless", "--size", size, "--script", os.path.join(data, "shots.script"),
                                 "--data", data, "--seed", "7"], capture_output=True, text=True)
    return out, result.returncode


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--sizes", default=",".join(SIZES))
    parser.add_argument("--scenes", default=",".join(SCENES))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    game = os.path.join(args.build, "wedding")
    jobs = [(scene, size) for scene in args.scenes.split(",") for size in args.sizes.split(",")]
    failed = 0
    with ThreadPoolExecutor(4) as pool:
        for out, code in pool.map(lambda job: shoot(game, args.out, *job), jobs):
            print(out if code == 0 else f"{out}: the game ended with status {code}")
            failed += code != 0
    raise SystemExit(1 if failed else 0)


if __name__ == "__main__":
    main()
