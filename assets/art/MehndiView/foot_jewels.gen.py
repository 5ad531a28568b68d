"""The jewellery screen's feet: three categories of ten pieces each with their thumbnails, worn on the bride's foot
from the mehndi screen (Mehandi_leg.png, shown again here): 1 anklets (payal) round the ankle, 2 foot chains from
an instep medallion to the toe ring, 3 toe rings (bichhiya). Pieces are drawn on the mehndi screen's stage frame,
where that picture was drawn, and cut to the window each sprite shows; category 1 is drawn narrower, as the
scene widens it."""
import math
import re
import sys

from shared import jewellery as jw
from shared import limbs
from shared import mehndi_stage as stage
from shared import palette as P
from shared import svg
from shared.curves import finger_axis

# The scene's sprite positions (design units): the foot, its mirror image, and each category's pair of pieces as
# (x, y, scale x).
BASE = ((455.17, 795.56), (169.17, 797.53))
PIECES = {
    1: ((434, 773.53, 1.192), (188.87, 771.75, -1.192)),
    2: ((421.39, 580.33, 1), (202.57, 579.92, -1)),
    3: ((438.24, 451.12, 1), (182.98, 452.9, -1)),
}
WINDOWS = {1: (150, 200), 2: (220, 330), 3: (150, 170)}   # piece picture sizes
ANKLET_Y = 262          # limb units: just above the ankle bones
INSTEP = (6, 112)       # the foot chain's medallion
CHAIN_TOE, CHAIN_T = 0, 0.56   # the foot chain ends in a ring on the big toe, beyond its web
RING_T = 0.6                  # toe rings sit on the free part of a toe, short of the nail
# limb point, limb-unit width: the foot chains' thumbnails look at the medallion that tells them apart, the toe rings'
# close up at the rings
THUMBS = {1: ((6, 258), 160), 2: ((4, 124), 118), 3: ((16, -22), 84)}
THUMB_SIZE = 160

# The leg's transform from its own units into the stage frame (see mehndi_stage.LEG).
_T = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", stage.LEG.transform)]
TX, TY, ANGLE, SX, SY = _T


def to_stage(x, y):
    a = math.radians(ANGLE)
    px, py = x * SX, y * SY
    return TX + px * math.cos(a) - py * math.sin(a), TY + px * math.sin(a) + py * math.cos(a)


def _outline_points(d, steps=40):
    """The points of an outline made of absolute M, L and C commands, its curves sampled."""
    points = []
    for command, args in re.findall(r"([MLCZ])([^MLCZ]*)", d):
        numbers = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", args)]
        pairs = list(zip(numbers[0::2], numbers[1::2]))
        if command == "C":
            points += jw.cubic_points(points[-1], *pairs, steps)[1:]
        elif command in "ML":
            points += pairs
    return points


def leg_edges(y):
    """The left and right edge of the foot body at limb height y, read off the limb's own outline."""
    points = _outline_points(limbs.FOOT_BODY)
    crossings = []
    for a, b in zip(points, points[1:] + points[:1]):
        if (a[1] - y) * (b[1] - y) <= 0 and a[1] != b[1]:
            crossings.append(a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]))
    return min(crossings), max(crossings)


def across(x, y, direction, width, body):
    """`body`, drawn round (0, 0) with +y toward the toes, placed across the limb at limb point (x, y) whose
    tip-ward direction (limb units) is `direction`."""
    cx, cy = to_stage(x, y)
    ex, ey = to_stage(x + direction[0], y + direction[1])
    dx, dy = ex - cx, ey - cy
    turn = math.degrees(math.atan2(-dx, dy))
    return f'<g transform="translate({cx:.2f},{cy:.2f}) rotate({turn:.2f})">{body(width)}</g>'


TOWARD_TOES = (0, -1)

