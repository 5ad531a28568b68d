"""Where the bride's face-stack pictures lie (see look/face_stack.h): every makeup picture is a crop of one
640x1136 canvas (the stack's full-window layer, y down in SVG) centred on its sprite's position, so the base,
the eye whites and every item of every category line up, and every item of a category shares one anchor.

The head is the shared bride (`bride.py`) centred at HEAD_X, HEAD_Y (scene units, y up) at scale HEAD_S.
`figure_point` maps a point of this frame to the dress picture's own coordinates in the dressed figure, for
drawing dresses whose neckline meets the face picture's neck.
"""
from . import svg

FRAME_W, FRAME_H = 640, 1136
HEAD_X, HEAD_Y, HEAD_S = 321.0, 757.2, 2.2
HEAD = f"translate({HEAD_X:g},{FRAME_H - HEAD_Y:g}) scale({HEAD_S:g})"

# Sprite centres (scene units, y up), as in look/face_stack.h: "base" and "eyewhite", then categories 1..11.
POSITIONS = {
    "base": (322.56, 498.83), "eyewhite": (320.86, 741.70),
    1: (306.31, 573.99), 2: (321.48, 743.24), 3: (320.86, 751.13), 4: (319.45, 751.97),
    5: (323.43, 673.08), 6: (322.57, 592.45), 7: (321.25, 612.24), 8: (323.43, 778.58),
    9: (318.75, 905.08), 10: (322.57, 355.71), 11: (409.82, 656.75),
}

# Picture size of each layer (design units); every item of a category has its category's size.
SIZES = {
    "base": (880, 1044), "eyewhite": (300, 110),   # the base reaches a 4:3 tablet's window edges
    1: (800, 1112), 2: (300, 110), 3: (400, 150), 4: (400, 160), 5: (460, 200), 6: (160, 100),
    7: (640, 420), 8: (160, 220), 9: (600, 420), 10: (460, 340), 11: (320, 290),
}

# Points of the face picture in scene units (y up): the neck fades out at NECK_BASE.
FACE_CENTRE = (HEAD_X, HEAD_Y)
CHIN = (HEAD_X, HEAD_Y - 116 * HEAD_S)
NECK_BASE = (HEAD_X, 400.0)

# The dressed figure: the face layer (window-sized, scale about its centre) sits at (206, 188) on the dress at
# scale 0.31 and its sprites are moved left by 1.2 window widths.
FIGURE_LAYER = (206.0, 188.0)
FIGURE_SCALE = 0.31
FIGURE_SHIFT = 1.2


def figure_point(x, y, win_w=FRAME_W, win_h=FRAME_H):
    """A point (x, y) of the stack's frame (y up) in the dress picture's coordinates (origin lower left, y up)."""
    fx = FIGURE_LAYER[0] + win_w / 2 + FIGURE_SCALE * (x - FIGURE_SHIFT * win_w - win_w / 2)
    fy = FIGURE_LAYER[1] + win_h / 2 + FIGURE_SCALE * (y - win_h / 2)
    return fx, fy


def canvas(x, y):
    """A scene point (y up) in canvas units (y down)."""
    return x, FRAME_H - y


def head_point(hx, hy):
    """A point of the bride's head frame (y down) in canvas units."""
    return HEAD_X + hx * HEAD_S, FRAME_H - HEAD_Y + hy * HEAD_S


def crop(layer, name, title, body, defs=""):
    """The picture of `layer` ("base", "eyewhite" or a category): the canvas crop centred on its sprite."""
    cx, cy = POSITIONS[layer]
    w, h = SIZES[layer]
    x0, y0 = cx - w / 2, (FRAME_H - cy) - h / 2
    return name, svg.document(w, h, title, f'<g transform="translate({-x0:.2f},{-y0:.2f})">{body}</g>', defs)


def crop_box(layer):
    """The canvas rectangle (x, y, w, h; y down) that `layer`'s pictures show."""
    cx, cy = POSITIONS[layer]
    w, h = SIZES[layer]
    return cx - w / 2, (FRAME_H - cy) - h / 2, w, h


def in_head(parts):
    """Head-frame drawing placed on the canvas."""
    return f'<g transform="{HEAD}">{parts}</g>'
