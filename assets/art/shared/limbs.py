"""The bride's limbs, drawn once for every screen that shows them: her hand (palm, tapered fingers, thumb with its
ball, soft webs) and her foot. Coordinates are each limb's own units, y down; screens place them with a transform.
"""
import math

from . import palette as P
from . import svg
from .curves import cubic, cubic_tail, fillet, finger_axis, finger_path, pt, side_curve, web_path

# The hand, palm towards us, thumb at the right, in the illustration's own units (y down). The palm runs down into a
# wrist that ends under the title ribbon. Each digit: base centre, length, base and tip width, lean (degrees,
# positive to the right) and bend (sideways offset of the tip); the bases sit inside the palm.
FINGERS = [
    (-45, -30, 104, 29, 23, -6.5, -5),  # little
    (-16, -40, 136, 31, 25, 0, -3.5),   # ring
    (15, -42, 146, 31, 25, 5, 3),       # middle
    (44, -36, 126, 30, 24, 11, 6),      # index
]
THUMB = (40, 36, 104, 40, 28, 54, -18)
WEBS = [(0, 1, 6), (1, 2, 6), (2, 3, 6), (3, 4, 16)]   # digit pairs (4 = thumb) and the radius of the skin between
THENAR = ((66, 34), (96, 60), (66, 100), (46, 126))    # the ball of the thumb, from inside the thumb to the wrist
THENAR_FILLET = 22
PALM_LINES = ("M-46,-14 C-18,-2 14,-8 36,-26", "M34,0 C12,20 2,52 6,88")


def palm_path():
    """Palm and wrist. The outer edge runs into the little finger's outer side along its direction, and the thumb's
    lower side turns into the ball of the thumb through a round fillet, so no corner shows; the top lies under the
    fingers, the webs and the thumb."""
    (jx, jy), (jdx, jdy) = side_curve(FINGERS[0], -1)(0.14)
    ta, tb, ua, _, sweep = fillet(cubic(*THENAR), side_curve(THUMB, 1), THENAR_FILLET)
    _, t1, t2, t3 = cubic_tail(*THENAR, ua)
    return (f"M-46,210 C-46,160 -51,116 -59,78 C-65,50 -67,24 -65,4 C-64,-8 {jx - jdx * 14:.1f},{jy - jdy * 14:.1f} "
            f"{jx:.1f},{jy:.1f} L-20,-52 C10,-56 40,-52 52,-44 L{pt(finger_axis(*THUMB, 0)[:2])} L{pt(tb)} "
            f"A{THENAR_FILLET},{THENAR_FILLET} 0 0 {1 - sweep} {pt(ta)} C{pt(t1)} {pt(t2)} {pt(t3)} "
            "C34,142 40,176 42,210 Z")


def finger_creases(spec, marks=(0.52, 0.77)):
    out = []
    for t in marks:
        x, y, dx, dy, w = finger_axis(*spec, t)
        h = w * 0.24
        out.append(f"M{x + dy * h:.1f},{y - dx * h:.1f} L{x - dy * h:.1f},{y + dx * h:.1f}")
    return out


def fingertip(index, t=0.84):
    x, y, *_ = finger_axis(*FINGERS[index], t)
    return x, y


def hand_parts():
    """The hand's contour as paths: fingers, thumb, the webs between them, palm and wrist."""
    digits = FINGERS + [THUMB]
    return ([finger_path(spec) for spec in digits] + [web_path(digits[a], digits[b], r) for a, b, r in WEBS] +
            [palm_path()])


def contour(parts, fill):
    """One outline around shapes built from parts: every part stroked thick in the outline colour first, then every
    fill on top in one shared paint, so no seam shows where the parts meet."""
    outline = "".join(svg.path(d, P.SKIN_OUTLINE, P.SKIN_OUTLINE, 2 * P.OUTLINE) for d in parts)
    return outline + "".join(svg.path(d, fill) for d in parts)


def hand(fill, extra="", more_parts=()):
    """The hand with its finger creases and palm lines; `more_parts` join its contour (a forearm, say)."""
    creases = [c for spec in FINGERS for c in finger_creases(spec)] + finger_creases(THUMB, (0.6,))
    lines = "".join(svg.path(d, "none", P.SKIN_SHADE, 2.5, 'opacity="0.7"') for d in creases + list(PALM_LINES))
    return contour(hand_parts() + list(more_parts), fill) + lines + extra


