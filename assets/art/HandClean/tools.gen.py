"""The cleaning scene's own tools: the foam bottle (on the panel, in the hand, and squeezed), the towel (folded on the
panel and bunched in the hand) and the nail file (on the panel and in the hand). The shower, the mask brush and its
bowl are the face spa's.

Where the scene works with a tool is drawn on purpose (pictures in design units, y down here):
- the hand bottle's spout ends 40 units left of and 67 above its centre: the scene tips the bottle by 30 degrees,
  which brings the spout over the spot where the cream drop falls;
- the hand towel wipes with its upper part, about 50 units above its centre;
- the hand file's tip is 37 units left of and 56 above its centre: the scene turns it by 60 degrees, so the tip
  leads the finger up and to the right, where the file works on a nail.
"""
import sys

from shared import palette as P
from shared import svg

SHADOW = dict(blur=2.5, dy=3, opacity=0.3)


def doc(name, w, h, title, body, defs):
    return name, svg.document(w, h, title, body, defs)


# --- foam bottle --------------------------------------------------------------------------------------------------

def bottle_defs():
    ids = {k: svg.uid(k) for k in ("body", "cap", "label", "sh")}
    defs = (svg.linear(ids["body"], [(0, "#ffd0df"), (0.45, P.ROSE), (1, P.ROSE_DEEP)], 0, 0, 1, 0) +
            svg.linear(ids["cap"], [(0, P.TEAL_LIGHT), (0.5, P.TEAL), (1, P.TEAL_DEEP)], 0, 0, 1, 0) +
            svg.linear(ids["label"], [(0, "#ffffff"), (1, "#fde7ef")]) + svg.soft_shadow(ids["sh"], **SHADOW))
    return ids, defs


def bottle(ids, squeezed=False):
    """A rose squeeze bottle in a 100 x 150 box: teal cap with a spout bending to the upper left (tip at (10, 8))."""
    pinch = 9 if squeezed else 0
    body = (f"M30,44 C22,44 20,52 20,60 C{20 + pinch},88 {20 + pinch},104 20,132 C20,142 26,146 34,146 L76,146 "
            f"C84,146 90,142 90,132 C{90 - pinch},104 {90 - pinch},88 90,60 C90,52 88,44 80,44 Z")
    spout = "M50,26 C46,10 30,4 12,6"
    out = (f'<g filter="url(#{ids["sh"]})">' +
           svg.path(spout, "none", P.TEAL_OUTLINE, 11) + svg.path(spout, "none", f'url(#{ids["cap"]})', 5) +
           svg.rrect(38, 22, 28, 26, 6, f'url(#{ids["cap"]})', P.TEAL_OUTLINE, 2.5) +
           svg.path(body, f'url(#{ids["body"]})', P.ROSE_OUTLINE, P.OUTLINE) + "</g>" +
           svg.rrect(30, 72, 50, 46, 10, f'url(#{ids["label"]})', P.ROSE_OUTLINE, 2) +
           svg.circle(46, 92, 9, "#ffffff", "#8fd3ef", 2) + svg.circle(62, 86, 6, "#ffffff", "#8fd3ef", 2) +
           svg.circle(60, 104, 5, "#ffffff", "#8fd3ef", 2) +
           svg.path("M28,58 C28,54 30,52 34,52", "none", "#ffffff", 3, 'opacity="0.8"') +
           svg.path("M27,66 L27,124", "none", "#ffffff", 3.5, 'opacity="0.45"'))
    if squeezed:
        out += (svg.path("M9,6 C5,10 5,16 10,18 C15,20 19,14 16,9 Z", "#ffffff", "#d8a3b7", 1.5) +
                svg.path("M20,74 l-8,-4 M20,96 l-9,0 M90,74 l8,-4 M90,96 l9,0", "none", P.ROSE_OUTLINE, 2.5))
    return out


def foam_bottle_hand(name, squeezed, title):
    ids, defs = bottle_defs()
    return doc(name, 100, 150, title, bottle(ids, squeezed), defs)


def foam_bottle_panel():
    ids, defs = bottle_defs()
    body = f'<g transform="translate(6,4) scale(0.92)">{bottle(ids)}</g>'
    return doc("Spa_PanelFoamBotle.png", 104, 146, "Foam bottle standing on the panel: rose squeeze bottle, teal cap",
               body, defs)


# --- towel --------------------------------------------------------------------------------------------------------

def towel_defs():
    ids = {k: svg.uid(k) for k in ("rose", "white", "sh")}
    defs = (svg.linear(ids["rose"], [(0, "#ffd9e5"), (0.6, "#f7a8c2"), (1, "#e27d9f")]) +
            svg.linear(ids["white"], [(0, "#ffffff"), (0.7, P.IVORY), (1, "#efd9e0")]) +
            svg.soft_shadow(ids["sh"], **SHADOW))
    return ids, defs


def folded(x, y, w, h, fill, stripe):
    """One folded towel seen from the front: a soft slab with a rolled front edge and a woven stripe."""
    return (svg.rrect(x, y, w, h, h * 0.45, fill, P.ROSE_OUTLINE, P.OUTLINE) +
            svg.path(f"M{x + 8},{y + h * 0.5} C{x + w * 0.3},{y + h * 0.62} {x + w * 0.7},{y + h * 0.62} {x + w - 8},{y + h * 0.5}",
                     "none", P.ROSE_OUTLINE, 1.8, 'opacity="0.5"') +
            svg.rrect(x + w * 0.68, y + 3, 12, h - 6, 3, stripe, extra='opacity="0.85"'))


