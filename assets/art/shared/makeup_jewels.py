"""The bride's jewellery categories in the shared head frame (`bride.py`, y down): earrings (7), bindi (8),
head jewellery (9), necklace (10) and nose ring (11), ten items each. Metals and gems come from the palette;
every item of a category hangs from the same place (the ear lobes, between the brows, the parting, the neck, the
left nostril)."""
import math

from . import palette as P
from . import svg

GEMS = {"ruby": ("#ff6b8a", "#c8102e", "#6e0a1e"), "emerald": ("#8ff0b0", "#17a05a", "#0b5a30"),
        "sapphire": ("#a9d0ff", "#2a5fc8", "#12306e"), "pearl": ("#ffffff", "#f3ece4", "#c9b8a8"),
        "teal": (P.TEAL_LIGHT, P.TEAL, P.TEAL_DEEP), "magenta": ("#ff8fc0", P.MAGENTA, P.MAGENTA_DEEP),
        "diamond": ("#ffffff", "#dff3ff", "#8ab4d0"), "black": ("#6a6a7a", "#1c1c26", "#050508")}


def defs():
    out = [svg.linear("mj-gold", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]),
           svg.linear("mj-silver", [(0, "#ffffff"), (0.5, "#c9ced8"), (1, "#7d8596")])]
    out += [svg.radial(f"mj-{name}", [(0, a), (0.6, b), (1, c)], cx=0.38, cy=0.35) for name, (a, b, c) in GEMS.items()]
    return "".join(out)


def metal(silver=False):
    return ("url(#mj-silver)", "#5a6070") if silver else ("url(#mj-gold)", P.GOLD_OUTLINE)


def gem(x, y, r, kind="ruby", silver=False):
    fill, rim = metal(silver)
    return (svg.circle(x, y, r + 1.4, fill, rim, 1) + svg.circle(x, y, r, f"url(#mj-{kind})", GEMS[kind][2], 0.6) +
            svg.circle(x - r * 0.35, y - r * 0.35, r * 0.3, "#ffffff", extra='opacity="0.8"'))


def bead(x, y, r, kind="pearl"):
    return svg.circle(x, y, r, f"url(#mj-{kind})", GEMS[kind][2], 0.7)


def chain(d, silver=False, width=1.8):
    fill, rim = metal(silver)
    return svg.path(d, "none", rim, width + 1.2) + svg.path(d, "none", fill.replace("url(#mj-", "url(#mj-"), width,
                                                             'stroke-dasharray="2.4 1.2"')


def drop(x, y, w, h, kind):
    d = f"M{x},{y} C{x + w},{y + h * 0.45} {x + w * 0.7},{y + h} {x},{y + h} C{x - w * 0.7},{y + h} {x - w},{y + h * 0.45} {x},{y} Z"
    return svg.path(d, f"url(#mj-{kind})", GEMS[kind][2], 0.9) + svg.circle(x - w * 0.25, y + h * 0.55, w * 0.18, "#ffffff",
                                                                            extra='opacity="0.7"')


# --- earrings: hung from both lobes at (±112, 30) ---------------------------------------------------------

def _jhumka(x, y, size, silver=False, enamel=None):
    fill, rim = metal(silver)
    bell = f"M{x - size},{y + size * 1.3} Q{x},{y - size * 0.5} {x + size},{y + size * 1.3} Z"
    out = svg.circle(x, y, size * 0.45, fill, rim, 1.2) + svg.path(bell, fill, rim, 1.4)
    if enamel:
        out += svg.path(f"M{x - size * 0.6},{y + size * 1.0} Q{x},{y + size * 0.2} {x + size * 0.6},{y + size * 1.0}",
                        "none", enamel, 2.2)
    out += "".join(bead(x + k * size * 0.4, y + size * 1.45, size * 0.2) for k in range(-2, 3))
    return out


