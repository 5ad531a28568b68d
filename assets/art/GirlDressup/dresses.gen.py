"""The ten wedding dresses of the dress-up screen ("GD_Use%d.png") and their thumbnails ("GD_Thumb%d.png").

A dress picture is the bride's body below the neck in that dress. The dress sprite carries the face layer (the
face stack at scale 0.31, shifted left by 1.2 window widths) as its child, so the face picture's neck lands at a
fixed point of every dress picture; each dress is drawn in the bride's head frame placed exactly there, and its
body starts behind the end of that neck.
"""
import sys

from shared import gown
from shared import face_stack
from shared import palette as P
from shared import svg
from shared.gown import Dress

W, H = 578, 800          # the dress picture: wide enough that the face sits on its centre line
THUMB_W, THUMB_H = 150, 170

# Where the face picture's head frame lands in the dress picture (y down from the picture's top).
FACE_X, _face_y_up = face_stack.figure_point(face_stack.HEAD_X, face_stack.HEAD_Y)
FACE_Y = H - _face_y_up
HEAD_K = face_stack.HEAD_S * face_stack.FIGURE_SCALE
HEM = int((H - 8 - FACE_Y) / HEAD_K)  # the hem, in head units, just above the picture's bottom edge

RED = ("#ff6b6b", "#d7263d", "#8f0f25", "#5e0a18")
IVORY = ("#ffffff", "#fbf3e6", "#e6d6bd", "#9c8462")
MAGENTA = ("#ff7fb2", P.MAGENTA, P.MAGENTA_DEEP, "#6e0f36")
TEAL = ("#8ff0e4", P.TEAL, "#0f7d75", P.TEAL_OUTLINE)
PEACH = ("#ffe3cf", "#ffb997", "#e0805c", "#9a4a2c")
CHAMPAGNE = ("#fff6d6", "#f3d98f", "#c9a24c", "#7d5d1b")
ROYAL = ("#8fa8ff", "#3d4fc4", "#1f2a7a", "#141a4f")
MINT = ("#dcfbe9", "#9be3bf", "#4fae86", "#23654a")
BLUSH = ("#fff0f5", "#ffc9da", "#ef8fb0", "#a34a6a")
MAROON = ("#c2415f", "#8c1c3a", "#5a0c22", "#3a0615")
ROSE = ("#ffe1ec", P.ROSE, P.ROSE_DEEP, P.ROSE_OUTLINE)
GOLDEN = ("#fff4c4", P.GOLD, P.GOLD_DEEP, P.GOLD_OUTLINE)

