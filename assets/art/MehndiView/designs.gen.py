"""Ten henna designs for the hand and ten for the foot, composed from the shared motifs (shared/henna.py).

Each design is one list of marks in the limb's own units, clipped to the limb's outline, and becomes three pictures:
"Mehndi_Green<k><d>.png" (the wet paste), "Mehndi_Red<k><d>.png" (the stain) with the same window onto the stage, so
the stain replaces the paste in place, and "Mehndi_Selection<k><d>.png", the design's 100 x 100 button.
"""
import sys

from shared import henna as M
from shared import limbs, mehndi_stage as stage
from shared import palette as P
from shared import svg


class Anatomy:
    """Where a design can go on one limb, in its own units (y down, digits up)."""
    def __init__(self, digits, centre, radius, wrist_y, wrist_x, up, side, lean):
        self.digits = digits      # finger or toe specs, from the outermost of the row to the thumb or little toe
        self.centre = centre      # middle of the palm or of the instep
        self.radius = radius      # the largest round motif that fits there
        self.wrist_y = wrist_y    # where a bracelet goes
        self.wrist_x = wrist_x    # its ends
        self.up = up              # a point higher up the forearm or shin
        self.side = side          # the ball of the thumb, or the outer edge of the foot
        self.lean = lean          # how much the forearm or shin bends per unit of height (bands tilt with it)


HAND = Anatomy(limbs.FINGERS + [limbs.THUMB], (-4, 70), 64, 205, (-60, 58), (28, 330), (66, 70), 0.12)
FOOT = Anatomy(limbs.TOES, (6, 104), 56, 212, (-58, 66), (14, 420), (52, 150), 0.06)


def tips(a, which=None, t0=0.78, scallops=True):
    return [m for i, spec in enumerate(a.digits) if which is None or i in which for m in M.cap(spec, t0, scallops)]


def bands(a, t, kind):
    return [m for spec in a.digits for m in M.finger_bands(spec, t, kind)]


def bracelet(a, dy=0, kind=0):
    x0, x1 = a.wrist_x
    return M.band(a.wrist_y + dy, x0, x1, kind)


def d1(a):   # classic bridal: a full mandala, capped tips, dotted bands and a bracelet with a dot trail above it
    cx, cy = a.centre
    out = M.mandala(cx, cy, a.radius * 0.8, 0) + M.petal_ring(cx, cy, a.radius * 0.8, a.radius * 1.05, 14, 0.6)
    out += tips(a) + bands(a, 0.4, 0) + bands(a, 0.16, 1) + bracelet(a) + M.paisley(*a.side, 14, 120, False, 2)
    ux, uy = a.up
    return out + M.trail((cx, a.wrist_y + 40), (ux - 10, uy - 80), (ux, uy - 20), (ux + 10, uy + 40), 11)


def d2(a):   # arabic: one flowering vine from the first digit's tip across the middle to the far wrist
    sx, sy = M.finger_axis(*a.digits[-2], 0.9)[:2]
    cx, cy = a.centre
    out = M.vine((sx, sy), (sx - 10, cy - 40), (cx - 40, cy + 30), (a.wrist_x[0] + 10, a.wrist_y + 60), 9, 3)
    out += M.flower(cx + 16, cy + 4, 20, 8) + M.dot_ring(cx + 16, cy + 4, 28, 16, 1.3)
    out += tips(a, (len(a.digits) - 2, len(a.digits) - 1), 0.8, False) + M.finger_vine(a.digits[0], 0.1, 0.75)
    ux, uy = a.up
    return out + M.vine((a.wrist_x[1] - 12, a.wrist_y), (ux + 20, uy - 80), (ux - 20, uy - 40), (ux, uy + 40), 6, 1)


def d3(a):   # jaal: a diamond lattice in the middle inside scallops, lattice bands on the digits, a tiered bracelet
    cx, cy = a.centre
    out = M.lattice(cx, cy, a.radius * 0.72, 9) + M.scallop_ring(cx, cy, a.radius * 0.72, 16, 4)
    out += M.petal_ring(cx, cy, a.radius * 0.9, a.radius * 1.08, 18, 0.5, filled=True)
    out += bands(a, 0.3, 1) + bands(a, 0.62, 0) + tips(a, None, 0.86, False)
    out += bracelet(a, 0, 1) + bracelet(a, 34, 0)
    return out


