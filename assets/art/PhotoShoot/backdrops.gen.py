"""The photo shoot's five backdrops ("PSBG%d.jpg") and the camera flash ("PS_White.jpg").

The bride stands in the middle, her feet near y 1000 (y down), so each backdrop keeps its busy detail to the sides
and the top and a floor she stands on at the bottom. Each reaches past the design frame (svg.backdrop_document): a tall
phone sees a pleated pelmet above and more floor below, a tablet more scenery at the sides.
"""
import math
import random
import sys

from shared import palette as P
from shared import svg
from shared.ornaments import pelmet

W, H = 640, 1136
X0, Y0, X1, Y1 = svg.X0, svg.Y0, svg.X1, svg.Y1   # a backdrop's reach past the frame


def top_band(colour):
    """Gathered cloth in a backdrop's top colour from the top of the picture down into the frame's top band."""
    uid = svg.uid("pelmet")
    cloth, defs = pelmet(X0, X1, Y0, 62, colour, colour, uid)
    return f"<defs>{defs}</defs>" + cloth


def marigold(x, y, r, colour, deep):
    petals = "".join(svg.circle(x + r * 0.55 * math.cos(a * math.pi / 4), y + r * 0.55 * math.sin(a * math.pi / 4),
                                r * 0.5, colour, deep, 1) for a in range(8))
    return petals + svg.circle(x, y, r * 0.45, deep)


