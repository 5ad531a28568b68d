"""The soft backdrop behind the bride's hand or leg in the cleaning, mehndi and decoration screens: a peach wall
with faint henna motifs and a great gold-lined arch under a rose pleated drape, marigold swags and brass lamps, and the magenta velvet
cloth the limbs rest on. Drawn past the design frame (svg.backdrop_document) so tall phones see more drape above
and more cloth below, and tablets more wall at the sides."""
import math
import random
import sys

from shared import palette as P
from shared import svg
from shared.ornaments import henna

X0, Y0, X1, Y1 = svg.X0, svg.Y0, svg.X1, svg.Y1
W, H = svg.FRAME_W, svg.FRAME_H
TABLE = 820    # top of the cloth, frame units from the top (the trays' panel hangs over it)
DRAPE = -4     # lower edge of the pleated drape: its scallops end above the filing bar (y 27..75 from the top)


def drape(ids):
    """Rose pleats from the top of the picture down to DRAPE, a gold rod and a scalloped hem."""
    out = [svg.rrect(X0, Y0, X1 - X0, DRAPE - Y0, 0, f'url(#{ids["pleat"]})')]
    for x in range(X0 + 20, X1, 40):
        out.append(svg.path(f"M{x},{Y0} L{x},{DRAPE}", "none", P.ROSE_DEEP, 5, 'opacity="0.35"'))
        out.append(svg.path(f"M{x + 12},{Y0} L{x + 12},{DRAPE}", "none", "#ffffff", 3, 'opacity="0.3"'))
    out.append(svg.path("".join(f"M{x},{DRAPE} q20,30 40,0" for x in range(X0, X1, 40)), P.ROSE, P.ROSE_OUTLINE, 2))
    out.append("".join(svg.circle(x + 20, DRAPE + 22, 4, P.GOLD, P.GOLD_OUTLINE, 1.2) for x in range(X0, X1, 40)))
    out.append(svg.rrect(X0, DRAPE - 8, X1 - X0, 10, 5, P.GOLD, P.GOLD_OUTLINE, 2))
    return "".join(out)


def toran(x_from, x_to, y, sag, n):
    """A marigold garland hung in n swags between x_from and x_to, with mango leaves at the joins."""
    out = []
    step = (x_to - x_from) / n
    for k in range(n):
        a = x_from + k * step
        for i in range(0, 25):
            t = i / 24
            x, yy = a + step * t, y + sag * math.sin(math.pi * t)
            colour = P.GOLD_MID if i % 2 else "#f39a1e"
            out.append(svg.circle(x, yy, 7.5, colour, "#b9601a", 1.5))
    for k in range(n + 1):
        x = x_from + k * step
        out.append(svg.path(f"M{x},{y} c-10,20 -6,40 0,52 c6,-12 10,-32 0,-52 Z", "#5fae4e", "#2f6b33", 2))
        out.append(svg.circle(x, y + 4, 8, P.MAGENTA, P.ROSE_OUTLINE, 1.5))
    return "".join(out)


def lamp(x, top, chain):
    """A brass hanging lamp on a chain from the top of the picture."""
    y = top + chain
    out = [svg.path(f"M{x},{Y0} L{x},{y}", "none", P.GOLD_DEEP, 3, 'stroke-dasharray="6 4"'),
           svg.path(f"M{x - 26},{y + 10} Q{x},{y - 16} {x + 26},{y + 10} L{x + 18},{y + 40} Q{x},{y + 52} {x - 18},{y + 40} Z",
                    "url(#bd-brass)", P.GOLD_OUTLINE, 2.5),
           svg.path(f"M{x - 18},{y + 24} H{x + 18}", "none", P.GOLD_OUTLINE, 2, 'opacity="0.6"'),
           svg.ellipse(x, y + 64, 16, 20, "url(#bd-flame)", extra='opacity="0.9"'),
           svg.circle(x, y + 56, 5, "#fffbe0")]
    for k in (-1, 0, 1):
        out.append(svg.path(f"M{x + k * 14},{y + 44} l0,26", "none", P.GOLD_DEEP, 2))
        out.append(svg.circle(x + k * 14, y + 74, 4, P.MAGENTA, P.ROSE_OUTLINE, 1.2))
    return "".join(out)


def mehrab():
    """A great arch painted on the wall behind the limbs, gold-lined with a dotted inner line, bells hanging from its
    crest and a henna flower at its top: what a tall phone sees above the jewellery screen's hands."""
    outer = "M40,820 L40,330 C40,190 170,150 320,96 C470,150 600,190 600,330 L600,820"
    inner = "M66,820 L66,338 C66,214 184,178 320,126 C456,178 574,214 574,338 L574,820"
    bells = "".join(svg.path(f"M{x},{y} l0,{22 + k * 6}", "none", P.GOLD_DEEP, 2) +
                    svg.path(f"M{x - 7},{y + 30 + k * 6} Q{x},{y + 16 + k * 6} {x + 7},{y + 30 + k * 6} Z", P.GOLD,
                             P.GOLD_OUTLINE, 1.5)
                    for k, (x, y) in enumerate(((250, 124), (285, 110), (320, 104), (355, 110), (390, 124)))
                    for k in [abs(k - 2)])
    return (svg.path(outer + " Z", "#fff6f0", extra='opacity="0.55"') +
            svg.path(outer, "none", P.GOLD, 6, 'opacity="0.75"') +
            svg.path(inner, "none", P.ROSE, 3, 'stroke-dasharray="2 10" opacity="0.7"') +
            f'<g opacity="0.5">{henna(320, 176, 30, P.ROSE_DEEP, P.ROSE_DEEP)}</g>' + bells)


