"""The bride's right hand for the jewellery screen: the back of the hand as she sees it, fingers up and the thumb
towards the middle of the screen (at the left), its henna stain painted on with the mehndi screen's motifs
(shared/henna.py) and in its stain colour, the nails showing over the stained fingertips.

Drawn in its own picture frame (320 x 720 units, y down) with helpers in limb offsets: `at(ex, ey)` turns an
offset from the picture's centre (x right, y up, as the scene places sprites) into picture units. The scene
shows the same picture mirrored as the left hand. Fingers the jewellery is fitted to stand upright, so a piece
that the scene does not mirror fits the mirrored hand as well (see FINGERS).
"""
import math

from . import henna as M
from . import palette as P
from . import svg

W, H = 320, 720

# name: (axis x, base y, length, width, lean in degrees to the right), in limb offsets. The middle and ring
# fingers stand symmetric about PALM_AXIS (a hand chain's two finger rings) and the little finger upright on
# RING_AXIS (where a ring sits), so the pieces fit both hands.
PALM_AXIS = 15.575
RING_AXIS = 71.6
FINGERS = {
    "index": (-40.5, 98, 158, 34.5, -5),
    "middle": (PALM_AXIS - 18.65, 110, 180, 35.5, 0),
    "ring": (PALM_AXIS + 18.65, 104, 168, 34.5, 0),
    "little": (RING_AXIS, 100, 136, 31, 0),
}
THUMB = (-28, -84, 172, 41, -27)
WRIST = (-49.85, 82.15)   # the forearm's edges just below the wrist (limb offset x)


def mirrored(x):
    """A limb offset x mirrored about the palm's axis: the palm is drawn as the palm of the hand seen from the
    other side, its thumb side at the left."""
    return 2 * PALM_AXIS - x


def at(ex, ey):
    return W / 2 + ex, H / 2 - ey


def _fmt(p):
    return f"{p[0]:.2f},{p[1]:.2f}"


def axis_point(spec, t):
    """The point a fraction t along a finger's axis, and the finger's direction there (limb offsets)."""
    bx, by, length, _, lean = spec
    a = math.radians(lean)
    return (bx + math.sin(a) * length * t, by + math.cos(a) * length * t), (math.sin(a), math.cos(a))


def finger_path(spec, sink=26):
    """A digit as one closed path: straight-ish sides tapering a little, a round tip; it starts `sink` units
    inside the palm so the palm's fill hides the join."""
    bx, by, length, width, lean = spec
    a = math.radians(lean)
    u = (math.sin(a), math.cos(a))
    n = (math.cos(a), -math.sin(a))

    def p(t_len, side):
        half = width / 2 * (1 - 0.12 * max(0.0, t_len) / length)
        return at(bx + u[0] * t_len + n[0] * half * side, by + u[1] * t_len + n[1] * half * side)

    neck = length - width * 0.5
    tip = at(bx + u[0] * length, by + u[1] * length)
    k = width * 0.3
    left_c = at(bx + u[0] * (neck + k * 1.5) - n[0] * width * 0.44, by + u[1] * (neck + k * 1.5) - n[1] * width * 0.44)
    right_c = at(bx + u[0] * (neck + k * 1.5) + n[0] * width * 0.44, by + u[1] * (neck + k * 1.5) + n[1] * width * 0.44)
    tl = at(bx + u[0] * length - n[0] * width * 0.25, by + u[1] * length - n[1] * width * 0.25)
    tr = at(bx + u[0] * length + n[0] * width * 0.25, by + u[1] * length + n[1] * width * 0.25)
    return (f"M{_fmt(p(-sink, -1))} L{_fmt(p(neck, -1))} C{_fmt(left_c)} {_fmt(tl)} {_fmt(tip)} "
            f"C{_fmt(tr)} {_fmt(right_c)} {_fmt(p(neck, 1))} L{_fmt(p(-sink, 1))} Z")


def palm_path():
    m = mirrored
    pts = {k: at(m(x), y) for k, (x, y) in {
        "wl": (-50, -100), "bl": (-54, -380), "br": (84, -380), "wr": (80, -100),
        "pl1": (-66, -40), "pl2": (-68, 40), "lt": (-57, 100),
        "t1": (-20, 120), "t2": (50, 126), "it": (89, 112),
        "web": (104, 40), "th1": (112, -20), "th2": (96, -70)}.items()}
    f = _fmt
    # run round the other way from the mirrored points, so the palm winds as the thumb and fingers do (a clip
    # made of shapes wound both ways leaves holes where they overlap)
    return (f"M{f(pts['bl'])} L{f(pts['br'])} C{f(at(m(82), -280))} {f(at(m(80), -170))} {f(pts['wr'])} "
            f"C{f(pts['th2'])} {f(pts['th1'])} {f(pts['web'])} "
            f"C{f(at(m(96), 70))} {f(at(m(94), 90))} {f(pts['it'])} "
            f"C{f(pts['t2'])} {f(pts['t1'])} {f(pts['lt'])} "
            f"C{f(pts['pl2'])} {f(pts['pl1'])} {f(pts['wl'])} "
            f"C{f(at(m(-48), -170))} {f(at(m(-52), -280))} {f(pts['bl'])} Z")


def outline_paths():
    return [palm_path(), finger_path(THUMB, sink=40)] + [finger_path(spec) for spec in FINGERS.values()]