def earring(item, s):
    x, y = 112 * s, 30
    fill, rim = metal(item == 9)
    if item == 1:
        return _jhumka(x, y + 4, 11)
    if item == 2:  # chandbali: a crescent with pearls round its rim
        moon = f"M{x - 20},{y + 10} A20,20 0 0,0 {x + 20},{y + 10} A14,14 0 0,1 {x - 20},{y + 10} Z"
        pearls = "".join(bead(x + 22 * math.cos(a), y + 10 + 22 * math.sin(a), 2.4)
                         for a in [math.radians(d) for d in range(10, 180, 20)])
        return gem(x, y, 4, "ruby") + svg.path(moon, fill, rim, 1.5) + pearls + gem(x, y + 22, 3.5, "emerald")
    if item == 3:
        return gem(x, y, 3.5, "diamond") + chain(f"M{x},{y + 4} L{x},{y + 14}") + bead(x, y + 22, 7)
    if item == 4:
        return svg.circle(x, y + 16, 15, "none", rim, 5.5) + svg.circle(x, y + 16, 15, "none", fill, 3.5)
    if item == 5:
        return gem(x, y, 6, "diamond") + drop(x, y + 6, 8, 22, "emerald")
    if item == 6:  # tassels: five chains ending in gold beads
        return gem(x, y, 4, "ruby") + "".join(
            chain(f"M{x},{y + 4} L{x + dx},{y + 40 - abs(dx)}") + svg.circle(x + dx, y + 42 - abs(dx), 2.4, fill, rim, 0.8)
            for dx in (-10, -5, 0, 5, 10))
    if item == 7:
        return gem(x, y, 6.5, "ruby")
    if item == 8:
        return _jhumka(x, y + 4, 12, enamel=P.TEAL)
    if item == 9:
        return _jhumka(x, y + 8, 16, silver=True)
    # peacock: a fan of turquoise and blue drops under a gold stud
    return gem(x, y, 4, "emerald") + "".join(
        drop(x + 12 * math.sin(math.radians(a)), y + 4 + 4 * math.cos(math.radians(a)), 4, 16, k)
        for a, k in ((-50, "teal"), (-25, "sapphire"), (0, "teal"), (25, "sapphire"), (50, "teal")))


def earrings(item):
    return "".join(f'<g transform="translate({112 * s},30) scale(1.35) translate({-112 * s},-30)">{earring(item, s)}</g>'
                   for s in (-1, 1))


# --- bindi: between the brows, centred at (0, -46) ---------------------------------------------------------

def bindi(item):
    y = -46
    if item == 1:
        return svg.circle(0, y, 5.5, P.MAGENTA, P.MAGENTA_DEEP, 1)
    if item == 2:
        return svg.circle(0, y, 8, "#c8102e", "#6e0a1e", 1.2)
    if item == 3:
        return drop(0, y - 10, 6, 16, "ruby")
    if item == 4:
        return (svg.path(f"M-9,{y - 6} A9,9 0 0,0 9,{y - 6} A7,6 0 0,1 -9,{y - 6} Z", "url(#mj-gold)", P.GOLD_OUTLINE, 1) +
                svg.circle(0, y + 4, 3.5, "#c8102e", "#6e0a1e", 0.8))
    if item == 5:
        return "".join(gem(dx, y + dy, r, k) for dx, dy, r, k in ((0, 4, 3.2, "ruby"), (-6, -3, 2.2, "diamond"),
                                                                   (6, -3, 2.2, "diamond"), (0, -8, 2.2, "emerald")))
    if item == 6:
        return svg.path(f"M0,{y + 8} L0,{y - 18}", "none", "#c8102e", 5) + svg.circle(0, y + 8, 3.4, "#c8102e")
    if item == 7:
        return svg.path(svg.star_points(0, y, 9, 4), "url(#mj-gold)", P.GOLD_OUTLINE, 1) + svg.circle(0, y, 2.4, P.MAGENTA)
    if item == 8:
        return svg.circle(0, y, 6.5, "url(#mj-gold)", P.GOLD_OUTLINE, 1) + svg.circle(0, y, 4.2, P.TEAL, P.TEAL_OUTLINE, 0.8)
    if item == 9:
        d = f"M0,{y + 8} C-10,{y + 6} -10,{y - 8} 0,{y - 8} C8,{y - 8} 8,{y - 16} 2,{y - 20} C14,{y - 16} 12,{y + 6} 0,{y + 8} Z"
        return svg.path(d, P.MAGENTA, P.MAGENTA_DEEP, 1) + svg.circle(0, y, 1.8, P.GOLD_LIGHT)
    # bridal dots: a red bindi with an arc of white dots over the brows
    dots = "".join(svg.circle(12 * math.sin(a), y + 12 * math.cos(a), 1.9, "#ffffff", "#b0a090", 0.5)
                   for a in [math.radians(d) for d in range(0, 360, 36)])
    return svg.circle(0, y, 6, "#c8102e", "#6e0a1e", 1) + dots


