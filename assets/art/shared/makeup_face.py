"""The bride's face for the makeup scene and the dressed figure, and the painted makeup categories on it: the
eye whites, eye colour (2), eyeliner (3), eyeshadow (4), blush (5) and lips (6). Drawn in the shared head frame
(`bride.py`: face centre (0, 0), y down), so every item of a category covers the same part of the face.
"""
from . import bride
from . import palette as P
from . import svg


def eye_white_path(side):
    x, y = bride.EYE_X * side, bride.EYE_Y
    return (f"M{x - 27 * side},{y + 3} C{x - 16 * side},{y - 22} {x + 16 * side},{y - 23} {x + 28 * side},{y - 3} "
            f"C{x + 16 * side},{y + 19} {x - 16 * side},{y + 21} {x - 27 * side},{y + 3} Z")


def eye_openings_mask(mid):
    """A mask that hides whatever lies over the eye openings (for shadow and liner drawn around them)."""
    holes = "".join(svg.path(eye_white_path(s), "#000000", "#000000", 1.5) for s in (-1, 1))
    return (f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-200" y="-200" width="400" height="400">'
            f'<rect x="-200" y="-200" width="400" height="400" fill="#ffffff"/>{holes}</mask>')


# --- the base: skin, features that makeup does not change ---------------------------------------------------

def face_skin():
    """Face, ears, brows and nose; the lips get their colour from category 6, the eyes from the layers above."""
    sockets = "".join(svg.ellipse(s * bride.EYE_X, bride.EYE_Y - 2, 34, 22, "url(#mv-socket)") for s in (-1, 1))
    lip_line = svg.path("M-18,71 C-8,74 8,74 18,71", "none", "#c9756a", 2)
    return (bride.ears() + svg.path(bride.FACE, "url(#bride-skin)", P.SKIN_OUTLINE, P.OUTLINE) + sockets +
            bride.brows() + bride.nose() + lip_line)


def neck_and_shoulders():
    """Neck into bare shoulders and a rose choli with a gold border (the makeup scene's base)."""
    skin = ("M-30,88 L-33,146 C-60,160 -120,170 -170,196 C-200,212 -214,260 -220,360 L220,360 "
            "C214,260 200,212 170,196 C120,170 60,160 33,146 L30,88 Z")
    choli = ("M-221,262 C-180,250 -150,246 -110,262 C-70,282 -40,300 0,268 C40,300 70,282 110,262 "
             "C150,246 180,250 221,262 L224,362 L-224,362 Z")
    trim = ("M-221,262 C-180,250 -150,246 -110,262 C-70,282 -40,300 0,268 C40,300 70,282 110,262 "
            "C150,246 180,250 221,262")
    collarbones = "".join(svg.path(f"M{-18 * s},178 C{-50 * s},172 {-80 * s},176 {-110 * s},184", "none",
                                   P.SKIN_SHADE, 3, 'opacity="0.7"') for s in (1, -1))
    return (svg.path(skin, "url(#bride-skin-body)", P.SKIN_OUTLINE, P.OUTLINE) +
            svg.ellipse(0, 106, 34, 20, "url(#bride-neck-shade)") + collarbones +
            svg.path(choli, "url(#bride-dress)", P.ROSE_OUTLINE, P.OUTLINE) +
            svg.path(trim, "none", P.GOLD_OUTLINE, 11) + svg.path(trim, "none", "url(#bride-gold)", 7))


def neck_fading():
    """The neck alone, fading out at its base into whatever skin the dress draws beneath it."""
    neck = "M-30,88 L-33,170 L33,170 L30,88 Z"
    return (f'<g mask="url(#mv-neck-fade)">' +
            svg.path(neck, "url(#bride-skin-body)", P.SKIN_OUTLINE, P.OUTLINE) +
            svg.ellipse(0, 106, 34, 20, "url(#bride-neck-shade)") + "</g>")


def base_defs():
    return (bride.defs() +
            svg.radial("mv-socket", [(0, P.SKIN_SHADE, 0.35), (1, P.SKIN_SHADE, 0)]) +
            svg.linear("mv-neck-fade-g", [(0, "#ffffff"), (0.72, "#ffffff"), (1, "#ffffff", 0)]) +
            '<mask id="mv-neck-fade" maskUnits="userSpaceOnUse" x="-60" y="80" width="120" height="100">'
            '<rect x="-60" y="80" width="120" height="83" fill="url(#mv-neck-fade-g)"/></mask>')


