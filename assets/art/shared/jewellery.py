"""Jewellery drawn by script: gold gradients, gems, pearls, beads along curves, bands and chains, and the two
ways a piece becomes a picture (a window onto the limb it is worn on, and a thumbnail card).

Pieces are drawn in the frame of the limb picture they sit on (SVG units of that picture, y down), so a ring is
placed where the finger is. `piece_document` then cuts the window that the scene's sprite position shows over
the limb, mirrored or widened as the scene shows it. `defs()` must be in the <defs> of every picture that uses
these parts (the ids start with "jw-").
"""
import math

from . import palette as P
from . import svg

# Gem colours: name -> (light, mid, deep, outline).
GEMS = {
    "ruby": ("#ff9bb0", "#e0194f", "#8a0a2c", "#5e0a22"),
    "emerald": ("#a8f5c4", "#1fae62", "#0b6a3a", "#0a4428"),
    "sapphire": ("#a9c8ff", "#2f5fd8", "#16307e", "#12245a"),
    "turquoise": (P.TEAL_LIGHT, P.TEAL, P.TEAL_DEEP, P.TEAL_OUTLINE),
    "pink": ("#ffd6e6", P.ROSE, P.ROSE_DEEP, P.ROSE_OUTLINE),
    "amethyst": ("#e6c6ff", "#9b4fd6", "#5b2391", "#3e1766"),
    "diamond": ("#ffffff", "#e6f2ff", "#a9c2dd", "#6f8aa8"),
    "topaz": ("#fff0a8", "#f3a81f", "#b0630a", "#7a4306"),
}


def defs():
    out = [svg.linear("jw-gold", [(0, P.GOLD_LIGHT), (0.45, P.GOLD), (0.8, P.GOLD_MID), (1, P.GOLD_DEEP)]),
           svg.linear("jw-gold-h", [(0, P.GOLD_DEEP), (0.3, P.GOLD), (0.55, P.GOLD_LIGHT), (0.8, P.GOLD), (1, P.GOLD_DEEP)],
                      0, 0, 1, 0),
           svg.radial("jw-pearl", [(0, "#ffffff"), (0.6, "#fbf3ea"), (1, "#d9c6b4")], cx=0.4, cy=0.35, r=0.65),
           svg.linear("jw-card", [(0, "#fffaf4"), (1, "#ffe6ee")]),
           svg.linear("jw-card-rim", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)])]
    for name, (light, mid, deep, _) in GEMS.items():
        out.append(svg.radial(f"jw-{name}", [(0, light), (0.45, mid), (1, deep)], cx=0.38, cy=0.32, r=0.7))
    return "".join(out)


def outline_of(gem):
    return GEMS[gem][3]


def highlight(cx, cy, r):
    return svg.ellipse(cx - r * 0.32, cy - r * 0.38, r * 0.34, r * 0.2, "#ffffff",
                       extra=f'opacity="0.85" transform="rotate(-30 {cx - r * 0.32:.2f} {cy - r * 0.38:.2f})"')


def gem(cx, cy, r, colour, shape="round", setting=True):
    """A gem in a gold setting: round, oval (upright), drop (point up), square (set on its corner) or heart."""
    fill, rim = f"url(#jw-{colour})", outline_of(colour)
    if shape == "oval":
        stone = svg.ellipse(cx, cy, r * 0.72, r, fill, rim, 1.4)
        seat = svg.ellipse(cx, cy, r * 0.72 + 2.4, r + 2.4, "url(#jw-gold)", P.GOLD_OUTLINE, 1.4)
    elif shape == "drop":
        d = (f"M{cx:.2f},{cy - r * 1.25:.2f} C{cx + r * 0.5:.2f},{cy - r * 0.6:.2f} {cx + r:.2f},{cy - r * 0.1:.2f} "
             f"{cx + r:.2f},{cy + r * 0.3:.2f} A{r:.2f},{r:.2f} 0 0 1 {cx - r:.2f},{cy + r * 0.3:.2f} "
             f"C{cx - r:.2f},{cy - r * 0.1:.2f} {cx - r * 0.5:.2f},{cy - r * 0.6:.2f} {cx:.2f},{cy - r * 1.25:.2f} Z")
        stone = svg.path(d, fill, rim, 1.4)
        seat = svg.path(d, "url(#jw-gold)", P.GOLD_OUTLINE, 5.5) + svg.path(d, "url(#jw-gold)")
    elif shape == "square":
        d = f"M{cx:.2f},{cy - r:.2f} L{cx + r:.2f},{cy:.2f} L{cx:.2f},{cy + r:.2f} L{cx - r:.2f},{cy:.2f} Z"
        stone = svg.path(d, fill, rim, 1.4)
        seat = svg.path(d, "url(#jw-gold)", P.GOLD_OUTLINE, 6) + svg.path(d, "url(#jw-gold)")
    elif shape == "heart":
        d = svg.heart_path(cx, cy - r * 0.15, r * 0.95)
        stone = svg.path(d, fill, rim, 1.4)
        seat = svg.path(d, "url(#jw-gold)", P.GOLD_OUTLINE, 6) + svg.path(d, "url(#jw-gold)")
    else:
        stone = svg.circle(cx, cy, r, fill, rim, 1.4)
        seat = svg.circle(cx, cy, r + 2.4, "url(#jw-gold)", P.GOLD_OUTLINE, 1.4)
    return (seat if setting else "") + stone + highlight(cx, cy, r)


