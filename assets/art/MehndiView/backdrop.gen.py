"""The soft backdrop behind the bride's hand or leg in the cleaning, mehndi and decoration screens.
Plain top and bottom rows, so tall screens can stretch them without streaks."""
import random
import sys

from shared import palette as P
from shared import svg
from shared.ornaments import henna

W, H = 640, 1136


def backdrop():
    rng = random.Random(12)
    ids = {k: svg.uid(k) for k in ("wall", "cloth", "glow", "valance")}
    defs = (svg.linear(ids["wall"], [(0, "#ffe6dc"), (0.6, "#fff1ea"), (1, "#ffe0d4")]) +
            svg.linear(ids["cloth"], [(0, "#e25a7f"), (0.3, P.MAGENTA), (1, P.MAGENTA_DEEP)]) +
            svg.radial(ids["glow"], [(0, "#fffaf4", 1), (1, "#fff1ea", 0)]) +
            svg.linear(ids["valance"], [(0, P.HENNA_DEEP), (1, P.HENNA)]))
    table = 820
    parts = [svg.rrect(0, 0, W, H, 0, f'url(#{ids["wall"]})'), svg.ellipse(320, 470, 340, 380, f'url(#{ids["glow"]})')]
    for row, y in enumerate(range(170, table - 60, 150)):
        for x in range(40 + (75 if row % 2 else 0), W, 150):
            parts.append(f'<g opacity="0.22">{henna(x, y, 42, P.HENNA_LIGHT, P.HENNA)}</g>')
    parts.append(svg.rrect(0, 0, W, 44, 0, f'url(#{ids["valance"]})'))
    parts.append(svg.path("".join(f"M{x},44 q16,22 32,0" for x in range(0, W, 32)), P.HENNA, P.HENNA_DEEP, 2))
    parts.append(svg.path(f"M0,46 H{W}", "none", P.GOLD, 4))
    # the velvet cloth the hand or leg rests on, with a gold border and tassels
    parts.append(svg.rrect(0, table, W, H - table, 0, f'url(#{ids["cloth"]})'))
    parts.append(svg.rrect(-4, table - 6, W + 8, 22, 0, P.GOLD, P.GOLD_OUTLINE, 3))
    parts.append("".join(svg.circle(x, table + 5, 4, P.MAGENTA_DEEP) for x in range(16, W, 32)))
    for x in range(40, W, 80):
        parts.append(svg.path(f"M{x},{table + 16} l0,22", "none", P.GOLD_DEEP, 3))
        parts.append(svg.path(f"M{x - 7},{table + 36} L{x + 7},{table + 36} L{x + 4},{table + 60} L{x - 4},{table + 60} Z",
                              P.GOLD, P.GOLD_OUTLINE, 2))
    for _ in range(30):
        x, y = rng.uniform(0, W), rng.uniform(table + 80, H - 40)
        parts.append(svg.circle(x, y, rng.uniform(1.5, 3), P.GOLD_LIGHT, extra='opacity="0.6"'))
    for _ in range(24):
        x, y = rng.uniform(10, W - 10), rng.uniform(90, table - 40)
        parts.append(svg.circle(x, y, rng.uniform(1.5, 3), "#ffffff", extra='opacity="0.8"'))
    return "".join(parts), defs


if __name__ == "__main__":
    body, defs = backdrop()
    svg.write(sys.argv[1], "Mehndi_BG.jpg", svg.document(
        W, H, "Henna room: peach wall with faint henna motifs, a henna-red drape and a magenta velvet cloth", body, defs))
