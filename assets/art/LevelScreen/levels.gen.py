"""Level screen: ten level cards, each showing its activity and number, and the lock that covers a closed one.

A card is 550 x 780 units, filling a 640 x 870 page with a margin. The lock has the card's outline; the game tints
it black at opacity 150, so only its alpha shows: a dark veil with a paler padlock low on it, leaving room for the
get-free sign placed at (275, 444) from the lock's lower left corner.
"""
import sys

from shared import bride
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

PALM = ("M-70,40 C-74,0 -72,-40 -62,-60 L-62,-150 C-62,-170 -36,-170 -36,-150 L-36,-80 L-30,-80 L-30,-178 "
        "C-30,-198 -4,-198 -4,-178 L-4,-82 L2,-82 L2,-170 C2,-190 28,-190 28,-170 L28,-80 L34,-78 L34,-140 "
        "C34,-158 58,-158 58,-140 L58,-20 C70,-40 86,-62 100,-56 C116,-50 104,-28 94,-12 C76,20 60,50 40,80 "
        "C20,110 -40,110 -60,80 Z")
FOOT = ("M-40,-150 C-20,-160 10,-160 20,-150 L30,-40 C40,-10 80,0 120,10 C150,18 160,40 150,58 C140,74 100,76 60,74 "
        "L-40,74 C-70,74 -80,50 -76,20 C-72,-20 -60,-110 -40,-150 Z")
TOES = [(140, 14, 11), (120, 6, 10), (100, 0, 9), (82, -4, 8), (66, -6, 7)]


def hand(extra=""):
    return (svg.path(PALM, "url(#lv-skin)", P.SKIN_OUTLINE, P.OUTLINE) +
            svg.path("M-30,20 C-10,40 20,40 40,20", "none", P.SKIN_SHADE, 3) + extra)


def foot(extra=""):
    toes = "".join(svg.circle(x, y, r, "url(#lv-skin)", P.SKIN_OUTLINE, 2.5) for x, y, r in TOES)
    return svg.path(FOOT, "url(#lv-skin)", P.SKIN_OUTLINE, P.OUTLINE) + toes + extra


def bubbles(points):
    return "".join(svg.circle(x, y, r, "#ffffff", "#8fd3ef", 3, 'fill-opacity="0.55"') +
                   svg.circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff") for x, y, r in points)


def illustration(kind):
    g = f'<g transform="translate({CX},{CY}) scale(1.15)">'
    if kind == "hand_clean":
        return g + hand() + bubbles([(-90, -120, 22), (80, -150, 28), (110, 40, 18), (-100, 60, 16), (10, -210, 14)]) + "</g>"
    if kind == "foot_clean":
        return g + foot() + bubbles([(-100, -60, 22), (100, -90, 26), (170, -20, 14), (-80, 110, 16), (40, -180, 16)]) + "</g>"
    if kind == "face_spa":
        slices = "".join(svg.circle(x, bride.EYE_Y, 26, "#c8f08a", "#4f9a2e", 6) + svg.circle(x, bride.EYE_Y, 14, "#e9fbc9")
                         for x in (-bride.EYE_X, bride.EYE_X))
        towel = svg.path("M-120,-118 C-80,-190 80,-190 120,-118 C60,-140 -60,-140 -120,-118 Z", "#ffffff", P.TEAL_DEEP, 3)
        return (f'<g transform="translate({CX},{CY + 20}) scale(1.1)">' + bride.hair_back() + bride.ears() + bride.face_base() +
                bride.brows() + bride.eyes() + bride.nose() + bride.lips() + bride.hair_front() + towel + slices + "</g>")
    if kind == "hand_mehndi":
        cone = (svg.path("M150,-190 L186,-160 L70,-20 L58,-32 Z", P.HENNA, P.HENNA_DEEP, 3) +
                svg.path("M150,-190 L186,-160", "none", P.GOLD, 8))
        return g + hand(henna(0, 10, 46) + henna(-49, -150, 14) + henna(-17, -172, 14) + henna(15, -165, 14)) + cone + "</g>"
    if kind == "hand_jewels":
        rings = "".join(svg.rrect(x - 16, -116, 32, 12, 6, "url(#lv-gold)", P.GOLD_OUTLINE, 2) +
                        svg.circle(x, -110, 6, P.MAGENTA, P.GOLD_OUTLINE, 1.5) for x in (-17, 15))
        bangles = "".join(svg.ellipse(-10, 92 + 14 * i, 68, 14, "none", "url(#lv-gold)", 8) for i in range(3))
        return g + hand(rings) + bangles + "</g>"
    if kind == "foot_mehndi":
        return g + foot(henna(-20, -20, 50) + henna(90, 40, 24)) + "</g>"
    if kind == "foot_jewels":
        anklet = (svg.path("M-80,-70 C-40,-40 20,-40 36,-70", "none", P.GOLD_OUTLINE, 9) +
                  svg.path("M-80,-70 C-40,-40 20,-40 36,-70", "none", P.GOLD, 5) +
                  "".join(svg.circle(x, -52 + abs(x + 22) * 0.12, 6, "url(#lv-gold)", P.GOLD_OUTLINE, 1.5)
                          for x in range(-70, 30, 16)))
        toe_ring = svg.ellipse(120, 6, 11, 5, "none", P.GOLD, 4)
        return g + foot(anklet + toe_ring) + "</g>"
    if kind == "makeup":
        lipstick = (svg.rrect(-120, -40, 70, 130, 10, "url(#lv-gold)", P.GOLD_OUTLINE, 3) +
                    svg.path("M-110,-40 L-110,-110 C-110,-140 -60,-150 -60,-120 L-60,-40 Z", P.MAGENTA, P.ROSE_OUTLINE, 3))
        compact = (svg.circle(70, 40, 80, "url(#lv-gold)", P.GOLD_OUTLINE, 3) + svg.circle(70, 40, 62, "#f7a6c0", P.ROSE_OUTLINE, 2) +
                   svg.circle(50, 20, 14, "#ffffff", extra='opacity="0.6"'))
        brush = (svg.path("M10,-200 L36,-190 L-10,-60 L-26,-66 Z", P.HENNA, P.HENNA_DEEP, 3) +
                 svg.ellipse(38, -210, 22, 34, "#f7c9d8", P.ROSE_OUTLINE, 3, 'transform="rotate(20 38 -210)"'))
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
            svg.linear("lv-gold", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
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


def lock():
    padlock = ("M205,690 L345,690 Q365,690 365,670 L365,560 Q365,540 345,540 L335,540 L335,500 C335,420 215,420 215,500 "
               "L215,540 L205,540 Q185,540 185,560 L185,670 Q185,690 205,690 Z "
               "M240,540 L240,500 C240,455 310,455 310,500 L310,540 Z")
    outline = "M54,8 H496 Q540,8 540,52 V718 Q540,762 496,762 H54 Q10,762 10,718 V52 Q10,8 54,8 Z "
    defs = ""
    body = (svg.path(outline + padlock, "#3a1030", extra='fill-rule="evenodd"') +
            svg.path(padlock, "#3a1030", extra='fill-rule="evenodd" opacity="0.4"'))
    return W, H, "Lock veil over a closed level card: the card's shape with a paler padlock low on it", body, defs


if __name__ == "__main__":
    out_dir = sys.argv[1]
    for number, label, colours, kind in LEVELS:
        w, h, shows, body, defs = card(number, label, colours, kind)
        svg.write(out_dir, f"Level_{number}.png", svg.document(w, h, shows, body, defs))
    w, h, shows, body, defs = lock()
    svg.write(out_dir, "LevelLock.png", svg.document(w, h, shows, body, defs))
