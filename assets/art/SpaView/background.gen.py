"""The face spa's room behind the bride: a warm rose wall with soft light and floating glints (what shows around
her turban), a pleated rose drape along the top and a tiled lower wall behind the panel.

Drawn past the design frame (svg.backdrop_document): tall phones see more drape above and more tiles below,
tablets more wall at the sides.
"""
import random
import sys

from shared import palette as P
from shared import svg
from shared.ornaments import pelmet

X0, Y0, X1, Y1 = svg.X0, svg.Y0, svg.X1, svg.Y1
TILES = 900


def wall():
    return (svg.rrect(X0, Y0, X1 - X0, TILES - Y0, 0, "url(#bg-wall)") + svg.ellipse(320, 520, 400, 440, "url(#bg-glow)") +
            "".join(svg.path(f"M{x},40 L{x},{TILES}", "none", "#f6c9d6", 10, 'opacity="0.45"') for x in range(X0 + 30, X1, 80)))


def tiles():
    out = [svg.rrect(X0, TILES, X1 - X0, Y1 - TILES, 0, "url(#bg-tile-base)")]
    for row, y in enumerate(range(TILES + 12, Y1, 54)):
        shift = 0 if row % 2 == 0 else 40
        for x in range(X0 - 40 + shift, X1, 80):
            out.append(svg.rrect(x + 3, y, 74, 48, 8, "url(#bg-tile)", "#7fcfc6", 1.5))
    out.append(svg.rrect(X0, TILES - 8, X1 - X0, 14, 6, P.GOLD, P.GOLD_OUTLINE, 2))
    return "".join(out)


def bokeh(rnd):
    return "".join(svg.circle(rnd.uniform(X0, X1), rnd.uniform(60, 800), rnd.uniform(6, 22), "#ffffff",
                              extra=f'opacity="{rnd.uniform(0.12, 0.3):.2f}"') for _ in range(34))


def drape():
    """The rose drape: pleats above the frame, then a scalloped hem with pearls just inside its top."""
    cloth, defs = pelmet(X0, X1, Y0, 20, "#f7a9c0", P.ROSE_DEEP, "spa-pelmet")
    hem = svg.path("".join(f"M{x},20 q20,26 40,0" for x in range(X0, X1, 40)), "#f7a9c0", P.ROSE_OUTLINE, 2)
    pearls = "".join(svg.circle(x + 20, 38, 4, P.IVORY, "#d9a3b3", 1.2) for x in range(X0, X1, 40))
    return cloth + hem + pearls, defs


def picture():
    rnd = random.Random(5)
    defs = (svg.linear("bg-wall", [(0, "#f9d5df"), (0.1, "#f9d5df"), (0.55, "#fde7ea"), (1, "#f4c3d1")]) +
            svg.radial("bg-glow", [(0, "#fffaf4", 0.8), (1, "#fffaf4", 0)]) +
            svg.linear("bg-tile-base", [(0, "#b9ece5"), (1, "#93dcd2")]) +
            svg.linear("bg-tile", [(0, "#e9fbf8"), (1, "#bfeee7")]))
    top, top_defs = drape()
    body = wall() + bokeh(rnd) + tiles() + top
    return "spa_bg.jpg", svg.backdrop_document(
        "Spa room: rose wall with soft glints under a pleated rose drape, tiled lower wall", body, defs + top_defs)


if __name__ == "__main__":
    name, text = picture()
    with open(f"{sys.argv[1]}/{name}.svg", "w", encoding="utf-8") as f:
        f.write(text)
