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


def face_clip(cid):
    return f'<clipPath id="{cid}"><path d="{bride.FACE}" transform="{HEAD}"/></clipPath>'


def eye_hole_mask(mid, open_mouth=False):
    """White everywhere except soft holes over the eyes (and the lips): masks and foam leave them free."""
    holes = "".join(svg.ellipse(*head_point(s * bride.EYE_X, bride.EYE_Y), 36 * HEAD_S, 25 * HEAD_S, "#000000")
                    for s in (-1, 1))
    if open_mouth:
        holes += svg.ellipse(*head_point(0, 73), 27 * HEAD_S, 14 * HEAD_S, "#000000")
    blur_id = mid + "b"
    return (svg.blur(blur_id, 4) +
            f'<mask id="{mid}"><rect x="0" y="0" width="640" height="1136" fill="#ffffff"/>'
            f'<g filter="url(#{blur_id})">{holes}</g></mask>')


# --- the clean face ---------------------------------------------------------------------------------------------

def turban():
    """A rose-striped spa towel wrapped over the hair, keeping it off the forehead."""
    wrap = ("M-128,-96 C-136,-150 -90,-196 0,-200 C90,-196 136,-150 128,-96 C100,-118 60,-128 0,-128 "
            "C-60,-128 -100,-118 -128,-96 Z")
    fold = "M-120,-104 C-80,-160 40,-190 118,-132 C60,-150 -40,-150 -120,-104 Z"
    knot = "M-20,-196 C-6,-222 30,-220 40,-196 C28,-184 -4,-184 -20,-196 Z"
    stripes = "".join(svg.path(f"M{-118 + 8 * i},{-100 - 2 * i} C-60,{-150 - 6 * i} 60,{-150 - 6 * i} {118 - 8 * i},{-100 - 2 * i}",
                               "none", P.ROSE_LIGHT, 3, 'opacity="0.9"') for i in (3, 7))
    return (svg.path(wrap, "url(#spa-towel)", P.ROSE_OUTLINE, 3) + stripes +
            svg.path(fold, "url(#spa-towel-fold)", P.ROSE_OUTLINE, 2.5) +
            svg.path(knot, "url(#spa-towel-fold)", P.ROSE_OUTLINE, 2.5))


def shoulders():
    """Bare shoulders wrapped in a white spa towel with a rose border, below the neck."""
    skin = ("M-200,200 C-150,170 -80,160 -34,150 L34,150 C80,160 150,170 200,200 C236,222 260,270 270,330 "
            "L-270,330 C-260,270 -236,222 -200,200 Z")
    towel = ("M-280,250 C-180,232 -90,238 0,246 C90,238 180,232 280,250 L290,330 L-290,330 Z")
    border = "M-280,256 C-180,238 -90,244 0,252 C90,244 180,238 280,256"
    return (svg.path(skin, "url(#bride-skin-body)", P.SKIN_OUTLINE, P.OUTLINE) +
            svg.path(towel, "url(#spa-towel)", P.ROSE_OUTLINE, 3) +
            svg.path(border, "none", P.ROSE, 6) +
            svg.path("M-200,290 C-100,280 100,280 200,290", "none", P.ROSE_LIGHT, 4))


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
    head = (bride.hair_back() + shoulders() + bride.neck() + bride.ears() +
            face_without_blush() + bride.brows() + bride.eyes() + bride.nose() + bride.lips() + bride.hair_front() +
            turban())
    body = f'<g transform="{HEAD}">{head}</g>'
    return crop("spa_character.png", 321.27, 502.23, 640, 1268,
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
    defs = face_clip("dirt-face") + svg.blur("dirt-blur", 7)
    body = (f'<g clip-path="url(#dirt-face)"><g filter="url(#dirt-blur)">{"".join(blotches)}</g>'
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
    """Thick white foam over the face, made of many round bubbles, eyes left free."""
    rnd = random.Random(11)
    bubbles = []
    for _ in range(260):
        hx, hy = rnd.uniform(-100, 100), rnd.uniform(-112, 112)
        x, y = head_point(hx, hy)
        r = rnd.uniform(10, 26)
        bubbles.append(svg.circle(x, y, r, "url(#foam-bubble)", "#c9d9ea", 1.4))
        if rnd.random() < 0.5:
            bubbles.append(svg.circle(x - r * 0.35, y - r * 0.35, r * 0.22, "#ffffff", extra='opacity="0.9"'))
    defs = (face_clip("foam-face") + eye_hole_mask("foam-eyes") +
            svg.radial("foam-bubble", [(0, "#ffffff"), (0.7, "#f4f8ff"), (1, "#dbe8f6")], cx=0.4, cy=0.35))
    base = f'<path d="{bride.FACE}" transform="{HEAD}" fill="#f7fbff" opacity="0.92"/>'
    body = f'<g clip-path="url(#foam-face)" mask="url(#foam-eyes)">{base}{"".join(bubbles)}</g>'
    return crop("spa_bubblemask.png", 318.59, 658.71, 480, 640, "Soap foam over the face: white bubbles, eyes free",
                body, defs)


def mask(name, title, light, mid, deep, dots, seed):
    """A face mask spread over the skin, eyes and lips left free, with brush streaks and fruit bits."""
    rnd = random.Random(seed)
    streaks = []
    for i in range(16):
        y = -100 + i * 13.5
        x, cy = head_point(0, y)
        w = 2 * 100 * HEAD_S
        streaks.append(svg.path(f"M{x - w / 2:.1f},{cy:.1f} Q{x:.1f},{cy + rnd.uniform(-14, 14):.1f} {x + w / 2:.1f},{cy:.1f}",
                                "none", light if i % 2 else deep, 5, 'opacity="0.35"'))
    bits = []
    for _ in range(48):
        x, y = head_point(rnd.uniform(-85, 85), rnd.uniform(-95, 100))
        bits.append(svg.circle(x, y, rnd.uniform(2, 4.5), dots, extra='opacity="0.8"'))
    gid = svg.uid("mask")
    defs = (face_clip(name + "-face") + eye_hole_mask(name + "-holes", open_mouth=True) +
            svg.radial(gid, [(0, light), (0.7, mid), (1, deep)], cx=0.45, cy=0.4, r=0.65))
    base = f'<path d="{bride.FACE}" transform="{HEAD}" fill="url(#{gid})"/>'
    body = f'<g clip-path="url(#{name}-face)" mask="url(#{name}-holes)">{base}{"".join(streaks)}{"".join(bits)}</g>'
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
    body = svg.circle(15, 15, 14, f"url(#{gid})")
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
    yield pimple("SpaPimple1.png", 0, "Treated pimple: a faint pink mark", "#f6a9a0", "#eaa08f", False)
    yield hair("spa_eyebrow4.png", -24, 3)
    yield hair("spa_eyebrow5.png", 8, -4)
    yield hair("spa_eyebrow6.png", 30, 4)
    yield blush()


if __name__ == "__main__":
    for picture_name, text in pictures():
        with open(f"{sys.argv[1]}/{picture_name}.svg", "w", encoding="utf-8") as f:
            f.write(text)
