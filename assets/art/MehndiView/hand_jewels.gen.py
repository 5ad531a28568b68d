"""The jewellery screen's hands: the bare hand HA_Hand.png, the ten mehndi designs as stains on its back
("HA_Henna<d>.png", laid over it), and three categories of ten pieces each with their
thumbnails: 1 hand chains (haath phool) from a medallion on the back of the hand to rings on the middle and ring
fingers, 2 rings on the little finger, 3 bangles round the wrist. Every piece is drawn on the hand's own frame and cut to the window its sprite shows."""
import math
import sys

from shared import hennahand as hh
from shared import jewellery as jw
from shared import palette as P
from shared import svg
from shared.henna_designs import NAMES as HENNA_NAMES

at = hh.at

# The scene's sprite positions (design units): the hand, its mirror image, and each category's pair of pieces
# as (x, y, scale x).
BASE = ((470.57, 588.53), (167.47, 588.8))
PIECES = {
    1: ((490, 688.03, 1), (155.75, 687.77, 1)),
    2: ((543.87, 835.17, 1), (97.58, 836.62, 1)),
    3: ((492.54, 393.75, -1), (142.06, 391.77, 1)),
}
WINDOWS = {1: (170, 420), 2: (110, 200), 3: (230, 240)}   # piece picture sizes
THUMBS = {1: ((hh.PALM_AXIS, 52), 262), 2: ((hh.RING_AXIS, 168), 92), 3: ((16, -136), 168)}  # limb offset, width
THUMB_SIZE = 160
FINGER_RING_Y = 138    # where a haath phool's chains end in rings on the middle and ring fingers
RING_Y = 172           # where a ring sits on the little finger
WRIST = hh.WRIST       # the forearm's edges just below the wrist

# Hand chains: (medallion, medallion gem, petal gem, chain style, chains to the wrist)
HAATH_PHOOL = [
    ("flower", "ruby", "ruby", "links", False),
    ("flower", "diamond", "emerald", "beads", True),
    ("kundan", "ruby", "pearl", "pearls", False),
    ("lotus", "turquoise", "turquoise", "links", True),
    ("heart", "pink", "pink", "gems", False),
    ("flower", "sapphire", "diamond", "beads", True),
    ("square", "emerald", "pearl", "links", True),
    ("flower", "amethyst", "amethyst", "pearls", True),
    ("kundan", "diamond", "diamond", "gems", True),
    ("grand", "ruby", "emerald", "pearls", True),
]
# Rings: (setting, gem, second gem)
RINGS = [
    ("plain", "ruby", None), ("solitaire", "diamond", None), ("oval", "emerald", "diamond"),
    ("flower", "pink", "diamond"), ("heart", "ruby", "diamond"), ("kundan", "turquoise", None),
    ("double", "sapphire", "diamond"), ("halo", "topaz", "diamond"), ("drop", "amethyst", "diamond"),
    ("grand", "ruby", "diamond"),
]
# Bangle stacks, wrist first: each band is (kind, colour)
G, R, E = ("gold", None), ("glass", "#d61f45"), ("glass", "#1e9a57")
BANGLES = [
    [G, G, G],
    [G, R, R, R, G],
    [G, E, E, G, E],
    [("kada", "ruby"), G],
    [G, ("pearls", None), G],
    [G, ("glass", P.TEAL), G, ("glass", P.TEAL), G],
    [("glass", P.ROSE_DEEP), G, ("glass", P.ROSE_DEEP), G, ("glass", P.ROSE_DEEP), G],
    [G, ("kada", "diamond"), G],
    [("glass", "#2f5fd8"), G, ("glass", "#2f5fd8"), ("kada", "sapphire")],
    [G, R, ("kada", "emerald"), R, G, ("kaleere", "ruby")],
]


def finger_ring(ex, ey, width, colour, small=True):
    x, y = at(ex, ey)
    return (jw.band(x, y, width + 6, 7 if small else 9, 3.2) + jw.gem(x, y - 1, 5 if small else 7, colour))


