"""The face spa's room behind the bride: a warm rose wall with soft light and floating glints (what shows around
her turban) and a tiled lower wall behind the panel.

The scene stretches the top and bottom rows of this picture on screens taller than 640:1136, so the topmost and
lowest bands are plain colour across the whole width.
"""
import random
import sys

from shared import svg

W, H = 640, 1136


def wall():
    return (svg.rrect(0, 0, W, H, 0, "url(#bg-wall)") + svg.ellipse(320, 520, 330, 420, "url(#bg-glow)") +
            "".join(svg.path(f"M{x},40 L{x},900", "none", "#f6c9d6", 10, 'opacity="0.45"') for x in range(40, 640, 80)))


def tiles():
    out = [svg.rrect(0, 900, W, H - 900, 0, "url(#bg-tile-base)")]
    for row, y in enumerate(range(912, H - 24, 54)):
        shift = 0 if row % 2 == 0 else 40
        for x in range(-40 + shift, W, 80):
            out.append(svg.rrect(x + 3, y, 74, 48, 8, "url(#bg-tile)", "#7fcfc6", 1.5))
    return "".join(out)


def bokeh(rnd):
    return "".join(svg.circle(rnd.uniform(0, W), rnd.uniform(60, 800), rnd.uniform(6, 22), "#ffffff",
                              extra=f'opacity="{rnd.uniform(0.12, 0.3):.2f}"') for _ in range(26))


def picture():
    rnd = random.Random(5)
    defs = (svg.linear("bg-wall", [(0, "#f9d5df"), (0.02, "#f9d5df"), (0.55, "#fde7ea"), (1, "#f4c3d1")]) +
            svg.radial("bg-glow", [(0, "#fffaf4", 0.8), (1, "#fffaf4", 0)]) +
            svg.linear("bg-tile-base", [(0, "#b9ece5"), (1, "#93dcd2")]) +
            svg.linear("bg-tile", [(0, "#e9fbf8"), (1, "#bfeee7")]))
    body = (wall() + bokeh(rnd) + tiles() +
            svg.rrect(0, 0, W, 18, 0, "#f9d5df") + svg.rrect(0, H - 18, W, 18, 0, "#93dcd2"))
    return "spa_bg.jpg", svg.document(W, H, "Spa room: rose wall with soft glints, tiled lower wall", body, defs)

if __name__ == "__main__":
    name, text = picture()
    with open(f"{sys.argv[1]}/{name}.svg", "w", encoding="utf-8") as f:
        f.write(text)
