"""The bride: one drawing of her face, skin, hair and body, reused by every screen that shows her.

Parts are drawn in the head frame: the face centre at (0, 0), the face 200 units wide and 230 high, y down.
`head(x, y, scale)` places the whole head; screens that need layers of their own (spa masks, makeup) call the
parts one by one with the same transform, so the face lines up in every picture. `defs()` must be in the <defs>
of any SVG that uses these parts (the gradient ids start with "bride-").
"""
from . import palette as P
from . import svg

FACE = "M0,-115 C64,-115 100,-72 100,-8 C100,48 66,92 0,116 C-66,92 -100,48 -100,-8 C-100,-72 -64,-115 0,-115 Z"
EYE_X, EYE_Y = 41, 6


def defs():
    return "".join([
        svg.radial("bride-skin", [(0, P.SKIN_LIGHT), (0.7, P.SKIN), (1, P.SKIN_SHADE)], cx=0.5, cy=0.42, r=0.62),
        svg.linear("bride-skin-body", [(0, P.SKIN), (1, P.SKIN_SHADE)], 0, 0, 1, 0),
        svg.radial("bride-blush", [(0, P.ROSE, 0.55), (1, P.ROSE, 0)]),
        svg.radial("bride-iris", [(0, "#b7794a"), (0.6, P.EYE_IRIS), (1, "#3b1d10")], cx=0.5, cy=0.6),
        svg.linear("bride-hair", [(0, P.HAIR_LIGHT), (0.5, P.HAIR), (1, P.HAIR_DEEP)], 0, 0, 0.3, 1),
        svg.linear("bride-lip", [(0, "#ef6f92"), (1, P.LIP)]),
        svg.linear("bride-gold", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]),
        svg.linear("bride-dress", [(0, "#e0306e"), (0.6, "#c2185b"), (1, "#8e0f3e")]),
        svg.linear("bride-dress-side", [(0, "#8e0f3e", 0.5), (0.25, "#8e0f3e", 0), (0.75, "#8e0f3e", 0),
                                        (1, "#8e0f3e", 0.5)], 0, 0, 1, 0),
        svg.linear("bride-veil", [(0, P.ROSE, 0.5), (1, P.MAGENTA, 0.3)]),
        svg.radial("bride-neck-shade", [(0, P.SKIN_SHADE, 0.7), (1, P.SKIN_SHADE, 0)]),
    ])


def hair_back():
    """Hair behind the face: full volume falling to the shoulders, with a bun at the back."""
    d = ("M0,-150 C90,-150 140,-90 136,-10 C134,50 150,110 120,170 C100,200 60,196 40,170 L-40,170 "
         "C-60,196 -100,200 -120,170 C-150,110 -134,50 -136,-10 C-140,-90 -90,-150 0,-150 Z")
    return (svg.circle(0, -150, 52, "url(#bride-hair)", P.HAIR_OUTLINE, P.OUTLINE) +
            svg.path(d, "url(#bride-hair)", P.HAIR_OUTLINE, P.OUTLINE))


def ears():
    ear = "M-98,-10 C-120,-22 -124,22 -100,30 Z"
    return (svg.path(ear, "url(#bride-skin)", P.SKIN_OUTLINE, 3) +
            svg.path(ear, "url(#bride-skin)", P.SKIN_OUTLINE, 3, 'transform="scale(-1,1)"'))


def face_base():
    """Face shape, cheeks' blush and a soft shade under the hairline."""
    return (svg.path(FACE, "url(#bride-skin)", P.SKIN_OUTLINE, P.OUTLINE) +
            svg.ellipse(-58, 44, 26, 16, "url(#bride-blush)") + svg.ellipse(58, 44, 26, 16, "url(#bride-blush)"))


