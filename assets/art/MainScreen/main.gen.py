"""Main screen: the background hall, the title lettering, the bride and the play button.

Layout it is drawn for (design units, y up): bride standing at (211, 98) with anchor (0.42, 0); title centred at
x 438 with its lower edge at y 900; play button at (526, 660); small buttons down the left edge at y 920..730.
The background reaches past the frame (svg.backdrop_document): tall phones see the drape's pleats above and more
floor below, tablets more of the hall at the sides.
"""
import math
import random
import sys

from shared import bride, widgets
from shared import palette as P
from shared import svg
from shared.ornaments import pelmet

W, H = 640, 1136
X0, Y0, X1, Y1 = svg.X0, svg.Y0, svg.X1, svg.Y1   # the background's reach past the frame


def arch(cx, base, half, top):
    """A pointed (Mughal) arch from the floor line `base` up to its tip at `top`."""
    spring = top + half * 1.25
    return (f"M{cx - half},{base} L{cx - half},{spring} C{cx - half},{top + half * 0.45} {cx - half * 0.3},{top + 12} "
            f"{cx},{top} C{cx + half * 0.3},{top + 12} {cx + half},{top + half * 0.45} {cx + half},{spring} "
            f"L{cx + half},{base} Z")


def garland(x, top, length, rng):
    beads = []
    y = top
    while y < top + length:
        colour = P.GOLD if rng.random() < 0.6 else "#f39a2b"
        beads.append(svg.circle(x + rng.uniform(-1.2, 1.2), y, 8.5, colour, "#c2671a", 1.8))
        y += 13
    beads.append(svg.circle(x, y + 2, 7, P.MAGENTA, P.ROSE_OUTLINE, 1.8))
    beads.append(svg.path(f"M{x},{y + 8} l-5,16 l5,-4 l5,4 Z", P.GOLD, P.GOLD_OUTLINE, 1))
    return "".join(beads)


def swag(x1, x2, y, sag, rng):
    beads = []
    for i in range(int((x2 - x1) / 12) + 1):
        t = i / max(1, int((x2 - x1) / 12))
        bx = x1 + (x2 - x1) * t
        by = y + sag * 4 * t * (1 - t)
        beads.append(svg.circle(bx, by, 7.5, P.ROSE if i % 3 else P.ROSE_LIGHT, P.ROSE_OUTLINE, 1.5))
    return "".join(beads)


SWAG_STEP = 80          # the drape hangs in swags between knots at x = 20 + 80k, where the garlands hang
HEADER = 30             # depth of the gathered band along the top edge
SWAG_SAG = 28           # how far each swag dips below the band


def valance():
    """The fabric along the top edge: a gathered band whose folds fade in below a plain top row (tall screens
    stretch that row into a plain band above the picture), falling into swags with soft folds and a gold hem, caught
    up in gold knots."""
    ids = {k: svg.uid(k) for k in ("cloth", "pleats", "fade", "mask", "clip", "sh")}
    top, low = HEADER - 6, HEADER + SWAG_SAG
    knots = range(20 - 2 * SWAG_STEP, X1 + SWAG_STEP, SWAG_STEP)
    shapes = [svg.rrect(X0, 0, X1 - X0, top + 1, 0, f'url(#{ids["cloth"]})')] + [
        svg.path(swag_outline(x, x + SWAG_STEP, top, low), f'url(#{ids["cloth"]})') for x in knots]
    defs = (svg.linear(ids["cloth"], [(0, P.MAGENTA_DEEP), (0.35, "#b21b57"), (0.72, P.MAGENTA), (1, "#a8194f")],
                       units="userSpaceOnUse", y1=0, y2=low) +
            f'<linearGradient id="{ids["pleats"]}" x1="0" y1="0" x2="20" y2="0" gradientUnits="userSpaceOnUse" '
            f'spreadMethod="repeat">' + svg.stops([(0, "#4e0826", 0.4), (0.5, "#ff8fbb", 0.32), (1, "#4e0826", 0.4)]) +
            "</linearGradient>" +
            svg.linear(ids["fade"], [(0, "#000000"), (0.4, "#ffffff"), (0.6, "#ffffff"), (1, "#000000")],
                       units="userSpaceOnUse", y1=2, y2=low - 16) +
            f'<mask id="{ids["mask"]}" maskUnits="userSpaceOnUse" x="{X0}" y="0" width="{X1 - X0}" height="{low + 8}">' +
            svg.rrect(X0, 0, X1 - X0, low + 8, 0, f'url(#{ids["fade"]})') + "</mask>" +
            f'<clipPath id="{ids["clip"]}">' + "".join(shapes) + "</clipPath>" +
            svg.soft_shadow(ids["sh"], blur=3, dy=4, opacity=0.35))
    pleats = (f'<g clip-path="url(#{ids["clip"]})">' +
              svg.rrect(X0, 0, X1 - X0, low + 8, 0, f'url(#{ids["pleats"]})', extra=f'mask="url(#{ids["mask"]})"') + "</g>")
    cloth = f'<g filter="url(#{ids["sh"]})">' + "".join(shapes) + "</g>"
    details = "".join(swag_folds(x, x + SWAG_STEP, top, low) for x in knots)
    return defs, cloth + pleats + details, "".join(knot(x, top) for x in knots)


