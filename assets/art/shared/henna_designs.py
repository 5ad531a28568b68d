"""The ten henna designs, each a composition of the shared motifs (henna.py) on a limb's anatomy, so one design
reads as the same design on the palm, the back of the hand and the foot: each limb gives its own Anatomy and the
design places its motifs by it.
"""
from . import henna as M


class Anatomy:
    """Where a design can go on one limb, in its own units (y down, digits up)."""
    def __init__(self, digits, base, centre, radius, wrist_y, wrist_x, up, side):
        self.digits = digits      # finger or toe specs, from the outer one of the row to the thumb or little toe
        self.base = base          # middle of the line where the digits start (a half mandala stands there)
        self.centre = centre      # middle of the palm or of the instep
        self.radius = radius      # the largest round motif that fits there
        self.wrist_y = wrist_y    # where a bracelet goes
        self.wrist_x = wrist_x    # its ends (the limb's outline clips what lies beyond)
        self.up = up              # a point higher up the forearm or shin
        self.side = side          # the ball of the thumb, or the outer edge of the foot


def tips(a, which=None, t0=0.78, scallops=True):
    return [m for i, spec in enumerate(a.digits) if which is None or i in which for m in M.cap(spec, t0, scallops)]


def bands(a, t, kind):
    return [m for spec in a.digits for m in M.finger_bands(spec, t, kind)]


def dressed(a, style, which=None):
    return [m for i, spec in enumerate(a.digits) if which is None or i in which for m in M.finger_dress(spec, style)]


def bracelet(a, dy=0, kind=0):
    x0, x1 = a.wrist_x
    return M.band(a.wrist_y + dy, x0, x1, kind)


def up_the_arm(a, dy=0):
    ux, uy = a.up
    return ux, uy + dy


def d1(a):   # classic bridal: a half mandala under the digits, a full mandala, dressed digits, two bracelets
    cx, cy = a.centre
    out = M.half_mandala(*a.base, a.radius * 0.62) + M.mandala(cx, cy + 8, a.radius * 0.78, 0)
    out += M.petal_ring(cx, cy + 8, a.radius * 0.78, a.radius * 0.98, 16, 0.6)
    out += dressed(a, 0) + bracelet(a) + bracelet(a, 40, 1) + M.paisley(*a.side, 14, 120, False, 2)
    ux, uy = up_the_arm(a, 40)
    return out + M.mandala(ux, uy, a.radius * 0.55, 2) + M.scallop_ring(ux, uy, a.radius * 0.55, 14, 4)


def d2(a):   # arabic: a bold flowering vine from the first digit across the middle to the far wrist
    sx, sy = M.finger_axis(*a.digits[-2], 0.9)[:2]
    cx, cy = a.centre
    out = M.vine((sx, sy), (sx - 10, cy - 40), (cx - 40, cy + 30), (a.wrist_x[0] + 20, a.wrist_y + 60), 10, 3,
                 filled=True)
    out += M.petal_ring(cx + 16, cy + 4, 6, 24, 8, 0.6, filled=True) + M.dot_ring(cx + 16, cy + 4, 30, 16, 1.3)
    out += M.arc(cx + 16, cy + 4, 36, 200, 340, 1.6) + M.leaf(cx + 44, cy + 30, 26, 60, filled=True)
    out += tips(a, (len(a.digits) - 2, len(a.digits) - 1), 0.8, False) + M.finger_vine(a.digits[0], 0.1, 0.75)
    out += M.finger_vine(a.digits[1], 0.3, 0.8) + tips(a, (1,), 0.88, False)
    ux, uy = up_the_arm(a)
    out += M.vine((a.wrist_x[1] - 30, a.wrist_y), (ux + 30, uy - 80), (ux - 30, uy - 40), (ux, uy + 60), 8, 2,
                  filled=True)
    return out + M.petal_ring(ux + 4, uy - 50, 5, 18, 6, 0.6, filled=True)


