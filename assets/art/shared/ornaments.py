"""Repeated ornaments drawn by script: henna motifs."""
import math

from . import palette as P
from . import svg


def henna(cx, cy, r, colour=P.HENNA, deep=P.HENNA_DEEP):
    """A round henna motif: petals, a dotted ring and a centre."""
    out = [svg.circle(cx, cy, r * 0.28, colour, deep, 1.5)]
    for k in range(8):
        a = math.radians(k * 45)
        x, y = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        out.append(svg.ellipse(x, y, r * 0.22, r * 0.1, "none", colour, 3,
                               f'transform="rotate({k * 45} {x:.1f} {y:.1f})"'))
    for k in range(16):
        a = math.radians(k * 22.5)
        out.append(svg.circle(cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a), 2.6, colour))
    return "".join(out)


def pelmet(x0, x1, top, bottom, light, deep, uid):
    """Gathered cloth from `top` down to `bottom` (the part of a drape a tall screen shows above the design frame):
    soft vertical pleats, a gold embroidered band with small motifs along its lower edge."""
    gid, pid = f"{uid}-cloth", f"{uid}-pleats"
    defs = (svg.linear(gid, [(0, deep), (1, light)]) +
            f'<linearGradient id="{pid}" x1="0" y1="0" x2="36" y2="0" gradientUnits="userSpaceOnUse" '
            f'spreadMethod="repeat">' + svg.stops([(0, "#3a0a20", 0.28), (0.5, "#ffffff", 0.18), (1, "#3a0a20", 0.28)]) +
            "</linearGradient>")
    band = bottom - 26
    out = [svg.rrect(x0, top, x1 - x0, bottom - top, 0, f"url(#{gid})"),
           svg.rrect(x0, top, x1 - x0, band - top, 0, f"url(#{pid})"),
           svg.rrect(x0, band, x1 - x0, 24, 0, P.GOLD, P.GOLD_OUTLINE, 2.5),
           svg.path(f"M{x0},{band + 12} H{x1}", "none", P.GOLD_DEEP, 2, 'stroke-dasharray="2 6"')]
    for x in range(int(x0) + 18, int(x1), 36):
        out.append(svg.circle(x, band + 12, 5, deep, P.GOLD_OUTLINE, 1.2))
        out.append(svg.circle(x, band + 12, 1.8, P.GOLD_LIGHT))
    return "".join(out), defs
