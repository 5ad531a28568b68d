"""Particle textures. Most are white or pale so an effect's start and finish colours tint them; the petal and the
bubble carry their own colours (their effects use near-white tints)."""
import sys

from shared import palette as P
from shared import svg


def star():
    s = 64
    ids = {k: svg.uid(k) for k in ("glow", "core")}
    defs = (svg.radial(ids["glow"], [(0, "#ffffff", 0.9), (0.35, "#ffffff", 0.35), (1, "#ffffff", 0)]) +
            svg.radial(ids["core"], [(0, "#ffffff"), (1, "#fff4d6")]))
    four = svg.star_points(32, 32, 30, 6, points=4)
    five = svg.star_points(32, 33, 17, 7.5)
    body = (svg.circle(32, 32, 32, f'url(#{ids["glow"]})') + svg.path(four, "#ffffff", extra='opacity="0.85"') +
            svg.path(five, f'url(#{ids["core"]})', "#fff0c0", 1.5))
    return s, s, "Sparkle star: white five-point star on a four-point glint with a soft glow", body, defs


def heart():
    s = 48
    gid = svg.uid("heart")
    defs = svg.radial(gid, [(0, "#ffffff"), (1, "#eeeeee")], cx=0.35, cy=0.35, r=0.8)
    body = (svg.path(svg.heart_path(24, 21, 19), f"url(#{gid})", "#dddddd", 1.5) +
            svg.ellipse(15, 15, 5, 3.5, "#ffffff", extra='transform="rotate(-35 15 15)"'))
    return s, s, "Heart: white glossy heart, tinted by the celebration effect", body, defs


def petal():
    w, h = 40, 48
    gid = svg.uid("petal")
    defs = svg.radial(gid, [(0, "#ffe3ec"), (0.6, P.ROSE), (1, P.ROSE_DEEP)], cx=0.5, cy=0.75, r=0.8)
    d = "M20,46 C4,38 0,20 8,8 C12,2 18,4 20,9 C22,4 28,2 32,8 C40,20 36,38 20,46 Z"
    body = (svg.path(d, f"url(#{gid})", P.ROSE_DEEP, 1.5) +
            svg.path("M20,44 C18,32 18,20 20,12", "none", "#ffffff", 1.2, 'opacity="0.5"'))
    return w, h, "Rose petal: pink petal with a pale vein, floating on the main screen", body, defs


def bubble():
    s = 64
    ids = {k: svg.uid(k) for k in ("film", "rim")}
    defs = (svg.radial(ids["film"], [(0, "#ffffff", 0.05), (0.75, "#dff6ff", 0.25), (0.92, "#b9e8ff", 0.7),
                                     (1, "#ffffff", 0.9)]) +
            svg.linear(ids["rim"], [(0, "#ffc4e1"), (0.5, "#b6f2ff"), (1, "#fff2b0")], 0, 0, 1, 1))
    body = (svg.circle(32, 32, 29, f'url(#{ids["film"]})', f'url(#{ids["rim"]})', 2.5) +
            svg.ellipse(22, 20, 8, 5, "#ffffff", extra='opacity="0.9" transform="rotate(-35 22 20)"') +
            svg.circle(42, 44, 3, "#ffffff", extra='opacity="0.7"'))
    return s, s, "Soap bubble: clear film with a pink-blue-gold rim and a window highlight", body, defs


def drop():
    w, h = 24, 32
    gid = svg.uid("drop")
    defs = svg.radial(gid, [(0, "#ffffff"), (0.7, "#f4f4f4"), (1, "#d8d8d8")], cx=0.4, cy=0.6)
    d = "M12,2 C15,10 21,15 21,22 A9,9 0 0,1 3,22 C3,15 9,10 12,2 Z"
    body = svg.path(d, f"url(#{gid})", "#cfcfcf", 1.2) + svg.ellipse(8.5, 21, 2.5, 4, "#ffffff")
    return w, h, "Droplet: white teardrop, tinted blue for water or yellow for lemon juice", body, defs


def puff():
    s = 64
    gid = svg.uid("puff")
    defs = svg.radial(gid, [(0, "#ffffff", 0.9), (0.45, "#ffffff", 0.55), (1, "#ffffff", 0)])
    body = (svg.circle(32, 32, 32, f"url(#{gid})") + svg.circle(22, 26, 16, f"url(#{gid})") +
            svg.circle(42, 36, 16, f"url(#{gid})"))
    return s, s, "Steam puff: soft white cloud that fades at its edge", body, defs


def dot():
    s = 24
    gid = svg.uid("dot")
    defs = svg.radial(gid, [(0, "#ffffff", 1), (0.5, "#ffffff", 0.8), (1, "#ffffff", 0)])
    return s, s, "Speck: small soft white dot for the pimple pop", svg.circle(12, 12, 12, f"url(#{gid})"), defs


PICTURES = {"pt_star.png": star, "pt_heart.png": heart, "pt_petal.png": petal, "pt_bubble.png": bubble,
            "pt_drop.png": drop, "pt_puff.png": puff, "pt_dot.png": dot}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        w, h, title, body, defs = draw()
        svg.write(sys.argv[1], name, svg.document(w, h, title, body, defs))