def medallion(kind, gem, petal, x, y):
    if kind == "kundan":
        ring = "".join(jw.pearl(x + 24 * c, y + 24 * s, 3.6) for c, s in jw_circle(16))
        return svg.circle(x, y, 22, "url(#jw-gold)", P.GOLD_OUTLINE, 2) + ring + jw.gem(x, y, 15, gem)
    if kind == "lotus":
        petals = "".join(jw.gem(x + 20 * c, y + 20 * s, 7, petal, "drop", setting=True) for c, s in jw_circle(6))
        return petals + jw.gem(x, y, 11, "diamond")
    if kind == "heart":
        return svg.circle(x, y, 24, "url(#jw-gold)", P.GOLD_OUTLINE, 2) + jw.gem(x, y + 1, 17, gem, "heart")
    if kind == "square":
        dots = "".join(jw.pearl(x + 27 * c, y + 27 * s, 3.4) for c, s in jw_circle(4, 0.25))
        return dots + jw.gem(x, y, 23, gem, "square")
    if kind == "grand":
        drops = "".join(jw.gem(x + 34 * c, y + 34 * s, 6, "ruby", "drop") for c, s in jw_circle(8, 0.0625))
        return (drops + jw.flower(x, y, 28, petal, 10, "ruby") +
                "".join(jw.pearl(x + 40 * c, y + 40 * s, 3) for c, s in jw_circle(16, 0.03125)))
    return jw.flower(x, y, 22, petal, 8, gem)


def jw_circle(count, turn=0.0):
    """Unit vectors to `count` points round a circle, the first at the top (turned by `turn` of a circle)."""
    return [(math.cos(2 * math.pi * (k / count + turn) - math.pi / 2),
             math.sin(2 * math.pi * (k / count + turn) - math.pi / 2)) for k in range(count)]


def haath_phool(variant):
    kind, gem, petal, style, to_wrist = HAATH_PHOOL[variant - 1]
    a = hh.PALM_AXIS
    mx, my = at(a, 16)
    out = []
    for side in (-1, 1):
        fx, fy = at(a + side * 18.65, FINGER_RING_Y)
        out.append(jw.chain((mx + side * 8, my - 20), (mx + side * 12, my - 60), (fx, fy + 50), (fx, fy + 4), style, petal))
        if to_wrist:
            wx, wy = at(a + side * 44, -104)
            out.append(jw.chain((mx + side * 16, my + 14), (mx + side * 30, my + 50), (wx, wy - 40), (wx, wy), style, petal))
    if variant in (6, 10):
        l, r = at(a - 18.65, FINGER_RING_Y + 2), at(a + 18.65, FINGER_RING_Y + 2)
        out.append(jw.chain(l, (l[0] + 10, l[1] + 14), (r[0] - 10, r[1] + 14), r, "beads"))
    if to_wrist:
        left, right = at(WRIST[0] + 2, -104), at(WRIST[1] - 2, -104)
        out.append(jw.chain(left, (left[0] + 40, left[1] + 16), (right[0] - 40, right[1] + 16), right, style, petal))
    for side in (-1, 1):
        out.append(finger_ring(a + side * 18.65, FINGER_RING_Y, hh.FINGERS["ring"][3], gem))
    out.append(medallion(kind, gem, petal, mx, my))
    return "".join(out)


def ring(variant):
    setting, gem, accent = RINGS[variant - 1]
    x, y = at(hh.RING_AXIS, RING_Y)
    width = hh.FINGERS["little"][3] + 6
    out = [jw.band(x, y, width, 9, 3.4)]
    top = y - 2
    if setting == "double":
        out.insert(0, jw.band(x, y + 12, width - 1, 6, 3.2))
        out.append(jw.gem(x, top, 10, gem, "oval") + jw.gem(x - 13, top + 3, 3.5, accent) + jw.gem(x + 13, top + 3, 3.5, accent))
    elif setting == "plain":
        out.append(jw.gem(x, top, 6, gem))
    elif setting == "solitaire":
        out.append(svg.path(f"M{x - 8},{top + 6} L{x},{top - 14} L{x + 8},{top + 6}", "none", P.GOLD_OUTLINE, 3))
        out.append(jw.gem(x, top - 4, 9, gem))
    elif setting == "oval":
        out.append(jw.gem(x, top - 2, 12, gem, "oval") + "".join(jw.gem(x + dx, top + 6, 3, accent) for dx in (-14, 14)))
    elif setting == "flower":
        out.append(jw.flower(x, top - 2, 14, gem, 6, accent))
    elif setting == "heart":
        out.append(jw.gem(x, top - 3, 13, gem, "heart") + jw.gem(x - 15, top + 5, 3, accent) + jw.gem(x + 15, top + 5, 3, accent))
    elif setting == "kundan":
        out.append("".join(jw.pearl(x + 17 * c, top + 17 * s, 3) for c, s in jw_circle(8)) + jw.gem(x, top, 13, gem, "square"))
    elif setting == "halo":
        out.append("".join(jw.gem(x + 16 * c, top + 16 * s, 3.2, accent, setting=False) for c, s in jw_circle(12)) +
                   jw.gem(x, top, 11, gem))
    elif setting == "drop":
        out.append(jw.gem(x, top - 4, 11, gem, "drop") + jw.gem(x, top + 10, 3.5, accent))
    else:
        out.append("".join(jw.pearl(x + 24 * c, top + 24 * s, 3.4) for c, s in jw_circle(12)) +
                   jw.flower(x, top, 19, accent, 8, gem))
    return "".join(out)