def eye(side):
    """One eye (side -1 left, +1 right): white, iris with two highlights, lash line and two outer lashes."""
    x, y = EYE_X * side, EYE_Y
    white = (f"M{x - 27 * side},{y + 3} C{x - 16 * side},{y - 22} {x + 16 * side},{y - 23} {x + 28 * side},{y - 3} "
             f"C{x + 16 * side},{y + 19} {x - 16 * side},{y + 21} {x - 27 * side},{y + 3} Z")
    lash = f"M{x - 29 * side},{y + 4} C{x - 16 * side},{y - 24} {x + 16 * side},{y - 25} {x + 30 * side},{y - 5}"
    flicks = (svg.path(f"M{x + 24 * side},{y - 11} l{7 * side},{-8}", "none", P.PLUM, 3.5) +
              svg.path(f"M{x + 29 * side},{y - 5} l{9 * side},{-4}", "none", P.PLUM, 3.5))
    ix = x + 2 * side
    return (svg.path(white, "#ffffff", P.SKIN_OUTLINE, 1.5) +
            f'<clipPath id="bride-eye{side + 1}"><path d="{white}"/></clipPath>' +
            f'<g clip-path="url(#bride-eye{side + 1})">' +
            svg.circle(ix, y + 1, 17, "url(#bride-iris)") + svg.circle(ix, y + 2, 8, "#2a120a") +
            svg.path(f"M{x - 30},{y - 24} H{x + 30} V{y - 10} C{x + 10},{y - 16} {x - 10},{y - 16} {x - 30},{y - 10} Z",
                     P.SKIN_SHADE, extra='opacity="0.35"') +
            "</g>" +
            svg.circle(ix - 6, y - 5, 5, "#ffffff") + svg.circle(ix + 6, y + 7, 2.4, "#ffffff") +
            svg.path(lash, "none", P.PLUM, 5) + flicks)


def eyes():
    return eye(-1) + eye(1)


def brows():
    return "".join(svg.path(f"M{-62 * s},-26 Q{-42 * s},-40 {-18 * s},-30", "none", P.HAIR, 5.5) for s in (1, -1))


def nose():
    """A small button nose that still reads: a faint bridge, a rounded tip with a soft shadow under it, and both
    nostril wings; the bride's left wing (x 9, y 42) is where nose rings are pierced (makeup_jewels.nose_ring)."""
    return (svg.path("M-3,12 C-5,22 -6,28 -5,33", "none", P.SKIN_SHADE, 2.2, 'opacity="0.55"') +
            svg.ellipse(0, 48, 9, 3.2, P.SKIN_SHADE, extra='opacity="0.45"') +
            svg.path("M-5,37 C-9,40 -12,44 -9,46.5 C-7,48 -4,46.5 -2.5,46 C0,47.5 3,47.5 5,46 "
                     "C7,46.5 9.5,48 11.5,46.5 C13.5,44 10.5,40 6,37", "none", P.SKIN_OUTLINE, 2.6) +
            svg.circle(1, 40, 2.6, "#ffffff", extra='opacity="0.45"'))


def lips():
    upper = "M-20,70 C-12,62 -4,64 0,67 C4,64 12,62 20,70 C10,74 -10,74 -20,70 Z"
    lower = "M-20,70 C-10,74 10,74 20,70 C14,84 -14,84 -20,70 Z"
    return (svg.path(lower, "url(#bride-lip)", "#a32a4c", 2) + svg.path(upper, P.LIP, "#a32a4c", 2) +
            svg.ellipse(-4, 77, 6, 2.2, "#ffffff", extra='opacity="0.55"'))


def hair_front():
    """Centre parting with two soft sweeps over the forehead and locks down the cheeks."""
    left = "M2,-118 C-40,-112 -80,-90 -96,-40 C-102,-10 -104,20 -100,50 C-118,10 -120,-60 -90,-100 C-66,-128 -30,-134 2,-132 Z"
    right = "M-2,-118 C40,-112 80,-90 96,-40 C102,-10 104,20 100,50 C118,10 120,-60 90,-100 C66,-128 30,-134 -2,-132 Z"
    sweep_l = "M0,-120 C-30,-106 -62,-84 -80,-48 C-70,-86 -40,-118 0,-132 Z"
    sweep_r = "M0,-120 C30,-106 62,-84 80,-48 C70,-86 40,-118 0,-132 Z"
    shine = svg.path("M-60,-112 C-40,-124 -20,-128 -8,-128", "none", "#a8624f", 4, 'opacity="0.7"')
    return "".join(svg.path(d, "url(#bride-hair)", P.HAIR_OUTLINE, 3) for d in (left, right, sweep_l, sweep_r)) + shine


def jewellery():
    """Maang tikka along the parting, a bindi, and jhumka earrings."""
    chain = svg.path("M0,-132 L0,-100", "none", P.GOLD_DEEP, 2.5, 'stroke-dasharray="3 2.5"')
    tikka = (svg.circle(0, -92, 9, "url(#bride-gold)", P.GOLD_OUTLINE, 2) + svg.circle(0, -92, 4, P.MAGENTA) +
             svg.circle(0, -80, 3, P.GOLD_LIGHT, P.GOLD_OUTLINE, 1))
    bindi = svg.circle(0, -46, 4, P.MAGENTA, P.MAGENTA_DEEP, 1)
    earrings = ""
    for s in (-1, 1):
        x = 112 * s
        earrings += (svg.circle(x, 30, 5, "url(#bride-gold)", P.GOLD_OUTLINE, 1.5) +
                     svg.path(f"M{x - 12},52 Q{x},34 {x + 12},52 Z", "url(#bride-gold)", P.GOLD_OUTLINE, 1.5) +
                     "".join(svg.circle(x + k * 5, 56, 2.2, P.GOLD_LIGHT, P.GOLD_OUTLINE, 0.8) for k in (-2, -1, 0, 1, 2)))
    return chain + tikka + bindi + earrings