# --- the eyes -------------------------------------------------------------------------------------------------

def eye_whites():
    return "".join(svg.path(eye_white_path(s), "url(#mv-white)", P.SKIN_OUTLINE, 1.5) for s in (-1, 1))


EYE_COLOURS = [  # (light, mid, deep): brown, hazel, green, blue, grey, amber, violet, near-black, teal, rose
    ("#c98a55", "#6b3a22", "#3b1d10"), ("#d9b25a", "#8a6a2a", "#45350f"), ("#a6e68a", "#3f9a4a", "#1d4d24"),
    ("#a9d8ff", "#3a7fd0", "#1b3d78"), ("#e2e6ec", "#8a96a6", "#464e5c"), ("#ffd27a", "#d08a1e", "#6e3f08"),
    ("#dcb8ff", "#8a4fd0", "#43206e"), ("#6e4e3e", "#2a1a12", "#0e0806"), ("#9af3e4", "#1fa89a", "#0b5a52"),
    ("#ffb8dc", "#d0307a", "#6e0f3e"),
]


def iris(item):
    light, mid, deep = EYE_COLOURS[item - 1]
    gid = f"mv-iris{item}"
    defs = svg.radial(gid, [(0, light), (0.55, mid), (1, deep)], cx=0.5, cy=0.62)
    out = []
    for s in (-1, 1):
        x, y = bride.EYE_X * s, bride.EYE_Y
        ix = x + 2 * s
        out.append(f'<clipPath id="mv-eye{item}{s + 1}"><path d="{eye_white_path(s)}"/></clipPath>'
                   f'<g clip-path="url(#mv-eye{item}{s + 1})">' +
                   svg.circle(ix, y + 1, 17, f"url(#{gid})", deep, 1.2) + svg.circle(ix, y + 2, 7.5, "#1c0c06") +
                   svg.circle(ix, y + 1, 11.5, "none", light, 1.2, 'opacity="0.5"') +
                   svg.path(f"M{x - 30},{y - 24} H{x + 30} V{y - 10} C{x + 10},{y - 16} {x - 10},{y - 16} {x - 30},{y - 10} Z",
                            P.SKIN_SHADE, extra='opacity="0.3"') + "</g>" +
                   svg.circle(ix - 6, y - 5, 5, "#ffffff") + svg.circle(ix + 6, y + 7, 2.4, "#ffffff"))
    return defs, "".join(out)


def _lash(side, x, y):
    return f"M{x - 29 * side},{y + 4} C{x - 16 * side},{y - 24} {x + 16 * side},{y - 25} {x + 30 * side},{y - 5}"


def _lower(side, x, y):
    return f"M{x - 24 * side},{y + 9} C{x - 12 * side},{y + 20} {x + 14 * side},{y + 19} {x + 27 * side},{y + 2}"