# Anklets: (chain, bells, gem)
ANKLETS = [
    ("links", "bells", "ruby"), ("beads", "bells", "emerald"), ("pearls", "drops", "pink"),
    ("gems", "bells", "turquoise"), ("links", "drops", "sapphire"), ("beads", "pearls", "ruby"),
    ("pearls", "bells", "amethyst"), ("gems", "drops", "emerald"), ("links", "pearls", "diamond"),
    ("grand", "bells", "ruby"),
]
# Foot chains: (medallion, gem, chain style, chains to the ankle)
FOOT_CHAINS = [
    ("flower", "ruby", "links", False), ("flower", "emerald", "beads", True), ("kundan", "pink", "pearls", False),
    ("flower", "turquoise", "gems", True), ("heart", "ruby", "links", True), ("kundan", "sapphire", "beads", True),
    ("flower", "amethyst", "pearls", True), ("square", "emerald", "gems", False), ("flower", "diamond", "links", True),
    ("grand", "ruby", "pearls", True),
]
# Toe rings: (rings on toes, metal, gem)
TOE_RINGS = [
    ((1,), "gold", "ruby"), ((1,), "silver", None), ((1,), "gold", "emerald"), ((1, 2), "silver", "diamond"),
    ((1,), "gold", "pink"), ((1, 2), "silver", "turquoise"), ((1,), "gold", "sapphire"), ((1, 2), "gold", "ruby"),
    ((1, 2, 3), "silver", "amethyst"), ((1, 2, 3), "gold", "ruby"),
]


def bells(kind, points, gem):
    out = []
    for i, (x, y) in enumerate(points):
        if kind == "bells":
            out.append(svg.path(f"M{x:.1f},{y:.1f} l0,5", "none", P.GOLD_OUTLINE, 1.4) + jw.bead(x, y + 8, 3.6))
        elif kind == "drops":
            out.append(jw.gem(x, y + 8, 3.6, gem if i % 2 else "diamond", "drop", setting=True))
        else:
            out.append(jw.pearl(x, y + 6, 3.2))
    return "".join(out)


def anklet(variant):
    chain, hanging, gem = ANKLETS[variant - 1]
    left, right = leg_edges(ANKLET_Y)

    def body(width):
        curve = 9
        d = jw.band_point
        p = [(-width / 2, 0), (-width / 4, curve * 1.5), (width / 4, curve * 1.5), (width / 2, 0)]
        style = "gems" if chain == "grand" else chain
        out = [jw.chain(*p, style, gem)]
        if chain == "grand":
            q = [(x, y + 9) for x, y in p]
            out.append(jw.chain(*q, "pearls"))
        drops = [d(0, 0, width, curve, t) for t in [0.12 + 0.095 * i for i in range(9)]]
        out.append(bells(hanging, [(x, y + (9 if chain == "grand" else 2)) for x, y in drops], gem))
        out.append(jw.gem(0, curve + 3, 5.5, gem))
        return "".join(out)

    return across((left + right) / 2, ANKLET_Y, TOWARD_TOES, (right - left) * SX + 8, body)


def toe_ring_point(toe, t=RING_T):
    x, y, dx, dy, w = finger_axis(*limbs.TOES[toe], t)
    return x, y, (dx, dy), w


def toe_rings(variant):
    toes, metal, gem = TOE_RINGS[variant - 1]
    fill = "url(#fj-silver)" if metal == "silver" else "url(#jw-gold-h)"
    rim = "#6f7c8c" if metal == "silver" else P.GOLD_OUTLINE
    out = []
    for toe in toes:
        x, y, direction, w = toe_ring_point(toe)

        def body(width, toe=toe):
            band = jw.band(0, 0, width, 6.5, 2.4, fill, rim)
            if gem:
                band += jw.gem(0, 1, 5.6 if toe != 1 or variant != 10 else 7, gem)
            else:
                band += "".join(svg.circle(k * 5, 2.5, 1.6, "#dfe6ee", rim, 0.8) for k in (-1, 0, 1))
            return band

        out.append(across(x, y, direction, w * SX + 5, body))
    return "".join(out)