def neck():
    return (svg.path("M-30,90 L-34,170 L34,170 L30,90 Z", "url(#bride-skin-body)", P.SKIN_OUTLINE, P.OUTLINE) +
            svg.ellipse(0, 108, 34, 20, "url(#bride-neck-shade)"))


def head(x, y, scale, with_jewellery=True):
    """The whole head (hair, face, features, jewellery) centred on the face at (x, y)."""
    parts = hair_back() + neck() + ears() + face_base() + brows() + eyes() + nose() + lips() + hair_front()
    if with_jewellery:
        parts += jewellery()
    return f'<g transform="translate({x:g},{y:g}) scale({scale:g})">{parts}</g>'


def _buttis(x0, y0, x1, y1, step, top_half_width, bottom_half_width, axis):
    """Small gold flowers scattered over the skirt inside its flare."""
    out = []
    row = 0
    y = y0
    while y < y1:
        t = (y - y0) / (y1 - y0)
        half = top_half_width + (bottom_half_width - top_half_width) * t - 14
        x = axis - half + (step / 2 if row % 2 else 0)
        while x < axis + half:
            out.append(svg.circle(x, y, 4, "url(#bride-gold)", P.GOLD_OUTLINE, 0.8))
            out.append("".join(svg.circle(x + dx, y + dy, 1.8, P.GOLD_LIGHT) for dx, dy in ((6, 0), (-6, 0), (0, 6), (0, -6))))
            x += step
        y += step * 0.8
        row += 1
    return "".join(out)