def eyeliner(item):
    """Ten lash lines: natural, bold kajal, wing, double wing, blue, green with kohl, gold, full lashes, smoky,
    and the bridal dots above the eyes."""
    defs = svg.blur("mv-smoke", 2.6) + svg.linear("mv-liner-gold", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)])
    out = []
    for s in (-1, 1):
        x, y = bride.EYE_X * s, bride.EYE_Y
        top, low = _lash(s, x, y), _lower(s, x, y)
        flicks = (svg.path(f"M{x + 24 * s},{y - 11} l{7 * s},{-8}", "none", P.PLUM, 3.5) +
                  svg.path(f"M{x + 29 * s},{y - 5} l{9 * s},{-4}", "none", P.PLUM, 3.5))
        wing = f"M{x + 22 * s},{y - 8} L{x + 44 * s},{y - 20} L{x + 29 * s},{y - 2} Z"
        if item == 1:
            out.append(svg.path(top, "none", P.PLUM, 5) + flicks)
        elif item == 2:
            out.append(svg.path(top, "none", "#150707", 8) + svg.path(low, "none", "#150707", 4))
        elif item == 3:
            out.append(svg.path(top, "none", "#150707", 6) + svg.path(wing, "#150707", "#150707", 2))
        elif item == 4:
            out.append(svg.path(top, "none", "#150707", 6) + svg.path(wing, "#150707", "#150707", 2) +
                       svg.path(low, "none", "#150707", 3.5) +
                       svg.path(f"M{x + 25 * s},{y + 4} L{x + 42 * s},{y + 2} L{x + 27 * s},{y + 8} Z", "#150707",
                                "#150707", 2))
        elif item == 5:
            out.append(svg.path(top, "none", "#1d4fb8", 7) + svg.path(wing, "#1d4fb8", "#1d4fb8", 2) +
                       svg.path(top, "none", "#7ab8ff", 2))
        elif item == 6:
            out.append(svg.path(top, "none", "#177a3a", 7) + svg.path(low, "none", "#177a3a", 5) +
                       svg.path(f"M{x + 26 * s},{y - 6} L{x + 40 * s},{y - 12}", "none", "#177a3a", 5))
        elif item == 7:
            out.append(svg.path(top, "none", "#3a1a0c", 4) + svg.path(top, "none", "url(#mv-liner-gold)", 6,
                                                                      'transform="translate(0,-4)"') +
                       svg.path(wing, "url(#mv-liner-gold)", P.GOLD_OUTLINE, 1.5))
        elif item == 8:
            lashes = "".join(svg.path(f"M{x + t * s},{y - 17 + abs(t) * abs(t) * 0.012} l{(t / 4 + 3) * s},{-10 - (t + 28) / 12}",
                                      "none", "#150707", 2.6) for t in range(-22, 30, 6))
            out.append(svg.path(top, "none", "#150707", 6) + lashes)
        elif item == 9:
            out.append(f'<g filter="url(#mv-smoke)">' + svg.path(top, "none", "#3a2a3a", 12, 'opacity="0.85"') +
                       svg.path(low, "none", "#3a2a3a", 8, 'opacity="0.8"') + "</g>" +
                       svg.path(top, "none", "#150707", 4))
        else:
            dots = "".join(svg.circle(x + 34 * c, y - 28 - 8 * (1 - c * c), 2.8, "#ffffff", "#c0a090", 0.6)
                           for c in (-0.9, -0.6, -0.3, 0, 0.3, 0.6, 0.9))
            out.append(svg.path(top, "none", "#150707", 6) + svg.path(wing, "#150707", "#150707", 2) + dots)
    return defs, "".join(out)


EYESHADOWS = [  # (inner, outer, title)
    ("#f9b4c8", "#e8789a", "soft rose"), ("#fff1b0", "#e0a52c", "gold shimmer"), ("#d9a07a", "#8a4a2a", "bronze"),
    ("#ff7fb8", "#c2185b", "magenta"), ("#8ff0e0", "#14968c", "turquoise"), ("#b48ad8", "#4a2a6e", "smoky purple"),
    ("#ffc99a", "#f0803a", "peach"), ("#9fe0a0", "#1f7a3a", "emerald"), ("#f6c445", "#c2185b", "rose gold crease"),
    ("#d6ecff", "#4a7ab8", "silver blue"),
]


def eyeshadow(item):
    inner, outer, _ = EYESHADOWS[item - 1]
    gid = f"mv-shadow{item}"
    stops = [(0, inner, 1), (0.55, outer, 0.95), (1, outer, 0.4)]
    defs = (svg.linear(gid + "l", stops, 1, 0.3, 0, 0) + svg.linear(gid + "r", stops, 0, 0.3, 1, 0) +
            svg.blur("mv-shadow-soft", 1.6) + eye_openings_mask("mv-lids"))
    out = []
    for s in (-1, 1):
        x, y = bride.EYE_X * s, bride.EYE_Y
        lid = (f"M{x - 29 * s},{y + 3} C{x - 24 * s},{y - 38} {x + 22 * s},{y - 44} {x + 46 * s},{y - 16} "
               f"C{x + 36 * s},{y - 2} {x + 20 * s},{y - 6} {x},{y - 10} Z")
        body = svg.path(lid, f"url(#{gid}{'l' if s < 0 else 'r'})")
        if item in (2, 10):
            body += "".join(svg.circle(x + dx * s, y + dy, 1.3, "#ffffff", extra='opacity="0.9"')
                            for dx, dy in ((-14, -16), (-4, -20), (6, -19), (14, -15), (22, -13), (-8, -12), (10, -10)))
        if item == 9:
            body += svg.path(f"M{x - 22 * s},{y - 14} C{x - 6 * s},{y - 26} {x + 16 * s},{y - 26} {x + 34 * s},{y - 14}",
                             "none", P.GOLD_LIGHT, 2.5, 'opacity="0.9"')
        out.append(f'<g filter="url(#mv-shadow-soft)">{body}</g>')
    return defs, f'<g mask="url(#mv-lids)">{"".join(out)}</g>'


