"""The bride's body below the neck and the wedding dresses she wears, drawn in the head frame of `bride` (face
centre at (0, 0), face 200 units wide, y down), so that a dress joins the face picture's neck exactly: the neck of
`bride.neck()` ends at y 170 with a half-width of 34, and the body here starts behind it and widens into the
shoulders from there.

A dress is a `Dress` record (cut, colours, trims) drawn by `draw(dress, hem, with_body)`: with the body it is the
dress-up picture (skin, arms, hands), without it the dress alone on a hanger for the thumbnails. Layer order, back
to front: a shawl or cape behind, torso skin, skirt or trousers, bodice, the drape over the front, arms and sleeves.
"""
import random
from dataclasses import dataclass, field

from . import palette as P
from . import svg

NECK_END_Y, NECK_HALF = 170, 34
SHOULDER_Y = 200
WAIST_Y, WAIST_HALF = 372, 60
ARM_W = 40


@dataclass
class Dress:
    name: str
    title: str
    cut: str                 # aline, ball, mermaid, saree, sharara, anarkali
    neckline: str            # round, sweetheart, v, boat, off
    sleeves: str             # none, cap, elbow, full
    colours: tuple           # (light, mid, deep, outline) of the main cloth
    trim: str = "gold"       # gold or silver
    accent: str = P.MAGENTA  # small gems and the second colour
    drape: str = ""          # shawl (behind the arms), dupatta (across the front), pallu (saree end), cape
    drape_colours: tuple = ()
    pattern: str = "buttis"  # buttis, kalis, lace, stripes, sequins, florals
    bodice_colours: tuple = ()
    seed: int = 1
    extra: dict = field(default_factory=dict)


TRIMS = {
    "gold": ((0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)),
    "silver": ((0, "#ffffff"), (0.5, "#d9dde6"), (1, "#9aa3b5")),
}
TRIM_OUTLINE = {"gold": P.GOLD_OUTLINE, "silver": "#6b7285"}


def trim_line(i, dress, d, width, rim_extra=4):
    """A band of the dress's trim along path `d`: a rim in the trim's outline colour, the trim on top."""
    return (svg.path(d, "none", TRIM_OUTLINE[dress.trim], width + rim_extra) +
            svg.path(d, "none", f"url(#{i.trim})", width))


class _Ids:
    def __init__(self, dress):
        self.p = svg.uid(f"gown-{dress.name}-")

    def __getattr__(self, key):
        return f"{self.p}{key}"


def defs(dress):
    i = _Ids(dress)
    light, mid, deep, _ = dress.colours
    blight, bmid, bdeep, _ = dress.bodice_colours or dress.colours
    d = [svg.linear(i.cloth, [(0, deep), (0.22, mid), (0.5, light), (0.78, mid), (1, deep)], 0, 0, 1, 0),
         svg.linear(i.clothv, [(0, light), (1, deep)]),
         svg.linear(i.bodice, [(0, bdeep), (0.3, bmid), (0.5, blight), (0.7, bmid), (1, bdeep)], 0, 0, 1, 0),
         svg.linear(i.trim, list(TRIMS[dress.trim]), 0, 0, 0, 1),
         svg.linear(i.skin, [(0, P.SKIN), (1, P.SKIN_SHADE)], 0, 0, 1, 0),
         svg.radial(i.skinr, [(0, P.SKIN_LIGHT), (0.7, P.SKIN), (1, P.SKIN_SHADE)], cx=0.5, cy=0.3, r=0.7)]
    if dress.drape_colours:
        dl, dm, dd, _ = dress.drape_colours
        d.append(svg.linear(i.drape, [(0, dl, 0.85), (0.5, dm, 0.8), (1, dd, 0.85)], 0, 0, 1, 1))
        d.append(svg.linear(i.drapesolid, [(0, dl), (0.5, dm), (1, dd)], 0, 0, 1, 1))
    return "".join(d), i


# --- the body -----------------------------------------------------------------------------------------------

def torso_skin(i):
    """Neck root, shoulders and chest: starts under the face picture's neck and widens into the shoulders."""
    d = (f"M-30,120 L-{NECK_HALF},{NECK_END_Y} C-44,182 -84,186 -104,{SHOULDER_Y + 2} "
         f"C-120,212 -122,246 -110,270 L-70,330 L70,330 L110,270 C122,246 120,212 104,{SHOULDER_Y + 2} "
         f"C84,186 44,182 {NECK_HALF},{NECK_END_Y} L30,120 Z")
    collarbones = "".join(svg.path(f"M{12 * s},206 Q{40 * s},198 {70 * s},204", "none", P.SKIN_SHADE, 3,
                                   'opacity="0.7"') for s in (-1, 1))
    return svg.path(d, f"url(#{i.skin})", P.SKIN_OUTLINE, P.OUTLINE) + collarbones