def d3(a):   # jaal: a diamond lattice filling the middle inside scallops, checked digits, a hatched bracelet
    cx, cy = a.centre
    r = a.radius * 0.8
    out = M.lattice(cx, cy, r, 8) + M.scallop_ring(cx, cy, r, 18, 4)
    out += M.petal_ring(cx, cy, r + 12, r + 24, 22, 0.5, filled=True)
    out += dressed(a, 1) + M.hatch_band(a.wrist_y - 6, a.wrist_y + 8, *a.wrist_x) + bracelet(a, 22, 0)
    ux, uy = up_the_arm(a)
    return out + M.lattice_panel(a.wrist_x[0], uy - 50, a.wrist_x[1] + 40, uy + 10, 12) + bracelet(a, 170, 1)


def d4(a):   # paisley pair: two mirrored mangoes under a half mandala, climbing leaves on the digits
    cx, cy = a.centre
    s = a.radius * 0.5
    out = M.half_mandala(*a.base, a.radius * 0.5)
    out += M.paisley(cx - s * 0.95, cy + 10, s, -20, False, 0) + M.paisley(cx + s * 0.95, cy + 10, s, 20, True, 0)
    out += M.trail((cx - s * 2, cy + s * 2.2), (cx - s, cy + s * 2.6), (cx + s, cy + s * 2.6), (cx + s * 2, cy + s * 2.2), 12)
    out += dressed(a, 2) + bracelet(a, 0, 2)
    ux, uy = up_the_arm(a)
    return out + M.paisley(ux - 14, uy, s * 0.9, 160, False, 2) + M.paisley(ux + 20, uy - 10, s * 0.9, 200, True, 1)


def d5(a):   # rings: a many-ringed mandala filling the palm, zigzag bands on each digit, three bracelets
    cx, cy = a.centre
    r = a.radius * 0.62
    out = M.mandala(cx, cy, r, 2) + M.scallop_ring(cx, cy, r + 2, 14, 4) + M.scallop_ring(cx, cy, r + 15, 18, 4)
    out += M.dot_ring(cx, cy, r + 32, 30, 1.3)
    out += bands(a, 0.25, 1) + bands(a, 0.58, 1) + tips(a, None, 0.84, False)
    out += bracelet(a, 0, 2) + bracelet(a, 44, 0) + bracelet(a, 88, 1)
    ux, uy = up_the_arm(a, 40)
    return out + M.mandala(ux, uy, a.radius * 0.5, 4)


def d6(a):   # minimal: a small flower with leaves, one dressed digit, a dotted line to a thin bracelet
    cx, cy = a.centre
    out = M.flower(cx, cy, 20, 6) + M.dot_ring(cx, cy, 30, 12, 1.3)
    out += M.leaf(cx + 30, cy + 20, 22, 40, filled=True) + M.leaf(cx - 30, cy + 20, 22, 140, filled=True)
    out += M.finger_dress(a.digits[2], 2) + tips(a, (0, len(a.digits) - 1), 0.9, False)
    out += M.trail((cx, cy + 30), (cx + 10, cy + 60), (cx - 10, a.wrist_y - 20), (cx, a.wrist_y + 10), 8)
    return out + M.flower(cx, a.wrist_y + 26, 10, 5) + M.line(f"M{a.wrist_x[0]},{a.wrist_y + 26} L{a.wrist_x[1]},{a.wrist_y + 26}", 1.4)


def d7(a):   # peacock paisley: one large mango with a leafy plume, checked digits, a lattice panel above
    cx, cy = a.centre
    out = M.paisley(cx, cy + 8, a.radius * 0.62, 200, False, 0) + M.vine(
        (cx + a.radius * 0.6, cy + 40), (cx + a.radius, cy), (cx + a.radius * 0.9, cy - 50), (cx + 20, cy - 70), 5, 0,
        filled=True)
    out += M.half_mandala(*a.base, a.radius * 0.45)
    out += bands(a, 0.35, 2) + bands(a, 0.6, 0) + tips(a, None, 0.8)
    out += bracelet(a, 0, 1)
    ux, uy = up_the_arm(a)
    return out + M.lattice(ux, uy - 20, 34, 8) + M.scallop_ring(ux, uy - 20, 34, 14, 4, dots=False)