def mandap():
    """A wedding mandap: red and gold drapes, marigold strings, a flower arch and a carpeted stage."""
    ids = {k: svg.uid(k) for k in ("sky", "drape", "stage", "pillar")}
    defs = (svg.linear(ids["sky"], [(0, "#ffe7c2"), (1, "#ffd1a1")]) +
            svg.linear(ids["drape"], [(0, "#b3122e"), (0.5, "#e0323f"), (1, "#b3122e")], 0, 0, 1, 0) +
            svg.linear(ids["stage"], [(0, "#c0392b"), (1, "#7d1f17")]) +
            svg.linear(ids["pillar"], [(0, P.GOLD_DEEP), (0.5, P.GOLD_LIGHT), (1, P.GOLD_DEEP)], 0, 0, 1, 0))
    p = [svg.rrect(X0, Y0, X1 - X0, Y1 - Y0, 0, f'url(#{ids["sky"]})')]
    for x in (60, 580):
        p.append(svg.rrect(x - 26, 120, 52, 820, 10, f'url(#{ids["pillar"]})', P.GOLD_OUTLINE, 3))
    # drapes swagged between the pillars
    p.append(svg.path("M0,60 H640 V150 Q480,330 320,220 Q160,330 0,150 Z", f'url(#{ids["drape"]})', "#6e0a1c", 3))
    for k in (-1, 1):
        x0, edge = (0, X0) if k == 1 else (W, X1)   # the drapes run on to a tablet's window edges
        p.append(svg.path(f"M{edge},60 L{x0 + k * 110},60 C{x0 + k * 90},400 {x0 + k * 40},700 {x0 + k * 70},960 L{edge},960 Z",
                          f'url(#{ids["drape"]})', "#6e0a1c", 3))
    # marigold strings hanging from the top
    for n, x in enumerate(range(40 - 44 * 3, X1, 44)):
        length = 260 + 90 * math.sin(n * 0.9) ** 2
        for y in range(70, int(length), 20):
            colour, deep = (("#ffb000", "#d97800"), ("#ff7a00", "#c24e00"))[(y // 20 + n) % 2]
            p.append(marigold(x, y, 9, colour, deep))
    # flower arch behind the bride
    for a in range(0, 181, 6):
        t = math.radians(a)
        x, y = 320 - 230 * math.cos(t), 680 - 380 * math.sin(t)
        p.append(svg.circle(x, y, 18, ("#ff5d8f", "#ffffff", "#ff9ebd")[a // 6 % 3], P.ROSE_OUTLINE, 1.5))
    p.append(top_band("#8f0f25"))
    p.append(svg.path(f"M{X0},60 H{X1}", "none", P.GOLD, 6))
    # stage with a gold edge and a carpet
    p.append(svg.rrect(X0, 940, X1 - X0, Y1 - 940, 0, f'url(#{ids["stage"]})'))
    p.append(svg.rrect(X0, 934, X1 - X0, 16, 0, P.GOLD, P.GOLD_OUTLINE, 2))
    p.append(svg.path("M220,950 L420,950 L500,1136 L140,1136 Z", "#f6c445", P.GOLD_OUTLINE, 2, 'opacity="0.55"'))
    for x in range(-20, W + 40, 40):
        p.append(marigold(x, 1120, 10, "#ff9f1a", "#c96a00"))
    return "".join(p), defs, "Wedding mandap: red drapes, marigold strings and a flower arch over a red stage"


def palace():
    """A palace courtyard at sunset: a glowing sky, scalloped arches, hanging lanterns and a marble floor."""
    ids = {k: svg.uid(k) for k in ("sky", "wall", "floor", "sun")}
    defs = (svg.linear(ids["sky"], [(0, "#ff9a8b"), (0.5, "#ffc79a"), (1, "#ffe9b8")]) +
            svg.linear(ids["wall"], [(0, "#f6dcc0"), (1, "#e7b98f")]) +
            svg.linear(ids["floor"], [(0, "#fff4ea"), (1, "#e6cdb8")]) +
            svg.radial(ids["sun"], [(0, "#fffbe0", 1), (0.5, "#ffe08a", 0.8), (1, "#ffb36b", 0)]))
    p = [svg.rrect(X0, Y0, X1 - X0, Y1 - Y0, 0, f'url(#{ids["sky"]})'), svg.circle(320, 520, 220, f'url(#{ids["sun"]})')]
    # the colonnade: a wall with three scalloped arch openings
    arches = ""
    for cx in (90, 320, 550):
        arches += (f"M{cx - 90},900 L{cx - 90},420 Q{cx - 90},300 {cx},250 Q{cx + 90},300 {cx + 90},420 L{cx + 90},900 Z")
    wall = f'<path d="M{X0},60 H{X1} V900 H{X0} Z {arches}" fill="url(#{ids["wall"]})" fill-rule="evenodd" stroke="#a0674a" stroke-width="3"/>'
    p.append(wall)
    for cx in (90, 320, 550):
        p.append(svg.path(f"M{cx - 90},420 Q{cx - 90},300 {cx},250 Q{cx + 90},300 {cx + 90},420", "none", P.GOLD, 7))
        p.append("".join(svg.circle(cx + 100 * math.cos(math.radians(a)), 420 - 160 * math.sin(math.radians(a)), 4,
                                    P.TEAL_DEEP) for a in range(15, 170, 15)))
    for x in (205, 435):
        p.append(svg.rrect(x - 20, 180, 40, 720, 8, "#f2cfae", "#a0674a", 3))
        p.append(svg.path(f"M{x},180 l0,40", "none", P.GOLD_DEEP, 2))
    # lanterns
    for x, y in ((140, 330), (320, 300), (500, 330)):
        p.append(svg.path(f"M{x},60 L{x},{y - 30}", "none", P.GOLD_DEEP, 2))
        p.append(svg.path(f"M{x - 18},{y - 30} L{x + 18},{y - 30} L{x + 24},{y + 10} L{x},{y + 40} L{x - 24},{y + 10} Z",
                          "#ffcf5c", P.GOLD_OUTLINE, 2.5))
        p.append(svg.circle(x, y, 8, "#fff7d0", extra='opacity="0.9"'))
    p.append(top_band("#c26b57"))
    p.append(svg.path("".join(f"M{x},60 q16,20 32,0" for x in range(0, W, 32)), "#e08a6f", "#a0674a", 2))
    # marble floor in perspective
    p.append(svg.rrect(X0, 900, X1 - X0, Y1 - 900, 0, f'url(#{ids["floor"]})'))
    for n in range(-8, 9):
        p.append(svg.path(f"M{320 + n * 40},900 L{320 + n * 160},{Y1}", "none", "#d8bba2", 2))
    for y in (940, 1000, 1080):
        p.append(svg.path(f"M{X0},{y} H{X1}", "none", "#d8bba2", 2))
    p.append(svg.rrect(X0, 894, X1 - X0, 10, 0, P.GOLD, P.GOLD_OUTLINE, 1.5))
    return "".join(p), defs, "Palace courtyard at sunset: scalloped arches, lanterns and a marble floor"


def garden():
    """A night garden: deep blue sky, strings of warm fairy lights, dark trees, a flower hedge and a stone path."""
    rng = random.Random(31)
    ids = {k: svg.uid(k) for k in ("sky", "glow", "lawn", "bulb")}
    defs = (svg.linear(ids["sky"], [(0, "#141a4f"), (0.6, "#3b2a7a"), (1, "#7a3f8f")]) +
            svg.radial(ids["glow"], [(0, "#fff3c4", 0.9), (1, "#ffcf5c", 0)]) +
            svg.linear(ids["lawn"], [(0, "#2f6b4f"), (1, "#173d2c")]) +
            svg.radial(ids["bulb"], [(0, "#ffffff"), (0.4, "#fff1b0"), (1, "#ffb000", 0)]))
    p = [svg.rrect(X0, Y0, X1 - X0, Y1 - Y0, 0, f'url(#{ids["sky"]})')]
    for _ in range(70):
        p.append(svg.circle(rng.uniform(X0, X1), rng.uniform(70, 600), rng.uniform(0.8, 2.2), "#ffffff",
                            extra=f'opacity="{rng.uniform(0.4, 1):.2f}"'))
    p.append(svg.circle(500, 190, 46, "#fff7e0", extra='opacity="0.95"'))
    for k in (-1, 1):
        x0 = 60 if k == 1 else 580
        p.append(svg.rrect(x0 - 14, 420, 28, 520, 8, "#3a2118"))
        for n in range(7):
            p.append(svg.circle(x0 + rng.uniform(-90, 90), rng.uniform(260, 520), rng.uniform(60, 90), "#1f4d3a",
                                "#123024", 3))
    # fairy lights: drooping strings of glowing bulbs
    for n, (y0, sag) in enumerate(((110, 80), (180, 110), (260, 90))):
        pts = [(x, y0 + sag * math.sin(math.pi * x / W)) for x in range(0, W + 1, 32)]
        p.append(svg.path("M" + " L".join(f"{x:.0f},{y:.1f}" for x, y in pts), "none", "#1b1530", 2))
        for x, y in pts[1:-1]:
            p.append(svg.circle(x, y + 8, 14, f'url(#{ids["bulb"]})'))
            p.append(svg.circle(x, y + 8, 3.5, "#fffbe0"))
    p.append(svg.ellipse(320, 720, 260, 300, f'url(#{ids["glow"]})', extra='opacity="0.35"'))
    # hedge with roses
    p.append(svg.path("M0,940 Q40,840 100,880 Q160,820 220,880 L420,880 Q480,820 540,880 Q600,840 640,940 Z",
                      "#1f5a40", "#123024", 3))
    for _ in range(40):
        x = rng.choice([rng.uniform(0, 220), rng.uniform(420, W)])
        p.append(svg.circle(x, rng.uniform(880, 940), rng.uniform(6, 10), rng.choice(["#ff7aa2", "#ffffff", "#ffb3cc"]),
                            P.ROSE_OUTLINE, 1))
    p.append(svg.rrect(X0, 930, X1 - X0, Y1 - 930, 0, f'url(#{ids["lawn"]})'))
    p.append(svg.path("M240,930 L400,930 L520,1136 L120,1136 Z", "#b8a9c9", "#6e5a8a", 2))
    for y in (970, 1020, 1080):
        p.append(svg.path(f"M{240 - (y - 930) * 0.58:.0f},{y} L{400 + (y - 930) * 0.58:.0f},{y}", "none", "#6e5a8a", 2))
    p.append(top_band("#141a4f"))
    return "".join(p), defs, "Night garden: fairy lights, a full moon, trees, a rose hedge and a stone path"


def flower_wall():
    """A wall of roses in pinks and white with a gold heart-shaped frame and a wooden floor."""
    rng = random.Random(41)
    ids = {k: svg.uid(k) for k in ("floor", "wall")}
    defs = (svg.linear(ids["floor"], [(0, "#c98a6a"), (1, "#8a4f38")]) +
            svg.linear(ids["wall"], [(0, "#ffd3e2"), (1, "#f7a8c4")]))
    p = [svg.rrect(X0, Y0, X1 - X0, Y1 - Y0, 0, f'url(#{ids["wall"]})')]
    colours = [("#ff7aa2", "#c2255c"), ("#ffffff", "#e8a0b8"), ("#ffb3cc", "#d6246e"), ("#f783ac", "#a3174f"),
               ("#ffe1ec", "#e8577e")]
    for y in range(70, 930, 34):
        for x in range(X0 - 10, X1 + 20, 36):
            fill, deep = rng.choice(colours)
            cx, cy = x + rng.uniform(-6, 6) + (18 if (y // 34) % 2 else 0), y + rng.uniform(-5, 5)
            r = rng.uniform(19, 24)
            p.append(svg.circle(cx, cy, r, fill, deep, 1.5))
            p.append(svg.path(f"M{cx - r * 0.5:.1f},{cy:.1f} a{r * 0.5:.1f},{r * 0.5:.1f} 0 1,1 {r * 0.5:.1f},{r * 0.45:.1f} "
                              f"a{r * 0.25:.1f},{r * 0.25:.1f} 0 1,1 -{r * 0.25:.1f},-{r * 0.2:.1f}", "none", deep, 1.6))
    heart = svg.heart_path(320, 520, 270)
    p.append(svg.path(heart, "none", P.GOLD_OUTLINE, 20))
    p.append(svg.path(heart, "none", P.GOLD, 13))
    p.append(svg.path(heart, "none", P.GOLD_LIGHT, 4, 'stroke-dasharray="3 14"'))
    p.append(top_band("#f7a8c4"))
    p.append(svg.rrect(X0, 930, X1 - X0, Y1 - 930, 0, f'url(#{ids["floor"]})'))
    for y in range(960, Y1, 44):
        p.append(svg.path(f"M{X0},{y} H{X1}", "none", "#7a4330", 2, 'opacity="0.6"'))
    p.append(svg.rrect(X0, 924, X1 - X0, 12, 0, "#fff6ec", "#c98a6a", 1.5))
    for _ in range(26):
        x, y = rng.uniform(20, 620), rng.uniform(960, 1110)
        p.append(svg.ellipse(x, y, 9, 5, rng.choice(["#ff7aa2", "#ffffff", "#ffb3cc"]), P.ROSE_OUTLINE, 1,
                             f'transform="rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})"'))
    return "".join(p), defs, "Rose wall: pink and white roses with a gold heart frame over a wooden floor"


def lakeside():
    """Dusk by a lake: a purple-orange sky, a far palace with domes, floating lamps and lotus flowers, a jetty."""
    rng = random.Random(51)
    ids = {k: svg.uid(k) for k in ("sky", "water", "deck", "lamp")}
    defs = (svg.linear(ids["sky"], [(0, "#5b3a8a"), (0.5, "#d9658a"), (1, "#ffb36b")]) +
            svg.linear(ids["water"], [(0, "#ff9f7a"), (0.3, "#8a5aa8"), (1, "#2e2a6a")]) +
            svg.linear(ids["deck"], [(0, "#b9825a"), (1, "#7a4a2c")]) +
            svg.radial(ids["lamp"], [(0, "#fff7d0"), (0.5, "#ffcf5c", 0.8), (1, "#ff9f1a", 0)]))
    p = [svg.rrect(X0, Y0, X1 - X0, Y1 - Y0, 0, f'url(#{ids["sky"]})')]
    p.append(svg.circle(320, 560, 70, "#ffe3a0", extra='opacity="0.9"'))
    # the far palace on the horizon
    pal = ("M40,600 L40,520 L90,520 L90,470 Q115,420 140,470 L140,520 L250,520 L250,460 Q320,340 390,460 L390,520 "
           "L500,520 L500,470 Q525,420 550,470 L550,520 L600,520 L600,600 Z")
    p.append(svg.path(pal, "#6b3a6a", "#4a2450", 2))
    p.append("".join(svg.rrect(x, 540, 10, 18, 4, "#ffcf5c", extra='opacity="0.8"') for x in range(60, 590, 28)))
    p.append(svg.rrect(X0, 600, X1 - X0, 340, 0, f'url(#{ids["water"]})'))
    for _ in range(40):
        y = rng.uniform(610, 930)
        x = rng.uniform(X0, X1)
        p.append(svg.path(f"M{x:.0f},{y:.0f} h{rng.uniform(20, 60):.0f}", "none", "#ffd1a1", 2, 'opacity="0.5"'))
    for x, y in ((80, 700), (170, 820), (470, 760), (560, 860), (260, 660), (400, 880)):
        p.append(svg.circle(x, y, 26, f'url(#{ids["lamp"]})'))
        p.append(svg.path(f"M{x - 12},{y + 4} L{x + 12},{y + 4} L{x + 8},{y + 14} L{x - 8},{y + 14} Z", "#c96a00"))
        p.append(svg.circle(x, y, 4, "#fffbe0"))
    for x, y in ((120, 900), (520, 650), (600, 780)):
        p.append("".join(svg.ellipse(x, y - 8, 7, 14, "#ffb3cc", P.ROSE_OUTLINE, 1.2, f'transform="rotate({a} {x} {y})"')
                         for a in (-50, -25, 0, 25, 50)))
        p.append(svg.ellipse(x, y + 6, 24, 6, "#2e8a5a"))
    p.append(top_band("#5b3a8a"))
    # the wooden jetty she stands on, with two lamp posts
    p.append(svg.rrect(X0, 930, X1 - X0, Y1 - 930, 0, f'url(#{ids["deck"]})'))
    for y in range(950, Y1, 30):
        p.append(svg.path(f"M{X0},{y} H{X1}", "none", "#6a3a22", 2, 'opacity="0.7"'))
    for x in (70, 570):
        p.append(svg.rrect(x - 8, 700, 16, 240, 4, "#3a2118"))
        p.append(svg.circle(x, 690, 22, f'url(#{ids["lamp"]})'))
        p.append(svg.rrect(x - 12, 676, 24, 28, 6, "#ffcf5c", P.GOLD_OUTLINE, 2))
    p.append(svg.rrect(X0, 924, X1 - X0, 12, 0, "#d9a57a", "#6a3a22", 1.5))
    return "".join(p), defs, "Lake at dusk: a far palace, floating lamps and lotus flowers, a wooden jetty"


BACKDROPS = [mandap, palace, garden, flower_wall, lakeside]

if __name__ == "__main__":
    out = sys.argv[1]
    for n, make in enumerate(BACKDROPS, start=1):
        body, defs, title = make()
        svg.write(out, f"PSBG{n}.jpg", svg.backdrop_document(title, body, defs))
    glow = svg.uid("flash")
    svg.write(out, "PS_White.jpg", svg.document(
        W, H, "Camera flash: white, with the faintest warm glow towards the edges",
        svg.rrect(0, 0, W, H, 0, f"url(#{glow})"),
        svg.radial(glow, [(0, "#ffffff"), (0.6, "#fffefb"), (1, "#fff6ec")], r=0.75)))
