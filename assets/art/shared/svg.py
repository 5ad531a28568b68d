"""Small SVG writing helpers shared by every picture generator.

Pictures are written in design units (the 640x1136 frame); the pipeline renders them at the content scale.
librsvg notes: no feDropShadow (use the blur/offset/flood chain below), no <g> inside <clipPath>.
"""
import os
from xml.sax.saxutils import escape

from . import palette

_ids = {"n": 0}


def uid(prefix):
    _ids["n"] += 1
    return f"{prefix}{_ids['n']}"


def document(width, height, title, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width:g}" height="{height:g}" viewBox="0 0 {width:g} {height:g}">\n'
            f'<title>{escape(title)}</title>\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# Backgrounds ("*.jpg" behind a scene) reach past the 640 x 1136 design frame: a taller phone shows up to MARGIN_Y
# more above and below, a 4:3 tablet MARGIN_X more at each side. Their sources keep the frame's coordinates
# (the frame is 0..640 x 0..1136 of the view box) and draw the scenery out to X0..X1 x Y0..Y1.
FRAME_W, FRAME_H = 640, 1136
MARGIN_X, MARGIN_Y = 110, 160
X0, Y0, X1, Y1 = -MARGIN_X, -MARGIN_Y, FRAME_W + MARGIN_X, FRAME_H + MARGIN_Y


def backdrop_document(title, body, defs=""):
    """A background: the frame plus its margins, centred on the frame (the scene shows the frame and the gaps)."""
    width, height = FRAME_W + 2 * MARGIN_X, FRAME_H + 2 * MARGIN_Y
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width:g}" height="{height:g}" viewBox="{X0:g} {Y0:g} {width:g} {height:g}">\n'
            f'<title>{escape(title)}</title>\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def write(out_dir, name, svg_text):
    with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(svg_text)


def stops(colours):
    """colours: list of (offset 0..1, colour) or (offset, colour, opacity)."""
    parts = []
    for stop in colours:
        opacity = f' stop-opacity="{stop[2]:g}"' if len(stop) > 2 else ""
        parts.append(f'<stop offset="{stop[0]:g}" stop-color="{stop[1]}"{opacity}/>')
    return "".join(parts)


def linear(gid, colours, x1=0, y1=0, x2=0, y2=1, units=""):
    u = f' gradientUnits="{units}"' if units else ""
    return f'<linearGradient id="{gid}" x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}"{u}>{stops(colours)}</linearGradient>'


def radial(gid, colours, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=""):
    u = f' gradientUnits="{units}"' if units else ""
    fxy = f' fx="{fx:g}" fy="{fy:g}"' if fx is not None else ""
    return f'<radialGradient id="{gid}" cx="{cx:g}" cy="{cy:g}" r="{r:g}"{fxy}{u}>{stops(colours)}</radialGradient>'


def soft_shadow(fid, blur=3.0, dx=0, dy=3, colour=palette.SHADOW, opacity=0.35):
    """Drop shadow as a filter chain librsvg understands."""
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:g}"/>'
            f'<feOffset dx="{dx:g}" dy="{dy:g}" result="o"/>'
            f'<feFlood flood-color="{colour}" flood-opacity="{opacity:g}"/>'
            f'<feComposite in2="o" operator="in" result="s"/>'
            f'<feMerge><feMergeNode in="s"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def blur(fid, amount):
    return (f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{amount:g}"/></filter>')


def circle(cx, cy, r, fill, stroke=None, width=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width:g}"' if stroke else ""
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"{s} {extra}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width:g}"' if stroke else ""
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{s} {extra}/>'


def rrect(x, y, w, h, r, fill, stroke=None, width=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width:g}"' if stroke else ""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" fill="{fill}"{s} {extra}/>'


def path(d, fill, stroke=None, width=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>'


def text(x, y, content, size, fill, family=palette.FONT_ROUND, weight="bold", anchor="middle", extra=""):
    return (f'<text x="{x:g}" y="{y:g}" font-family="{family}" font-size="{size:g}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}" {extra}>{escape(content)}</text>')


def outlined_text(x, y, content, size, fill, outline, width, family=palette.FONT_ROUND, weight="bold",
                  anchor="middle", extra=""):
    """Lettering with a coloured rim: the rim is drawn first, the fill on top."""
    rim = text(x, y, content, size, outline, family, weight, anchor,
               f'stroke="{outline}" stroke-width="{width:g}" stroke-linejoin="round" {extra}')
    return rim + text(x, y, content, size, fill, family, weight, anchor, extra)


def star_points(cx, cy, outer, inner, points=5, rotation=-90):
    import math
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / points)
        coords.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(coords) + " Z"


def heart_path(cx, cy, s):
    """A heart about 2s wide, its point at (cx, cy + s)."""
    return (f"M{cx:g},{cy + s:g} C{cx - 1.3 * s:g},{cy + 0.2 * s:g} {cx - 1.1 * s:g},{cy - 0.9 * s:g} {cx:g},{cy - 0.45 * s:g} "
            f"C{cx + 1.1 * s:g},{cy - 0.9 * s:g} {cx + 1.3 * s:g},{cy + 0.2 * s:g} {cx:g},{cy + s:g} Z")
