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
