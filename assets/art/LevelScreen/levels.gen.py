"""Level screen: ten level cards, each showing its activity and number, and the lock that covers a closed one.

A card is 550 x 780 units, filling a 640 x 870 page with a margin. The lock has the card's outline; the game tints
it black at opacity 150, so only its alpha shows: a light even veil with a darker padlock below the get-free sign,
which sits at (275, 444) from the lock's lower left corner (y 280..392 from the top here), so the sign never hides it.
"""
import math
import sys

from shared import bride
from shared.curves import finger_axis
from shared.limbs import FINGERS, fingertip, hand
from shared.ornaments import henna
from shared import palette as P
from shared import svg

W, H = 550, 780
CX, CY = 275, 380  # centre of the illustration

LEVELS = [
    # number, label, card colours (top, bottom), illustration
    (1, "Hand Spa", ("#ffe0ea", "#f9a8c4"), "hand_clean"),
    (2, "Foot Spa", ("#dff7f3", "#8fded3"), "foot_clean"),
    (3, "Face Spa", ("#fff0d9", "#f7c98d"), "face_spa"),
    (4, "Hand Mehndi", ("#ffe8dc", "#f0a98a"), "hand_mehndi"),
    (5, "Hand Jewels", ("#fff4cf", "#f3cd62"), "hand_jewels"),
    (6, "Foot Mehndi", ("#f7e4da", "#dd9a7d"), "foot_mehndi"),
    (7, "Foot Jewels", ("#e4f7f5", "#9ad9d2"), "foot_jewels"),
    (8, "Makeup", ("#ffe0ee", "#f59bc0"), "makeup"),
    (9, "Dress Up", ("#f6e0f2", "#d99bd0"), "dress"),
    (10, "Photo Shoot", ("#e0f2fb", "#9fd0ea"), "photo"),
]

FOOT = ("M12,-170 C14,-120 16,-72 24,-44 C40,-16 80,4 118,22 C136,30 158,30 168,44 C176,58 168,72 150,74 "
        "C124,77 104,76 90,72 C60,60 10,58 -20,70 C-40,78 -72,78 -80,54 C-86,30 -72,6 -58,-22 "
        "C-52,-60 -52,-120 -54,-170 C-36,-180 -6,-180 12,-170 Z")
FOOT_DETAILS = ("M-16,-46 C-6,-36 -6,-22 -16,-14",    # the ankle bone
                "M128,34 C124,46 126,58 134,66")      # where the big toe joins the foot
TOE_NAIL = (154, 46, 9, 12, -25)                      # centre, radii and turn of the big toe's nail
OUTER_TOES = [(146, 31, 10, 8), (131, 25, 9, 7), (117, 19, 8, 6)]  # their tips peek over the big toe


def finger_ring(index, t=0.42):
    """A gold ring with a gem, turned to sit across the finger."""
    x, y, dx, dy, w = finger_axis(*FINGERS[index], t)
    turn = f'transform="rotate({math.degrees(math.atan2(dx, -dy)):.1f} {x:.1f} {y:.1f})"'
    return (f"<g {turn}>" + svg.rrect(x - w / 2 - 2, y - 6, w + 4, 12, 6, "url(#lv-gold)", P.GOLD_OUTLINE, 2) +
            svg.circle(x, y, 6, P.MAGENTA, P.GOLD_OUTLINE, 1.5) + "</g>")


def bangles(back):
    """Three gold bangles round the wrist: their far halves go behind the hand, their near halves in front."""
    out = []
    for i in range(3):
        y = 134 + 15 * i
        arc = f"M-64,{y} A58,13 0 0 {1 if back else 0} 52,{y}"
        out.append(svg.path(arc, "none", P.GOLD_OUTLINE, 11) + svg.path(arc, "none", "url(#lv-bangle)", 7))
    return "".join(out)


def foot(extra=""):
    x, y, rx, ry, turn = TOE_NAIL
    nail = svg.ellipse(x, y, rx, ry, "#ffe9ee", P.SKIN_OUTLINE, 2, f'transform="rotate({turn} {x} {y})"')
    lines = "".join(svg.path(d, "none", P.SKIN_OUTLINE, 2.5, 'opacity="0.7"')
                    for d in FOOT_DETAILS)
    toes = "".join(svg.ellipse(x, y, rx, ry, "url(#lv-skin)", P.SKIN_OUTLINE, 2.5) for x, y, rx, ry in OUTER_TOES)
    return toes + svg.path(FOOT, "url(#lv-skin)", P.SKIN_OUTLINE, P.OUTLINE) + lines + nail + extra