def d8(a):   # garden: flowers of several sizes scattered with leaves, flowered digits and a dotted bracelet
    cx, cy = a.centre
    r = a.radius
    spots = [(cx, cy, 26, 8), (cx - r * 0.62, cy - r * 0.55, 14, 6), (cx + r * 0.62, cy - r * 0.5, 15, 5),
             (cx - r * 0.55, cy + r * 0.62, 15, 6), (cx + r * 0.6, cy + r * 0.6, 13, 5), (cx, cy - r * 0.9, 11, 6),
             (cx, cy + r * 1.05, 12, 5)]
    out = []
    for k, (x, y, size, n) in enumerate(spots):
        out += M.flower(x, y, size, n, k * 15)
        out += M.leaf(x + size * 1.3, y, size * 0.9, 20 + 70 * k, filled=k % 2 == 0)
        out += M.leaf(x - size * 1.3, y, size * 0.9, 200 + 70 * k, filled=k % 2 == 1)
    out += tips(a) + [m for spec in a.digits for m in M.flower(*M.finger_axis(*spec, 0.45)[:2], 6, 5)]
    out += [m for spec in a.digits for m in M.flower(*M.finger_axis(*spec, 0.15)[:2], 4.5, 5)]
    ux, uy = up_the_arm(a)
    return out + bracelet(a, 0, 0) + M.flower(ux, uy - 20, 16, 7) + M.vine((ux, uy), (ux + 10, uy + 30), (ux - 10, uy + 60), (ux, uy + 90), 4)


def d9(a):   # mughal arch: a domed arch with a flower inside standing on a hatched band, banded digits
    cx, cy = a.centre
    out = M.arch(cx, cy + a.radius * 0.9, a.radius * 1.4, a.radius * 1.6)
    out += M.hatch_band(cy + a.radius * 0.9 + 4, cy + a.radius * 0.9 + 16, *a.wrist_x)
    out += dressed(a, 0, range(0, len(a.digits), 2)) + dressed(a, 1, range(1, len(a.digits), 2))
    out += bracelet(a, 30, 1)
    ux, uy = up_the_arm(a)
    return out + M.arch(ux, uy + 40, 46, 66, inner=False) + M.flower(ux, uy, 9, 6)


def d10(a):  # heavy bridal: half and full mandalas, dressed digits, hatched bracelets and a jaal up the arm
    cx, cy = a.centre
    out = M.half_mandala(*a.base, a.radius * 0.6) + M.mandala(cx, cy + 10, a.radius * 0.9, 3)
    out += M.dot_ring(cx, cy + 10, a.radius * 0.98, 36, 1.2)
    out += dressed(a, 1, range(0, len(a.digits), 2)) + dressed(a, 0, range(1, len(a.digits), 2))
    out += bracelet(a, 0, 0) + M.hatch_band(a.wrist_y + 30, a.wrist_y + 42, *a.wrist_x) + bracelet(a, 52, 2)
    ux, uy = up_the_arm(a, 20)
    out += M.lattice_panel(a.wrist_x[0], uy - 10, a.wrist_x[1] + 40, uy + 50, 12)
    out += M.paisley(ux - 18, uy - 40, 14, 160, False, 0) + M.paisley(ux + 22, uy - 46, 14, 200, True, 0)
    return out + M.mandala(ux + 6, uy + 90, 26, 1)


DESIGNS = [d1, d2, d3, d4, d5, d6, d7, d8, d9, d10]
NAMES = ["classic bridal mandala", "arabic flowering vine", "diamond jaal", "paisley pair", "scalloped rings",
         "minimal flower", "peacock paisley", "flower garden", "mughal arch", "heavy bridal"]
