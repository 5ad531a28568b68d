"""The cleaning scene's limbs and everything that lies on them: the bride's hand (back of her right hand, fingers up,
thumb to the left, the forearm running down under the tool panel) and her right foot seen from above (toes at the
top, big toe on the left, the shin running down), with scratches, dirt, foam, the rose fruit mask, toe nails and the
dirt on them, the cream spot and the cream drop.

Every layer is drawn on one canvas in scene units (the 640x1136 frame, y down from the top) and each picture is the
crop of that canvas centred on its sprite's position in the scene, so the layers line up with each other and with the
scene's coverage points and water drops, which all lie on the limb. Skin colours are the bride's (shared.bride).
"""
import math
import random
import sys

from shared import palette as P
from shared import svg
from shared.curves import finger_axis, finger_path, finger_side, pt, web_path

FRAME_H = 1136


def cv(x, y):
    """A scene point (y up) in canvas units (y down)."""
    return x, FRAME_H - y


def crop(name, cx, cy, w, h, title, body, defs=""):
    """The w x h crop of the canvas centred on the scene point (cx, cy): the sprite's picture."""
    x0, y0 = cx - w / 2, (FRAME_H - cy) - h / 2
    return name, svg.document(w, h, title, f'<g transform="translate({-x0:.2f},{-y0:.2f})">{body}</g>', defs)


def digit(bx, by, length, w0, w1, lean, bend):
    """A digit given with its base in scene units."""
    x, y = cv(bx, by)
    return (x, y, length, w0, w1, lean, bend)


