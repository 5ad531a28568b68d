"""Buttons, icons and badges: one drawing for every round button so all screens share one look.

An icon is drawn in a 100x100 box; it is a list of shapes, each ("fill", d) or ("line", d, width). It is drawn
twice: once thick in the rim colour (the outline), then in white on top, so strokes and fills share one contour.
"""
from . import palette as P
from . import svg

FACES = {
    # name: (light, mid, deep, outline)
    "rose": ("#ffb3cc", P.ROSE_DEEP, P.MAGENTA, P.ROSE_OUTLINE),
    "magenta": ("#ff8fb8", P.MAGENTA, P.MAGENTA_DEEP, "#6e0f36"),
    "teal": ("#9ff3e8", P.TEAL, P.TEAL_DEEP, P.TEAL_OUTLINE),
    "gold": (P.GOLD_LIGHT, P.GOLD, P.GOLD_MID, P.GOLD_OUTLINE),
}

ICONS = {
    "play": [("fill", "M38,26 L76,50 L38,74 Z")],
    "home": [("fill", "M50,20 L84,50 L74,50 L74,78 L58,78 L58,60 L42,60 L42,78 L26,78 L26,50 L16,50 Z")],
    "menu": [("line", "M28,32 H72", 10), ("line", "M28,50 H72", 10), ("line", "M28,68 H72", 10)],
    "next": [("line", "M24,50 H62", 12), ("fill", "M54,28 L80,50 L54,72 Z")],
    "share": [("line", "M66,30 L34,50 L66,70", 6), ("fill", "M66,19 a11,11 0 1,0 0.01,0 Z"),
              ("fill", "M34,39 a11,11 0 1,0 0.01,0 Z"), ("fill", "M66,59 a11,11 0 1,0 0.01,0 Z")],
    "sound_on": [("fill", "M20,40 H34 L54,24 V76 L34,60 H20 Z"),
                 ("line", "M64,38 Q71,50 64,62", 6), ("line", "M72,28 Q86,50 72,72", 6)],
    "sound_off": [("fill", "M20,40 H34 L54,24 V76 L34,60 H20 Z"),
                  ("line", "M64,38 L82,62", 7), ("line", "M82,38 L64,62", 7)],
    "rate": [("fill", svg.star_points(50, 52, 33, 15))],
    "privacy": [("fill", "M50,16 L78,27 V48 C78,66 66,78 50,85 C34,78 22,66 22,48 V27 Z")],
    "close": [("line", "M32,32 L68,68", 13), ("line", "M68,32 L32,68", 13)],
    "done": [("line", "M26,52 L44,70 L76,32", 13)],
    "camera": [("fill", "M20,38 Q20,32 26,32 H36 L41,24 H59 L64,32 H74 Q80,32 80,38 V70 Q80,76 74,76 H26 Q20,76 20,70 Z")],
    "backdrop": [("fill", "M20,26 H80 V74 H20 Z")],
}

# Details drawn in the face's deep colour on top of the white icon (holes, lenses, pictures inside frames).
ICON_DETAILS = {
    "privacy": lambda c: (svg.rrect(40, 46, 20, 18, 3, c) +
                          svg.path("M44,47 V41 a6,6 0 0,1 12,0 V47", "none", c, 4)),
    "camera": lambda c: svg.circle(50, 54, 14, c) + svg.circle(50, 54, 7, "#ffffff", extra='opacity="0.85"'),
    "backdrop": lambda c: (svg.path("M25,69 L42,46 L54,60 L62,52 L75,69 Z", c) +
                           svg.circle(66, 38, 6, c)),
}