# --- cheeks and lips ------------------------------------------------------------------------------------------

BLUSHES = [  # (colour, shape, title)
    ("#f783ac", "round", "soft rose"), ("#ff9f8e", "round", "peach"), ("#ff6f61", "sweep", "coral"),
    ("#a3174f", "apple", "berry"), ("#ffa277", "sweep", "apricot"), ("#c48ac8", "apple", "lavender"),
    ("#e8243c", "round", "bright red"), ("#d98aa0", "sweep", "mauve"), ("#ff5fa8", "apple", "hot pink"),
    ("#e8577e", "glow", "rose with gold glow"),
]


def blush(item):
    colour, shape, _ = BLUSHES[item - 1]
    gid = f"mv-blush{item}"
    # a soft glow, rosier and lighter at its heart, fading out with no edge: blush, not a painted oval
    defs = svg.radial(gid, [(0, "#ffd6dc", 0.5), (0.25, colour, 0.6), (0.6, colour, 0.32), (1, colour, 0)])
    out = []
    for s in (-1, 1):
        if shape == "round":
            out.append(svg.ellipse(58 * s, 44, 30, 20, f"url(#{gid})"))
        elif shape == "sweep":
            out.append(svg.ellipse(62 * s, 34, 40, 15, f"url(#{gid})", extra=f'transform="rotate({-24 * s} {62 * s} 34)"'))
        elif shape == "apple":
            out.append(svg.circle(52 * s, 48, 22, f"url(#{gid})"))
        else:
            out.append(svg.ellipse(58 * s, 42, 34, 22, f"url(#{gid})") +
                       "".join(svg.circle(58 * s + dx, 42 + dy, 1.4, P.GOLD_LIGHT, extra='opacity="0.95"')
                               for dx, dy in ((-14, -6), (-4, -10), (8, -6), (16, 2), (-10, 6), (4, 4), (12, -12))))
    return defs, "".join(out)


LIPS = [  # (upper, lower, title)
    ("#d9486f", "#ef6f92", "rose"), ("#d98a78", "#eaa894", "nude peach"), ("#c8102e", "#e8333f", "classic red"),
    ("#6e1426", "#8e2238", "maroon"), ("#f0643a", "#ff8a5a", "coral"), ("#f0287a", "#ff5ca0", "hot pink"),
    ("#7a1f4a", "#a03a6a", "plum"), ("#b0125a", "#e0408a", "berry gloss"), ("#9a5a52", "#b87a6e", "mauve brown"),
    ("#c8102e", "#f6c445", "red with gold"),
]


def lips(item):
    upper_c, lower_c, _ = LIPS[item - 1]
    gid = f"mv-lip{item}"
    defs = svg.linear(gid, [(0, upper_c), (1, lower_c)])
    upper = "M-21,70 C-12,61 -4,63 0,66 C4,63 12,61 21,70 C10,74 -10,74 -21,70 Z"
    lower = "M-21,70 C-10,74 10,74 21,70 C14,85 -14,85 -21,70 Z"
    outline = "#7a1f2c" if item != 2 else "#a85a4a"
    gloss = 0.75 if item in (6, 8) else 0.5
    return defs, (svg.path(lower, f"url(#{gid})", outline, 2) + svg.path(upper, upper_c, outline, 2) +
                  svg.path("M-19,70 C-10,73 10,73 19,70", "none", outline, 1.5) +
                  svg.ellipse(-4, 77, 6.5, 2.2, "#ffffff", extra=f'opacity="{gloss}"'))