def swag_outline(x1, x2, top, low):
    """One swag of cloth, reaching up into the band so the two join without an edge."""
    return f"M{x1},{top - 8} L{x2},{top - 8} L{x2},{top} C{x2 - 14},{low - 2} {x1 + 14},{low - 2} {x1},{top} Z"


def swag_folds(x1, x2, top, low):
    """The folds of one swag, following its curve, and its gold hem with little drops."""
    hem = f"M{x1},{top} C{x1 + 14},{low - 2} {x2 - 14},{low - 2} {x2},{top}"
    folds = ""
    for k, (depth, colour, alpha) in enumerate(((0.74, "#ff9cc2", 0.5), (0.5, "#5e0a2e", 0.35), (0.28, "#ff9cc2", 0.3))):
        dip = top + (low - 2 - top) * depth
        inset = 6 + 8 * (1 - depth)
        folds += svg.path(f"M{x1 + inset},{top} C{x1 + 18},{dip} {x2 - 18},{dip} {x2 - inset},{top}", "none", colour,
                          2.2 - 0.4 * k, f'opacity="{alpha:g}"')
    trim = (svg.path(hem, "none", P.GOLD_OUTLINE, 6) + svg.path(hem, "none", P.GOLD, 3.2) +
            "".join(svg.circle(x, y, 2.6, P.GOLD, P.GOLD_OUTLINE, 1) for x, y in hem_points(x1, x2, top, low - 2, 7)))
    return folds + trim


def hem_points(x1, x2, top, low, count):
    """Points along the lower part of a swag's hem, for the little gold drops."""
    pts = []
    for i in range(1, count + 1):
        t = i / (count + 1)
        v = 1 - t
        x = v ** 3 * x1 + 3 * v * v * t * (x1 + 14) + 3 * v * t * t * (x2 - 14) + t ** 3 * x2
        y = v ** 3 * top + 3 * v * v * t * low + 3 * v * t * t * low + t ** 3 * top
        pts.append((x, y + 4))
    return pts


def knot(x, y):
    """A gold knot where two swags meet."""
    petals = ""
    for a in range(0, 360, 45):
        px, py = x + 7 * math.cos(math.radians(a)), y + 7 * math.sin(math.radians(a))
        petals += svg.ellipse(px, py, 5, 3.4, P.GOLD, P.GOLD_OUTLINE, 1.2, f'transform="rotate({a} {px:.1f} {py:.1f})"')
    return petals + svg.circle(x, y, 5.5, P.MAGENTA, P.GOLD_OUTLINE, 1.5) + svg.circle(x - 1.6, y - 1.6, 1.6, "#ffffff")