def smooth(points, closed=False):
    """A smooth path through scene points (Catmull-Rom turned into cubic Beziers), in canvas units."""
    p = [cv(*q) for q in points]
    n = len(p)
    out = [f"M{pt(p[0])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0, p1 = p[i - 1] if (i > 0 or closed) else p[i], p[i]
        p2 = p[(i + 1) % n]
        p3 = p[(i + 2) % n] if (i + 2 < n or closed) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{pt(c1)} {pt(c2)} {pt(p2)}")
    return " ".join(out) + (" Z" if closed else "")


# --- the hand ---------------------------------------------------------------------------------------------------

HAND_FINGERS = [
    digit(235, 676, 259, 61, 50, -9, -4),   # index
    digit(292, 708, 262, 61, 51, -4, -3),   # middle
    digit(350, 700, 212, 58, 48, 0.5, 2),   # ring
    digit(402, 676, 154, 52, 44, 4, 3),     # little
]
HAND_THUMB = digit(250, 556, 196, 74, 50, -45, 3)
HAND_WEBS = [(0, 1, 7), (1, 2, 7), (2, 3, 7), (4, 0, 16)]


def hand_palm():
    """Back of the hand and forearm in one path; its top lies under the fingers and the thumb."""
    low = finger_side(HAND_THUMB, 0.5, -1)
    _, _, ldx, ldy, _ = finger_axis(*HAND_THUMB, 0.5)
    little = finger_side(HAND_FINGERS[3], 0.12, 1)
    top = "".join(f" L{pt(finger_axis(*spec, 0.05)[:2])}" for spec in HAND_FINGERS)
    left = smooth([(244, -60), (238, 150), (232, 300), (228, 380), (216, 450), (198, 520), (190, 560)])
    right = smooth([(little[0], FRAME_H - little[1]), (432, 640), (433, 560), (428, 470), (424, 390), (426, 300),
                    (432, 150), (440, -60)])
    # the edge turns into the thumb's lower side along its direction, so the ball of the thumb has no corner
    return (f"{left} C184,{FRAME_H - 600} {low[0] - ldx * 40:.1f},{low[1] - ldy * 40:.1f} {pt(low)} "
            f"L{pt(finger_axis(*HAND_THUMB, 0)[:2])}{top} L{pt(little)} {right[right.index('C'):]} Z")


def hand_parts():
    digits = HAND_FINGERS + [HAND_THUMB]
    return ([finger_path(spec) for spec in digits] +
            [web_path(digits[a], digits[b], r) for a, b, r in HAND_WEBS] + [hand_palm()])


def nail(spec, t, wk, hk, fill="url(#hc-nail)", rim="#c97c6a"):
    x, y, dx, dy, w = finger_axis(*spec, t)
    angle = math.degrees(math.atan2(dx, -dy))
    return svg.ellipse(x, y, w * wk / 2, w * hk / 2, fill, rim, 2 if rim else 0,
                       f'transform="rotate({angle:.1f} {x:.1f} {y:.1f})"')


def knuckle_lines(spec, marks):
    out = []
    for t in marks:
        x, y, dx, dy, w = finger_axis(*spec, t)
        h = w * 0.2
        nx, ny = -dy, dx
        out.append(f"M{x - nx * h:.1f},{y - ny * h:.1f} Q{x + dx * 3:.1f},{y + dy * 3:.1f} {x + nx * h:.1f},{y + ny * h:.1f}")
    return out


def hand_nail(spec, t0=0.73):
    """A fingernail seen from the back of the hand: a long rounded shield from the cuticle at `t0` almost to the
    tip, nearly as wide as the finger, with a pale free edge and a soft gloss."""
    x0, y0, dx, dy, w0 = finger_axis(*spec, t0)
    x1, y1, _, _, w1 = finger_axis(*spec, 0.97)
    nx, ny = -dy, dx
    half0, half1 = w0 * 0.33, w1 * 0.36
    side = lambda x, y, h, k: (x + nx * h * k, y + ny * h * k)
    a, b = side(x0, y0, half0, -1), side(x0, y0, half0, 1)
    c, e = side(x1, y1, half1, 1), side(x1, y1, half1, -1)
    tip = (x1 + dx * w1 * 0.12, y1 + dy * w1 * 0.12)
    base = (x0 - dx * w0 * 0.34, y0 - dy * w0 * 0.34)
    shield = (f"M{pt(a)} Q{pt(base)} {pt(b)} L{pt(c)} Q{pt((tip[0] + nx * half1, tip[1] + ny * half1))} {pt(tip)} "
              f"Q{pt((tip[0] - nx * half1, tip[1] - ny * half1))} {pt(e)} Z")
    fx, fy, _, _, _ = finger_axis(*spec, 0.9)
    edge = (f"M{pt(side(fx, fy, half1 * 0.9, -1))} Q{pt((fx + dx * 3, fy + dy * 3))} {pt(side(fx, fy, half1 * 0.9, 1))}")
    gx, gy, _, _, _ = finger_axis(*spec, 0.8)
    gloss = f"M{pt(side(gx, gy, half0 * 0.5, -1))} L{pt(side(gx + dx * 9, gy + dy * 9, half0 * 0.5, -1))}"
    return (svg.path(shield, "url(#hc-nail)", "#c97c6a", 2) + svg.path(edge, "none", "#fff8f4", 3, 'opacity="0.9"') +
            svg.path(gloss, "none", "#ffffff", 3, 'opacity="0.75"'))


def knuckle_wrinkles(spec, t, count, w_share=0.22):
    """The folds of skin over a finger joint on the back of the hand: a few short arcs bowed towards the tip."""
    out = []
    for k in range(count):
        x, y, dx, dy, w = finger_axis(*spec, t + (k - (count - 1) / 2) * 0.03)
        h = w * w_share * (1 if k == (count - 1) // 2 else 0.8)
        nx, ny = -dy, dx
        out.append(f"M{x - nx * h:.1f},{y - ny * h:.1f} Q{x + dx * 4:.1f},{y + dy * 4:.1f} {x + nx * h:.1f},{y + ny * h:.1f}")
    return out


def hand_details():
    """Back of the hand: nails, the wrinkles over the finger joints, the soft bumps of the knuckles where the fingers
    leave the hand and the little bone at the wrist."""
    nails = "".join(hand_nail(spec) for spec in HAND_FINGERS) + hand_nail(HAND_THUMB, 0.68)
    folds = [c for spec in HAND_FINGERS for c in knuckle_wrinkles(spec, 0.44, 3) + knuckle_wrinkles(spec, 0.66, 1)]
    folds += knuckle_wrinkles(HAND_THUMB, 0.46, 2)
    lines = "".join(svg.path(d, "none", P.SKIN_SHADE, 2.4, 'opacity="0.7"') for d in folds)
    bumps = []
    for spec in HAND_FINGERS:
        x, y, dx, dy, w = finger_axis(*spec, 0.02)
        turn = math.degrees(math.atan2(dx, -dy))
        bumps.append(svg.ellipse(x, y + 6, w * 0.34, w * 0.26, "#fff3ea",
                                 extra=f'opacity="0.28" filter="url(#hc-soft)" transform="rotate({turn:.1f} {x:.1f} {y:.1f})"'))
        bumps.append(svg.path(f"M{x - w * 0.22:.1f},{y + 16:.1f} Q{x:.1f},{y + 22:.1f} {x + w * 0.22:.1f},{y + 16:.1f}",
                              "none", P.SKIN_SHADE, 2.2, 'opacity="0.35"'))
    wrist_bone = svg.path(smooth([(420, 458), (410, 446), (412, 430)]), "none", P.SKIN_SHADE, 2.6, 'opacity="0.45"')
    return "".join(bumps) + wrist_bone + lines + nails


# --- the leg ----------------------------------------------------------------------------------------------------

TOES = [
    digit(190, 890, 95, 88, 84, -2, 0),
    digit(281, 868, 90, 60, 54, 2, 0),
    digit(342, 842, 76, 56, 50, 4, 0),
    digit(400, 812, 70, 52, 46, 6, 0),
    digit(448, 752, 62, 48, 42, 10, 0),
]
TOE_NAIL_T = (0.84, 0.83, 0.81, 0.81, 0.78)   # nails at the toe tips, not mid-toe
NAIL_POS = [(184.64, 916.28), (277.04, 898.61), (339.38, 861.63), (402.16, 828.36), (455.5, 770.25)]
NAIL_DIRT_POS = [(192.32, 961.66), (282.78, 933.84), (344.01, 894.68), (402.59, 860.39), (452.64, 791.58)]


def foot_body():
    """Sole, instep and shin in one path; its top runs through the toe bases (under the toes)."""
    left_top = finger_side(TOES[0], 0.1, -1)
    right_top = finger_side(TOES[4], 0.14, 1)
    top = []
    for a, b in zip(TOES, TOES[1:]):
        ra, lb = finger_side(a, 0.12, 1), finger_side(b, 0.12, -1)
        dip = ((ra[0] + lb[0]) / 2, max(ra[1], lb[1]) + 5)
        top.append(f" L{pt(finger_side(a, 0.12, -1))} L{pt(ra)} Q{pt(dip)} {pt(lb)}")
    top = "".join(top)
    left = smooth([(200, -260), (196, 150), (192, 280), (184, 370), (172, 450), (148, 530), (126, 610), (118, 690),
                   (124, 760), (138, 840), (left_top[0], FRAME_H - left_top[1])])
    right = smooth([(right_top[0], FRAME_H - right_top[1]), (500, 700), (512, 620), (512, 540), (505, 450),
                    (498, 360), (492, 280), (482, 150), (470, -260)])
    return f"{left}{top} L{pt(right_top)} {right[right.index('C'):]} Z"


def leg_parts():
    return [finger_path(spec) for spec in TOES] + [foot_body()]


def leg_details():
    creases = [c for spec in TOES for c in knuckle_lines(spec, (0.42,))]
    lines = "".join(svg.path(d, "none", P.SKIN_SHADE, 2.5, 'opacity="0.7"') for d in creases)
    shade = "".join(svg.path(smooth(seg), "none", P.SKIN_SHADE, 3.5, 'opacity="0.3"') for seg in (
        [(196, 380), (230, 440), (250, 520)], [(470, 390), (452, 450), (440, 520)],
        [(240, 700), (320, 690), (420, 660)]))
    beds = "".join(nail(spec, t, 0.66, 0.4, P.SKIN_SHADE) for spec, t in zip(TOES, TOE_NAIL_T))
    # the ankle: the two bones either side and the fold where the foot bends up into the shin
    ankle = (svg.path(smooth([(206, 292), (228, 308), (230, 336), (212, 352)]), "none", P.SKIN_SHADE, 3.5, 'opacity="0.5"') +
             svg.path(smooth([(464, 282), (444, 296), (442, 324), (458, 338)]), "none", P.SKIN_SHADE, 3.5, 'opacity="0.5"') +
             svg.ellipse(*cv(216, 322), 12, 20, "#fff3ea", extra='opacity="0.35" filter="url(#hc-soft)"') +
             svg.ellipse(*cv(454, 312), 11, 18, "#fff3ea", extra='opacity="0.35" filter="url(#hc-soft)"') +
             svg.path(smooth([(250, 400), (330, 414), (420, 404)]), "none", P.SKIN_SHADE, 3, 'opacity="0.35"'))
    return shade + ankle + lines + f'<g opacity="0.35">{beds}</g>'


# --- drawing a limb -----------------------------------------------------------------------------------------------

def skin_defs(dull=False):
    light, mid, deep = (P.SKIN_LIGHT, P.SKIN, P.SKIN_SHADE)
    if dull:
        light, mid, deep = "#ecd0bb", "#e2b597", "#c98f72"
    return (svg.radial("hc-skin", [(0, light), (0.65, mid), (1, deep)], cx=300, cy=560, r=480, units="userSpaceOnUse") +
            svg.radial("hc-nail", [(0, "#fff4f0"), (0.7, "#f9cfc6"), (1, "#eeaa9e")], cx=0.4, cy=0.35) +
            svg.linear("hc-rim", [(0, P.SKIN_SHADE, 0), (1, P.SKIN_SHADE, 0.55)], 0, 0, 1, 0) +
            svg.blur("hc-soft", 8))


def limb(parts, details, sheen=True):
    """One contour for every part: all parts stroked thick in the outline colour, then all fills on top."""
    outline = "".join(svg.path(d, P.SKIN_OUTLINE, P.SKIN_OUTLINE, 2 * P.OUTLINE) for d in parts)
    fill = "".join(svg.path(d, "url(#hc-skin)") for d in parts)
    clip_id = svg.uid("hc-clip")
    clip = f'<clipPath id="{clip_id}">' + "".join(f'<path d="{d}"/>' for d in parts) + "</clipPath>"
    # a darker rim inside the outline gives the limb its roundness
    rim = (f'<g clip-path="url(#{clip_id})" opacity="0.32">' +
           "".join(svg.path(d, "none", P.SKIN_SHADE, 18, 'filter="url(#hc-soft)"') for d in parts) + "</g>")
    shine = ""
    if sheen:
        shine = (f'<g clip-path="url(#{clip_id})">' +
                 svg.ellipse(*cv(285, 560), 70, 150, "#ffffff", extra='opacity="0.16" filter="url(#hc-soft)"') + "</g>")
    return clip + outline + fill + rim + shine + details


def cover_mask(mid, parts, below=None):
    """Where something lies on the limb: the limb's own shape with a soft edge, optionally only below a scene y."""
    shapes = "".join(f'<path d="{d}" fill="#ffffff"/>' for d in parts)
    cut = ""
    if below is not None:
        cut = svg.rrect(-200, -200, 1100, FRAME_H - below + 200, 0, "#000000")
    return (svg.blur(mid + "b", 2.5) +
            f'<mask id="{mid}"><g filter="url(#{mid}b)">{shapes}{cut}</g></mask>')


# --- what lies on the limb ----------------------------------------------------------------------------------------

def scatter(rnd, count, area, inside):
    """`count` random scene points inside the box `area` for which `inside` holds."""
    x0, y0, x1, y1 = area
    out = []
    while len(out) < count:
        p = (rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        if inside(p):
            out.append(p)
    return out


def scratches(name, title, centre, size, marks):
    """Thin pink-red scratch marks: a darker line with a paler swollen edge, in short groups of two or three."""
    body = []
    for (x, y), length, angle, count in marks:
        for i in range(count):
            ox, oy = -math.sin(math.radians(angle)) * 9 * i, math.cos(math.radians(angle)) * 9 * i
            ax, ay = cv(x + ox, y + oy)
            dx, dy = math.cos(math.radians(angle)) * length / 2, -math.sin(math.radians(angle)) * length / 2
            d = f"M{ax - dx:.1f},{ay - dy:.1f} Q{ax + dy * 0.12:.1f},{ay - dx * 0.12:.1f} {ax + dx:.1f},{ay + dy:.1f}"
            body.append(svg.path(d, "none", "#f2a08f", 6.5, 'opacity="0.6"') + svg.path(d, "none", "#c4473f", 2.6))
    return crop(name, centre[0], centre[1], size[0], size[1], title, "".join(body))


def dirt(name, title, centre, size, parts, area, seed):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    blotches, specks = [], []
    for _ in range(60):
        x, y = cv(rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        blotches.append(svg.ellipse(x, y, rnd.uniform(22, 50), rnd.uniform(16, 34), "#6b4a33",
                                    extra=f'opacity="{rnd.uniform(0.25, 0.45):.2f}" '
                                          f'transform="rotate({rnd.uniform(0, 180):.0f} {x:.1f} {y:.1f})"'))
    for _ in range(220):
        x, y = cv(rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        specks.append(svg.circle(x, y, rnd.uniform(1.6, 4.4), "#4e3322", extra=f'opacity="{rnd.uniform(0.35, 0.75):.2f}"'))
    defs = cover_mask("dirt-cover", parts) + svg.blur("dirt-blur", 7)
    body = f'<g mask="url(#dirt-cover)"><g filter="url(#dirt-blur)">{"".join(blotches)}</g>{"".join(specks)}</g>'
    return crop(name, centre[0], centre[1], size[0], size[1], title, body, defs)


def foam(name, title, centre, size, parts, area, seed, below=None):
    """Thick soap foam: a milky layer with clusters of round bubbles, following the limb's shape."""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    bubbles = []
    for _ in range(540):
        x, y = cv(rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        r = rnd.choice((rnd.uniform(4, 9), rnd.uniform(9, 16), rnd.uniform(16, 26)))
        bubbles.append(svg.circle(x, y, r, "url(#foam-bubble)", "#bcd0e6", 1.2, 'opacity="0.95"'))
        bubbles.append(svg.path(f"M{x - r * 0.6:.1f},{y - r * 0.1:.1f} A{r * 0.62:.1f},{r * 0.62:.1f} 0 0,1 "
                                f"{x - r * 0.05:.1f},{y - r * 0.62:.1f}", "none", "#ffffff", max(1.2, r * 0.16)))
    defs = (cover_mask("foam-cover", parts, below) +
            svg.radial("foam-bubble", [(0, "#ffffff", 0.9), (0.75, "#eef5ff", 0.85), (1, "#cfe0f2", 0.95)], cx=0.4, cy=0.35) +
            svg.linear("foam-base", [(0, "#ffffff"), (1, "#e6eef8")]))
    # the milky layer lets the skin show through, so the bubbles read as foam on a hand, not as a glove
    base = "".join(f'<path d="{d}" fill="url(#foam-base)" opacity="0.5"/>' for d in parts)
    body = f'<g mask="url(#foam-cover)">{base}{"".join(bubbles)}</g>'
    return crop(name, centre[0], centre[1], size[0], size[1], title, body, defs)


def fruit_mask(name, title, centre, size, parts, area, seed, below=None):
    """The face spa's rose fruit mask, as its bowl and brush carry it, painted on with a brush: rose-pink paste with
    brush streaks and strawberry seeds."""
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    streaks, bits = [], []
    for _ in range(40):
        x, y = cv(rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        length, angle = rnd.uniform(40, 110), rnd.uniform(-30, 30)
        streaks.append(svg.path(f"M{x - length / 2:.1f},{y:.1f} q{length / 2:.1f},{rnd.uniform(-8, 8):.1f} {length:.1f},0",
                                "none", rnd.choice(("#ffe1ea", "#e27d9f")), rnd.uniform(4, 8),
                                f'opacity="0.35" transform="rotate({angle:.0f} {x:.1f} {y:.1f})"'))
    for _ in range(90):
        x, y = cv(rnd.uniform(x0, x1), rnd.uniform(y0, y1))
        bits.append(svg.circle(x, y, rnd.uniform(1.4, 3.2), "#b8345f", extra='opacity="0.7"'))
    defs = (cover_mask(name + "-cover", parts, below) +
            svg.radial("tm-paste", [(0, "#ffe1ea"), (0.6, "#f7b3c8"), (1, "#e27d9f")], cx=300, cy=560, r=460,
                       units="userSpaceOnUse"))
    base = "".join(f'<path d="{d}" fill="url(#tm-paste)"/>' for d in parts)
    body = f'<g mask="url(#{name}-cover)">{base}{"".join(streaks)}{"".join(bits)}</g>'
    return crop(name + ".png", centre[0], centre[1], size[0], size[1], title, body, defs)


def toe_nail(i):
    spec, t = TOES[i], TOE_NAIL_T[i]
    body = nail(spec, t, 0.7, 0.42) + f'<g opacity="0.7">{nail(spec, t + 0.03, 0.34, 0.1, "#ffffff", None)}</g>'
    return crop(f"LS_NailDown{i + 1}.png", *NAIL_POS[i], 90, 150, f"Toe nail {i + 1}: a pale pink nail on its toe",
                body, skin_defs())


def nail_dirt(i):
    spec, t = TOES[i], TOE_NAIL_T[i]
    x, y, dx, dy, w = finger_axis(*spec, t)
    rnd = random.Random(40 + i)
    angle = math.degrees(math.atan2(dx, -dy))
    grime = [svg.ellipse(x, y - w * 0.14, w * 0.26, w * 0.1, "#5a3a24", extra='opacity="0.7"')]
    for _ in range(6):
        grime.append(svg.circle(x + rnd.uniform(-0.26, 0.26) * w, y + rnd.uniform(-0.26, 0.16) * w,
                                rnd.uniform(0.03, 0.06) * w, "#3c2417", extra='opacity="0.8"'))
    body = f'<g transform="rotate({angle:.1f} {x:.1f} {y:.1f})">{"".join(grime)}</g>'
    cx, cy = NAIL_DIRT_POS[i]
    return crop(f"LegSpa_NailDirt{i + 1}.png", cx, cy, 90, 90, f"Dirt on toe nail {i + 1}: dark grime under the nail",
                body)


def cream_spot():
    defs = svg.radial("cs-cream", [(0, "#ffffff"), (0.7, "#fdf0f4"), (1, "#f3c9d8")], cx=0.4, cy=0.35)
    blob = ("M-44,4 C-50,-18 -26,-30 -6,-26 C10,-36 38,-30 44,-10 C56,4 44,24 24,24 C8,32 -20,30 -30,20 "
            "C-44,20 -48,12 -44,4 Z")
    body = (f'<g transform="translate(50,36)">' + svg.path(blob, "url(#cs-cream)", "#d8a3b7", 2.5) +
            svg.path("M-26,-10 C-18,-18 -6,-18 4,-14", "none", "#ffffff", 4, 'opacity="0.9"') +
            svg.circle(22, -6, 4, "#ffffff", extra='opacity="0.9"') + "</g>")
    return "spa_applycream.png", svg.document(100, 70, "Cream spot: a soft white blob of cream", body, defs)


def cream_drop():
    defs = svg.radial("cd-cream", [(0, "#ffffff"), (0.7, "#fdf0f4"), (1, "#f0c2d3")], cx=0.4, cy=0.6)
    body = (svg.path("M15,2 C20,14 27,24 27,32 C27,40 21,46 15,46 C9,46 3,40 3,32 C3,24 10,14 15,2 Z",
                     "url(#cd-cream)", "#d8a3b7", 2) + svg.ellipse(11, 32, 3, 5, "#ffffff", extra='opacity="0.9"'))
    return "Spa_CreamDrop.png", svg.document(30, 48, "Cream drop: a falling white drop of cream, its tip at the top",
                                             body, defs)


# --- the pictures -------------------------------------------------------------------------------------------------

HAND_AREA = (120, -20, 440, 980)
LEG_AREA = (110, -20, 520, 900)
HAND_SCRATCHES = [((262, 612), 70, 28, 3), ((360, 560), 60, -20, 2), ((300, 470), 64, 10, 2), ((215, 800), 40, 70, 2),
                  ((352, 800), 38, 95, 2), ((395, 470), 44, 60, 2), ((250, 690), 36, -40, 2)]
LEG_SCRATCHES = [((250, 620), 80, 30, 3), ((410, 560), 64, -25, 2), ((300, 430), 70, 12, 2), ((230, 330), 50, -15, 2),
                 ((420, 700), 40, 35, 2), ((360, 360), 56, -50, 3), ((200, 520), 40, 70, 2)]


def hand_pictures():
    parts = hand_parts()
    yield crop("HC_Hand.png", 301.93, 478.46, 600, 1040, "The bride's right hand, back up, fingers up, thumb left, "
               "the forearm running down", limb(parts, hand_details()), skin_defs())
    yield scratches("HS_ scratches.png", "Scratch marks on the back of the hand", (269.07, 664.11), (360, 560),
                    HAND_SCRATCHES)
    yield dirt("HS_Darts.png", "Dirt on the hand: grey-brown grime and specks", (270.71, 664.1), (480, 1340), parts,
               HAND_AREA, 5)
    yield foam("HS_Bubble.png", "Soap foam over the whole hand", (278.93, 565.54), (560, 1140), parts, HAND_AREA, 12)
    yield fruit_mask("HS_Mask", "Rose fruit mask painted over the hand", (269.07, 665.75), (480, 1340), parts,
                        HAND_AREA, 31)


def leg_pictures():
    parts = leg_parts()
    yield crop("LegSpa_Leg.png", 301.78, 400.63, 600, 1260, "The bride's right foot seen from above, fresh and clean: "
               "toes up, big toe left, the shin running down", limb(parts, leg_details()), skin_defs())
    yield crop("LegSpa_Leg1.png", 301.78, 400.63, 600, 1260, "The same foot before its wash: the skin a little dull",
               limb(parts, leg_details(), sheen=False), skin_defs(dull=True))
    yield scratches("LegSpa_scratches.png", "Scratch marks on the foot and shin", (296.31, 579.07), (400, 600),
                    LEG_SCRATCHES)
    yield dirt("LegSpa_Darts.png", "Dirt on the foot: grey-brown grime and specks", (313.15, 592.81), (520, 1200),
               parts, LEG_AREA, 6)
    # Foam and mask lie on the foot up to the toe bases, along the curve the toes rise from, so every
    # toe stays free (a straight cut left the two small toes, which sit lower, covered nail and all).
    foot = [foot_body()]
    yield foam("LegSpa_Bubble.png", "Soap foam over the foot and shin, the toes free", (313, 582), (540, 1180),
               foot, LEG_AREA, 13)
    yield fruit_mask("LegSpa_Mask", "Rose fruit mask painted over the foot and shin, the toes free", (313, 599),
                     (540, 1210), foot, LEG_AREA, 32)
    for i in range(5):
        yield toe_nail(i)
        yield nail_dirt(i)


def pictures():
    yield from hand_pictures()
    yield from leg_pictures()
    yield cream_spot()
    yield cream_drop()


if __name__ == "__main__":
    for picture_name, text in pictures():
        svg.write(sys.argv[1], picture_name, text)