def bangle(kind, colour, y, left, right):
    """One bangle across the wrist from `left` to `right` (picture units) at height y."""
    x = (left + right) / 2
    width = right - left
    if kind == "glass":
        return jw.band(x, y, width, 9, 8, colour, "#5e0a22")
    if kind == "pearls":
        return "".join(jw.pearl(*jw.band_point(x, y, width, 8, t), 4.6) for t in [i / 16 for i in range(17)])
    if kind == "kada":
        band = jw.band(x, y, width + 2, 20, 8)
        gems = "".join(jw.gem(*jw.band_point(x, y, width, 8, t), 4.6, colour) for t in [0.12 + i * 0.095 for i in range(9)])
        return band + gems
    if kind == "kaleere":
        out = []
        for t in (0.22, 0.5, 0.78):
            px, py = jw.band_point(x, y - 14, width, 8, t)
            out.append(svg.path(f"M{px:.1f},{py:.1f} L{px:.1f},{py + 26:.1f}", "none", P.GOLD_OUTLINE, 2.5))
            out.append(jw.gem(px, py + 34, 9, colour, "drop") + jw.pearl(px, py + 48, 4) + jw.bead(px, py, 4))
        return "".join(out)
    return jw.band(x, y, width, 8, 8)


def bangles(variant):
    left, right = at(WRIST[0] - 4, 0)[0], at(WRIST[1] + 4, 0)[0]
    out = []
    y = at(0, -120)[1]
    for kind, colour in BANGLES[variant - 1]:
        step = 22 if kind == "kada" else (0 if kind == "kaleere" else 11)
        out.append(bangle(kind, colour, y + step / 2, left, right))
        y += step
    return "".join(out)


DRAW = {1: haath_phool, 2: ring, 3: bangles}
LABELS = {1: "Hand chain", 2: "Ring", 3: "Bangles"}  # on the thumbnails: the category icons are thumbnails
NAMES = {1: "hand chain (haath phool)", 2: "ring on the little finger", 3: "bangles round the wrist"}


def window(category):
    cx, cy, scale, axis = jw.placement(*BASE, *PIECES[category])
    if axis is not None:
        expected = {1: hh.PALM_AXIS, 2: hh.RING_AXIS}[category]
        assert abs(axis - expected) < 0.05, (category, axis)
    return at(cx, cy), scale


def main(out_dir):
    hand = hh.hand()
    svg.write(out_dir, "HA_Hand.png", svg.document(
        hh.W, hh.H, "The back of the bride's right hand, thumb to the left, bare of henna", hand, hh.defs()))
    for d, label in enumerate(HENNA_NAMES, start=1):
        svg.write(out_dir, f"HA_Henna{d}.png", svg.document(
            hh.W, hh.H, f"Red-brown henna stain on the back of the bride's right hand: design {d}, {label}",
            hh.henna(d), hh.henna_defs()))
    for c in (1, 2, 3):
        centre, scale = window(c)
        for n in range(1, 11):
            piece = DRAW[c](n)
            svg.write(out_dir, f"HA_use{c}{n}.png", jw.piece_document(
                centre, WINDOWS[c], scale, piece, f"Hand jewellery {c}-{n}: {NAMES[c]}, cut to sit on the hand"))
            (tx, ty), width = THUMBS[c]
            content = jw.zoom(svg.rrect(-400, -400, 1200, 1600, 0, "#ffe9df") + hand + piece, at(tx, ty), width, THUMB_SIZE)
            svg.write(out_dir, f"HA_thumb{c}{n}.png", jw.thumbnail_card(
                THUMB_SIZE, content, f"Thumbnail of hand jewellery {c}-{n}: the {NAMES[c]} on the bride's hand", hh.defs(),
                LABELS[c]))


if __name__ == "__main__":
    main(sys.argv[1])
