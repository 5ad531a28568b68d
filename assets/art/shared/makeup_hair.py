"""Ten hairstyles for the bride (makeup category 1) in the shared head frame (`bride.py`, y down). The hair lies
over the face stack's base, so the part behind her head is cut away where her face, ears and neck are; the
fringe and locks in front are drawn over the face. The first style is the spa's: centre parting, hair to the
shoulders."""
import math

from . import bride
from . import palette as P
from . import svg

COLOURS = {  # light, mid, deep, outline
    "brown": (P.HAIR_LIGHT, P.HAIR, P.HAIR_DEEP, P.HAIR_OUTLINE),
    "black": ("#4a3040", "#1e1218", "#0a0608", "#050304"),
    "auburn": ("#c0603a", "#8a3420", "#4e1a10", "#2e0c06"),
    "chestnut": ("#9a5a3a", "#6a3422", "#3a1a10", "#220c06"),
    "burgundy": ("#a83a5a", "#6e1a34", "#3a0a1a", "#22040c"),
    "honey": ("#e0a860", "#a86a30", "#5e3414", "#341a08"),
}


def defs():
    out = []
    for name, (light, mid, deep, _) in COLOURS.items():
        out.append(svg.linear(f"mh-{name}", [(0, light), (0.45, mid), (1, deep)], 0, 0, 0.3, 1))
    # Cut away where the neck and the middle of the chest are in front of the hair; over the shoulders the hair
    # falls in front, so it meets the makeup body's shoulders and a dress's alike (a dress sits lower than the
    # makeup body: a cut along the body's shoulder line left the hair ending in mid-air above the dress).
    neck = "M-29,80 L-32,146 C-40,170 -56,196 -62,230 L-70,400 L70,400 L62,230 C56,196 40,170 32,146 L29,80 Z"
    ears = "M-98,-12 C-124,-24 -128,24 -100,34 Z M98,-12 C124,-24 128,24 100,34 Z"
    out.append('<mask id="mh-behind" maskUnits="userSpaceOnUse" x="-300" y="-300" width="600" height="800">'
               '<rect x="-300" y="-300" width="600" height="800" fill="#ffffff"/>'
               f'<path d="{bride.FACE}" fill="#000000" stroke="#000000" stroke-width="3"/>'
               f'<path d="{neck}" fill="#000000"/><path d="{ears}" fill="#000000"/></mask>')
    return "".join(out)


def _fill(colour):
    return f"url(#mh-{colour})", COLOURS[colour][3]


def _waves(colour, reach=250):
    """Light S-shaped strands down the hair on both sides, for wavy styles."""
    light = COLOURS[colour][0]
    out = ""
    for s in (-1, 1):
        for k, x in enumerate((108, 124, 138)):
            out += svg.path(f"M{s * x},{-20 + 10 * k} C{s * (x + 16)},{40 + 10 * k} {s * (x - 16)},{100 + 10 * k} "
                            f"{s * x},{160 + 10 * k} S{s * (x + 10)},{reach - 30} {s * (x - 4)},{reach}",
                            "none", light, 3, 'opacity="0.55"')
    return f'<g mask="url(#mh-behind)">{out}</g>'


def _back(d, colour):
    """Hair behind the head: one outline round all its parts, cut away where the face, ears, neck and shoulders
    are in front of it."""
    fill, rim = _fill(colour)
    shapes = d if isinstance(d, list) else [d]
    outline = "".join(svg.path(s, rim, rim, P.OUTLINE * 2) for s in shapes)
    return f'<g mask="url(#mh-behind)">{outline}{"".join(svg.path(s, fill) for s in shapes)}</g>'


def _within_frame(parts, k):
    """Hair behind the head narrowed about the face's centre line by k, so the widest styles stay inside the
    640-unit frame (the head frame's x within about +-140 at the stack's scale); the face and the fringe keep
    their width."""
    return f'<g transform="scale({k:g},1)">{parts}</g>'


