"""The face spa's face layers: the bride's clean face, and everything that lies on it (dirt, nose dirt, foam, the
two masks, dark circles, pimples and their marks, stray eyebrow hairs, blush).

Every layer is drawn on one canvas in scene units (the 640x1136 frame, y down from the top) with the shared bride
head placed once, and each picture is the crop of that canvas centred on its sprite's position in the scene, so
the layers line up with each other and with the scene's points (eyes at (223, 692) and (413, 693), the face
centre at (319, 707), brows at y 757..776, pimple and coverage points inside the face).
"""
import math
import random
import sys

from shared import bride
from shared import palette as P
from shared import svg

FRAME_H = 1136
HEAD_X, HEAD_Y, HEAD_S = 319.0, FRAME_H - 707.0, 2.32   # the face centre in canvas units, and its scale
HEAD = f"translate({HEAD_X:g},{HEAD_Y:g}) scale({HEAD_S:g})"


def canvas(x, y):
    """A scene point (y up) in canvas units (y down)."""
    return x, FRAME_H - y


def head_point(hx, hy):
    """A point of the head frame in canvas units."""
    return HEAD_X + hx * HEAD_S, HEAD_Y + hy * HEAD_S


def crop(name, cx, cy, w, h, title, body, defs=""):
    """The w x h crop of the canvas centred on the scene point (cx, cy): the sprite's picture."""
    x0, y0 = cx - w / 2, (FRAME_H - cy) - h / 2
    return name, svg.document(w, h, title, f'<g transform="translate({-x0:.2f},{-y0:.2f})">{body}</g>', defs)


def cover_mask(mid, inset=0.95, open_mouth=False):
    """Where a paste lies on the face: the face shape drawn a little inside its outline with a soft edge, leaving
    the eyes (and the lips) free and staying under the hair that falls over the forehead."""
    holes = "".join(svg.ellipse(*head_point(s * bride.EYE_X, bride.EYE_Y), 35 * HEAD_S, 24 * HEAD_S, "#000000")
                    for s in (-1, 1))
    if open_mouth:
        holes += svg.ellipse(*head_point(0, 73), 26 * HEAD_S, 13 * HEAD_S, "#000000")
    hair = f'<g transform="{HEAD}" filter="url(#{mid}k)">{bride.hair_front()}</g>'
    face = f'<path d="{bride.FACE}" transform="{HEAD} scale({inset:g})" fill="#ffffff"/>'
    return (svg.blur(mid + "b", 3.5) +
            f'<filter id="{mid}k"><feColorMatrix type="matrix" values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0"/></filter>' +
            f'<mask id="{mid}"><g filter="url(#{mid}b)">{face}{holes}</g>{hair}</mask>')


# --- the clean face ---------------------------------------------------------------------------------------------

def turban():
    """A rose-striped spa towel wrapped over the hair, keeping it off the forehead, with a twisted knot on top."""
    wrap = ("M-124,-64 C-132,-120 -112,-170 -40,-178 L40,-178 C112,-170 132,-120 124,-64 "
            "C100,-92 60,-112 0,-114 C-60,-112 -100,-92 -124,-64 Z")
    band = ("M-124,-64 C-100,-92 -60,-112 0,-114 C60,-112 100,-92 124,-64 C118,-80 112,-90 104,-98 "
            "C80,-120 40,-132 0,-132 C-40,-132 -80,-120 -104,-98 C-112,-90 -118,-80 -124,-64 Z")
    folds = "".join(svg.path(d, "none", "#e9c3cf", 3, 'opacity="0.9"') for d in (
        "M-100,-110 C-70,-150 -30,-166 10,-168", "M-60,-128 C-20,-160 40,-170 90,-150",
        "M20,-136 C60,-150 96,-136 112,-112"))
    knot = ("M-34,-140 C-40,-172 -6,-184 8,-168 C20,-186 50,-172 40,-142 C30,-128 -22,-126 -34,-140 Z")
    stripes = "".join(svg.path(f"M{-120 + 4 * i},{-72 - 3.2 * i} C-70,{-108 - 3.6 * i} 70,{-108 - 3.6 * i} {120 - 4 * i},{-72 - 3.2 * i}",
                               "none", P.ROSE, 2.6, 'opacity="0.85"') for i in (2, 4))
    return (svg.path(wrap, "url(#spa-towel)", P.ROSE_OUTLINE, 3) + folds +
            svg.path(band, "url(#spa-towel-fold)", P.ROSE_OUTLINE, 3) + stripes +
            svg.path(knot, "url(#spa-towel-fold)", P.ROSE_OUTLINE, 3) +
            svg.path("M-18,-150 C-8,-166 14,-166 22,-150", "none", "#e9c3cf", 2.5))