def figure(axis, top):
    """The bride standing, head to knee, in a magenta lehenga with gold borders, a rose veil and a bouquet of
    roses at her waist. `axis` is her centre line, `top` the top of her hair bun; she is about 860 units tall."""
    s = 0.8
    hy = top + 202 * s        # face centre
    neck_y = hy + 116 * s
    sh = neck_y + 40          # shoulder line
    waist = sh + 140
    hem = top + 850
    a = axis
    veil = (f"M{a},{top + 6} C{a - 90},{top + 10} {a - 140},{top + 120} {a - 150},{sh + 60} "
            f"C{a - 158},{sh + 160} {a - 170},{hem - 300} {a - 178},{hem - 230} "
            f"C{a - 140},{hem - 250} {a - 120},{sh + 120} {a - 84},{sh + 10} L{a + 84},{sh + 10} "
            f"C{a + 120},{sh + 120} {a + 150},{hem - 250} {a + 188},{hem - 240} "
            f"C{a + 178},{hem - 300} {a + 166},{sh + 160} {a + 158},{sh + 60} "
            f"C{a + 148},{top + 120} {a + 96},{top + 10} {a},{top + 6} Z")
    veil_border = veil.replace(" Z", "")
    # arms with some flesh: a rounded upper arm under a cap sleeve, a forearm tapering to the hands at the bouquet
    def arm(k):
        upper = f"M{a + 78 * k},{sh + 6} C{a + 100 * k},{sh + 36} {a + 106 * k},{sh + 76} {a + 100 * k},{sh + 112}"
        lower = (f"M{a + 100 * k},{sh + 112} C{a + 96 * k},{waist + 4} {a + 62 * k},{waist + 28} "
                 f"{a + 14 * k},{waist + 22}")
        return (svg.path(upper, "none", P.SKIN_OUTLINE, 46) + svg.path(lower, "none", P.SKIN_OUTLINE, 37) +
                svg.path(upper, "none", "url(#bride-skin-body)", 39) + svg.path(lower, "none", "url(#bride-skin-body)", 30) +
                svg.path(f"M{a + 94 * k},{sh + 104} q{6 * k},8 {10 * k},4", "none", P.SKIN_SHADE, 2, 'opacity="0.7"'))
    sleeves = "".join(svg.path(f"M{a + 62 * k},{sh - 2} C{a + 96 * k},{sh - 6} {a + 112 * k},{sh + 26} {a + 110 * k},{sh + 52} "
                               f"C{a + 96 * k},{sh + 58} {a + 82 * k},{sh + 54} {a + 70 * k},{sh + 46} Z",
                               "url(#bride-dress)", P.ROSE_OUTLINE, P.OUTLINE) +
                      svg.path(f"M{a + 110 * k},{sh + 52} C{a + 96 * k},{sh + 58} {a + 82 * k},{sh + 54} {a + 70 * k},{sh + 46}",
                               "none", P.GOLD, 4) for k in (-1, 1))
    arms = "".join(arm(k) for k in (-1, 1))
    bangles = "".join(svg.ellipse(a + 60 * k, waist + 20 + 4 * i, 5, 13, "none", P.GOLD_DEEP if i % 2 else P.GOLD, 3.5,
                                  f'transform="rotate({-60 * k} {a + 60 * k} {waist + 20 + 4 * i})"')
                      for k in (-1, 1) for i in range(3))
    blouse = (f"M{a - 80},{sh + 4} C{a - 60},{sh - 14} {a - 30},{sh - 10} {a},{sh + 18} C{a + 30},{sh - 10} "
              f"{a + 60},{sh - 14} {a + 80},{sh + 4} L{a + 60},{waist - 30} L{a - 60},{waist - 30} Z")
    skirt = (f"M{a - 58},{waist - 34} L{a + 58},{waist - 34} C{a + 110},{waist + 120} {a + 160},{hem - 140} "
             f"{a + 168},{hem} L{a - 168},{hem} C{a - 160},{hem - 140} {a - 110},{waist + 120} {a - 58},{waist - 34} Z")
    border = (svg.rrect(a - 171, hem - 30, 342, 28, 6, "url(#bride-gold)", P.GOLD_OUTLINE, P.OUTLINE) +
              "".join(svg.circle(a + x, hem - 16, 4.5, P.MAGENTA, P.GOLD_OUTLINE, 1) for x in range(-150, 160, 25)))
    belt = svg.rrect(a - 60, waist - 38, 120, 12, 5, "url(#bride-gold)", P.GOLD_OUTLINE, 2)
    necklace = (svg.path(f"M{a - 36},{neck_y + 12} Q{a},{neck_y + 58} {a + 36},{neck_y + 12}", "none", P.GOLD_OUTLINE, 9) +
                svg.path(f"M{a - 36},{neck_y + 12} Q{a},{neck_y + 58} {a + 36},{neck_y + 12}", "none", "url(#bride-gold)", 6) +
                svg.circle(a, neck_y + 38, 8, P.MAGENTA, P.GOLD_OUTLINE, 2) +
                "".join(svg.circle(a + dx, neck_y + 30 - abs(dx) * 0.35, 3, P.TEAL, P.GOLD_OUTLINE, 1) for dx in (-22, 22)))
    bouquet = ""
    for i, (dx, dy, r) in enumerate(((-22, -8, 17), (20, -6, 17), (0, -22, 18), (-6, 8, 16), (24, 12, 14), (-28, 12, 14))):
        cx, cy = a + dx, waist + 18 + dy
        fill = (P.ROSE, P.MAGENTA, P.ROSE_LIGHT)[i % 3]
        bouquet += (svg.circle(cx, cy, r, fill, P.ROSE_OUTLINE, 2.5) +
                    svg.path(f"M{cx - r * 0.5},{cy} a{r * 0.5},{r * 0.5} 0 1,1 {r * 0.5},{r * 0.45}", "none", P.ROSE_OUTLINE, 2))
    leaves = "".join(svg.ellipse(a + dx, waist + 36, 12, 6, P.TEAL_DEEP, P.TEAL_OUTLINE, 2,
                                 f'transform="rotate({rot} {a + dx} {waist + 36})"') for dx, rot in ((-40, 30), (42, -30), (0, 90)))
    return ("".join([
        svg.path(veil, "url(#bride-veil)", P.ROSE_OUTLINE, 2.5),
        # a sheer veil: a soft light fold inside its edge and a fine solid gold hem
        svg.path(veil_border, "none", "#ffffff", 9, 'opacity="0.28"'),
        svg.path(veil_border, "none", P.GOLD, 2.6),
        svg.path(skirt, "url(#bride-dress)", P.ROSE_OUTLINE, P.OUTLINE),
        svg.path(skirt, "url(#bride-dress-side)"),
        _buttis(a, waist + 30, a, hem - 50, 38, 70, 160, a),
        border, arms,
        svg.path(blouse, "url(#bride-dress)", P.ROSE_OUTLINE, P.OUTLINE), sleeves,
        svg.path(f"M{a - 80},{sh + 4} C{a - 60},{sh - 14} {a - 30},{sh - 10} {a},{sh + 18} C{a + 30},{sh - 10} "
                 f"{a + 60},{sh - 14} {a + 80},{sh + 4}", "none", P.GOLD, 4),
        belt, head(a, hy, s), necklace, bangles, leaves, bouquet,
    ]))