def d4(a):   # paisley pair: two mirrored mangoes in the middle, climbing leaves on the digits
    cx, cy = a.centre
    s = a.radius * 0.5
    out = M.paisley(cx - s * 0.95, cy, s, -20, False, 0) + M.paisley(cx + s * 0.95, cy, s, 20, True, 0)
    out += M.dot_ring(cx, cy - s * 1.9, 6, 6, 1.5) + [("dot", cx, cy - s * 1.9, 2.4)]
    out += [m for spec in a.digits for m in M.finger_vine(spec, 0.05, 0.7)] + tips(a, None, 0.82)
    ux, uy = a.up
    return out + M.paisley(ux, uy, s * 1.1, 180, False, 2) + bracelet(a, 0, 2)


def d5(a):   # rings: a small mandala in scalloped rings, zigzag bands twice on each digit, a floral bracelet
    cx, cy = a.centre
    r = a.radius * 0.55
    out = M.mandala(cx, cy, r, 2) + M.scallop_ring(cx, cy, r + 2, 14, 4) + M.scallop_ring(cx, cy, r + 15, 18, 4)
    out += bands(a, 0.25, 1) + bands(a, 0.58, 1) + tips(a, None, 0.84, False)
    out += bracelet(a, 0, 2)
    ux, uy = a.up
    return out + M.mandala(ux, uy, a.radius * 0.45, 4)


def d6(a):   # minimal: a small flower, one leafy line down the longest digit, dots, two plain tips
    cx, cy = a.centre
    mid = a.digits[2]
    out = M.flower(cx, cy, 20, 6) + M.dot_ring(cx, cy, 30, 12, 1.3) + M.finger_vine(mid, -0.1, 0.85)
    out += M.leaf(cx + 30, cy + 20, 22, 40, filled=True) + M.leaf(cx - 30, cy + 20, 22, 140, filled=True)
    out += tips(a, (2,), 0.86, False) + tips(a, (0, len(a.digits) - 1), 0.9, False)
    out += M.trail((cx, cy + 30), (cx + 10, cy + 60), (cx - 10, a.wrist_y - 20), (cx, a.wrist_y + 10), 8)
    return out + M.flower(cx, a.wrist_y + 26, 10, 5)


def d7(a):   # peacock paisley: one large mango filling the middle, checked digits, a zigzag bracelet
    cx, cy = a.centre
    out = M.paisley(cx, cy + 8, a.radius * 0.6, 200, False, 0) + M.vine(
        (cx + a.radius * 0.6, cy + 40), (cx + a.radius, cy), (cx + a.radius * 0.9, cy - 50), (cx + 20, cy - 70), 5, 0, filled=True)
    out += bands(a, 0.35, 2) + bands(a, 0.6, 0) + tips(a, None, 0.8)
    out += bracelet(a, 0, 1)
    ux, uy = a.up
    return out + M.lattice(ux, uy - 30, 26, 8) + M.scallop_ring(ux, uy - 30, 26, 12, 4, dots=False)


def d8(a):   # garden: flowers of several sizes scattered with leaves, capped tips and a dotted bracelet
    cx, cy = a.centre
    r = a.radius
    spots = [(cx, cy, 26, 8), (cx - r * 0.62, cy - r * 0.55, 14, 6), (cx + r * 0.62, cy - r * 0.5, 15, 5),
             (cx - r * 0.55, cy + r * 0.62, 15, 6), (cx + r * 0.6, cy + r * 0.6, 13, 5)]
    out = []
    for k, (x, y, size, n) in enumerate(spots):
        out += M.flower(x, y, size, n, k * 15)
        out += M.leaf(x + size * 1.3, y, size * 0.9, 20 + 70 * k) + M.leaf(x - size * 1.3, y, size * 0.9, 200 + 70 * k)
    out += tips(a) + [m for spec in a.digits for m in M.flower(*M.finger_axis(*spec, 0.45)[:2], 6, 5)]
    ux, uy = a.up
    return out + bracelet(a, 0, 0) + M.flower(ux, uy - 20, 16, 7) + M.vine((ux, uy), (ux + 10, uy + 30), (ux - 10, uy + 60), (ux, uy + 90), 4)