def medallion(kind, gem, x, y):
    if kind == "kundan":
        return (svg.circle(x, y, 17, "url(#jw-gold)", P.GOLD_OUTLINE, 2) +
                "".join(jw.pearl(x + 19 * math.cos(a), y + 19 * math.sin(a), 3) for a in _angles(14)) +
                jw.gem(x, y, 11, gem))
    if kind == "heart":
        return svg.circle(x, y, 18, "url(#jw-gold)", P.GOLD_OUTLINE, 2) + jw.gem(x, y + 1, 13, gem, "heart")
    if kind == "square":
        return jw.gem(x, y, 17, gem, "square") + "".join(jw.pearl(x + 21 * math.cos(a), y + 21 * math.sin(a), 3)
                                                        for a in _angles(4, 0.25))
    if kind == "grand":
        return (jw.flower(x, y, 22, "emerald", 10, gem) +
                "".join(jw.gem(x + 27 * math.cos(a), y + 27 * math.sin(a), 4.6, gem, "drop") for a in _angles(8, 1 / 16)))
    return jw.flower(x, y, 17, gem, 8, "diamond")


def _angles(count, turn=0.0):
    return [2 * math.pi * (k / count + turn) - math.pi / 2 for k in range(count)]


def foot_chain(variant):
    kind, gem, style, to_ankle = FOOT_CHAINS[variant - 1]
    mx, my = to_stage(*INSTEP)
    rx, ry, direction, w = toe_ring_point(CHAIN_TOE, CHAIN_T)
    ring = to_stage(rx, ry)
    out = [jw.chain((mx, my + 10), (mx + 4, my + 50), (ring[0] + 6, ring[1] - 40), ring, style, gem)]
    if to_ankle:
        left, right = leg_edges(ANKLET_Y - 40)
        for edge in (left + 6, right - 6):
            ex, ey = to_stage(edge, ANKLET_Y - 40)
            side = -1 if edge < INSTEP[0] else 1
            out.append(jw.chain((mx + side * 14, my - 8), (mx + side * 30, my - 30), (ex, ey + 30), (ex, ey), style, gem))
    out.append(across(rx, ry, direction, w * SX + 5,
                      lambda width: jw.band(0, 0, width, 6.5, 2.4) + jw.gem(0, 1, 4.6, gem)))
    out.append(medallion(kind, gem, mx, my))
    return "".join(out)


DRAW = {1: anklet, 2: foot_chain, 3: toe_rings}
LABELS = {1: "Anklet", 2: "Foot chain", 3: "Toe rings"}  # on the thumbnails: the category icons are thumbnails
NAMES = {1: "anklet round the ankle", 2: "foot chain from the instep to the toe ring", 3: "toe rings"}


def picture_centre():
    x, y, w, h = stage.LEG.limb_window
    return x + w / 2, y + h / 2


def window(category):
    cx, cy, scale, _ = jw.placement(*BASE, *PIECES[category])
    px, py = picture_centre()
    return (px + cx, py - cy), scale


def defs():
    return svg.linear("fj-silver", [(0, "#8e99a6"), (0.3, "#e9eef3"), (0.55, "#ffffff"), (0.8, "#c9d2dc"),
                                    (1, "#7d8896")], 0, 0, 1, 0)


def main(out_dir):
    gid = svg.uid("fj-skin")
    foot = stage.body(stage.LEG, f"url(#{gid})")
    skin = stage.skin(gid)
    for c in (1, 2, 3):
        centre, scale = window(c)
        for n in range(1, 11):
            piece = DRAW[c](n)
            svg.write(out_dir, f"LA_use{c}{n}.png", jw.piece_document(
                centre, WINDOWS[c], scale, piece, f"Foot jewellery {c}-{n}: {NAMES[c]}, cut to sit on the foot",
                defs()))
            (lx, ly), width = THUMBS[c]
            content = jw.zoom(svg.rrect(-400, -400, 1600, 2000, 0, "#ffe9df") + foot + piece, to_stage(lx, ly),
                              width * SX, THUMB_SIZE)
            svg.write(out_dir, f"LA_thumb{c}{n}.png", jw.thumbnail_card(
                THUMB_SIZE, content, f"Thumbnail of foot jewellery {c}-{n}: the {NAMES[c]} on the bride's foot",
                skin + defs(), LABELS[c]))


if __name__ == "__main__":
    main(sys.argv[1])
