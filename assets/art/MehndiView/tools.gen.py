"""The mehndi tools: the henna cone, the lemon half and the hand shower, each once lying on its tray
("Mehndi_tool<n>.png", about 150 wide, the panel's size) and once as held in the hand ("Mehndi_Use<n>.png").

The held pictures are drawn to the offsets the screen uses: the cone's painting tip is 75 left of and 165 above its
centre; the shower's head (where the spray starts) is at 87 % of its width and 95 % of its height from its lower
left corner, so the picture is large and mostly empty; the lemon is its own hit area. The towel is the cleaning scene's.
"""
import sys

from shared import palette as P
from shared import shower
from shared import svg

CONE_GREEN, CONE_GREEN_DEEP = "#4f6b22", "#2f3d14"


def cone(x, y, length, angle, ids):
    """A henna cone: a rolled wrapper, gold tape at the open end and a fine tip at (x, y), pointing at `angle`."""
    w = length * 0.26
    body = (f"M0,0 L{length * 0.86:.1f},{-w / 2:.1f} C{length * 1.02:.1f},{-w / 2:.1f} {length * 1.02:.1f},{w / 2:.1f} "
            f"{length * 0.86:.1f},{w / 2:.1f} Z")
    folds = "".join(svg.path(f"M{length * k:.1f},{-w * k * 0.55:.1f} L{length * (k + 0.12):.1f},{w * (k + 0.12) * 0.5:.1f}",
                             "none", "#d9a77c", 1.5, 'opacity="0.8"') for k in (0.3, 0.5, 0.7))
    tape = svg.rrect(length * 0.74, -w * 0.47, length * 0.08, w * 0.94, 3, f'url(#{ids["gold"]})', P.GOLD_OUTLINE, 2)
    tip = svg.path("M-6,0 L10,-4 L10,4 Z", CONE_GREEN, CONE_GREEN_DEEP, 1.5)
    paste = svg.ellipse(length * 0.93, 0, length * 0.05, w * 0.36, CONE_GREEN, CONE_GREEN_DEEP, 2)
    return (f'<g transform="translate({x},{y}) rotate({angle})">' +
            svg.path(body, f'url(#{ids["paper"]})', "#8a5a3a", P.OUTLINE) + folds + tape + paste + tip + "</g>")


def lemon(cx, cy, r, ids):
    """A lemon half, cut face up: rind, pith, segments and a shine."""
    segs = "".join(svg.path(f"M{cx},{cy} L{cx + r * 0.78 * c:.1f},{cy + r * 0.78 * s:.1f}", "none", "#fff6c2", 3)
                   for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87)))
    return (svg.circle(cx, cy, r, f'url(#{ids["rind"]})', "#a07a0c", P.OUTLINE) +
            svg.circle(cx, cy, r * 0.86, "#fffbe0") + svg.circle(cx, cy, r * 0.78, f'url(#{ids["pulp"]})', "#e2b420", 1.5) +
            segs + svg.circle(cx, cy, r * 0.1, "#fff6c2") +
            svg.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.2, r * 0.1, "#ffffff", extra='opacity="0.7" transform="rotate(-35 %g %g)"' % (cx, cy)))


def defs():
    ids = {k: svg.uid(k) for k in ("paper", "gold", "rind", "pulp", "chrome", "tray", "sh")}
    text = (svg.linear(ids["paper"], [(0, "#fbe3c4"), (1, "#e4b88b")]) +
            svg.linear(ids["gold"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.radial(ids["rind"], [(0, "#ffe45c"), (1, "#f2c511")]) +
            svg.radial(ids["pulp"], [(0, "#fff3a0"), (1, "#f7d43a")]) +
            svg.linear(ids["chrome"], [(0, "#ffffff"), (0.5, "#c9d2dc"), (1, "#8996a5")], 0, 0, 1, 1) +
            svg.radial(ids["tray"], [(0, P.IVORY), (1, "#f6dcc8")]) +
            svg.soft_shadow(ids["sh"], blur=2.5, dy=3, opacity=0.3))
    return ids, text


def tray(ids, content, w=150, h=130):
    """A cream dish with a gold rim for a tool at rest."""
    dish = svg.ellipse(w / 2, h * 0.6, w / 2 - 4, h * 0.36, f'url(#{ids["tray"]})', P.GOLD_OUTLINE, 3)
    rim = svg.ellipse(w / 2, h * 0.6, w / 2 - 12, h * 0.27, "none", P.GOLD, 2.5)
    return f'<g filter="url(#{ids["sh"]})">' + dish + rim + content + "</g>"


def pictures():
    ids, d = defs()
    yield "Mehndi_tool1.png", svg.document(150, 130, "Henna cone lying on a cream dish", tray(ids, cone(22, 66, 128, -12, ids)), d)
    yield "Mehndi_Use1.png", svg.document(200, 380, "Henna cone held for painting: fine tip at the upper left",
                                          cone(25, 25, 300, 60, ids), d)
    yield "Mehndi_tool2.png", svg.document(150, 130, "Lemon half on a cream dish", tray(ids, lemon(75, 66, 42, ids)), d)
    yield "Mehndi_Use2.png", svg.document(110, 110, "Lemon half, cut face up", lemon(55, 55, 50, ids), d)
    # the rinse uses the spa's hand shower, scaled into this picture so its spray leaves at the same 87 % / 95 %
    sids, sdefs = shower.defs()
    yield "Mehndi_tool3.png", svg.document(150, 130, "Hand shower, the spa's, lying on a cream dish",
                                           tray(ids, f'<g transform="translate(6,30) scale(0.76)">{shower.lying(sids)}</g>'), d + sdefs)
    k = 560 / shower.HAND_W
    yield "Mehndi_Use3.png", svg.document(560, 700, "Hand shower held for rinsing, the spa's: chrome head at the upper "
                                          "right facing up-left, turquoise grip, the hose running down to the lower left",
                                          f'<g transform="scale({k:.4f})">{shower.held(sids)}</g>', d + sdefs)

if __name__ == "__main__":
    for name, text in pictures():
        svg.write(sys.argv[1], name, text)