def towel_panel():
    ids, defs = towel_defs()
    body = (f'<g filter="url(#{ids["sh"]})">' + folded(8, 58, 154, 34, f'url(#{ids["rose"]})', P.MAGENTA) +
            folded(16, 30, 138, 32, f'url(#{ids["white"]})', P.TEAL) +
            folded(24, 6, 122, 28, f'url(#{ids["rose"]})', P.MAGENTA) + "</g>" +
            svg.path("M36,14 C60,10 90,10 116,14", "none", "#ffffff", 3, 'opacity="0.8"'))
    return doc("Mehndi_tool4.png", 170, 100, "Towels folded on the panel: rose, white and rose, with woven stripes",
               body, defs)


def towel_hand():
    """A washcloth folded in two, held by its lower half; the folded upper edge does the wiping."""
    ids, defs = towel_defs()
    back = "M14,40 C12,24 24,14 40,14 L92,12 C108,12 118,22 116,38 L112,96 C111,106 104,112 94,112 L34,112 C24,112 18,106 18,96 Z"
    front = "M10,46 C30,38 96,36 120,44 L114,98 C112,108 104,114 94,114 L34,114 C24,114 16,108 16,98 Z"
    fringe = "".join(svg.path(f"M{x},114 l0,5", "none", P.ROSE_OUTLINE, 2) for x in range(30, 104, 8))
    body = (f'<g filter="url(#{ids["sh"]})">' + fringe + svg.path(back, f'url(#{ids["white"]})', P.ROSE_OUTLINE, P.OUTLINE) +
            svg.path(front, f'url(#{ids["rose"]})', P.ROSE_OUTLINE, P.OUTLINE) + "</g>" +
            svg.path("M18,58 C44,52 88,52 114,58", "none", P.MAGENTA, 5, 'opacity="0.75"') +
            svg.path("M17,100 C44,96 88,96 113,100", "none", P.MAGENTA, 5, 'opacity="0.75"') +
            svg.path("M24,24 C40,20 70,18 96,20", "none", "#efd3dc", 3) +
            svg.path("M22,48 C40,44 60,43 76,44", "none", "#ffffff", 3.5, 'opacity="0.8"'))
    return doc("Mehndi_Use4.png", 130, 124, "Rose washcloth folded in two, held in the hand; its upper edge wipes",
               body, defs)


# --- nail file ----------------------------------------------------------------------------------------------------

def file_defs():
    ids = {k: svg.uid(k) for k in ("grit", "grip", "sh")}
    defs = (svg.linear(ids["grit"], [(0, "#f9c6d6"), (0.5, "#f4a3bd"), (1, "#e27d9f")], 0, 0, 1, 0) +
            svg.linear(ids["grip"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 0) +
            svg.soft_shadow(ids["sh"], **SHADOW))
    return ids, defs


def nail_file(ids, length=180, width=26):
    """An emery board standing upright from (0, 0): rounded working tip at the top, a gold grip at the bottom."""
    c = width / 2
    board = (f"M{c},0 C{width},0 {width},{length * 0.1} {width},{length * 0.2} L{width - 2},{length - 10} "
             f"Q{c},{length + 4} 2,{length - 10} L0,{length * 0.2} C0,{length * 0.1} 0,0 {c},0 Z")
    grit = "".join(svg.circle(4 + (i * 7) % (width - 8), 12 + i * 4.6, 1.1, "#c25c7f", extra='opacity="0.6"')
                   for i in range(24))
    return (f'<g filter="url(#{ids["sh"]})">' + svg.path(board, f'url(#{ids["grit"]})', P.ROSE_OUTLINE, P.OUTLINE) +
            "</g>" + grit + svg.rrect(1.5, length * 0.66, width - 3, length * 0.3, 6, f'url(#{ids["grip"]})',
                                     P.GOLD_OUTLINE, 2) +
            svg.path(f"M6,{length * 0.7} L6,{length * 0.92}", "none", "#ffffff", 2.5, 'opacity="0.6"'))


def nail_file_panel():
    ids, defs = file_defs()
    body = f'<g transform="translate(8,6)">{nail_file(ids)}</g>'
    return doc("HS_NailFile.png", 42, 196, "Nail file lying on the panel: rose emery board with a gold grip", body, defs)


def nail_file_hand():
    ids, defs = file_defs()
    # tip at (8, 24) of a 90 x 160 picture (37 left of and 56 above the centre), the grip towards the lower right
    body = f'<g transform="translate(8,24) rotate(-33.5) translate(-11,0)">{nail_file(ids, 120, 22)}</g>'
    return doc("HS_NailFileUse.png", 90, 160, "Nail file in the hand, its tip leading at the upper left", body, defs)


def pictures():
    yield foam_bottle_panel()
    yield foam_bottle_hand("Spa_FoamBotle1.png", False, "Foam bottle in the hand, spout to the upper left")
    yield foam_bottle_hand("Spa_FoamBotle2.png", True, "Foam bottle squeezed, a dab of cream at its spout")
    yield towel_panel()
    yield towel_hand()
    yield nail_file_panel()
    yield nail_file_hand()


if __name__ == "__main__":
    for picture_name, text in pictures():
        svg.write(sys.argv[1], picture_name, text)