def pearl(cx, cy, r):
    return (svg.circle(cx, cy, r, "url(#jw-pearl)", "#a38d7a", 1) +
            svg.circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, "#ffffff", extra='opacity="0.9"'))


def bead(cx, cy, r):
    """A small gold bead."""
    return (svg.circle(cx, cy, r, "url(#jw-gold)", P.GOLD_OUTLINE, max(0.8, r * 0.3)) +
            svg.circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, P.GOLD_LIGHT))


def flower(cx, cy, r, colour, petals=8, centre="diamond"):
    """A round cluster: petal gems round a centre gem, on a gold disc."""
    out = [svg.circle(cx, cy, r * 1.05, "url(#jw-gold)", P.GOLD_OUTLINE, 1.8)]
    for k in range(petals):
        a = 2 * math.pi * k / petals - math.pi / 2
        out.append(gem(cx + r * 0.66 * math.cos(a), cy + r * 0.66 * math.sin(a), r * 0.3, colour, setting=False))
    out.append(gem(cx, cy, r * 0.36, centre))
    return "".join(out)


def cubic_points(p0, p1, p2, p3, count):
    """`count` points spaced evenly in parameter along a cubic Bézier."""
    pts = []
    for i in range(count):
        t = i / (count - 1) if count > 1 else 0.5
        u = 1 - t
        pts.append((u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
                    u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1]))
    return pts


def cubic_d(p0, p1, p2, p3):
    return f"M{p0[0]:.2f},{p0[1]:.2f} C{p1[0]:.2f},{p1[1]:.2f} {p2[0]:.2f},{p2[1]:.2f} {p3[0]:.2f},{p3[1]:.2f}"


def chain(p0, p1, p2, p3, style="links", colour="ruby"):
    """A chain along a cubic curve: gold links, pearls, beads or small gems between gold beads."""
    d = cubic_d(p0, p1, p2, p3)
    length = math.dist(p0, p1) + math.dist(p1, p2) + math.dist(p2, p3)
    if style == "links":
        return (svg.path(d, "none", P.GOLD_OUTLINE, 4.4, 'stroke-dasharray="5 2.2"') +
                svg.path(d, "none", P.GOLD, 2.6, 'stroke-dasharray="5 2.2"'))
    if style == "pearls":
        pts = cubic_points(p0, p1, p2, p3, max(3, int(length / 8)))
        return svg.path(d, "none", P.GOLD_DEEP, 1.6) + "".join(pearl(x, y, 3.2) for x, y in pts[1:-1])
    if style == "beads":
        pts = cubic_points(p0, p1, p2, p3, max(3, int(length / 7)))
        return svg.path(d, "none", P.GOLD_OUTLINE, 2.2) + "".join(bead(x, y, 2.6) for x, y in pts[1:-1])
    pts = cubic_points(p0, p1, p2, p3, max(3, int(length / 12)))
    out = [svg.path(d, "none", P.GOLD_OUTLINE, 3.2), svg.path(d, "none", P.GOLD, 1.6)]
    for i, (x, y) in enumerate(pts[1:-1]):
        out.append(gem(x, y, 3.0, colour, setting=False) if i % 2 else bead(x, y, 2.4))
    return "".join(out)