def shoulders():
    """Neck and bare shoulders in one outline, wrapped below in a white spa towel with a rose border."""
    skin = ("M-30,88 L-33,146 C-60,160 -130,166 -190,190 C-236,210 -262,260 -272,330 L272,330 "
            "C262,260 236,210 190,190 C130,166 60,160 33,146 L30,88 Z")
    towel = "M-290,236 C-180,220 -90,228 0,238 C90,228 180,220 290,236 L300,330 L-300,330 Z"
    border = "M-290,244 C-180,228 -90,236 0,246 C90,236 180,228 290,244"
    return (svg.path(skin, "url(#bride-skin-body)", P.SKIN_OUTLINE, P.OUTLINE) +
            svg.ellipse(0, 106, 34, 20, "url(#bride-neck-shade)") +
            svg.path("M-120,176 C-90,190 -60,196 -40,194", "none", P.SKIN_SHADE, 3, 'opacity="0.8"') +
            svg.path("M120,176 C90,190 60,196 40,194", "none", P.SKIN_SHADE, 3, 'opacity="0.8"') +
            svg.path(towel, "url(#spa-towel)", P.ROSE_OUTLINE, 3) +
            svg.path(border, "none", P.ROSE, 6) +
            svg.path("M-220,282 C-100,272 100,272 220,282", "none", "#efd3dc", 4))


def face_without_blush():
    """The shared face shape without its cheek blush (the blush brush puts that on at the end), with a soft rim."""
    rim = (f'<clipPath id="spa-face-rim"><path d="{bride.FACE}"/></clipPath>'
           f'<g clip-path="url(#spa-face-rim)"><path d="{bride.FACE}" fill="none" stroke="{P.SKIN_SHADE}" '
           f'stroke-width="22" opacity="0.45" filter="url(#spa-soft)"/></g>')
    return svg.path(bride.FACE, "url(#bride-skin)", P.SKIN_OUTLINE, P.OUTLINE) + rim


def character():
    defs = (bride.defs() + svg.blur("spa-soft", 6) +
            svg.linear("spa-towel", [(0, "#ffffff"), (0.6, P.IVORY), (1, "#f3dfe4")]) +
            svg.linear("spa-towel-fold", [(0, P.IVORY), (1, "#efcfd9")]))
    # The picture ends at the top of the frame; the hair is kept below it and the towel covers the cut.
    hair_clip = '<clipPath id="spa-hair-top"><rect x="-200" y="-176" width="400" height="420"/></clipPath>'
    head = (hair_clip + f'<g clip-path="url(#spa-hair-top)">{bride.hair_back()}</g>' + shoulders() + bride.ears() +
            face_without_blush() + bride.brows() + bride.eyes() + bride.nose() + bride.lips() + bride.hair_front() +
            turban())
    body = f'<g transform="{HEAD}">{head}</g>'
    return crop("spa_character.png", 321.27, 502.23, 646, 1268,
                "The bride's clean face in close-up: spa towel over her hair and shoulders, no blush", body, defs)


# --- what lies on the face --------------------------------------------------------------------------------------

def dirt():
    """Grey-brown grime in soft blotches and specks over the skin, the eyes and lips left clear."""
    rnd = random.Random(7)
    blotches, specks = [], []
    for _ in range(34):
        hx, hy = rnd.uniform(-88, 88), rnd.uniform(-95, 100)
        if any(math.hypot(hx - s * bride.EYE_X, (hy - bride.EYE_Y) * 1.4) < 34 for s in (-1, 1)):
            continue
        x, y = head_point(hx, hy)
        blotches.append(svg.ellipse(x, y, rnd.uniform(22, 48), rnd.uniform(16, 34), "#6b4a33",
                                    extra=f'opacity="{rnd.uniform(0.22, 0.42):.2f}" '
                                          f'transform="rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})"'))
    for _ in range(110):
        hx, hy = rnd.uniform(-92, 92), rnd.uniform(-100, 104)
        if any(math.hypot(hx - s * bride.EYE_X, (hy - bride.EYE_Y) * 1.4) < 30 for s in (-1, 1)):
            continue
        x, y = head_point(hx, hy)
        specks.append(svg.circle(x, y, rnd.uniform(1.6, 4.2), "#4e3322", extra=f'opacity="{rnd.uniform(0.35, 0.7):.2f}"'))
    defs = cover_mask("dirt-cover", 0.99, open_mouth=True) + svg.blur("dirt-blur", 7)
    body = (f'<g mask="url(#dirt-cover)"><g filter="url(#dirt-blur)">{"".join(blotches)}</g>'
            f'{"".join(specks)}</g>')
    return crop("spa_dirtmask.png", 320.01, 662.96, 480, 640,
                "Dirt over the whole face: grey-brown grime and specks, eyes clear", body, defs)