def background():
    rng = random.Random(4)
    ids = {k: svg.uid(k) for k in ("wall", "floor", "glow", "arch", "rug", "pillar")}
    defs = (svg.linear(ids["wall"], [(0, "#ffd9e4"), (0.55, "#ffe9ee"), (1, "#fbd0dc")]) +
            svg.linear(ids["floor"], [(0, "#f4b3c4"), (0.35, "#f7c4d1"), (1, "#f3b0c2")]) +
            svg.radial(ids["glow"], [(0, "#fffaf0", 1), (0.6, "#fff1e6", 0.6), (1, "#ffe9ee", 0)]) +
            svg.linear(ids["arch"], [(0, "#fff8f0"), (1, "#ffe2ea")]) +
            svg.radial(ids["rug"], [(0, "#c44d3a"), (0.75, P.HENNA), (1, P.HENNA_DEEP)]) +
            svg.linear(ids["pillar"], [(0, "#f7c9d5"), (0.5, "#fff3f5"), (1, "#f2b8c8")], 0, 0, 1, 0))
    floor_y = 900
    parts = [svg.rrect(X0, Y0, X1 - X0, Y1 - Y0, 0, f'url(#{ids["wall"]})')]
    # back wall: a row of small arches, then the great arch behind the bride
    for cx in (-90, 40, 600, 730):
        parts.append(svg.path(arch(cx, floor_y, 62, 330), f'url(#{ids["arch"]})', P.GOLD_MID, 4, 'opacity="0.85"'))
        parts.append(svg.path(arch(cx, floor_y, 44, 370), "none", P.TEAL, 3, 'opacity="0.6"'))
    parts.append(svg.ellipse(230, 560, 300, 380, f'url(#{ids["glow"]})'))
    parts.append(svg.path(arch(230, floor_y, 190, 150), f'url(#{ids["arch"]})', P.GOLD_MID, 6))
    parts.append(svg.path(arch(230, floor_y, 166, 190), "none", P.TEAL, 4, 'opacity="0.7"'))
    parts.append(svg.path(arch(230, floor_y, 150, 214), "none", P.GOLD, 2.5, 'stroke-dasharray="3 9"'))
    # pillars either side of the great arch
    for x in (22, 418):
        parts.append(svg.rrect(x, 300, 44, floor_y - 300, 6, f'url(#{ids["pillar"]})', P.GOLD_MID, 3))
        parts.append(svg.rrect(x - 8, 284, 60, 24, 8, P.GOLD, P.GOLD_OUTLINE, 3))
        parts.append(svg.rrect(x - 8, floor_y - 22, 60, 24, 8, P.GOLD, P.GOLD_OUTLINE, 3))
    # hanging lanterns at the right, under the play button (526, 476 here, radius 95): the title above it comes
    # down by up to 125 in the shared picture of a tall screen
    for x, y in ((490, 690), (606, 630)):
        parts.append(svg.path(f"M{x},60 L{x},{y - 30}", "none", P.GOLD_DEEP, 2))
        parts.append(svg.path(f"M{x - 22},{y - 30} L{x + 22},{y - 30} L{x + 16},{y + 26} L{x - 16},{y + 26} Z",
                              P.GOLD, P.GOLD_OUTLINE, 3))
        parts.append(svg.ellipse(x, y, 10, 16, "#fff6c8", extra='opacity="0.95"'))
        parts.append(svg.circle(x, y + 36, 6, P.MAGENTA, P.ROSE_OUTLINE, 2))
    # floor with a henna-red rug under the bride
    parts.append(svg.rrect(X0, floor_y, X1 - X0, Y1 - floor_y, 0, f'url(#{ids["floor"]})'))
    parts.append(svg.path(f"M{X0},{floor_y} H{X1}", "none", P.GOLD_MID, 5))
    for k in range(1, 12):
        y = floor_y + k * 34
        parts.append(svg.path(f"M{X0},{y} H{X1}", "none", "#ffffff", 1.5, 'opacity="0.35"'))
    # rose petals strewn over the floor and a pair of lit diyas by the rug, then a border of marble inlay further
    # down (what a tall phone shows below the rug)
    for _ in range(34):
        px, py = rng.uniform(X0 + 10, X1 - 10), rng.uniform(1090, Y1 - 20)
        parts.append(svg.ellipse(px, py, rng.uniform(5, 9), rng.uniform(3, 5), rng.choice((P.ROSE, P.ROSE_DEEP, P.ROSE_LIGHT)),
                                 extra=f'opacity="0.85" transform="rotate({rng.uniform(0, 180):.0f} {px:.0f} {py:.0f})"'))
    for dx in (500, 590):
        parts.append(svg.path(f"M{dx - 22},1108 Q{dx},1130 {dx + 22},1108 Z", P.HENNA, P.HENNA_DEEP, 2.5) +
                     svg.ellipse(dx, 1094, 7, 13, "#ffd36b", extra='opacity="0.95"') + svg.ellipse(dx, 1097, 3, 6, "#fff6c8"))
    for k in range(-4, 10):
        cx = 40 + k * 80
        parts.append(svg.path(f"M{cx},{H + 40} l24,22 l-24,22 l-24,-22 Z", "#fde3ea", P.GOLD_MID, 2.5))
        parts.append(svg.circle(cx + 40, H + 62, 5, P.TEAL, P.TEAL_OUTLINE, 1.5))
    parts.append(svg.ellipse(220, 1040, 230, 56, f'url(#{ids["rug"]})', P.GOLD_MID, 5))
    parts.append(svg.ellipse(220, 1040, 206, 44, "none", P.GOLD, 3, 'stroke-dasharray="4 8"'))
    # top drape (its top row plain), bead swags and marigold strings
    valance_defs, drape, knots = valance()
    defs += valance_defs
    parts.append(drape)
    cloth, cloth_defs = pelmet(X0, X1, Y0, 4, "#b21b57", P.MAGENTA_DEEP, "main-pelmet")
    defs += cloth_defs
    parts.append(cloth)
    for x1 in range(-320, X1, 160):
        parts.append(swag(x1 + 20, x1 + 180, HEADER, 80, rng))
    for x in range(20 - 160, X1, 80):
        parts.append(garland(x, HEADER + 8, 90 + rng.randrange(0, 130), rng))
    parts.append(knots)
    # soft sparkles in the air
    for _ in range(40):
        x, y = rng.uniform(X0 + 10, X1 - 10), rng.uniform(120, 860)
        r = rng.uniform(1.5, 3.5)
        parts.append(svg.circle(x, y, r, "#ffffff", extra=f'opacity="{rng.uniform(0.4, 0.9):.2f}"'))
    return W, H, "Main hall: magenta valance with gold-hemmed swags, rose wall with a great gold-and-turquoise arch, " \
        "marigold garlands, lanterns, rug", \
        "".join(parts), defs


