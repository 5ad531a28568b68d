"""The dress-up room ("GDBG.jpg") and the panel that holds the category icons and the item list ("GD_Panel.png").

The room: a bridal boutique with a rose wall, a tall gold-framed mirror behind the bride, draped curtains and a
round carpet she stands on. Its top row (the valance) and bottom row (the floor) are plain across, because tall
screens stretch them.
"""
import random
import sys

from shared import palette as P
from shared import svg
from shared.ornaments import henna

W, H = 640, 1136
PANEL_W, PANEL_H = 220, 660   # shown at 0.8; its list shows 0.9 x 0.956 of it, the items 185 apart


def room():
    rng = random.Random(21)
    ids = {k: svg.uid(k) for k in ("wall", "mirror", "glass", "frame", "curtain", "floor", "rug", "glow")}
    defs = (svg.linear(ids["wall"], [(0, "#f9c6d5"), (0.5, "#fde3ea"), (1, "#f6bccd")]) +
            svg.linear(ids["glass"], [(0, "#fbeaf3"), (0.5, "#ecd6ea"), (1, "#d8bfdc")], 0, 0, 1, 1) +
            svg.linear(ids["frame"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 1) +
            svg.linear(ids["curtain"], [(0, P.MAGENTA_DEEP), (0.3, P.MAGENTA), (0.6, "#e25a7f"), (1, P.MAGENTA_DEEP)], 0, 0, 1, 0) +
            svg.linear(ids["floor"], [(0, "#c98a6a"), (1, "#9c5f45")]) +
            svg.radial(ids["rug"], [(0, "#ffe1ea"), (0.7, P.ROSE), (1, P.ROSE_DEEP)]) +
            svg.radial(ids["glow"], [(0, "#ffffff", 0.9), (1, "#ffffff", 0)]))
    floor = 900
    parts = [svg.rrect(0, 0, W, H, 0, f'url(#{ids["wall"]})')]
    for row, y in enumerate(range(130, floor - 40, 120)):
        for x in range(30 + (60 if row % 2 else 0), W, 120):
            parts.append(f'<g opacity="0.18">{henna(x, y, 34, "#ffffff", "#ffffff")}</g>')
    # the mirror: an arch in a gold frame, centred behind the bride
    arch = "M150,880 L150,330 C150,170 230,110 320,110 C410,110 490,170 490,330 L490,880 Z"
    parts.append(svg.path(arch, f'url(#{ids["frame"]})', P.GOLD_OUTLINE, P.OUTLINE, 'transform="translate(0,0)"'))
    inner = "M172,880 L172,334 C172,196 242,134 320,134 C398,134 468,196 468,334 L468,880 Z"
    parts.append(svg.path(inner, f'url(#{ids["glass"]})', P.GOLD_OUTLINE, 2.5))
    parts.append(svg.path("M200,420 L290,190 M230,520 L350,220 M380,700 L450,520", "none", "#ffffff", 10,
                          'opacity="0.55"'))
    parts.append("".join(svg.circle(320 + 170 * __import__("math").cos(a / 10), 330 - 190 * __import__("math").sin(a / 10),
                                    5, P.MAGENTA, P.GOLD_OUTLINE, 1.2) for a in range(2, 30, 3)))
    # curtains on both sides, gathered with gold tiebacks
    for k, x0 in ((1, 0), (-1, W)):
        d = (f"M{x0},44 L{x0 + k * 150},44 C{x0 + k * 130},260 {x0 + k * 60},420 {x0 + k * 40},520 "
             f"C{x0 + k * 70},640 {x0 + k * 110},800 {x0 + k * 120},{floor} L{x0},{floor} Z")
        parts.append(svg.path(d, f'url(#{ids["curtain"]})', P.ROSE_OUTLINE, P.OUTLINE))
        for n in range(1, 4):
            parts.append(svg.path(f"M{x0 + k * 38 * n},50 C{x0 + k * 30 * n},250 {x0 + k * 12 * n},420 {x0 + k * 10 * n},520",
                                  "none", P.MAGENTA_DEEP, 4, 'opacity="0.5"'))
        parts.append(svg.ellipse(x0 + k * 42, 520, 30, 14, P.GOLD, P.GOLD_OUTLINE, 2.5))
        parts.append(svg.path(f"M{x0 + k * 42},532 l0,40", "none", P.GOLD_DEEP, 4))
        parts.append(svg.ellipse(x0 + k * 42, 584, 9, 16, P.GOLD, P.GOLD_OUTLINE, 2))
    # valance across the top: a plain band, then scallops
    parts.append(svg.rrect(0, 0, W, 46, 0, P.MAGENTA_DEEP))
    parts.append(svg.path("".join(f"M{x},46 q20,30 40,0" for x in range(0, W, 40)), P.MAGENTA, P.ROSE_OUTLINE, 2))
    parts.append("".join(svg.circle(x + 20, 70, 5, P.GOLD, P.GOLD_OUTLINE, 1.2) for x in range(0, W, 40)))
    parts.append(svg.path(f"M0,46 H{W}", "none", P.GOLD, 5))
    # floor and the round carpet the bride stands on
    parts.append(svg.rrect(0, floor, W, H - floor, 0, f'url(#{ids["floor"]})'))
    parts.append(svg.path(f"M0,{floor} H{W}", "none", P.GOLD_DEEP, 6))
    for x in range(-40, W + 80, 80):
        parts.append(svg.path(f"M{x},{floor + 6} L{x - 60},{H - 60}", "none", "#8a4f38", 2, 'opacity="0.5"'))
    parts.append(svg.ellipse(300, 1000, 280, 70, f'url(#{ids["rug"]})', P.ROSE_OUTLINE, P.OUTLINE))
    parts.append(svg.ellipse(300, 1000, 240, 54, "none", P.GOLD, 4, 'stroke-dasharray="3 9"'))
    parts.append(svg.rrect(0, H - 60, W, 60, 0, "#9c5f45"))
    for _ in range(26):
        parts.append(svg.circle(rng.uniform(180, 460), rng.uniform(160, 820), rng.uniform(1.5, 3.5), "#ffffff",
                                extra='opacity="0.85"'))
    parts.append(svg.ellipse(320, 560, 200, 320, f'url(#{ids["glow"]})', extra='opacity="0.5"'))
    return "".join(parts), defs


def panel():
    """A tall rose board with a gold rim and a scalloped inner edge; symmetric, so it reads the same mirrored."""
    ids = {k: svg.uid(k) for k in ("body", "rim", "sh", "inner")}
    defs = (svg.linear(ids["body"], [(0, "#ffe1ea"), (0.5, "#fff4f6"), (1, "#f7b9cc")], 0, 0, 1, 0) +
            svg.linear(ids["rim"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 1) +
            svg.linear(ids["inner"], [(0, "#fffaf4"), (1, "#ffeef3")]) +
            svg.soft_shadow(ids["sh"], blur=4, dy=3, opacity=0.3))
    w, h = PANEL_W, PANEL_H
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.rrect(6, 6, w - 12, h - 14, 34, f'url(#{ids["rim"]})', P.GOLD_OUTLINE, P.OUTLINE) + "</g>" +
            svg.rrect(16, 16, w - 32, h - 34, 26, f'url(#{ids["body"]})', P.ROSE_OUTLINE, 2.5) +
            svg.rrect(24, 24, w - 48, h - 50, 20, f'url(#{ids["inner"]})', P.ROSE, 2, 'stroke-dasharray="4 6"') +
            "".join(svg.circle(x, 11, 3, P.MAGENTA) for x in range(40, w - 30, 28)) +
            "".join(svg.circle(x, h - 12, 3, P.MAGENTA) for x in range(40, w - 30, 28)))
    return body, defs


if __name__ == "__main__":
    out = sys.argv[1]
    body, defs = room()
    svg.write(out, "GDBG.jpg", svg.document(
        W, H, "Bridal boutique: rose wall, a gold-framed arched mirror, magenta curtains and a round rose carpet",
        body, defs))
    body, defs = panel()
    svg.write(out, "GD_Panel.png", svg.document(
        PANEL_W, PANEL_H, "Dress-up side panel: a tall rose board in a gold rim that holds the icons or the list",
        body, defs))