# --- head jewellery: hung from the parting at (0, -132) ----------------------------------------------------

def _tikka(pendant, top=-132, length=36):
    y = top + length
    return (chain(f"M0,{top} L0,{y}", width=2.4) +
            f'<g transform="translate(0,{y}) scale(1.3) translate(0,{-y})">{pendant(y)}</g>')


def _matha_patti(kind, rows=1):
    out = ""
    for r in range(rows):
        sag = 8 + r * 10
        for s in (-1, 1):
            d = f"M0,-128 C{40 * s},{-124 + sag} {76 * s},{-102 + sag} {98 * s},{-56 + sag * 0.5}"
            out += chain(d) + "".join(bead(*_bezier(t, (0, -128), (40 * s, -124 + sag), (76 * s, -102 + sag),
                                                    (98 * s, -56 + sag * 0.5)), 2.2, kind) for t in (0.3, 0.55, 0.8))
    return out


def _bezier(t, p0, p1, p2, p3):
    u = 1 - t
    return (u ** 3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t ** 3 * p3[0],
            u ** 3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t ** 3 * p3[1])


def head_jewel(item):
    if item == 1:
        return _tikka(lambda y: svg.circle(0, y + 8, 9, "url(#mj-gold)", P.GOLD_OUTLINE, 2) + svg.circle(0, y + 8, 4, P.MAGENTA) +
                      svg.circle(0, y + 20, 3, P.GOLD_LIGHT, P.GOLD_OUTLINE, 1))
    if item == 2:
        return _tikka(lambda y: gem(0, y + 10, 10, "diamond") + "".join(
            bead(10 * math.cos(a), y + 10 + 13 * math.sin(a), 2.4) for a in [math.radians(d) for d in range(0, 360, 30)]) +
            drop(0, y + 22, 5, 12, "pearl"))
    if item == 3:
        return _matha_patti("pearl") + _tikka(lambda y: gem(0, y + 8, 7, "ruby"), length=30)
    if item == 4:  # passa: a fan of chains and gems on the bride's left side of the parting
        fan = "".join(chain(f"M-10,-128 L{-40 - 12 * k},{-96 + 6 * k}") + gem(-40 - 12 * k, -96 + 6 * k, 3, "ruby")
                      for k in range(5))
        return fan + gem(-24, -118, 9, "emerald") + _tikka(lambda y: gem(0, y + 6, 5, "ruby"), length=26)
    if item == 5:
        return _tikka(lambda y: bead(0, y + 6, 6) + bead(0, y + 17, 4.5) + bead(0, y + 26, 3.2))
    if item == 6:
        return _tikka(lambda y: gem(0, y + 6, 5, "diamond") + drop(0, y + 10, 9, 22, "ruby"))
    if item == 7:  # a crown of jasmine buds and roses along the hairline
        flowers = ""
        for k in range(-6, 7):
            a = math.radians(k * 13)
            x, y = 104 * math.sin(a), -124 + 78 * (1 - math.cos(a))
            flowers += (svg.circle(x, y, 7, P.ROSE, P.ROSE_OUTLINE, 1.4) + svg.circle(x, y, 3, P.MAGENTA)
                        if k % 2 == 0 else svg.ellipse(x, y, 4, 6, "#fffaf0", "#c9b8a8", 1))
        return flowers
    if item == 8:
        return _tikka(lambda y: gem(0, y + 10, 10, "emerald") + "".join(gem(13 * math.cos(a), y + 10 + 13 * math.sin(a), 2, "diamond")
                                                                       for a in [math.radians(d) for d in range(0, 360, 45)]))
    if item == 9:
        moon = "M-14,{0} A14,14 0 0,0 14,{0} A10,10 0 0,1 -14,{0} Z"
        return _tikka(lambda y: svg.path(moon.format(y + 4), "url(#mj-gold)", P.GOLD_OUTLINE, 1.4) +
                      gem(0, y + 4, 4, "sapphire") + bead(0, y + 22, 3))
    return (_matha_patti("ruby", rows=2) + "".join(gem(98 * s, -54, 5, "emerald") for s in (-1, 1)) +
            _tikka(lambda y: gem(0, y + 10, 11, "ruby") + drop(0, y + 20, 5, 12, "pearl"), length=28))


