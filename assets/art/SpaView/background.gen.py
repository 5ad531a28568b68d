"""The face spa's room behind the bride: a warm rose wall with soft light, shelves with candles and rolled towels in
the upper corners (what shows beside her turban), leaves at the sides and a tiled lower wall behind the panel.

The scene stretches the top and bottom rows of this picture on screens taller than 640:1136, so the topmost and
lowest bands are plain colour across the whole width.
"""
import math
import random
import sys

from shared import palette as P
from shared import svg

W, H = 640, 1136


def wall(ids):
    glow = svg.radial(ids["glow"], [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
    body = (svg.rrect(0, 0, W, H, 0, f'url(#{ids["wall"]})') +
            svg.ellipse(320, 520, 330, 420, f'url(#{ids["glowfill"]})') +
            "".join(svg.path(f"M{x},40 L{x},820", "none", "#f6c9d6", 10, 'opacity="0.45"') for x in range(40, 640, 80)))
    return glow, body


def tiles():
    out = [svg.rrect(0, 820, W, H - 820, 0, "url(#bg-tile-base)")]
    for row, y in enumerate(range(832, H - 24, 54)):
        shift = 0 if row % 2 == 0 else 40
        for x in range(-40 + shift, W, 80):
            out.append(svg.rrect(x + 3, y, 74, 48, 8, "url(#bg-tile)", "#7fcfc6", 1.5))
    out.append(svg.rrect(0, 812, W, 14, 0, P.GOLD, P.GOLD_OUTLINE, 2))
    return "".join(out)


def candle(x, y, h):
    flame = svg.path(f"M{x},{y - h - 22} C{x + 8},{y - h - 10} {x + 6},{y - h - 2} {x},{y - h - 2} "
                     f"C{x - 6},{y - h - 2} {x - 8},{y - h - 10} {x},{y - h - 22} Z", "url(#bg-flame)", "#e08a1c", 1.5)
    return (svg.circle(x, y - h - 12, 22, "url(#bg-halo)") +
            svg.rrect(x - 13, y - h, 26, h, 6, "url(#bg-wax)", P.ROSE_OUTLINE, 2.5) +
            svg.path(f"M{x},{y - h} L{x},{y - h - 5}", "none", P.PLUM, 2) + flame)


def towel_roll(x, y, colour, deep):
    return (svg.rrect(x - 34, y - 30, 68, 30, 14, colour, P.ROSE_OUTLINE, 2.5) +
            svg.circle(x + 30, y - 15, 15, colour, P.ROSE_OUTLINE, 2.5) +
            svg.path(f"M{x + 30},{y - 15} m-8,0 a8,8 0 1,1 8,8", "none", deep, 2.5))


def shelf(x0, x1, y):
    return (svg.rrect(x0, y, x1 - x0, 14, 5, "url(#bg-wood)", P.HENNA_DEEP, 2.5) +
            svg.path(f"M{x0 + 16},{y + 14} L{x0 + 26},{y + 34} L{x0 + 36},{y + 14}", "url(#bg-wood)", P.HENNA_DEEP, 2) +
            svg.path(f"M{x1 - 36},{y + 14} L{x1 - 26},{y + 34} L{x1 - 16},{y + 14}", "url(#bg-wood)", P.HENNA_DEEP, 2))


def leaves(x, y, flip, rnd):
    out = []
    for i in range(7):
        a = (-70 + i * 22) * flip
        length = rnd.uniform(60, 95)
        ex = x + flip * length * math.cos(math.radians(abs(a) - 20))
        ey = y + length * math.sin(math.radians(a if flip > 0 else -a)) * 0.9
        out.append(svg.path(f"M{x},{y} Q{(x + ex) / 2 + 14 * flip:.1f},{(y + ey) / 2 - 18:.1f} {ex:.1f},{ey:.1f} "
                            f"Q{(x + ex) / 2 - 6 * flip:.1f},{(y + ey) / 2 + 10:.1f} {x},{y} Z",
                            "url(#bg-leaf)", P.TEAL_OUTLINE, 2))
    return "".join(out)


def bokeh(rnd):
    return "".join(svg.circle(rnd.uniform(0, W), rnd.uniform(60, 800), rnd.uniform(6, 22), "#ffffff",
                              extra=f'opacity="{rnd.uniform(0.12, 0.3):.2f}"') for _ in range(26))


def picture():
    rnd = random.Random(5)
    ids = {"wall": "bg-wall", "glow": "bg-glowdef", "glowfill": "bg-glowdef"}
    defs = (svg.linear("bg-wall", [(0, "#f9d5df"), (0.02, "#f9d5df"), (0.55, "#fde7ea"), (1, "#f4c3d1")]) +
            svg.radial("bg-glowdef", [(0, "#fffaf4", 0.8), (1, "#fffaf4", 0)]) +
            svg.linear("bg-tile-base", [(0, "#b9ece5"), (1, "#93dcd2")]) +
            svg.linear("bg-tile", [(0, "#e9fbf8"), (1, "#bfeee7")]) +
            svg.linear("bg-wood", [(0, P.HENNA_LIGHT), (1, P.HENNA)]) +
            svg.linear("bg-wax", [(0, "#fff6ec"), (1, "#f7d7c4")], 0, 0, 1, 0) +
            svg.linear("bg-flame", [(0, "#fff7b0"), (1, "#ffb13b")]) +
            svg.radial("bg-halo", [(0, "#fff2b0", 0.7), (1, "#fff2b0", 0)]) +
            svg.linear("bg-leaf", [(0, "#7fdccf"), (1, P.TEAL_DEEP)]))
    _, wall_body = wall(ids)
    body = (wall_body + bokeh(rnd) + tiles() +
            shelf(0, 150, 240) + candle(34, 240, 40) + candle(72, 240, 58) + candle(112, 240, 32) +
            shelf(490, 640, 240) + towel_roll(540, 240, "#ffffff", P.ROSE) + towel_roll(596, 240, P.ROSE_LIGHT, P.ROSE_DEEP) +
            towel_roll(566, 210, "#ccf3ec", P.TEAL) +
            leaves(8, 430, 1, rnd) + leaves(632, 470, -1, rnd) +
            svg.rrect(0, 0, W, 18, 0, "#f9d5df") + svg.rrect(0, H - 18, W, 18, 0, "#93dcd2"))
    return "spa_bg.jpg", svg.document(W, H, "Spa room: rose wall, candles and towels on shelves, leaves, tiled lower wall",
                                      body, defs)


if __name__ == "__main__":
    name, text = picture()
    with open(f"{sys.argv[1]}/{name}.svg", "w", encoding="utf-8") as f:
        f.write(text)