def title():
    w, h = 380, 214
    ids = {k: svg.uid(k) for k in ("letters", "ribbon", "sh")}
    defs = (svg.linear(ids["letters"], [(0, "#ffffff"), (0.55, "#ffe3ee"), (1, "#ffc2d8")]) +
            svg.linear(ids["ribbon"], [(0, P.ROSE), (1, P.MAGENTA)]) +
            svg.soft_shadow(ids["sh"], blur=3, dy=4, opacity=0.4))
    ribbon = (f"M20,150 L60,140 L320,140 L360,150 L346,170 L360,190 L320,182 L60,182 L20,190 L34,170 Z")
    heart = svg.path(svg.heart_path(190, 22, 13), P.MAGENTA, P.ROSE_OUTLINE, 2.5)
    sparks = "".join(svg.path(svg.star_points(x, y, r, r * 0.35, 4), P.GOLD, P.GOLD_OUTLINE, 1.2)
                     for x, y, r in ((40, 40, 12), (340, 36, 14), (366, 78, 8), (24, 112, 8)))
    letters = svg.text(190, 128, "Tavelune", 104, P.MAGENTA_DEEP, P.FONT_SCRIPT, "bold",
                       extra=f'stroke="{P.GOLD}" stroke-width="16" stroke-linejoin="round"')
    letters += svg.text(190, 128, "Tavelune", 104, P.ROSE_OUTLINE, P.FONT_SCRIPT, "bold",
                        extra=f'stroke="{P.ROSE_OUTLINE}" stroke-width="8" stroke-linejoin="round"')
    letters += svg.text(190, 128, "Tavelune", 104, f'url(#{ids["letters"]})', P.FONT_SCRIPT, "bold")
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.path(ribbon, f'url(#{ids["ribbon"]})', P.ROSE_OUTLINE, 3) +
            letters + "</g>" + heart + sparks +
            svg.outlined_text(190, 170, "BRIDAL MAKEOVER", 20, "#ffffff", P.ROSE_OUTLINE, 4))
    return w, h, 'Title lettering "Tavelune" in white script with rose and gold rims over a "BRIDAL MAKEOVER" ribbon', \
        body, defs


def character():
    # She stands right of the picture's anchor (176 units from its left edge, where the screen puts its x), so her
    # hair and veil keep clear of the button column at the screen's left edge.
    w, h = 420, 880
    return w, h, "The bride, head to knee: magenta lehenga with gold, rose veil, jewellery, bouquet of roses", \
        bride.figure(204, 14), bride.defs()


def play():
    size = 190
    defs, body = widgets.round_button(size, "play", "magenta", icon_scale=0.66)
    return size, size, "Play button: big white triangle on a magenta face in a gold rim", body, defs


PICTURES = {"MainBG.jpg": background, "MainTitle.png": title, "MainChar.png": character, "MainPlay.png": play}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        w, h, shows, body, defs = draw()
        document = svg.backdrop_document(shows, body, defs) if name.endswith(".jpg") else \
            svg.document(w, h, shows, body, defs)
        svg.write(sys.argv[1], name, document)