def arm_path(k):
    return (f"M{108 * k},{SHOULDER_Y + 22} C{126 * k},280 {132 * k},330 {128 * k},390 "
            f"C{126 * k},440 {124 * k},480 {120 * k},530")


def arms(i, sleeves, dress):
    """Both arms hanging beside the skirt, hands resting on it; sleeves of the dress over them."""
    out = []
    for k in (-1, 1):
        d = arm_path(k)
        out.append(svg.path(d, "none", P.SKIN_OUTLINE, ARM_W + 2 * P.OUTLINE))
        out.append(svg.path(d, "none", f"url(#{i.skin})", ARM_W))
        hx, hy = 118 * k, 552
        out.append(svg.path(f"M{hx - 17},{hy - 26} C{hx - 22},{hy} {hx - 14},{hy + 26} {hx},{hy + 30} "
                            f"C{hx + 14},{hy + 26} {hx + 22},{hy} {hx + 17},{hy - 26} Z",
                            f"url(#{i.skinr})", P.SKIN_OUTLINE, 3))
        out.append(svg.path(f"M{hx + 10 * k},{hy - 6} q{6 * k},12 {2 * k},26", "none", P.SKIN_OUTLINE, 2,
                            'opacity="0.7"'))
        out.append(sleeve(i, k, sleeves, dress))
        out.append(bangles(i, k, dress))
    return "".join(out)


SLEEVE_END = {"cap": 262, "elbow": 392, "full": 512}


def sleeve(i, k, kind, dress):
    if kind not in SLEEVE_END:
        return ""
    end = SLEEVE_END[kind]
    d = arm_path(k)
    clip = svg.uid("sleeveclip")
    width = ARM_W + 10
    body = (f'<clipPath id="{clip}"><rect x="-400" y="150" width="800" height="{end - 150}"/></clipPath>'
            f'<g clip-path="url(#{clip})">' +
            svg.path(d, "none", dress.colours[3], width + 2 * P.OUTLINE) +
            svg.path(d, "none", f"url(#{i.bodice})", width) + "</g>")
    # the cuff: a trim band where the sleeve ends, across the arm
    cx = {262: 122, 392: 128, 512: 121}[end] * k
    body += trim_line(i, dress, f"M{cx - 25},{end - 2} Q{cx},{end + 6} {cx + 25},{end - 2}", 8)
    return body


def bangles(i, k, dress):
    out = []
    for n in range(4):
        y = 500 + n * 7
        out.append(svg.ellipse(121 * k, y, 21, 5, "none", TRIM_OUTLINE[dress.trim], 6))
        out.append(svg.ellipse(121 * k, y, 21, 5, "none", f"url(#{i.trim})" if n % 2 == 0 else dress.accent, 3.5))
    return "".join(out)


# --- the bodice -----------------------------------------------------------------------------------------------

NECKLINES = {
    # (left strap point, neckline from the left strap to the right one)
    "round": ((-64, 194), "Q0,262 64,194"),
    "sweetheart": ((-90, 232), "C-80,212 -42,206 -22,228 Q0,250 22,228 C42,206 80,212 90,232"),
    "v": ((-62, 194), "L0,272 L62,194"),
    "boat": ((-98, 206), "Q0,232 98,206"),
    "off": ((-112, 238), "C-70,226 -40,228 -20,240 Q0,252 20,240 C40,228 70,226 112,238"),
    "high": ((-44, 180), "Q0,200 44,180"),
}


def bodice_path(neckline, bottom=WAIST_Y + 8, bottom_half=WAIST_HALF + 4):
    (lx, ly), curve = NECKLINES[neckline]
    side = 104 if neckline not in ("off", "boat") else 112
    return (f"M{lx},{ly} {curve} C{side},{ly + 24} {side - 2},{ly + 70} {side - 8},{ly + 86} "
            f"L{bottom_half},{bottom} Q0,{bottom + 14} -{bottom_half},{bottom} "
            f"L-{side - 8},{ly + 86} C-{side - 2},{ly + 70} -{side},{ly + 24} {lx},{ly} Z")