def cloth(ids, rng):
    """The velvet cloth the hand or leg rests on, with a gold border and tassels, down past the frame."""
    out = [svg.rrect(X0, TABLE, X1 - X0, Y1 - TABLE, 0, f'url(#{ids["cloth"]})'),
           svg.rrect(X0 - 4, TABLE - 6, X1 - X0 + 8, 22, 0, P.GOLD, P.GOLD_OUTLINE, 3),
           "".join(svg.circle(x, TABLE + 5, 4, P.MAGENTA_DEEP) for x in range(X0 + 14, X1, 32))]
    for x in range(X0 + 30, X1, 80):
        out.append(svg.path(f"M{x},{TABLE + 16} l0,22", "none", P.GOLD_DEEP, 3))
        out.append(svg.path(f"M{x - 7},{TABLE + 36} L{x + 7},{TABLE + 36} L{x + 4},{TABLE + 60} L{x - 4},{TABLE + 60} Z",
                            P.GOLD, P.GOLD_OUTLINE, 2))
    for row, y in enumerate(range(TABLE + 130, Y1, 110)):
        for x in range(X0 + (55 if row % 2 else 0), X1 + 60, 110):
            out.append(f'<g opacity="0.25">{henna(x, y, 30, P.GOLD_LIGHT, P.GOLD)}</g>')
    for _ in range(40):
        x, y = rng.uniform(X0, X1), rng.uniform(TABLE + 80, Y1 - 20)
        out.append(svg.circle(x, y, rng.uniform(1.5, 3), P.GOLD_LIGHT, extra='opacity="0.6"'))
    return "".join(out)


def backdrop():
    rng = random.Random(12)
    ids = {k: svg.uid(k) for k in ("wall", "cloth", "glow", "pleat")}
    defs = (svg.linear(ids["wall"], [(0, "#ffe6dc"), (0.6, "#fff1ea"), (1, "#ffe0d4")]) +
            svg.linear(ids["cloth"], [(0, "#e25a7f"), (0.3, P.MAGENTA), (1, P.MAGENTA_DEEP)]) +
            svg.radial(ids["glow"], [(0, "#fffaf4", 1), (1, "#fff1ea", 0)]) +
            svg.linear(ids["pleat"], [(0, P.ROSE_DEEP), (0.55, P.ROSE), (1, "#fbb0c8")]) +
            svg.linear("bd-brass", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 1) +
            svg.radial("bd-flame", [(0, "#fff6c0", 1), (0.5, "#ffd36b", 0.7), (1, "#ffb347", 0)]))
    parts = [svg.rrect(X0, Y0, X1 - X0, TABLE - Y0, 0, f'url(#{ids["wall"]})'),
             svg.ellipse(320, 470, 400, 420, f'url(#{ids["glow"]})')]
    for row, y in enumerate(range(170, TABLE - 60, 150)):
        for x in range(X0 + 40 + (75 if row % 2 else 0), X1 + 40, 150):
            parts.append(f'<g opacity="0.22">{henna(x, y, 42, P.HENNA_LIGHT, P.HENNA)}</g>')
    for _ in range(30):
        x, y = rng.uniform(X0 + 10, X1 - 10), rng.uniform(90, TABLE - 40)
        parts.append(svg.circle(x, y, rng.uniform(1.5, 3), "#ffffff", extra='opacity="0.8"'))
    parts.append(mehrab())
    parts.append(lamp(60, 40, 170))
    parts.append(lamp(580, 40, 170))
    parts.append(lamp(X0 + 50, 40, 60))
    parts.append(lamp(X1 - 50, 40, 60))
    parts.append(drape(ids))
    # marigold swags at the sides, where they leave the middle of the top (the filing bar, the buttons' row) clear
    parts.append(toran(X0 + 10, 150, DRAPE + 6, 40, 2))
    parts.append(toran(490, X1 - 10, DRAPE + 6, 40, 2))
    parts.append(cloth(ids, rng))
    return "".join(parts), defs


if __name__ == "__main__":
    body, defs = backdrop()
    svg.write(sys.argv[1], "Mehndi_BG.jpg", svg.backdrop_document(
        "Henna room: peach wall with faint henna motifs under a rose drape with a marigold toran and brass lamps, "
        "a magenta velvet cloth below", body, defs))