DRESSES = [
    Dress("1", "Red bridal lehenga with gold buttis, a gold hem border and a sheer rose dupatta over her shoulders",
          "aline", "round", "elbow", RED, drape="shawl", drape_colours=ROSE, pattern="buttis", seed=1),
    Dress("2", "Ivory ball gown with a sweetheart neckline, lace and pearls, and a sheer cape",
          "ball", "sweetheart", "none", IVORY, trim="silver", accent="#ffffff", drape="cape",
          drape_colours=("#ffffff", "#fdf7ff", "#e9def0", "#b9a6c4"), pattern="lace", seed=2),
    Dress("3", "Magenta silk saree with its gold-bordered pallu over the shoulder",
          "saree", "boat", "cap", MAGENTA, accent=P.TEAL, drape="pallu", drape_colours=MAGENTA,
          pattern="buttis", bodice_colours=GOLDEN, seed=3),
    Dress("4", "Turquoise anarkali with gold panels, full sleeves and a sheer dupatta",
          "anarkali", "v", "full", TEAL, accent=P.MAGENTA, drape="dupatta", drape_colours=ROSE,
          pattern="kalis", seed=4),
    Dress("5", "Peach sharara: a knee-length kurti over flared trousers, with a gold dupatta",
          "sharara", "round", "elbow", PEACH, accent=P.MAGENTA, drape="dupatta", drape_colours=GOLDEN,
          pattern="florals", seed=5),
    Dress("6", "Champagne mermaid gown, fitted to the knee with a sequinned flare",
          "mermaid", "off", "none", CHAMPAGNE, accent="#ffffff", pattern="sequins", seed=6),
    Dress("7", "Royal blue lehenga with silver stripes and a sheer silver-blue dupatta",
          "aline", "sweetheart", "cap", ROYAL, trim="silver", accent="#8ff0e4", drape="shawl",
          drape_colours=("#e6ecff", "#c2ceff", "#8fa0e6", "#4a5aa8"), pattern="stripes", seed=7),
    Dress("8", "Mint green ghagra with pink flowers and a rose dupatta",
          "aline", "v", "elbow", MINT, accent=P.ROSE_DEEP, drape="dupatta", drape_colours=ROSE,
          pattern="florals", bodice_colours=ROSE, seed=8),
    Dress("9", "Blush pink off-shoulder tulle gown sprinkled with sequins",
          "ball", "off", "none", BLUSH, trim="silver", accent="#ffffff", pattern="sequins", seed=9),
    Dress("10", "Maroon Banarasi saree with a wide gold zari border and gold blouse",
          "saree", "round", "elbow", MAROON, accent=P.GOLD_LIGHT, drape="pallu", drape_colours=MAROON,
          pattern="kalis", bodice_colours=GOLDEN, seed=10),
]


def dress_picture(dress):
    defs, body = gown.draw(dress, HEM)
    placed = f'<g transform="translate({FACE_X:.3f},{FACE_Y:.3f}) scale({HEAD_K:.5f})">{body}</g>'
    return svg.document(W, H, dress.title + " (the bride's body, her face joins at the neck)", placed, defs)


def thumbnail(dress):
    """The dress alone on a gold hanger, on a cream card with a gold rim."""
    defs, body = gown.draw(dress, HEM, with_body=False)
    ids = {k: svg.uid(k) for k in ("card", "rim", "sh")}
    defs += (svg.linear(ids["card"], [(0, "#fffaf4"), (1, "#ffe1ea")]) +
             svg.linear(ids["rim"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
             svg.soft_shadow(ids["sh"], blur=3, dy=3, opacity=0.35))
    top, bottom = 150, HEM + 30
    k = (THUMB_H - 44) / (bottom - top)
    cx = THUMB_W / 2
    hanger = (svg.path(f"M{cx},{25} q0,-12 9,-12 q9,0 9,9", "none", P.GOLD_OUTLINE, 5) +
              svg.path(f"M{cx},{25} q0,-12 9,-12 q9,0 9,9", "none", P.GOLD, 3) +
              svg.path(f"M{cx - 38},{34} L{cx},{22} L{cx + 38},{34}", "none", P.GOLD_OUTLINE, 6) +
              svg.path(f"M{cx - 38},{34} L{cx},{22} L{cx + 38},{34}", "none", P.GOLD, 3.5))
    card = (f'<g filter="url(#{ids["sh"]})">' +
            svg.rrect(5, 4, THUMB_W - 10, THUMB_H - 10, 22, f'url(#{ids["card"]})', P.GOLD_OUTLINE, P.OUTLINE) + "</g>" +
            svg.rrect(11, 10, THUMB_W - 22, THUMB_H - 22, 17, "none", f'url(#{ids["rim"]})', 3))
    placed = f'<g transform="translate({cx:.2f},{30 - top * k:.2f}) scale({k:.5f})">{body}</g>'
    return svg.document(THUMB_W, THUMB_H, "Thumbnail: " + dress.title, card + hanger + placed, defs)


if __name__ == "__main__":
    out = sys.argv[1]
    for dress in DRESSES:
        svg.write(out, f"GD_Use{dress.name}.png", dress_picture(dress))
        svg.write(out, f"GD_Thumb{dress.name}.png", thumbnail(dress))