def bodice(i, dress, bottom=WAIST_Y + 8, bottom_half=WAIST_HALF + 4):
    d = bodice_path(dress.neckline, bottom, bottom_half)
    (lx, ly), curve = NECKLINES[dress.neckline]
    edge = f"M{lx},{ly} {curve}"
    outline = (dress.bodice_colours or dress.colours)[3]
    out = [svg.path(d, f"url(#{i.bodice})", outline, P.OUTLINE),
           trim_line(i, dress, edge, 5.5, 3.5)]
    if dress.pattern in ("lace", "sequins"):
        rng = random.Random(dress.seed)
        clip = svg.uid("bodiceclip")
        dots = "".join(svg.circle(rng.uniform(-100, 100), rng.uniform(200, bottom), rng.uniform(1.5, 3.2),
                                  "#ffffff", extra='opacity="0.8"') for _ in range(60))
        out.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath><g clip-path="url(#{clip})">{dots}</g>')
    out.append(belt(i, dress, bottom, bottom_half))
    return "".join(out)


def belt(i, dress, y, half):
    band = svg.path(f"M-{half + 2},{y - 6} Q0,{y + 8} {half + 2},{y - 6} L{half + 2},{y + 8} Q0,{y + 22} -{half + 2},{y + 8} Z",
                    f"url(#{i.trim})", TRIM_OUTLINE[dress.trim], 2.5)
    gems = "".join(svg.circle(x, y + 7 + 0.0006 * (half * half - x * x) * 0 + 7 * (1 - (x / half) ** 2) * 0.9, 3.2,
                              dress.accent, TRIM_OUTLINE[dress.trim], 1) for x in range(-half + 10, half - 5, 16))
    return band + gems


# --- skirts ----------------------------------------------------------------------------------------------------

def skirt_path(cut, hem, top=WAIST_Y):
    w = WAIST_HALF + 2
    if cut == "aline":
        return (f"M-{w},{top} L{w},{top} C150,{top + 200} 240,{hem - 260} 262,{hem} "
                f"Q0,{hem + 22} -262,{hem} C-240,{hem - 260} -150,{top + 200} -{w},{top} Z")
    if cut == "ball":
        return (f"M-{w},{top} L{w},{top} C170,{top + 40} 300,{top + 250} 318,{hem - 60} "
                f"C324,{hem - 20} 320,{hem} 314,{hem} Q0,{hem + 26} -314,{hem} C-320,{hem} -324,{hem - 20} -318,{hem - 60} "
                f"C-300,{top + 250} -170,{top + 40} -{w},{top} Z")
    if cut == "mermaid":
        knee = hem - 300
        return (f"M-{w},{top} L{w},{top} C96,{top + 90} 104,{top + 200} 88,{knee} "
                f"C96,{knee + 120} 200,{hem - 90} 236,{hem} Q0,{hem + 20} -236,{hem} "
                f"C-200,{hem - 90} -96,{knee + 120} -88,{knee} C-104,{top + 200} -96,{top + 90} -{w},{top} Z")
    if cut == "saree":
        return (f"M-{w},{top} L{w},{top} C92,{top + 180} 140,{hem - 200} 156,{hem} "
                f"Q0,{hem + 14} -156,{hem} C-140,{hem - 200} -92,{top + 180} -{w},{top} Z")
    if cut == "anarkali":  # flares from just under the bust to the calf
        return (f"M-88,{top - 70} L88,{top - 70} C160,{top + 60} 270,{hem - 300} 290,{hem} "
                f"Q150,{hem - 24} 0,{hem + 6} Q-150,{hem - 24} -290,{hem} C-270,{hem - 300} -160,{top + 60} -88,{top - 70} Z")
    if cut == "kurti":  # the sharara's tunic, to the knee, with side slits
        return (f"M-{w},{top} L{w},{top} C100,{top + 80} 140,{hem - 140} 150,{hem} "
                f"Q0,{hem + 12} -150,{hem} C-140,{hem - 140} -100,{top + 80} -{w},{top} Z")
    raise ValueError(cut)


def hem_curve(cut, hem):
    half = {"aline": 262, "ball": 314, "mermaid": 236, "saree": 156, "anarkali": 290, "kurti": 150}[cut]
    return f"M-{half},{hem} Q0,{hem + 22} {half},{hem}", half