def defs():
    return (svg.radial("hh-skin", [(0, P.SKIN_LIGHT), (0.65, P.SKIN), (1, P.SKIN_SHADE)],
                       cx=W / 2 + 10, cy=H / 2 - 60, r=260, units="userSpaceOnUse") +
            svg.linear("hh-arm", [(0, P.SKIN, 0), (0.75, P.SKIN, 0), (1, P.SKIN_SHADE, 0.8)], 0, 0, 0, 1) +
            M.stain_gradient("hh-stain", 40, H - 260) +
            svg.radial("hh-nail", [(0, "#fff4f0"), (0.7, "#f9cfc6"), (1, "#eeaa9e")], cx=0.4, cy=0.35) +
            "<clipPath id=\"hh-clip\">" + "".join(f'<path d="{d}"/>' for d in outline_paths()) + "</clipPath>")


def digit_specs():
    """The fingers and the thumb in the shared digit form (picture units: base, length, widths, lean, bend), so
    the henna motifs drawn for the mehndi screen fit them."""
    return [(*at(bx, by), length, width, width * 0.88, lean, 0)
            for bx, by, length, width, lean in list(FINGERS.values()) + [THUMB]]


def stain_marks():
    """The same motifs as the mehndi screen's classic bridal design: a mandala in a petal ring on the back of the
    hand, capped fingertips, banded fingers, a paisley by the thumb and a bracelet round the wrist."""
    digits = digit_specs()
    cx, cy = at(PALM_AXIS, 8)
    marks = M.mandala(cx, cy, 48, 0) + M.petal_ring(cx, cy, 48, 64, 14, 0.6)
    for spec in digits:
        marks += M.cap(spec, 0.8)
    for spec in digits[:-1]:
        marks += M.finger_bands(spec, 0.42, 0) + M.finger_bands(spec, 0.16, 1)
    marks += M.finger_vine(digits[-1], 0.2, 0.7)
    marks += M.paisley(*at(-44, -58), 12, 240, True, 2)
    (left, wrist), (right, _) = at(mirrored(92), -78), at(mirrored(-58), -78)
    marks += M.band(wrist, left, right, 0)
    return marks


def stain():
    """The red-brown henna stain, clipped to the hand, painted as the mehndi screen paints it."""
    return f'<g clip-path="url(#hh-clip)">{M.stain(stain_marks(), "url(#hh-stain)")}</g>'


def knuckles():
    """The back of the hand's wrinkles: short arcs over each finger's joints, bowed towards the tip, and a soft
    dimple over each knuckle where the finger leaves the hand."""
    out = []
    for spec in list(FINGERS.values()) + [THUMB]:
        marks = (0.52,) if spec is THUMB else (0.36, 0.62)
        for t in marks:
            (x, y), (ux, uy) = axis_point(spec, t)
            w = spec[3] * 0.26
            for k, dt in enumerate((-0.025, 0, 0.025)):
                (cx, cy), _ = axis_point(spec, t + dt)
                half = w * (0.75 if k != 1 else 1)
                a, b = at(cx - uy * half, cy + ux * half), at(cx + uy * half, cy - ux * half)
                mid = at(cx + ux * 3, cy + uy * 3)
                out.append(svg.path(f"M{_fmt(a)} Q{_fmt(mid)} {_fmt(b)}", "none", P.SKIN_SHADE, 1.8))
    for spec in FINGERS.values():
        (x, y), _ = axis_point(spec, -0.02)
        a, b, mid = at(x - spec[3] * 0.3, y - 4), at(x + spec[3] * 0.3, y - 4), at(x, y + 4)
        out.append(svg.path(f"M{_fmt(a)} Q{_fmt(mid)} {_fmt(b)}", "none", P.SKIN_SHADE, 2.2))
    return f'<g opacity="0.6">{"".join(out)}</g>'


def nail(spec, t=0.86):
    """A glossy rosy nail near the tip of a digit, turned along it, with a pale free edge."""
    bx, by, length, width, lean = spec
    (x, y), _ = axis_point(spec, t)
    cx, cy = at(x, y)
    w, h = width * 0.3, length * 0.085 + 4
    turn = f'transform="rotate({lean:.1f} {cx:.2f} {cy:.2f})"'
    return (svg.ellipse(cx, cy, w, h, "url(#hh-nail)", "#c97c6a", 1.6, turn) +
            svg.path(f"M{cx - w * 0.7:.2f},{cy - h * 0.55:.2f} Q{cx:.2f},{cy - h * 1.05:.2f} {cx + w * 0.7:.2f},"
                     f"{cy - h * 0.55:.2f}", "none", "#fff7f2", 2.2, f'opacity="0.9" {turn}') +
            svg.ellipse(cx - w * 0.35, cy + h * 0.1, w * 0.18, h * 0.4, "#ffffff", extra=f'opacity="0.7" {turn}'))


def nails():
    return "".join(nail(spec) for spec in FINGERS.values()) + nail(THUMB, 0.85)


def hand():
    """The whole hand: one outline round the back of the hand, thumb and fingers, skin, knuckle wrinkles, the
    stain and the nails."""
    parts = outline_paths()
    outline = "".join(svg.path(d, P.SKIN_OUTLINE, P.SKIN_OUTLINE, 2 * P.OUTLINE) for d in parts)
    fill = "".join(svg.path(d, "url(#hh-skin)") for d in parts)
    fade = svg.rrect(0, H - 200, W, 200, 0, "url(#hh-arm)", extra='clip-path="url(#hh-clip)"')
    return outline + fill + fade + knuckles() + stain() + nails()
