"""The bride's right hand for the jewellery screen: the back of the hand as she sees it, fingers up and the thumb
towards the middle of the screen (at the left), bare; and the ten henna designs of the mehndi screen
(shared/henna_designs.py) as stains on its back, each a picture of its own laid over the hand.

Drawn in its own picture frame (320 x 720 units, y down) with helpers in limb offsets: `at(ex, ey)` turns an
offset from the picture's centre (x right, y up, as the scene places sprites) into picture units. The scene
shows the same picture mirrored as the left hand. Fingers the jewellery is fitted to stand upright, so a piece
that the scene does not mirror fits the mirrored hand as well (see FINGERS).
"""
import math

from . import henna as M
from . import palette as P
from . import svg
from .henna_designs import DESIGNS, Anatomy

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
            svg.radial("hh-nail", [(0, "#fff4f0"), (0.7, "#f9cfc6"), (1, "#eeaa9e")], cx=0.4, cy=0.35) + outline_clip())


def outline_clip():
    return '<clipPath id="hh-clip">' + "".join(f'<path d="{d}"/>' for d in outline_paths()) + "</clipPath>"


def digit_specs():
    """The fingers and the thumb in the shared digit form (picture units: base, length, widths, lean, bend), so
    the henna motifs drawn for the mehndi screen fit them."""
    return [(*at(bx, by), length, width, width * 0.88, lean, 0)
            for bx, by, length, width, lean in list(FINGERS.values()) + [THUMB]]


# The henna designs are laid out in a frame like the mehndi screen's palm: the thumb's side at +x, y down, units a
# little larger than the picture's (its hand is drawn larger), so a design keeps its sides and its size here.
DESIGN_ORIGIN = (172, 300)   # picture units
DESIGN_SCALE = 1.1
DESIGN_FRAME = f"translate({DESIGN_ORIGIN[0]},{DESIGN_ORIGIN[1]}) scale({-DESIGN_SCALE},{DESIGN_SCALE})"


def to_design(px, py):
    return (DESIGN_ORIGIN[0] - px) / DESIGN_SCALE, (py - DESIGN_ORIGIN[1]) / DESIGN_SCALE


def design_digits():
    """The digits in the design frame, in the mehndi palm's order: little, ring, middle, index, thumb."""
    index, middle, ring, little, thumb = digit_specs()
    s = DESIGN_SCALE
    return [(*to_design(x, y), length / s, w0 / s, w1 / s, -lean, -bend)
            for x, y, length, w0, w1, lean, bend in (little, ring, middle, index, thumb)]


# Where a design goes on the back of the hand: the knuckles' line, the middle of the hand, the wrist (under the
# bangles), a point on the forearm above the panel, and the thumb's side of the hand.
BACK = Anatomy(design_digits(), to_design(172, 262), to_design(172, 350), 62, to_design(0, 470)[1], (-75, 75),
               to_design(170, 620), to_design(112, 400))


def nail_place(spec, t=0.86):
    """A nail's centre, half width, half length and turn (picture units, degrees)."""
    _, _, length, width, lean = spec
    (x, y), _ = axis_point(spec, t)
    cx, cy = at(x, y)
    return cx, cy, width * 0.3, length * 0.085 + 4, lean


def nail_places():
    return [nail_place(spec) for spec in FINGERS.values()] + [nail_place(THUMB, 0.85)]


def henna_defs():
    """The stain's clip (the hand's outline), its colour (deepest at the tips, as on the mehndi screen, in the
    design frame) and a mask keeping the nails clear, so the hand's nails show through the stained tips."""
    nails = "".join(svg.ellipse(cx, cy, w + 1, h + 1, "#000000", extra=f'transform="rotate({lean:.1f} {cx:.2f} {cy:.2f})"')
                    for cx, cy, w, h, lean in nail_places())
    return (M.stain_gradient("hh-stain", -200, 420) + outline_clip() +
            f'<mask id="hh-nails" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">'
            f'<rect width="{W}" height="{H}" fill="#ffffff"/>{nails}</mask>')


def henna(design):
    """Henna design `design` (1 to 10) as the washed red-brown stain on the back of the hand, clipped to it."""
    marks = DESIGNS[design - 1](BACK)
    return (f'<g clip-path="url(#hh-clip)" mask="url(#hh-nails)"><g transform="{DESIGN_FRAME}">'
            f'{M.stain(marks, "url(#hh-stain)")}</g></g>')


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


def nail(place):
    """A glossy rosy nail near the tip of a digit, turned along it, with a pale free edge."""
    cx, cy, w, h, lean = place
    turn = f'transform="rotate({lean:.1f} {cx:.2f} {cy:.2f})"'
    return (svg.ellipse(cx, cy, w, h, "url(#hh-nail)", "#c97c6a", 1.6, turn) +
            svg.path(f"M{cx - w * 0.7:.2f},{cy - h * 0.55:.2f} Q{cx:.2f},{cy - h * 1.05:.2f} {cx + w * 0.7:.2f},"
                     f"{cy - h * 0.55:.2f}", "none", "#fff7f2", 2.2, f'opacity="0.9" {turn}') +
            svg.ellipse(cx - w * 0.35, cy + h * 0.1, w * 0.18, h * 0.4, "#ffffff", extra=f'opacity="0.7" {turn}'))


def nails():
    return "".join(nail(place) for place in nail_places())


def hand():
    """The whole hand, bare of henna: one outline round the back of the hand, thumb and fingers, skin, knuckle
    wrinkles and the nails."""
    parts = outline_paths()
    outline = "".join(svg.path(d, P.SKIN_OUTLINE, P.SKIN_OUTLINE, 2 * P.OUTLINE) for d in parts)
    fill = "".join(svg.path(d, "url(#hh-skin)") for d in parts)
    fade = svg.rrect(0, H - 200, W, 200, 0, "url(#hh-arm)", extra='clip-path="url(#hh-clip)"')
    return outline + fill + fade + knuckles() + nails()