def band(cx, cy, width, height, curve, fill="url(#jw-gold-h)", rim=P.GOLD_OUTLINE):
    """A band across a limb (a ring round a finger, a bangle's front round a wrist): its ends on the limb's edges,
    bowed by `curve` toward the viewer's lower side, as a round band seen from the front is."""
    x0, x1 = cx - width / 2, cx + width / 2
    top, bottom = cy - height / 2, cy + height / 2
    d = (f"M{x0:.2f},{top:.2f} Q{cx:.2f},{top + 2 * curve:.2f} {x1:.2f},{top:.2f} "
         f"L{x1:.2f},{bottom:.2f} Q{cx:.2f},{bottom + 2 * curve:.2f} {x0:.2f},{bottom:.2f} Z")
    shine = (f"M{x0 + width * 0.18:.2f},{top + height * 0.35 + curve * 0.9:.2f} "
             f"Q{cx:.2f},{top + height * 0.35 + 2 * curve:.2f} {x1 - width * 0.18:.2f},{top + height * 0.35 + curve * 0.9:.2f}")
    return (svg.path(d, fill, rim, 1.8) +
            svg.path(shine, "none", "#ffffff", max(1.0, height * 0.16), 'opacity="0.55"'))


def band_point(cx, cy, width, curve, t):
    """A point on a band's middle line, t from 0 (left end) to 1 (right end)."""
    x = cx - width / 2 + width * t
    return x, cy + 4 * curve * t * (1 - t)


def piece_document(window_centre, size, scale_x, body, title, extra_defs=""):
    """A piece picture: the `size` window of the limb frame centred on `window_centre` (limb SVG units), drawn so
    that a sprite with scale x `scale_x` (negative = mirrored, 1.192 = widened) shows `body` where it was drawn."""
    w, h = size
    cx, cy = window_centre
    group = (f'<g transform="translate({w / 2:.3f},{h / 2:.3f}) scale({1 / scale_x:.5f},1) '
             f'translate({-cx:.3f},{-cy:.3f})">{body}</g>')
    return svg.document(w, h, title, group, defs() + extra_defs)


def thumbnail_card(size, content, title, extra_defs="", label=None):
    """An item thumbnail: a cream card with a gold rim, `content` clipped inside it (content in card units), and
    with `label` its category's name on a rose pill along the top (the jewellery screen's category icons are
    thumbnails; the lock badge sits at the lower right)."""
    clip = svg.uid("jw-cardclip")
    inset = 7
    body = (svg.rrect(3, 5, size - 6, size - 6, 24, P.SHADOW, extra='opacity="0.25"') +
            svg.rrect(3, 2, size - 6, size - 6, 24, "url(#jw-card-rim)", P.GOLD_OUTLINE, P.OUTLINE) +
            svg.rrect(inset, inset - 1, size - 2 * inset, size - 2 * inset, 19, "url(#jw-card)") +
            f'<clipPath id="{clip}"><rect x="{inset}" y="{inset - 1}" width="{size - 2 * inset}" '
            f'height="{size - 2 * inset}" rx="19"/></clipPath>'
            f'<g clip-path="url(#{clip})">{content}</g>' +
            svg.rrect(inset, inset - 1, size - 2 * inset, size - 2 * inset, 19, "none", P.GOLD_DEEP, 1.5))
    if label:
        pill = size * 0.7
        body += (svg.rrect((size - pill) / 2, 8, pill, size * 0.19, size * 0.095, P.MAGENTA, P.ROSE_OUTLINE, 2.5,
                           'opacity="0.92"') +
                 svg.outlined_text(size / 2, 8 + size * 0.145, label, size * 0.125, "#ffffff", P.ROSE_OUTLINE, 3.5))
    return svg.document(size, size, title, body, defs() + extra_defs)


def zoom(content, window_centre, window_width, size):
    """`content` (limb frame) scaled so that a window of `window_width` around `window_centre` fills a card."""
    s = size / window_width
    cx, cy = window_centre
    return (f'<g transform="translate({size / 2:.2f},{size / 2:.2f}) scale({s:.4f}) '
            f'translate({-cx:.2f},{-cy:.2f})">{content}</g>')


def placement(base1, base2, piece1, piece2):
    """Where a pair of piece sprites shows its picture over a pair of limbs (the second limb mirrored): returns
    (window centre x, y as a limb offset (x right, y up), picture scale x, axis).

    base1, base2: (x, y) of the limb sprites; piece1, piece2: (x, y, scale x) of the piece sprites, in scene
    units. When the two piece sprites are mirror images of each other, one window fits both limbs (its centre is
    the mean of the two the positions ask for). When they face the same way, the piece must be symmetric about `axis` (a limb offset x):
    that is where it sits on the primary limb and, unmirrored, on the mirrored one."""
    (b1x, b1y), (b2x, b2y) = base1, base2
    (p1x, p1y, s1), (p2x, p2y, s2) = piece1, piece2
    cy = ((p1y - b1y) + (p2y - b2y)) / 2
    if (s1 > 0) != (s2 > 0):
        return ((p1x - b1x) + (b2x - p2x)) / 2, cy, s1, None
    return p1x - b1x, cy, s1, ((p1x - b1x) + (b2x - p2x)) / 2