def d9(a):   # mughal arch: a domed arch with a flower inside standing on a band, banded digits
    cx, cy = a.centre
    out = M.arch(cx, cy + a.radius * 0.9, a.radius * 1.4, a.radius * 1.6)
    out += bands(a, 0.42, 0) + tips(a, None, 0.84, True)
    out += bracelet(a, 22, 1)
    ux, uy = a.up
    return out + M.arch(ux, uy + 40, 46, 66, inner=False) + M.flower(ux, uy, 9, 6)


def d10(a):  # heavy bridal: a big mandala, lattice-filled digits, a double bracelet and paisleys up the arm
    cx, cy = a.centre
    out = M.mandala(cx, cy, a.radius * 1.05, 3) + tips(a, None, 0.72)
    for spec in a.digits:
        x, y, *_ = M.finger_axis(*spec, 0.4)
        out += M.finger_bands(spec, 0.2, 1) + M.finger_bands(spec, 0.5, 0) + M.flower(x, y, 5, 4)
    out += bracelet(a, 0, 0) + bracelet(a, 36, 2)
    ux, uy = a.up
    out += M.paisley(ux - 18, uy, 16, 160, False, 0) + M.paisley(ux + 22, uy - 6, 16, 200, True, 0)
    return out + M.mandala(ux, uy + 60, 24, 1)


DESIGNS = [d1, d2, d3, d4, d5, d6, d7, d8, d9, d10]
NAMES = ["classic bridal mandala", "arabic flowering vine", "diamond jaal", "paisley pair", "scalloped rings",
         "minimal flower", "peacock paisley", "flower garden", "mughal arch", "heavy bridal"]


def clipped(limb, marks, paint, cid):
    clip = f'<clipPath id="{cid}">' + "".join(f'<path d="{d}"/>' for d in stage.parts(limb)) + "</clipPath>"
    return clip, f'<g transform="{limb.transform}"><g clip-path="url(#{cid})">{paint(marks)}</g></g>'


def stain_paint(gid):
    return lambda marks: M.stain(marks, f"url(#{gid})")


def stain_defs(gid):
    # deepest on the fingertips and the middle, lighter towards the arm, as henna takes
    return M.stain_gradient(gid, -200, 420)


def pictures(limb, anatomy):
    k = limb.kind
    what = "hand" if k == 1 else "foot"
    for d, (design, label) in enumerate(zip(DESIGNS, NAMES), start=1):
        marks = design(anatomy)
        cid, gid = svg.uid("clip"), svg.uid("stain")
        clip, paste = clipped(limb, marks, M.paste, cid)
        yield (f"Mehndi_Green{k}{d}.png", stage.document(
            limb.design_window, f"Wet green henna paste on the {what}: design {d}, {label}", paste, clip))
        clip, stain = clipped(limb, marks, stain_paint(gid), cid)
        yield (f"Mehndi_Red{k}{d}.png", stage.document(
            limb.design_window, f"Red-brown henna stain on the {what}: design {d}, {label}", stain, clip + stain_defs(gid)))
        yield f"Mehndi_Selection{k}{d}.png", thumbnail(limb, d, label, what, stain, clip + stain_defs(gid))


def thumbnail(limb, d, label, what, stain, defs):
    """The design's button: the stained limb on a cream tile with a gold rim."""
    sid, tid = svg.uid("skin"), svg.uid("tile")
    x, y, w, h = limb.design_window
    side = h * 0.71   # the palm and the fingers, or the instep and the toes
    cx, cy = x + w / 2 + (8 if limb.kind == 1 else 0), y + h * (0.62 if limb.kind == 1 else 0.63)
    view = f"{cx - side / 2:.1f} {cy - side / 2:.1f} {side:.1f} {side:.1f}"
    defs += stage.skin(sid) + svg.radial(tid, [(0, P.IVORY), (1, "#ffe1cf")])
    body = (svg.rrect(3, 3, 94, 94, 18, f"url(#{tid})", P.GOLD_OUTLINE, 3) +
            f'<svg x="8" y="8" width="84" height="84" viewBox="{view}">' + stage.body(limb, f"url(#{sid})") + stain +
            "</svg>" + svg.rrect(3, 3, 94, 94, 18, "none", P.GOLD, 2, 'opacity="0.8"'))
    return svg.document(100, 100, f"Mehndi design {d} for the {what}: {label}, shown as a stained {what} on a tile",
                        body, defs)


if __name__ == "__main__":
    for limb, anatomy in ((stage.HAND, HAND), (stage.LEG, FOOT)):
        for name, text in pictures(limb, anatomy):
            svg.write(sys.argv[1], name, text)