def skirt(i, dress, hem):
    cut = "kurti" if dress.cut == "sharara" else dress.cut
    top = WAIST_Y
    skirt_hem = hem if cut not in ("anarkali", "kurti") else (hem - 90 if cut == "anarkali" else hem - 380)
    d = skirt_path(cut, skirt_hem, top)
    outline = dress.colours[3]
    clip = svg.uid("skirtclip")
    out = []
    if dress.cut == "sharara":
        out.append(sharara_trousers(i, dress, hem, skirt_hem))
    if dress.cut == "anarkali":
        out.append(churidar(i, dress, hem, skirt_hem))
    out.append(svg.path(d, f"url(#{i.cloth})", outline, P.OUTLINE))
    inner = pattern(i, dress, top, skirt_hem)
    out.append(f'<clipPath id="{clip}"><path d="{d}"/></clipPath><g clip-path="url(#{clip})">{inner}')
    out.append(hem_border(i, dress, cut, skirt_hem))
    out.append("</g>")
    out.append(svg.path(d, "none", outline, P.OUTLINE))
    return "".join(out)


def hem_border(i, dress, cut, hem):
    curve, half = hem_curve(cut, hem)
    rim = TRIM_OUTLINE[dress.trim]
    band = 46 if dress.pattern != "lace" else 30
    up = curve.replace(f"{hem}", f"{hem - band / 2}")
    out = [svg.path(up, "none", rim, band + 6), svg.path(up, "none", f"url(#{i.trim})", band)]
    if dress.pattern == "lace":
        out.append("".join(svg.circle(x, hem - band - 6 + 0.000 * x, 9, "#ffffff", dress.colours[3], 1.5)
                           for x in range(-half, half + 1, 18)))
    else:
        t = 0
        for x in range(-half + 12, half - 8, 22):
            yy = hem - band / 2 + 22 * (1 - (x / half) ** 2) * 0.5
            out.append(svg.circle(x, yy, 5, dress.accent, rim, 1.2))
            t += 1
    return "".join(out)


def pattern(i, dress, top, hem):
    rng = random.Random(dress.seed)
    rim = TRIM_OUTLINE[dress.trim]
    out = []
    if dress.pattern in ("buttis", "florals"):
        row = 0
        y = top + 50
        while y < hem - 40:
            x = -320 + (28 if row % 2 else 0)
            while x < 320:
                if dress.pattern == "buttis":
                    out.append(svg.circle(x, y, 6, f"url(#{i.trim})", rim, 1))
                    out.append("".join(svg.circle(x + dx, y + dy, 2.4, TRIMS[dress.trim][0][1])
                                       for dx, dy in ((9, 0), (-9, 0), (0, 9), (0, -9))))
                else:
                    for a in range(5):
                        out.append(svg.ellipse(x, y - 8, 5, 9, dress.accent, rim, 1,
                                               f'transform="rotate({a * 72} {x} {y})"'))
                    out.append(svg.circle(x, y, 4, f"url(#{i.trim})", rim, 1))
                x += 56
            y += 60
            row += 1
    elif dress.pattern == "kalis":
        for n in range(-9, 10):
            out.append(svg.path(f"M{n * 6},{top} L{n * 40},{hem + 20}", "none", rim, 5, 'opacity="0.6"'))
            out.append(svg.path(f"M{n * 6},{top} L{n * 40},{hem + 20}", "none", f"url(#{i.trim})", 3))
        for y in range(top + 120, hem - 60, 110):
            for n in range(-9, 10):
                t = (y - top) / (hem - top)
                x = n * 6 + (n * 40 - n * 6) * t + 20 * t
                out.append(svg.circle(x, y, 4, dress.accent, rim, 1))
    elif dress.pattern == "stripes":
        for n in range(-12, 13):
            out.append(svg.path(f"M{n * 10},{top} L{n * 30},{hem + 30}", "none", dress.colours[2], 9, 'opacity="0.35"'))
        for y in range(top + 100, hem - 80, 150):
            out.append(svg.path(f"M-340,{y} Q0,{y + 30} 340,{y}", "none", f"url(#{i.trim})", 6))
    elif dress.pattern == "lace":
        for y in range(top + 140, hem - 40, 120):
            out.append(svg.path("".join(f"M{x},{y} q14,22 28,0" for x in range(-340, 340, 28)), "none",
                                "#ffffff", 3, 'opacity="0.85"'))
            out.append("".join(svg.circle(x + 14, y + 14, 2.5, "#ffffff") for x in range(-340, 340, 28)))
        for _ in range(70):
            out.append(svg.circle(rng.uniform(-330, 330), rng.uniform(top, hem), rng.uniform(1.5, 3.5), "#ffffff",
                                  extra='opacity="0.7"'))
    elif dress.pattern == "sequins":
        for _ in range(260):
            x, y = rng.uniform(-330, 330), rng.uniform(top, hem)
            out.append(svg.circle(x, y, rng.uniform(1.6, 3.4), TRIMS[dress.trim][0][1], extra='opacity="0.85"'))
    if dress.cut == "saree":
        out.append(saree_pleats(i, dress, top, hem))
    return "".join(out)


