"""The bride's right hand for the jewellery screen, palm towards us and fingers up, its henna stain painted on
with the mehndi screen's motifs (shared/henna.py) and in its stain colour.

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

# name: (axis x, base y, length, width, lean in degrees to the right), in limb offsets. The ring and middle
# fingers stand symmetric about PALM_AXIS and the index finger upright on RING_AXIS, where the pieces are fitted.
PALM_AXIS = 15.575
RING_AXIS = 71.6
FINGERS = {
    "little": (-41.5, 84, 128, 31, -7),
    "ring": (PALM_AXIS - 18.65, 104, 168, 34.5, 0),
    "middle": (PALM_AXIS + 18.65, 110, 180, 35.5, 0),
    "index": (RING_AXIS, 102, 160, 34.5, 0),
}
THUMB = (58, -84, 158, 41, 22)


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
    pts = {k: at(*v) for k, v in {
        "wl": (-50, -100), "bl": (-54, -380), "br": (84, -380), "wr": (80, -100),
        "pl1": (-66, -40), "pl2": (-68, 40), "lt": (-57, 100),
        "t1": (-20, 120), "t2": (50, 126), "it": (89, 112),
        "web": (104, 40), "th1": (112, -20), "th2": (96, -70)}.items()}
    f = _fmt
    return (f"M{f(pts['bl'])} C{f(at(-52, -280))} {f(at(-48, -170))} {f(pts['wl'])} "
            f"C{f(pts['pl1'])} {f(pts['pl2'])} {f(pts['lt'])} "
            f"C{f(pts['t1'])} {f(pts['t2'])} {f(pts['it'])} "
            f"C{f(at(94, 90))} {f(at(96, 70))} {f(pts['web'])} "
            f"C{f(pts['th1'])} {f(pts['th2'])} {f(pts['wr'])} "
            f"C{f(at(80, -170))} {f(at(82, -280))} {f(pts['br'])} Z")


def outline_paths():
    return [palm_path(), finger_path(THUMB, sink=40)] + [finger_path(spec) for spec in FINGERS.values()]


def defs():
    return (svg.radial("hh-skin", [(0, P.SKIN_LIGHT), (0.65, P.SKIN), (1, P.SKIN_SHADE)],
                       cx=W / 2 + 10, cy=H / 2 - 60, r=260, units="userSpaceOnUse") +
            svg.linear("hh-arm", [(0, P.SKIN, 0), (0.75, P.SKIN, 0), (1, P.SKIN_SHADE, 0.8)], 0, 0, 0, 1) +
            M.stain_gradient("hh-stain", 40, H - 260) +
            "<clipPath id=\"hh-clip\">" + "".join(f'<path d="{d}"/>' for d in outline_paths()) + "</clipPath>")


def digit_specs():
    """The fingers and the thumb in the shared digit form (picture units: base, length, widths, lean, bend), so
    the henna motifs drawn for the mehndi screen fit them."""
    return [(*at(bx, by), length, width, width * 0.88, lean, 0)
            for bx, by, length, width, lean in list(FINGERS.values()) + [THUMB]]


def stain_marks():
    """The same motifs as the mehndi screen's classic bridal design: a palm mandala in a petal ring, capped
    fingertips, banded fingers, a paisley on the ball of the thumb and a bracelet round the wrist."""
    digits = digit_specs()
    cx, cy = at(PALM_AXIS, 8)
    marks = M.mandala(cx, cy, 48, 0) + M.petal_ring(cx, cy, 48, 64, 14, 0.6)
    for spec in digits:
        marks += M.cap(spec, 0.8)
    for spec in digits[:-1]:
        marks += M.finger_bands(spec, 0.42, 0) + M.finger_bands(spec, 0.16, 1)
    marks += M.finger_vine(digits[-1], 0.2, 0.7)
    marks += M.paisley(*at(92, -40), 14, 120, False, 2)
    (left, wrist), (right, _) = at(-58, -78), at(92, -78)
    marks += M.band(wrist, left, right, 0)
    return marks


def stain():
    """The red-brown henna stain, clipped to the hand, painted as the mehndi screen paints it."""
    return f'<g clip-path="url(#hh-clip)">{M.stain(stain_marks(), "url(#hh-stain)")}</g>'


def creases():
    out = [svg.path(f"M{_fmt(at(74, 86))} Q{_fmt(at(46, -20))} {_fmt(at(52, -92))}", "none", P.SKIN_SHADE, 2.5)]
    for spec in FINGERS.values():
        for t in (0.38, 0.66):
            (x, y), u = axis_point(spec, t)
            w = spec[3] * 0.3
            out.append(svg.path(f"M{_fmt(at(x - w, y))} L{_fmt(at(x + w, y))}", "none", P.SKIN_SHADE, 2.2))
    return f'<g opacity="0.75">{"".join(out)}</g>'


def hand():
    """The whole hand: one outline round palm, thumb and fingers, skin, creases and the stain."""
    parts = outline_paths()
    outline = "".join(svg.path(d, P.SKIN_OUTLINE, P.SKIN_OUTLINE, 2 * P.OUTLINE) for d in parts)
    fill = "".join(svg.path(d, "url(#hh-skin)") for d in parts)
    fade = svg.rrect(0, H - 200, W, 200, 0, "url(#hh-arm)", extra='clip-path="url(#hh-clip)"')
    return outline + fill + fade + creases() + stain()