def _front(parts, colour):
    fill, rim = _fill(colour)
    shine = svg.path("M-60,-112 C-40,-124 -20,-128 -8,-128", "none", COLOURS[colour][0], 4, 'opacity="0.7"')
    return "".join(svg.path(d, fill, rim, 3) for d in parts) + shine


PARTED = ["M2,-118 C-40,-112 -80,-90 -96,-40 C-102,-10 -104,20 -100,50 C-118,10 -120,-60 -90,-100 "
          "C-66,-128 -30,-134 2,-132 Z",
          "M-2,-118 C40,-112 80,-90 96,-40 C102,-10 104,20 100,50 C118,10 120,-60 90,-100 C66,-128 30,-134 -2,-132 Z"]
SIDE = ["M40,-124 C0,-118 -60,-100 -90,-50 C-104,-20 -106,20 -100,52 C-122,10 -124,-60 -92,-104 "
        "C-60,-136 0,-140 40,-132 Z",
        "M40,-124 C70,-110 92,-80 98,-40 C102,-10 102,20 100,40 C118,10 118,-60 96,-96 C80,-120 60,-132 40,-132 Z"]
FRINGE = ["M-100,-20 C-110,-90 -60,-136 0,-136 C60,-136 110,-90 100,-20 C90,-60 70,-80 40,-84 C20,-70 -20,-70 -40,-84 "
          "C-70,-80 -90,-60 -100,-20 Z"]


def _jasmine(cx, cy, n, r, spread=160, start=200):
    out = ""
    for k in range(n):
        a = math.radians(start + spread * k / max(1, n - 1))
        x, y = cx + r * math.cos(a), cy + r * math.sin(a)
        out += svg.ellipse(x, y, 5, 7, "#fffaf0", "#c9b8a8", 1.1, f'transform="rotate({math.degrees(a) + 90:.0f} {x:.1f} {y:.1f})"')
    return out


def _rose(x, y, r, fill=P.ROSE):
    return (svg.circle(x, y, r, fill, P.ROSE_OUTLINE, 1.8) +
            svg.path(f"M{x - r * 0.5},{y} a{r * 0.5},{r * 0.5} 0 1,1 {r * 0.5},{r * 0.45}", "none", P.ROSE_OUTLINE, 1.5))


def _braid(x0, y0, x1, y1, width, colour, segments=7):
    fill, rim = _fill(colour)
    out = ""
    for k in range(segments):
        t = k / segments
        x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        w = width * (1 - 0.35 * t)
        out += svg.ellipse(x - w * 0.18, y, w * 0.55, (y1 - y0) / segments * 0.75, fill, rim, 2.4,
                           f'transform="rotate(-18 {x:.1f} {y:.1f})"')
        out += svg.ellipse(x + w * 0.18, y + (y1 - y0) / segments * 0.5, w * 0.55, (y1 - y0) / segments * 0.75, fill, rim,
                           2.4, f'transform="rotate(18 {x:.1f} {y + (y1 - y0) / segments * 0.5:.1f})"')
    return out + svg.ellipse(x1, y1 + 6, 6, 9, P.GOLD, P.GOLD_OUTLINE, 1.5)


SHOULDER = ("M0,-150 C90,-150 140,-90 136,-10 C134,50 150,110 120,170 C100,200 60,196 40,170 L-40,170 "
            "C-60,196 -100,200 -120,170 C-150,110 -134,50 -136,-10 C-140,-90 -90,-150 0,-150 Z")
LONG_WAVES = ("M0,-150 C96,-150 146,-90 140,-10 C136,60 170,110 150,170 C136,220 170,260 140,300 C110,320 80,300 60,260 "
              "L-60,260 C-80,300 -110,320 -140,300 C-170,260 -136,220 -150,170 C-170,110 -136,60 -140,-10 "
              "C-146,-90 -96,-150 0,-150 Z")