# The forearm below the wrist, bending gently towards the thumb's side as it runs away from the hand.
FOREARM = "M-47.5,150 C-48,260 -44,420 -16,660 L118,660 C90,430 50,240 36,150 Z"

# The foot seen from above, toes up, big toe at the left. Toes are digits like the fingers (base centre, length, base
# and tip width, lean, bend); the body runs from under the toes over the instep and the ankle into the lower leg.
TOES = [
    (-31, 6, 82, 44, 37, 9, -1),      # big
    (1, 8, 64, 29, 24, 14, 1),
    (24, 14, 56, 27, 22, 19, 2),
    (44, 25, 47, 25, 20, 25, 3),
    (61, 38, 39, 23, 18, 33, 4),      # little
]
TOE_WEBS = [(0, 1, 3), (1, 2, 3), (2, 3, 3), (3, 4, 3)]
FOOT_BODY = ("M-52.7,2.6 C-57.4,32 -66,76 -60,120 C-54,150 -48,175 -46,205 C-46,240 -54,300 -60,400 "
             "C-64,500 -52,600 -30,700 L124,700 C102,600 88,500 80,400 C72,300 58,245 54,205 "
             "C54,170 62,130 68,90 C72,66 74,50 70,40 L44,18 L0,0 Z")
ANKLE_BONES = ("M-38,192 C-46,202 -46,222 -38,232", "M42,180 C50,190 50,210 42,220")


def toenail(spec):
    """A toe's nail at its tip: wider than long, squared off at the free edge, a cuticle curve at its base, turned
    along the toe (round nails in the middle of the toes read as a hand's fingertips)."""
    x, y, dx, dy, w = finger_axis(*spec, 0.86)
    turn = math.degrees(math.atan2(dx, -dy))
    hw, hh = w * 0.36, w * 0.3
    nail = (f"M{x - hw:.1f},{y + hh:.1f} C{x - hw:.1f},{y - hh * 0.6:.1f} {x - hw * 0.7:.1f},{y - hh:.1f} {x:.1f},{y - hh:.1f} "
            f"C{x + hw * 0.7:.1f},{y - hh:.1f} {x + hw:.1f},{y - hh * 0.6:.1f} {x + hw:.1f},{y + hh:.1f} "
            f"Q{x:.1f},{y + hh * 0.55:.1f} {x - hw:.1f},{y + hh:.1f} Z")
    return (f'<g transform="rotate({turn:.1f} {x:.1f} {y:.1f})">' +
            svg.path(nail, "#f8c8c8", P.SKIN_OUTLINE, 1.5) +
            svg.path(f"M{x - hw * 0.5:.1f},{y - hh * 0.35:.1f} Q{x:.1f},{y - hh * 0.6:.1f} {x + hw * 0.4:.1f},{y - hh * 0.4:.1f}",
                     "none", "#ffffff", 1.6, 'opacity="0.8"') + "</g>")


def foot_parts():
    return [finger_path(spec) for spec in TOES] + [web_path(TOES[a], TOES[b], r) for a, b, r in TOE_WEBS] + [FOOT_BODY]


# What tells a foot from a hand at a glance: the creases where the toes leave the foot, the rise of the instep and the
# tendon of the big toe running up it.
FOOT_LINES = ("M-44,14 C-20,24 20,30 58,40", "M-30,40 C-26,90 -20,130 -14,170", "M30,60 C20,110 14,150 12,180")


def foot(fill, extra=""):
    """The foot and lower leg with toe nails, the soft lines of the ankle bones, the toes' creases and the instep."""
    lines = "".join(svg.path(d, "none", P.SKIN_SHADE, 2.5, 'opacity="0.7"') for d in ANKLE_BONES)
    lines += "".join(svg.path(d, "none", P.SKIN_SHADE, 2.2, 'opacity="0.4"') for d in FOOT_LINES)
    nails = "".join(toenail(spec) for spec in TOES)
    return contour(foot_parts(), fill) + lines + nails + extra