def nose_dirt():
    rnd = random.Random(3)
    dots = []
    for _ in range(26):
        x = 320 + rnd.uniform(-26, 26)
        y = rnd.uniform(612, 690)
        if abs(x - 320) > 10 + (690 - y) * 0.3:
            continue
        cx, cy = canvas(x, y)
        dots.append(svg.circle(cx, cy, rnd.uniform(1.8, 3.4), "#3c2417", extra=f'opacity="{rnd.uniform(0.6, 0.9):.2f}"'))
    shade = svg.ellipse(*canvas(320, 640), 30, 42, "#7a5236", extra='opacity="0.22" filter="url(#nd-blur)"')
    return crop("Spa_NoseDirt.png", 320.01, 653.04, 90, 120, "Blackheads on the nose: dark specks on a dull patch",
                shade + "".join(dots), svg.blur("nd-blur", 5))


def foam():
    """Thick soap foam over the face: a milky layer with clusters of round bubbles, eyes left free."""
    rnd = random.Random(11)
    bubbles = []
    for _ in range(300):
        hx, hy = rnd.uniform(-100, 100), rnd.uniform(-112, 112)
        x, y = head_point(hx, hy)
        r = rnd.choice((rnd.uniform(4, 9), rnd.uniform(9, 16), rnd.uniform(16, 26)))
        bubbles.append(svg.circle(x, y, r, "url(#foam-bubble)", "#bcd0e6", 1.2, 'opacity="0.95"'))
        bubbles.append(svg.path(f"M{x - r * 0.6:.1f},{y - r * 0.1:.1f} A{r * 0.62:.1f},{r * 0.62:.1f} 0 0,1 "
                                f"{x - r * 0.05:.1f},{y - r * 0.62:.1f}", "none", "#ffffff", max(1.2, r * 0.16)))
    defs = (cover_mask("foam-cover", 0.97) +
            svg.radial("foam-bubble", [(0, "#ffffff", 0.9), (0.75, "#eef5ff", 0.85), (1, "#cfe0f2", 0.95)], cx=0.4, cy=0.35) +
            svg.radial("foam-base", [(0, "#ffffff"), (0.8, "#f3f7fd"), (1, "#e1eaf5")], cx=0.5, cy=0.4, r=0.6))
    base = f'<path d="{bride.FACE}" transform="{HEAD}" fill="url(#foam-base)" opacity="0.94"/>'
    body = f'<g mask="url(#foam-cover)">{base}{"".join(bubbles)}</g>'
    return crop("spa_bubblemask.png", 318.59, 658.71, 480, 640, "Soap foam over the face: white bubbles, eyes free",
                body, defs)


def mask(name, title, light, mid, deep, dots, seed):
    """A face mask painted over the skin with a brush, eyes and lips left free: a paste with brush streaks that follow
    the face, a darker rim where it is thickest, and fruit bits."""
    rnd = random.Random(seed)
    streaks = []
    for i in range(11):
        k = 0.25 + i * 0.07
        streaks.append(f'<path d="{bride.FACE}" transform="{HEAD} translate(0,{rnd.uniform(-6, 6):.1f}) scale({k:.2f})" '
                       f'fill="none" stroke="{light if i % 2 else deep}" stroke-width="{rnd.uniform(3, 6):.1f}" '
                       f'opacity="0.2" stroke-linecap="round" stroke-dasharray="{rnd.uniform(60, 140):.0f} {rnd.uniform(20, 50):.0f}"/>')
    bits = []
    for _ in range(56):
        x, y = head_point(rnd.uniform(-85, 85), rnd.uniform(-95, 100))
        bits.append(svg.ellipse(x, y, rnd.uniform(2, 4.5), rnd.uniform(1.5, 3), dots,
                                extra=f'opacity="0.75" transform="rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})"'))
    gid = svg.uid("mask")
    defs = (cover_mask(name + "-cover", 0.95, open_mouth=True) +
            svg.radial(gid, [(0, light), (0.65, mid), (1, deep)], cx=0.45, cy=0.4, r=0.62))
    base = f'<path d="{bride.FACE}" transform="{HEAD}" fill="url(#{gid})"/>'
    gloss = svg.ellipse(*head_point(-36, -64), 40 * HEAD_S, 16 * HEAD_S, "#ffffff",
                        extra=f'opacity="0.35" transform="rotate(-18 {head_point(-36, -64)[0]:.1f} {head_point(-36, -64)[1]:.1f})"')
    body = f'<g mask="url(#{name}-cover)">{base}{"".join(streaks)}{"".join(bits)}{gloss}</g>'
    return crop(name + ".png", 318.59, 658.71, 480, 640, title, body, defs)