def icon(name, rim, detail_colour, transform):
    shapes = ICONS[name]
    out_parts, fill_parts = [], []
    for shape in shapes:
        if shape[0] == "fill":
            out_parts.append(svg.path(shape[1], rim, rim, 9))
            fill_parts.append(svg.path(shape[1], "#ffffff", "#ffffff", 2))
        else:
            out_parts.append(svg.path(shape[1], "none", rim, shape[2] + 8))
            fill_parts.append(svg.path(shape[1], "none", "#ffffff", shape[2]))
    detail = ICON_DETAILS[name](detail_colour) if name in ICON_DETAILS else ""
    return f'<g transform="{transform}">{"".join(out_parts)}{"".join(fill_parts)}{detail}</g>'


def round_button(size, icon_name, face="rose", icon_scale=0.62):
    """A round button `size` units wide: shadow, gold rim, glossy face, white icon. Returns (defs, body)."""
    light, mid, deep, rim = FACES[face]
    c = size / 2
    r_outer = c - 4          # room for the shadow below and the outline
    r_face = r_outer - size * 0.075
    ids = {k: svg.uid(k) for k in ("gold", "face", "gloss", "sh")}
    defs = (svg.linear(ids["gold"], [(0, P.GOLD_LIGHT), (0.45, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.radial(ids["face"], [(0, light), (0.55, mid), (1, deep)], cx=0.5, cy=0.35, r=0.7) +
            svg.linear(ids["gloss"], [(0, "#ffffff", 0.75), (1, "#ffffff", 0.0)]) +
            svg.soft_shadow(ids["sh"], blur=size * 0.025, dy=size * 0.03, opacity=0.35))
    cy = c - 2
    s = size * icon_scale / 100
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.circle(c, cy, r_outer, f'url(#{ids["gold"]})', P.GOLD_OUTLINE, P.OUTLINE) + "</g>" +
            svg.circle(c, cy, r_face, f'url(#{ids["face"]})', rim, 2.5) +
            svg.ellipse(c, cy - r_face * 0.48, r_face * 0.68, r_face * 0.36, f'url(#{ids["gloss"]})') +
            icon(icon_name, rim, deep,
                 f"translate({c - 50 * s:.2f},{cy - 50 * s + size * 0.01:.2f}) scale({s:.4f})"))
    return defs, body


def write_round_button(out_dir, name, size, icon_name, face, title, icon_scale=0.62):
    defs, body = round_button(size, icon_name, face, icon_scale)
    svg.write(out_dir, name, svg.document(size, size, title, body, defs))


def video_badge(x, y, w, h, label="FREE"):
    """The rewarded-video sign: a rounded teal plate with a play-clapper and a label. Returns (defs, body)."""
    ids = {k: svg.uid(k) for k in ("plate", "sh")}
    defs = (svg.linear(ids["plate"], [(0, "#7df0e2"), (0.5, P.TEAL), (1, P.TEAL_DEEP)]) +
            svg.soft_shadow(ids["sh"], blur=h * 0.04, dy=h * 0.05, opacity=0.4))
    r = h * 0.3
    icon_w = h * 0.62
    ix, iy = x + h * 0.18, y + (h - icon_w * 0.72) / 2
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.rrect(x, y, w, h, r, f'url(#{ids["plate"]})', P.TEAL_OUTLINE, min(P.OUTLINE, h * 0.07)) + "</g>" +
            svg.rrect(x + 4, y + 4, w - 8, h * 0.38, r * 0.7, "#ffffff", extra='opacity="0.28"') +
            svg.rrect(ix, iy, icon_w, icon_w * 0.72, icon_w * 0.14, "#ffffff", P.TEAL_OUTLINE, 2.5) +
            svg.path(f"M{ix + icon_w * 0.4:.1f},{iy + icon_w * 0.16:.1f} L{ix + icon_w * 0.68:.1f},{iy + icon_w * 0.36:.1f} "
                     f"L{ix + icon_w * 0.4:.1f},{iy + icon_w * 0.56:.1f} Z", P.MAGENTA) +
            svg.outlined_text(x + h * 0.2 + icon_w + (w - h * 0.2 - icon_w) / 2, y + h * 0.66, label, h * 0.42,
                              "#ffffff", P.TEAL_OUTLINE, h * 0.1))
    return defs, body