def saree_pleats(i, dress, top, hem):
    """The pleats tucked in at the navel, fanning to the hem, each with its border at the bottom."""
    out = []
    for n in range(-4, 5):
        out.append(svg.path(f"M{n * 5 - 10},{top + 20} L{n * 20 - 22},{hem}", "none", dress.colours[2], 3,
                            'opacity="0.6"'))
    return "".join(out)


def sharara_trousers(i, dress, hem, knee):
    """Two flared trouser legs from the tunic's hem to the floor, with a gold band at the knee."""
    outline = dress.colours[3]
    out = []
    for k in (-1, 1):
        d = (f"M{4 * k},{knee - 80} L{96 * k},{knee - 80} C{118 * k},{knee + 80} {220 * k},{hem - 90} {234 * k},{hem} "
             f"Q{130 * k},{hem + 16} {10 * k},{hem} C{12 * k},{hem - 160} {6 * k},{knee + 60} {4 * k},{knee - 80} Z")
        out.append(svg.path(d, f"url(#{i.cloth})", outline, P.OUTLINE))
        for n in range(1, 5):
            out.append(svg.path(f"M{(10 + n * 18) * k},{knee} C{(16 + n * 22) * k},{knee + 160} {(30 + n * 42) * k},{hem - 80} "
                                f"{(24 + n * 48) * k},{hem + 4}", "none", dress.colours[2], 3, 'opacity="0.55"'))
        band = f"M{14 * k},{knee + 40} C{60 * k},{knee + 48} {100 * k},{knee + 44} {120 * k},{knee + 34}"
        out.append(trim_line(i, dress, band, 11, 5))
        hemline = f"M{12 * k},{hem - 12} Q{130 * k},{hem + 2} {232 * k},{hem - 12}"
        out.append(trim_line(i, dress, hemline, 13, 5))
    return "".join(out)


def churidar(i, dress, hem, skirt_hem):
    """Fitted trousers gathered at the ankle under the anarkali, with embroidered slippers."""
    out = []
    for k in (-1, 1):
        d = (f"M{8 * k},{skirt_hem - 60} L{62 * k},{skirt_hem - 60} C{60 * k},{hem - 60} {54 * k},{hem - 30} {50 * k},{hem - 16} "
             f"L{16 * k},{hem - 16} C{14 * k},{hem - 60} {10 * k},{skirt_hem} {8 * k},{skirt_hem - 60} Z")
        out.append(svg.path(d, f"url(#{i.bodice})", (dress.bodice_colours or dress.colours)[3], P.OUTLINE))
        for y in range(skirt_hem + 10, hem - 30, 14):
            out.append(svg.path(f"M{14 * k},{y} Q{34 * k},{y + 6} {56 * k},{y}", "none",
                                (dress.bodice_colours or dress.colours)[2], 2, 'opacity="0.6"'))
        shoe = f"M{10 * k},{hem - 18} L{58 * k},{hem - 18} Q{78 * k},{hem - 6} {70 * k},{hem + 4} L{10 * k},{hem + 4} Z"
        out.append(svg.path(shoe, f"url(#{i.trim})", TRIM_OUTLINE[dress.trim], 2.5))
    return "".join(out)


# --- drapes ----------------------------------------------------------------------------------------------------

def shawl(i, dress, hem):
    """A sheer dupatta laid over both shoulders, falling behind the arms to below the knees, with a dotted border."""
    low = min(hem - 200, 880)
    d = (f"M-96,196 C-140,206 -170,300 -196,{low} C-150,{low + 26} -110,{low + 10} -92,{low - 20} L-70,300 "
         f"L70,300 L92,{low - 20} C110,{low + 10} 150,{low + 26} 196,{low} C170,300 140,206 96,196 Z")
    edges = [f"M-196,{low} C-150,{low + 26} -110,{low + 10} -92,{low - 20}",
             f"M196,{low} C150,{low + 26} 110,{low + 10} 92,{low - 20}",
             f"M-100,198 C-140,206 -170,300 -196,{low}", f"M100,198 C140,206 170,300 196,{low}"]
    out = [svg.path(d, f"url(#{i.drape})", dress.drape_colours[3], 2.5)]
    for e in edges:
        out += [trim_line(i, dress, e, 6, 3), svg.path(e, "none", dress.accent, 3, 'stroke-dasharray="2 12"')]
    return "".join(out)