def eye_dark(name, cx, cy, side):
    """A bluish-brown crescent under one eye; the picture is centred on the eye."""
    ex, ey = head_point(side * bride.EYE_X, bride.EYE_Y)
    s = HEAD_S
    d = (f"M{ex - 30 * s:.1f},{ey + 6 * s:.1f} C{ex - 14 * s:.1f},{ey + 26 * s:.1f} {ex + 14 * s:.1f},{ey + 26 * s:.1f} "
         f"{ex + 30 * s:.1f},{ey + 4 * s:.1f} C{ex + 16 * s:.1f},{ey + 34 * s:.1f} {ex - 16 * s:.1f},{ey + 36 * s:.1f} "
         f"{ex - 30 * s:.1f},{ey + 6 * s:.1f} Z")
    body = svg.path(d, "#6a4a6e", extra='opacity="0.55" filter="url(#ed-blur)"')
    return crop(name, cx, cy, 170, 150, "Dark circle under the " + ("left" if side < 0 else "right") + " eye", body,
                svg.blur("ed-blur", 4.5))


def pimple(name, cx, title, top, rim, swollen):
    size = 30
    gid = svg.uid("pimple")
    defs = svg.radial(gid, [(0, top), (0.55, rim, 0.9), (1, rim, 0)], cx=0.45, cy=0.45)
    body = svg.circle(15, 15, 14, f"url(#{gid})", extra="" if swollen else 'opacity="0.55"')
    if swollen:
        body += svg.circle(15, 15, 5.5, "#f9d37a", "#c2603a", 1) + svg.circle(13.5, 13, 1.8, "#ffffff", extra='opacity="0.9"')
    return name, svg.document(size, size, title, body, defs)


def hair(name, angle, bend):
    w, h = 16, 34
    d = f"M8,31 Q{8 + bend},17 8,3"
    body = (f'<g transform="rotate({angle} 8 17)">' + svg.path(d, "none", P.HAIR_DEEP, 2.6) +
            svg.circle(8, 31, 1.6, P.HAIR_DEEP) + "</g>")
    return name, svg.document(w, h, "Stray eyebrow hair: a dark strand growing out of place", body)


def blush():
    defs = svg.radial("sb-glow", [(0, P.ROSE_DEEP, 0.62), (0.6, P.ROSE, 0.35), (1, P.ROSE, 0)])
    body = "".join(svg.ellipse(*head_point(s * 58, 44), 34 * HEAD_S, 20 * HEAD_S, "url(#sb-glow)") for s in (-1, 1))
    return crop("SpaBlush.png", 320, 509, 400, 300, "Blush on both cheeks: soft rose glow", body, defs)


def pictures():
    yield character()
    yield dirt()
    yield nose_dirt()
    yield foam()
    yield mask("Spa_Mask1", "First face mask: minty green clay with cucumber bits, eyes and lips free",
               "#dff5d8", "#a9dba0", "#6fb27a", "#3f8a4f", 21)
    yield mask("Spa_Mask2", "Second face mask: rose-pink fruit mask with strawberry seeds, eyes and lips free",
               "#ffe1ea", "#f7b3c8", "#e27d9f", "#b8345f", 22)
    yield eye_dark("spa_eyedark.png", 223, 692, -1)
    yield eye_dark("spa_eyedark1.png", 413, 693, 1)
    yield pimple("SpaPimple.png", 0, "Pimple: swollen red bump with a yellow head", "#ff7a6b", "#d9413a", True)
    # skin tones a shade off the face's, so a treated spot reads as healed skin, not a red dot
    yield pimple("SpaPimple1.png", 0, "Treated pimple: healed skin, the faintest warm blush", "#f8cdb0", "#f1b898", False)
    yield hair("spa_eyebrow4.png", -24, 3)
    yield hair("spa_eyebrow5.png", 8, -4)
    yield hair("spa_eyebrow6.png", 30, 4)
    yield blush()


if __name__ == "__main__":
    for picture_name, text in pictures():
        with open(f"{sys.argv[1]}/{picture_name}.svg", "w", encoding="utf-8") as f:
            f.write(text)