# --- necklace: round the neck (about 32 wide at y 140) and on the chest -----------------------------------

def _strand(y_top, sag, width, beads_kind=None, silver=False, w=2.4):
    d = f"M{-width},{y_top} Q0,{y_top + sag * 2} {width},{y_top}"
    out = chain(d, silver, w)
    if beads_kind:
        out += "".join(bead(*_quad(t, (-width, y_top), (0, y_top + sag * 2), (width, y_top)), 3, beads_kind)
                       for t in [i / 14 for i in range(1, 14)])
    return out


def _quad(t, a, b, c):
    u = 1 - t
    return (u * u * a[0] + 2 * u * t * b[0] + t * t * c[0], u * u * a[1] + 2 * u * t * b[1] + t * t * c[1])


def necklace(item):
    if item == 1:
        return _strand(150, 24, 40, w=3) + gem(0, 176, 9, "magenta") + gem(-22, 166, 3, "teal") + gem(22, 166, 3, "teal")
    if item == 2:  # kundan choker: a broad band of set stones close round the neck
        band = svg.path("M-36,138 Q0,168 36,138 L38,150 Q0,182 -38,150 Z", "url(#mj-gold)", P.GOLD_OUTLINE, 1.6)
        return band + "".join(gem(*_quad(t, (-36, 146), (0, 174), (36, 146)), 3.2, "diamond") for t in (0.1, 0.3, 0.5, 0.7, 0.9)) + \
            "".join(drop(*_quad(t, (-37, 152), (0, 182), (37, 152)), 2.6, 8, "pearl") for t in (0.2, 0.4, 0.6, 0.8))
    if item == 3:
        return _strand(146, 16, 36, "pearl") + _strand(148, 30, 44, "pearl") + _strand(150, 44, 52, "pearl")
    if item == 4:  # rani haar: long gold with coins
        out = _strand(150, 42, 54, None, w=3)
        out += "".join(svg.circle(*_quad(t, (-54, 154), (0, 240), (54, 154)), 5, "url(#mj-gold)", P.GOLD_OUTLINE, 1)
                       for t in [i / 10 for i in range(1, 10)])
        return out + gem(0, 200, 11, "ruby")
    if item == 5:
        return _strand(144, 14, 36) + "".join(drop(*_quad(t, (-36, 144), (0, 172), (36, 144)), 4, 14, "emerald")
                                              for t in (0.15, 0.32, 0.5, 0.68, 0.85))
    if item == 6:  # temple necklace: gold coins with ruby centres
        out = _strand(150, 34, 48, None, w=3)
        return out + "".join(svg.circle(*_quad(t, (-48, 154), (0, 222), (48, 154)), 6.5, "url(#mj-gold)", P.GOLD_OUTLINE, 1.2) +
                             svg.circle(*_quad(t, (-48, 154), (0, 222), (48, 154)), 2.6, "#c8102e")
                             for t in [i / 8 for i in range(1, 8)])
    if item == 7:  # ruby collar
        band = svg.path("M-40,142 Q0,178 40,142 L44,160 Q0,204 -44,160 Z", "url(#mj-ruby)", "#6e0a1e", 1.6)
        return band + svg.path("M-40,142 Q0,178 40,142", "none", "url(#mj-gold)", 3) + \
            svg.path("M-44,160 Q0,204 44,160", "none", "url(#mj-gold)", 3) + gem(0, 180, 6, "diamond")
    if item == 8:
        return _strand(150, 26, 40, "diamond", silver=True) + drop(0, 174, 8, 20, "teal")
    if item == 9:  # mangalsutra: black beads with a gold pendant
        return _strand(150, 40, 44, "black") + chain("M0,190 L0,196") + \
            svg.path("M-9,196 L9,196 L0,214 Z", "url(#mj-gold)", P.GOLD_OUTLINE, 1.2) + gem(0, 201, 2.6, "diamond")
    return (svg.path("M-34,140 Q0,166 34,140", "none", P.GOLD_OUTLINE, 8) + svg.path("M-34,140 Q0,166 34,140", "none",
                                                                                      "url(#mj-gold)", 6) +
            _strand(150, 54, 56, "pearl") + gem(0, 206, 10, "emerald") + gem(0, 153, 4, "ruby"))


