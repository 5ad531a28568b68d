"""The dress-up room ("GDBG.jpg") and the panel that holds the category icons and the item list ("GD_Panel.png").

The room: a bridal boutique with a rose wall, a tall gold-framed mirror behind the bride, draped curtains and a
round carpet she stands on. It reaches past the design frame (svg.backdrop_document): tall phones see the
valance's pleats above and a rose runner on the floor below, tablets more curtain at the sides.
"""
import random
import sys

from shared import palette as P
from shared import svg
from shared.ornaments import henna, pelmet

W, H = 640, 1136
X0, Y0, X1, Y1 = svg.X0, svg.Y0, svg.X1, svg.Y1   # the room's reach past the frame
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
    parts = [svg.rrect(X0, Y0, X1 - X0, Y1 - Y0, 0, f'url(#{ids["wall"]})')]
    for row, y in enumerate(range(130, floor - 40, 120)):
        for x in range(X0 + 20 + (60 if row % 2 else 0), X1 + 30, 120):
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
    for k, x0, edge in ((1, 0, X0), (-1, W, X1)):
        d = (f"M{edge},{Y0} L{x0 + k * 150},{Y0} L{x0 + k * 150},44 C{x0 + k * 130},260 {x0 + k * 60},420 {x0 + k * 40},520 "
             f"C{x0 + k * 70},640 {x0 + k * 110},800 {x0 + k * 120},{floor} L{edge},{floor} Z")
        parts.append(svg.path(d, f'url(#{ids["curtain"]})', P.ROSE_OUTLINE, P.OUTLINE))
        for n in range(1, 4):
            parts.append(svg.path(f"M{x0 + k * 38 * n},{Y0} L{x0 + k * 38 * n},50 C{x0 + k * 30 * n},250 {x0 + k * 12 * n},420 {x0 + k * 10 * n},520",
                                  "none", P.MAGENTA_DEEP, 4, 'opacity="0.5"'))
        parts.append(svg.ellipse(x0 + k * 42, 520, 30, 14, P.GOLD, P.GOLD_OUTLINE, 2.5))
        parts.append(svg.path(f"M{x0 + k * 42},532 l0,40", "none", P.GOLD_DEEP, 4))
        parts.append(svg.ellipse(x0 + k * 42, 584, 9, 16, P.GOLD, P.GOLD_OUTLINE, 2))
    # the valance across the top: pleats above the frame, a gold band, then scallops
    cloth, cloth_defs = pelmet(X0, X1, Y0, 48, "#e25a7f", P.MAGENTA, "gd-pelmet")
    defs += cloth_defs
    parts.append(cloth)
    parts.append(svg.path("".join(f"M{x},46 q20,30 40,0" for x in range(X0, X1, 40)), P.MAGENTA, P.ROSE_OUTLINE, 2))
    parts.append("".join(svg.circle(x + 20, 70, 5, P.GOLD, P.GOLD_OUTLINE, 1.2) for x in range(X0, X1, 40)))
    # floor and the round carpet the bride stands on
    parts.append(svg.rrect(X0, floor, X1 - X0, Y1 - floor, 0, f'url(#{ids["floor"]})'))
    parts.append(svg.path(f"M{X0},{floor} H{X1}", "none", P.GOLD_DEEP, 6))
    for x in range(X0 - 40, X1 + 200, 80):
        parts.append(svg.path(f"M{x},{floor + 6} L{x - 120},{Y1}", "none", "#8a4f38", 2, 'opacity="0.5"'))
    for y in range(floor + 60, Y1, 70):
        parts.append(svg.path(f"M{X0},{y} H{X1}", "none", "#8a4f38", 1.5, 'opacity="0.35"'))
    # a rose runner with a gold border further forward (what a tall phone shows below the carpet)
    parts.append(svg.rrect(X0, H + 30, X1 - X0, Y1 - H - 30, 0, P.ROSE_DEEP, P.GOLD_DEEP, 4))
    parts.append(svg.path(f"M{X0},{H + 46} H{X1}", "none", P.GOLD, 4, 'stroke-dasharray="10 8"'))
    parts.append("".join(f'<g opacity="0.4">{henna(x, H + 100, 26, "#ffffff", "#ffffff")}</g>' for x in range(X0 + 40, X1, 100)))
    parts.append(svg.ellipse(300, 1000, 280, 70, f'url(#{ids["rug"]})', P.ROSE_OUTLINE, P.OUTLINE))
    parts.append(svg.ellipse(300, 1000, 240, 54, "none", P.GOLD, 4, 'stroke-dasharray="3 9"'))
    for _ in range(26):
        parts.append(svg.circle(rng.uniform(180, 460), rng.uniform(160, 820), rng.uniform(1.5, 3.5), "#ffffff",
                                extra='opacity="0.85"'))
    parts.append(svg.ellipse(320, 560, 200, 320, f'url(#{ids["glow"]})', extra='opacity="0.5"'))
    return "".join(parts), defs


