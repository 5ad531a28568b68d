#!/usr/bin/env python3
"""Runs two builds' bench_player_path interleaved (old, new, old, new, ...) and prints the
medians of every figure side by side: each scene change's wall and main-thread time, each
scene's slowest frame, busiest frame's draw calls, texture peak and RSS, and the session's peak.

  bench/player_before_after.py OLD_BENCH NEW_BENCH [RUNS] [-- bench options]
"""
import statistics
import subprocess
import sys


def parse(text):
    changes, scenes, session = [], [], {}
    part = None
    for line in text.splitlines():
        if line.startswith("scene changes"):
            part = "changes"
        elif line.startswith("scenes ("):
            part = "scenes"
        elif line.startswith("session:"):
            words = line.replace(",", "").split()
            session = {"rss": float(words[3]), "texture": float(words[7])}
        elif part == "changes" and " -> " in line:
            name, rest = line[:34].strip(), line[34:].split()
            changes.append((name, float(rest[0]), float(rest[1]), float(rest[2])))
        elif part == "scenes" and line[20:].split()[:1] and line[20:].split()[0].isdigit():
            rest = line[20:].split()
            scenes.append((line[:20].strip(), float(rest[1]), float(rest[2]), int(rest[3]),
                           float(rest[4]), float(rest[5])))
    return changes, scenes, session


def median(runs, row, column):
    return statistics.median(run[row][column] for run in runs)


def main():
    args = sys.argv[1:]
    extra = args[args.index("--") + 1:] if "--" in args else []
    args = args[:args.index("--")] if "--" in args else args
    old, new = args[0], args[1]
    count = int(args[2]) if len(args) > 2 else 3
    results = {old: [], new: []}
    for _ in range(count):
        for binary in (old, new):
            out = subprocess.run([binary] + extra, capture_output=True, text=True).stdout
            results[binary].append(parse(out))
    for binary in (old, new):
        shapes = {len(r[0]) for r in results[binary]} | {len(r[1]) for r in results[binary]}
        if len(shapes) > 2:
            print(f"warning: {binary} runs went different ways")
    o, n = results[old], results[new]
    print(f"medians of {count} interleaved runs: before {old}, after {new}\n")
    print(f"{'change':34} {'wall ms':>15} {'main ms':>15} {'worst frame':>15}")
    rows = min(len(o[0][0]), len(n[0][0]))
    for i in range(rows):
        cells = []
        for col in (1, 2, 3):
            b = median([r[0] for r in o], i, col)
            a = median([r[0] for r in n], i, col)
            cells.append(f"{b:6.1f} -> {a:5.1f}")
        print(f"{o[0][0][i][0]:34} " + " ".join(f"{c:>15}" for c in cells))
    print(f"\n{'scene':20} {'slowest ms':>15} {'slowest cpu':>15} {'draws':>9} "
          f"{'texture MiB':>15} {'RSS MiB':>15}")
    rows = min(len(o[0][1]), len(n[0][1]))
    for i in range(rows):
        cells = []
        for col, fmt in ((1, "{:6.1f} -> {:5.1f}"), (2, "{:6.1f} -> {:5.1f}"),
                         (3, "{:2.0f} -> {:2.0f}"), (4, "{:6.1f} -> {:5.1f}"),
                         (5, "{:6.1f} -> {:5.1f}")):
            b = median([r[1] for r in o], i, col)
            a = median([r[1] for r in n], i, col)
            cells.append(fmt.format(b, a))
        widths = (15, 15, 9, 15, 15)
        print(f"{o[0][1][i][0]:20} " + " ".join(f"{c:>{w}}" for c, w in zip(cells, widths)))
    for key, label in (("rss", "session peak RSS MiB"), ("texture", "session texture peak MiB")):
        b = statistics.median(r[2][key] for r in o)
        a = statistics.median(r[2][key] for r in n)
        print(f"{label}: {b:.1f} -> {a:.1f}")


if __name__ == "__main__":
    main()
