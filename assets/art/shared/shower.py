"""The hand shower of the face spa, the cleaning and the mehndi rinse, drawn once: a chrome head with a pale face and
spray holes, a turquoise grip, and a hose."""
from . import palette as P
from . import svg

CHROME = [(0, "#f7fbff"), (0.35, "#c9d3df"), (0.6, "#eef3f8"), (1, "#8d9aab")]
CHROME_OUTLINE = "#4d5b70"
HAND_W, HAND_H = 750, 944   # the held shower's box; the spray leaves at 87 % across and 95 % up


def head(cx, cy, rx, ry, angle, ids):
    holes = "".join(svg.circle(cx + dx, cy + dy, 1.8, "#5aa9c9")
                    for dx in range(-int(rx) + 8, int(rx) - 6, 7) for dy in (-6, 0, 6)
                    if (dx / (rx - 6)) ** 2 + (dy / (ry - 4)) ** 2 < 1)
    return (f'<g transform="rotate({angle} {cx} {cy})">' +
            svg.ellipse(cx, cy + 6, rx, ry, f'url(#{ids["chrome"]})', CHROME_OUTLINE, P.OUTLINE) +
            svg.ellipse(cx, cy, rx, ry, f'url(#{ids["face"]})', CHROME_OUTLINE, 2.5) + holes + "</g>")


def defs():
    ids = {k: svg.uid(k) for k in ("chrome", "face", "grip", "sh")}
    text = (svg.linear(ids["chrome"], CHROME, 0, 0, 1, 0) +
            svg.radial(ids["face"], [(0, "#ffffff"), (0.7, "#dff3fb"), (1, "#a8cfe0")]) +
            svg.linear(ids["grip"], [(0, P.TEAL_LIGHT), (0.5, P.TEAL), (1, P.TEAL_DEEP)], 0, 0, 1, 0) +
            svg.soft_shadow(ids["sh"], blur=2.5, dy=3, opacity=0.3))
    return ids, text


def held(ids):
    """The shower held upright in a HAND_W x HAND_H box: the head at the top right facing up-left (the spray leaves at
    (652, 47)), the grip under it at the right edge about 200 below the top, the hose hanging to the lower left."""
    hose = "M728,318 C744,520 620,600 470,640 C300,690 150,760 60,944"
    rings = svg.path(hose, "none", "#b4bfcc", 8, 'stroke-dasharray="4 7" opacity="0.9"')
    handle = "M688,118 C704,118 730,132 732,160 L738,318 Q728,330 718,318 L706,164 C704,146 696,136 684,130 Z"
    grip = "M712,200 L737,200 L738,300 Q728,310 718,300 Z"
    return (svg.path(hose, "none", CHROME_OUTLINE, 20) + svg.path(hose, "none", "#e6ecf3", 13) + rings +
            f'<g filter="url(#{ids["sh"]})">' + svg.path(handle, f'url(#{ids["chrome"]})', CHROME_OUTLINE, P.OUTLINE) +
            svg.path(grip, f'url(#{ids["grip"]})', P.TEAL_OUTLINE, 2.5) +
            "".join(svg.path(f"M714,{y} L737,{y}", "none", P.TEAL_OUTLINE, 1.6, 'opacity="0.6"') for y in range(214, 294, 12)) +
            head(676, 82, 48, 27, -40, ids) + "</g>")


def lying(ids):
    """The shower lying down with its coiled hose, in a 180 x 100 box."""
    hose = svg.path("M40,70 C10,70 8,40 30,36 C52,32 60,60 40,66", "none", CHROME_OUTLINE, 9) + \
        svg.path("M40,70 C10,70 8,40 30,36 C52,32 60,60 40,66", "none", "#d7dee8", 5, 'stroke-dasharray="3 2"')
    handle = "M40,62 C60,60 100,56 120,50 L126,66 C104,72 62,78 42,78 Z"
    grip = "M48,64 L96,58 L98,72 L50,76 Z"
    return (f'<g filter="url(#{ids["sh"]})">' + hose + svg.path(handle, f'url(#{ids["chrome"]})', CHROME_OUTLINE, P.OUTLINE) +
            svg.path(grip, f'url(#{ids["grip"]})', P.TEAL_OUTLINE, 2.5) + head(142, 52, 34, 20, -70, ids) + "</g>")