def panel():
    """A tall rose board in a gold rim: a scalloped rose frame round a cream field with faint henna motifs, gold
    filigree at the corners and a crest at the top and bottom; symmetric, so it reads the same mirrored."""
    ids = {k: svg.uid(k) for k in ("body", "rim", "sh", "inner")}
    defs = (svg.linear(ids["body"], [(0, "#f7a9c0"), (0.5, "#ffd3e0"), (1, "#f394b3")], 0, 0, 1, 0) +
            svg.linear(ids["rim"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 1) +
            svg.linear(ids["inner"], [(0, "#fffcf2"), (0.5, "#fff8ea"), (1, "#fff0e6")]) +
            svg.soft_shadow(ids["sh"], blur=4, dy=3, opacity=0.3))
    w, h = PANEL_W, PANEL_H
    # faint motifs along the field's sides; its middle stays a clear ivory, unlike the rose wall behind
    motifs = "".join(f'<g opacity="0.16">{henna(x, y, 18, P.ROSE_DEEP, P.ROSE_DEEP)}</g>'
                     for y in range(80, h - 60, 92) for x in (w / 2 - 56, w / 2 + 56))
    scallops = "".join(svg.circle(x, 20, 6, P.ROSE, P.ROSE_OUTLINE, 1.5) + svg.circle(x, h - 22, 6, P.ROSE, P.ROSE_OUTLINE, 1.5)
                       for x in range(34, w - 24, 19))
    sides = "".join(svg.circle(x, y, 2.6, P.GOLD, P.GOLD_OUTLINE, 0.8) for y in range(50, h - 40, 22) for x in (21, w - 21))
    corners = "".join(
        svg.path(f"M{cx},{cy + 30 * dy} Q{cx},{cy} {cx + 30 * dx},{cy} M{cx + 8 * dx},{cy + 22 * dy} "
                 f"Q{cx + 8 * dx},{cy + 8 * dy} {cx + 22 * dx},{cy + 8 * dy}", "none", P.GOLD_DEEP, 3) +
        svg.circle(cx + 6 * dx, cy + 6 * dy, 4, P.MAGENTA, P.GOLD_OUTLINE, 1.2)
        for cx, dx in ((32, 1), (w - 32, -1)) for cy, dy in ((34, 1), (h - 36, -1)))
    crest = "".join(svg.path(f"M{w / 2 - 26},{y} Q{w / 2},{y + 18 * d} {w / 2 + 26},{y}", "none", P.GOLD_DEEP, 3) +
                    svg.circle(w / 2, y + 4 * d, 6, P.MAGENTA, P.GOLD_OUTLINE, 1.5)
                    for y, d in ((32, 1), (h - 34, -1)))
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.rrect(6, 6, w - 12, h - 14, 34, f'url(#{ids["rim"]})', P.GOLD_OUTLINE, P.OUTLINE) + "</g>" +
            svg.rrect(14, 14, w - 28, h - 30, 28, f'url(#{ids["body"]})', P.ROSE_OUTLINE, 2.5) + scallops +
            svg.rrect(28, 30, w - 56, h - 62, 20, f'url(#{ids["inner"]})', P.ROSE_OUTLINE, 2) + motifs +
            svg.rrect(34, 36, w - 68, h - 74, 16, "none", P.GOLD, 2, 'stroke-dasharray="1 7" opacity="0.9"') +
            sides + corners + crest)
    return body, defs


if __name__ == "__main__":
    out = sys.argv[1]
    body, defs = room()
    svg.write(out, "GDBG.jpg", svg.backdrop_document(
        "Bridal boutique: rose wall, a gold-framed arched mirror, magenta curtains and a round rose carpet",
        body, defs))
    body, defs = panel()
    svg.write(out, "GD_Panel.png", svg.document(
        PANEL_W, PANEL_H, "Dress-up side panel: a tall rose board in a gold rim that holds the icons or the list",
        body, defs))