def bubbles(points):
    return "".join(svg.circle(x, y, r, "#ffffff", "#8fd3ef", 3, 'fill-opacity="0.55"') +
                   svg.circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff") for x, y, r in points)


def illustration(kind):
    g = f'<g transform="translate({CX},{CY}) scale(1.15)">'
    if kind == "hand_clean":
        return g + hand("url(#lv-hand)") + bubbles([(-90, -120, 22), (80, -150, 28), (110, 40, 18), (-100, 60, 16), (10, -210, 14)]) + "</g>"
    if kind == "foot_clean":
        return g + foot() + bubbles([(-100, -60, 22), (100, -90, 26), (170, -20, 14), (-80, 110, 16), (40, -180, 16)]) + "</g>"
    if kind == "face_spa":
        # lemon slices over the eyes, as the spa uses: yellow rind, pale pith, segments round a centre
        def lemon(x, y):
            segments = "".join(svg.path(f"M{x},{y} L{x + 20 * math.cos(math.radians(a)):.1f},{y + 20 * math.sin(math.radians(a)):.1f} "
                                        f"A20,20 0 0 1 {x + 20 * math.cos(math.radians(a + 45)):.1f},{y + 20 * math.sin(math.radians(a + 45)):.1f} Z",
                                        "#fff3a0", "#f2d04a", 2) for a in range(0, 360, 45))
            return (svg.circle(x, y, 29, "#f6c62c", "#b9860f", 4) + svg.circle(x, y, 23, "#fffbe0") + segments +
                    svg.circle(x, y, 3, "#fffbe0"))
        slices = "".join(lemon(x, bride.EYE_Y) for x in (-bride.EYE_X, bride.EYE_X))
        towel = svg.path("M-120,-118 C-80,-190 80,-190 120,-118 C60,-140 -60,-140 -120,-118 Z", "#ffffff", P.TEAL_DEEP, 3)
        return (f'<g transform="translate({CX},{CY + 20}) scale(1.1)">' + bride.hair_back() + bride.ears() + bride.face_base() +
                bride.brows() + bride.eyes() + bride.nose() + bride.lips() + bride.hair_front() + towel + slices + "</g>")
    if kind == "hand_mehndi":
        cone = (svg.path("M150,-190 L186,-160 L70,-20 L58,-32 Z", P.HENNA, P.HENNA_DEEP, 3) +
                svg.path("M150,-190 L186,-160", "none", P.GOLD, 8))
        tips = "".join(henna(*fingertip(i), 12) for i in range(len(FINGERS)))
        return g + hand("url(#lv-hand)", henna(0, 16, 46) + tips) + cone + "</g>"
    if kind == "hand_jewels":
        return g + bangles(back=True) + hand("url(#lv-hand)", finger_ring(1) + finger_ring(3)) + bangles(back=False) + "</g>"
    if kind == "foot_mehndi":
        return g + foot(henna(44, 22, 36) + henna(-18, -96, 26)) + "</g>"
    if kind == "foot_jewels":
        band = "M-52,-76 C-32,-54 -2,-54 18,-74"
        anklet = (svg.path(band, "none", P.GOLD_OUTLINE, 9) + svg.path(band, "none", P.GOLD, 5) +
                  "".join(svg.circle(x, -56 + abs(x + 17) * 0.1, 6, "url(#lv-gold)", P.GOLD_OUTLINE, 1.5)
                          for x in range(-43, 14, 13)))
        toe_ring = (svg.ellipse(138, 52, 6, 17, "none", P.GOLD_OUTLINE, 7, 'transform="rotate(-12 138 52)"') +
                    svg.ellipse(138, 52, 6, 17, "none", P.GOLD, 4, 'transform="rotate(-12 138 52)"'))
        return g + foot(anklet + toe_ring) + "</g>"
    if kind == "makeup":
        lipstick = (svg.rrect(-120, -40, 70, 130, 10, "url(#lv-gold)", P.GOLD_OUTLINE, 3) +
                    svg.path("M-110,-40 L-110,-110 C-110,-140 -60,-150 -60,-120 L-60,-40 Z", P.MAGENTA, P.ROSE_OUTLINE, 3))
        compact = (svg.circle(70, 40, 80, "url(#lv-gold)", P.GOLD_OUTLINE, 3) + svg.circle(70, 40, 62, "#f7a6c0", P.ROSE_OUTLINE, 2) +
                   svg.circle(50, 20, 14, "#ffffff", extra='opacity="0.6"'))
        # the brush leans on the compact, clear of the number badge above
        brush = (svg.path("M150,-130 L176,-120 L130,10 L114,4 Z", P.HENNA, P.HENNA_DEEP, 3) +
                 svg.ellipse(178, -140, 22, 34, "#f7c9d8", P.ROSE_OUTLINE, 3, 'transform="rotate(20 178 -140)"'))
        return g + lipstick + compact + brush + "</g>"
    if kind == "dress":
        hanger = svg.path("M0,-200 C0,-222 24,-222 24,-204 M0,-196 L-110,-150 L110,-150 Z", "none", P.GOLD_OUTLINE, 6)
        blouse = svg.path("M-70,-150 L70,-150 L56,-70 L-56,-70 Z", "url(#lv-dress)", P.ROSE_OUTLINE, P.OUTLINE)
        skirt = svg.path("M-56,-70 L56,-70 C90,20 140,120 150,170 L-150,170 C-140,120 -90,20 -56,-70 Z",
                         "url(#lv-dress)", P.ROSE_OUTLINE, P.OUTLINE)
        hem = svg.rrect(-152, 150, 304, 24, 6, "url(#lv-gold)", P.GOLD_OUTLINE, 3)
        dots = "".join(svg.circle(x, y, 5, P.GOLD, P.GOLD_OUTLINE, 1) for y in (-10, 50, 110)
                       for x in range(-int(50 + y * 0.45), int(50 + y * 0.45) + 1, 34))
        return g + hanger + skirt + blouse + dots + hem + "</g>"
    camera = (svg.rrect(-150, -90, 300, 200, 30, "#5e1f4a", P.PLUM, 3) + svg.rrect(-60, -124, 120, 40, 12, "#7a2c5e", P.PLUM, 3) +
              svg.circle(0, 10, 76, "url(#lv-gold)", P.GOLD_OUTLINE, 4) + svg.circle(0, 10, 56, "#2b3f6b", "#1b2440", 3) +
              svg.circle(-18, -8, 16, "#ffffff", extra='opacity="0.7"') + svg.circle(110, -60, 12, "#fff6c8"))
    hearts = "".join(svg.path(svg.heart_path(x, y, s), P.MAGENTA, P.ROSE_OUTLINE, 3) for x, y, s in ((-150, -170, 26), (150, -180, 20), (170, 150, 16)))
    return g + camera + hearts + "</g>"


def card(number, label, colours, kind):
    ids = {k: svg.uid(k) for k in ("bg", "sh", "ribbon")}
    defs = (svg.linear(ids["bg"], [(0, colours[0]), (1, colours[1])]) +
            svg.linear(ids["ribbon"], [(0, P.ROSE), (1, P.MAGENTA)]) +
            svg.soft_shadow(ids["sh"], blur=6, dy=8, opacity=0.35) +
            svg.radial("lv-skin", [(0, P.SKIN_LIGHT), (1, P.SKIN)], cy=0.4) +
            svg.radial("lv-hand", [(0, P.SKIN_LIGHT), (1, P.SKIN)], cx=-6, cy=-40, r=210, units="userSpaceOnUse") +
            svg.linear("lv-gold", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.linear("lv-bangle", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 0) +
            svg.linear("lv-dress", [(0, "#e0306e"), (1, "#8e0f3e")]) + bride.defs())
    frame = (f'<g filter="url(#{ids["sh"]})">' + svg.rrect(10, 8, W - 20, H - 26, 44, "url(#lv-gold)", P.GOLD_OUTLINE, P.OUTLINE) +
             "</g>" + svg.rrect(26, 24, W - 52, H - 58, 32, f'url(#{ids["bg"]})', P.GOLD_OUTLINE, 2.5))
    pattern = "".join(svg.circle(x, y, 5, "#ffffff", extra='opacity="0.35"') for x in range(60, W - 40, 48) for y in (60, H - 84))
    glow = svg.circle(CX, CY, 220, "#ffffff", extra='opacity="0.35"')
    badge = (svg.circle(W / 2, 96, 58, "url(#lv-gold)", P.GOLD_OUTLINE, P.OUTLINE) +
             svg.circle(W / 2, 96, 46, f'url(#{ids["ribbon"]})', P.ROSE_OUTLINE, 2.5) +
             svg.outlined_text(W / 2, 116, str(number), 56 if number < 10 else 48, "#ffffff", P.ROSE_OUTLINE, 6))
    ribbon = (svg.path(f"M40,620 L90,606 L460,606 L510,620 L492,650 L510,680 L460,668 L90,668 L40,680 L58,650 Z",
                       f'url(#{ids["ribbon"]})', P.ROSE_OUTLINE, 3) +
              svg.outlined_text(W / 2, 652, label, 40, "#ffffff", P.ROSE_OUTLINE, 7))
    body = frame + pattern + glow + illustration(kind) + badge + ribbon
    return W, H, f"Level {number} card: {label}, with its number in a gold badge", body, defs


# The lock's veil and padlock. Only the alpha counts (the game tints the lock black at opacity 150), so the padlock
# is drawn fully opaque over a thinner veil and reads darker than the rest of the card; a narrow rim around it where
# the veil is thinnest keeps its outline clear over the card's busy middle.
VEIL_OPACITY = 0.42   # light enough that the card under it still reads, not a murky grey
RIM = (5, "#404040")                       # rim width around the padlock, and its mask grey (a quarter of the veil)
PADLOCK_BODY = (200, 478, 150, 74, 18)     # x, y, width, height, corner radius: below the get-free sign, in sight
SHACKLE = (275, 478, 34, 20)               # centre x, centre y, radius, thickness
KEYHOLE = "M269,510 A11,11 0 1 1 281,510 L286,536 L264,536 Z"  # one contour, so the even-odd rule cuts it cleanly


def padlock_paths():
    x, y, w, h, r = PADLOCK_BODY
    cx, cy, sr, _ = SHACKLE
    body = (f"M{x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h - r} Q{x + w},{y + h} {x + w - r},{y + h} "
            f"H{x + r} Q{x},{y + h} {x},{y + h - r} V{y + r} Q{x},{y} {x + r},{y} Z")
    shackle = f"M{cx - sr},{y + 6} V{cy} A{sr},{sr} 0 0 1 {cx + sr},{cy} V{y + 6}"
    return body, shackle


def padlock():
    body, shackle = padlock_paths()
    thick = SHACKLE[3]
    return (svg.path(shackle, "none", "#000000", thick) +
            svg.path(body + " " + KEYHOLE, "#000000", extra='fill-rule="evenodd"'))


def veil_mask(mid):
    """Full veil everywhere except a thin rim hugging the padlock's outline."""
    body, shackle = padlock_paths()
    rim, grey = RIM
    return (f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="0" y="0" width="{W}" height="{H}">' +
            svg.rrect(0, 0, W, H, 0, "#ffffff") +
            svg.path(shackle, "none", grey, SHACKLE[3] + 2 * rim) + svg.path(body, grey, grey, 2 * rim) + "</mask>")


def lock():
    mid = svg.uid("veil")
    # the card frame is 10..540 x 8..762 with a 3.5 outline; the veil covers it to the outer edge of that outline
    edge = P.OUTLINE / 2
    veil = svg.rrect(10 - edge, 8 - edge, W - 20 + 2 * edge, H - 26 + 2 * edge, 44 + edge, "#000000",
                     extra=f'opacity="{VEIL_OPACITY:g}" mask="url(#{mid})"')
    shows = "Lock veil over a closed level card: the card's rounded shape with a darker padlock below the get-free sign"
    return W, H, shows, veil + padlock(), veil_mask(mid)


if __name__ == "__main__":
    out_dir = sys.argv[1]
    for number, label, colours, kind in LEVELS:
        w, h, shows, body, defs = card(number, label, colours, kind)
        svg.write(out_dir, f"Level_{number}.png", svg.document(w, h, shows, body, defs))
    w, h, shows, body, defs = lock()
    svg.write(out_dir, "LevelLock.png", svg.document(w, h, shows, body, defs))