BOB = ("M0,-150 C96,-150 140,-90 136,-10 C134,40 140,70 124,96 C110,110 96,104 90,90 L-90,90 C-96,104 -110,110 -124,96 "
       "C-140,70 -134,40 -136,-10 C-140,-90 -96,-150 0,-150 Z")
STRAIGHT = ("M0,-150 C92,-150 136,-90 134,-10 L140,250 C120,262 90,262 70,250 L-70,250 C-90,262 -120,262 -140,250 "
            "L-134,-10 C-136,-90 -92,-150 0,-150 Z")
CURLS = [f"M{x - r},{y} a{r},{r} 0 1,0 {2 * r},0 a{r},{r} 0 1,0 {-2 * r},0 Z" for x, y, r in (
    (-120, -80, 30), (-134, -20, 32), (-136, 44, 30), (-126, 104, 30), (-100, 150, 28), (120, -80, 30), (134, -20, 32),
    (136, 44, 30), (126, 104, 30), (100, 150, 28), (-70, -128, 30), (0, -140, 26), (70, -128, 30))]
PUFF = ("M0,-176 C110,-176 150,-96 138,-10 C134,50 146,120 124,190 C104,214 70,206 50,186 L-50,186 "
        "C-70,206 -104,214 -124,190 C-146,120 -134,50 -138,-10 C-150,-96 -110,-176 0,-176 Z")


def hair(item):
    if item == 1:
        return _back(SHOULDER, "brown") + _front(PARTED, "brown")
    if item == 2:
        return _within_frame(_back(LONG_WAVES, "black") + _waves("black", 290), 0.86) + _front(PARTED, "black")
    if item == 3:
        return _within_frame(_back(CURLS + [SHOULDER], "auburn"), 0.81) + _front(PARTED, "auburn")
    if item == 4:  # side braid over the bride's right shoulder, with jasmine
        return (_back(BOB, "brown") + _front(SIDE, "brown") + _braid(-104, 60, -112, 300, 40, "brown") +
                _jasmine(-112, 40, 5, 24, 120, 60))
    if item == 5:  # a puff over the crown, a jasmine string along it
        return (_back(PUFF, "chestnut") + _front(PARTED, "chestnut") +
                _jasmine(0, -40, 11, 122, 150, 195))
    if item == 6:
        return _back(BOB, "black") + _front(FRINGE, "black")
    if item == 7:
        clip = svg.rrect(64, -112, 26, 10, 4, "url(#mj-gold)", P.GOLD_OUTLINE, 1.5, 'transform="rotate(30 77 -107)"')
        return _back(STRAIGHT, "brown") + _front(FRINGE, "brown") + clip
    if item == 8:  # curls with red roses at the side
        return (_within_frame(_back(CURLS + [SHOULDER], "black"), 0.81) + _front(PARTED, "black") +
                _rose(108, -70, 14, "#e8243c") + _rose(120, -44, 11, P.ROSE) + _rose(96, -92, 10, "#e8243c"))
    if item == 9:
        return (_within_frame(_back(LONG_WAVES, "burgundy") + _waves("burgundy", 290), 0.86) + _front(SIDE, "burgundy") +
                "".join(_rose(x, y, 9, c) for x, y, c in ((-96, -96, P.ROSE_LIGHT), (-108, -72, P.ROSE), (-80, -114, P.ROSE_LIGHT))))
    # a low bun at the nape, showing on both sides of the neck, wrapped in jasmine; honey waves
    buns = [f"M{s * 94 - 44},116 a44,44 0 1,0 88,0 a44,44 0 1,0 -88,0 Z" for s in (-1, 1)]
    gajra = "".join(_jasmine(94 * s, 116, 7, 44, 150, 200 if s < 0 else -170) for s in (-1, 1))
    return (_back(buns + [SHOULDER], "honey") + _within_frame(_waves("honey", 170), 0.9) + _front(PARTED, "honey") + gajra +
            _rose(-96, -92, 11, P.ROSE))