def dupatta(i, dress):
    """A sheer stole from the left shoulder across the skirt to the right hip, edged in trim."""
    d = ("M-112,210 C-96,196 -70,200 -60,214 C-10,330 90,470 150,560 C164,600 150,640 128,652 "
         "C60,560 -30,420 -112,300 Z")
    edge = "M-60,214 C-10,330 90,470 150,560"
    edge2 = "M128,652 C60,560 -30,420 -112,300"
    return (svg.path(d, f"url(#{i.drape})", dress.drape_colours[3], 2.5) +
            "".join(trim_line(i, dress, e, 6.5, 3.5) for e in (edge, edge2)) +
            "".join(svg.circle(x, y, 3, dress.accent) for x, y in ((-20, 300), (30, 380), (80, 450), (120, 520))))


def pallu(i, dress):
    """The saree's end: wound from the right hip up across the chest and over the left shoulder, falling behind."""
    d = ("M96,380 C60,330 -10,250 -70,196 C-90,186 -110,192 -120,212 C-132,240 -128,300 -112,330 "
         "C-60,300 20,360 70,420 Z")
    edge = "M96,380 C60,330 -10,250 -70,196"
    edge_low = "M70,420 C20,360 -60,300 -112,330"
    rim = TRIM_OUTLINE[dress.trim]
    folds = "".join(svg.path(f"M{80 - n * 12},{392 + n * 4} C{40 - n * 14},{330 + n * 6} {-20 - n * 10},{270 + n * 8} "
                             f"{-74 - n * 6},{212 + n * 10}", "none", dress.drape_colours[2], 2.5, 'opacity="0.7"')
                    for n in range(1, 4))
    return (svg.path(d, f"url(#{i.drapesolid})", dress.drape_colours[3], P.OUTLINE) + folds +
            "".join(trim_line(i, dress, e, 12) for e in (edge, edge_low)) +
            "".join(svg.circle(x, y, 3.2, dress.accent, rim, 0.8) for x, y in ((60, 330), (10, 283), (-40, 232))))


def pallu_back(i, dress):
    """The part of the pallu that falls behind the left arm down to the knee."""
    d = "M-104,204 C-150,260 -170,520 -176,700 L-120,712 C-112,540 -100,330 -84,250 Z"
    edge = "M-176,700 L-120,712"
    return (svg.path(d, f"url(#{i.drapesolid})", dress.drape_colours[3], P.OUTLINE) +
            trim_line(i, dress, edge, 20, 6) +
            "".join(svg.circle(-176 + t * 56, 700 + t * 12, 4, dress.accent) for t in (0.2, 0.5, 0.8)))


def cape(i, dress, hem):
    """A long sheer cape from the shoulders to the floor, behind the dress."""
    d = (f"M-104,200 C-170,300 -300,{hem - 300} -350,{hem} Q0,{hem + 40} 350,{hem} "
         f"C300,{hem - 300} 170,300 104,200 Z")
    return svg.path(d, f"url(#{i.drape})", dress.drape_colours[3], 2)


# --- the whole picture -----------------------------------------------------------------------------------------

def draw(dress, hem, with_body=True):
    """The dress (and the body, unless it is for a thumbnail) in head units; returns (defs, body)."""
    d, i = defs(dress)
    out = []
    if dress.drape == "shawl":
        out.append(shawl(i, dress, hem))
    if dress.drape == "cape":
        out.append(cape(i, dress, hem))
    if dress.drape == "pallu":
        out.append(pallu_back(i, dress))
    if with_body:
        out.append(torso_skin(i))  # under the skirt, which starts above its lower edge in some cuts
    out.append(skirt(i, dress, hem))
    if dress.cut == "anarkali":
        out.append(bodice(i, dress, bottom=WAIST_Y - 64, bottom_half=88))
    else:
        out.append(bodice(i, dress))
    if dress.drape == "dupatta":
        out.append(dupatta(i, dress))
    if dress.drape == "pallu":
        out.append(pallu(i, dress))
    if with_body:
        out.append(arms(i, dress.sleeves, dress))
    else:
        out.append("".join(sleeve(i, k, dress.sleeves, dress) for k in (-1, 1)))
    return d, "".join(out)