# --- nose ring: through the bride's left nostril at (9, 42) -----------------------------------------------

def nose_ring(item):
    nx, ny = 9, 42
    fill, rim = metal(item == 6)
    ring = lambda r, w=2.4: (svg.path(f"M{nx},{ny} A{r},{r} 0 1,0 {nx + r * 0.3},{ny - 0.2}", "none", rim, w + 1.4) +
                             svg.path(f"M{nx},{ny} A{r},{r} 0 1,0 {nx + r * 0.3},{ny - 0.2}", "none", fill, w))
    # The chain to the hair leaves the ring's rim (or the stud's edge) on its upper right, so it meets the jewel.
    def rim_point(r):
        dx, dy = 0.3 * r, -0.2
        chord = math.hypot(dx, dy)
        h = math.sqrt(r * r - chord * chord / 4)
        cx, cy = nx + dx / 2 + h * -dy / chord, ny + dy / 2 + h * dx / chord
        return cx + r * math.cos(math.radians(-25)), cy + r * math.sin(math.radians(-25))
    path = lambda start: (start, (nx + 60, ny + 20), (nx + 90, ny - 10), (98, -16))
    hair_chain = lambda start: chain("M{:.1f},{:.1f} C{:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f}".format(
        *[v for point in path(start) for v in point]))
    pearls = lambda start, ts, size: "".join(bead(*_bezier(t, *path(start)), size) for t in ts)
    if item == 1:
        return ring(11) + gem(nx + 8, ny + 16, 2.4, "ruby") + hair_chain(rim_point(11))
    if item == 2:
        return (ring(20, 3) + "".join(bead(nx + 18 * math.cos(a), ny + 16 + 18 * math.sin(a), 2.2)
                                      for a in [math.radians(d) for d in range(20, 160, 28)]) + hair_chain(rim_point(20)))
    if item == 3:  # a flower stud of diamonds with a pearl string to the hair
        return ("".join(gem(nx + 6 * math.cos(a), ny + 6 * math.sin(a), 2.6, "diamond")
                        for a in [math.radians(d) for d in range(0, 360, 60)]) + gem(nx, ny, 3, "ruby") +
                hair_chain((nx + 7, ny + 3)) + pearls((nx + 7, ny + 3), (0.15, 0.35, 0.55, 0.75, 0.95), 2.2))
    if item == 4:
        return ring(16) + "".join(gem(nx + 16 * math.cos(a), ny + 14 + 16 * math.sin(a), 2.4, "ruby")
                                  for a in [math.radians(d) for d in (40, 90, 140)])
    if item == 5:  # Maharashtrian nath: a curved cluster of pearls
        d = f"M{nx},{ny} C{nx + 20},{ny - 6} {nx + 26},{ny + 20} {nx + 6},{ny + 26}"
        return chain(d) + "".join(bead(*_bezier(t, (nx, ny), (nx + 20, ny - 6), (nx + 26, ny + 20), (nx + 6, ny + 26)), 2.6)
                                  for t in [i / 8 for i in range(9)]) + gem(nx + 18, ny + 8, 3, "ruby")
    if item == 6:
        return ring(17, 3) + hair_chain(rim_point(17))
    if item == 7:
        return ring(14) + drop(nx + 12, ny + 20, 3.5, 9, "emerald") + hair_chain(rim_point(14))
    if item == 8:
        return ring(10, 2) + ring(15, 2)
    if item == 9:  # a small ring hung with three pearls
        return ring(12, 2.6) + "".join(bead(nx + dx, ny + 26 + abs(dx) * -0.2, 3.2) for dx in (-4, 4, 12))
    return (ring(22, 3.4) + "".join(gem(nx + 22 * math.cos(a), ny + 18 + 22 * math.sin(a), 2.6, k)
                                    for a, k in zip([math.radians(d) for d in (10, 50, 90, 130, 170)],
                                                    ("emerald", "ruby", "diamond", "ruby", "emerald"))) +
            hair_chain(rim_point(22)) + pearls(rim_point(22), (0.2, 0.4, 0.6, 0.8), 2))
