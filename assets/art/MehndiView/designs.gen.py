"""The ten henna designs (shared/henna_designs.py) on the mehndi screen's hand and foot.

Each design is one list of marks in the limb's own units, clipped to the limb's outline, and becomes three pictures:
"Mehndi_Green<k><d>.png" (the wet paste), "Mehndi_Red<k><d>.png" (the stain) with the same window onto the stage, so
the stain replaces the paste in place, and "Mehndi_Selection<k><d>.png", the design's 100 x 100 button.
"""
import sys

from shared import henna as M
from shared import limbs, mehndi_stage as stage
from shared import palette as P
from shared import svg
from shared.henna_designs import DESIGNS, NAMES, Anatomy

HAND = Anatomy(limbs.FINGERS + [limbs.THUMB], (-2, -34), (-4, 74), 58, 205, (-70, 70), (24, 330), (66, 70))
FOOT = Anatomy(limbs.TOES, (6, 24), (6, 112), 48, 214, (-70, 70), (14, 430), (50, 150))


def clipped(limb, marks, paint, cid):
    clip = f'<clipPath id="{cid}">' + "".join(f'<path d="{d}"/>' for d in stage.parts(limb)) + "</clipPath>"
    return clip, f'<g transform="{limb.transform}"><g clip-path="url(#{cid})">{paint(marks)}</g></g>'


def stain_paint(gid):
    return lambda marks: M.stain(marks, f"url(#{gid})")


def stain_defs(gid):
    # deepest on the fingertips and the middle, lighter towards the arm, as henna takes
    return M.stain_gradient(gid, -200, 420)


def pictures(limb, anatomy):
    k = limb.kind
    what = "hand" if k == 1 else "foot"
    for d, (design, label) in enumerate(zip(DESIGNS, NAMES), start=1):
        marks = design(anatomy)
        cid, gid = svg.uid("clip"), svg.uid("stain")
        clip, paste = clipped(limb, marks, M.paste, cid)
        yield (f"Mehndi_Green{k}{d}.png", stage.document(
            limb.design_window, f"Wet green henna paste on the {what}: design {d}, {label}", paste, clip))
        clip, stain = clipped(limb, marks, stain_paint(gid), cid)
        yield (f"Mehndi_Red{k}{d}.png", stage.document(
            limb.design_window, f"Red-brown henna stain on the {what}: design {d}, {label}", stain, clip + stain_defs(gid)))
        yield f"Mehndi_Selection{k}{d}.png", thumbnail(limb, d, label, what, stain, clip + stain_defs(gid))


TILE = 150   # design units: the strip's items are 180 apart; the lock badge covers the tile's lowest quarter


def thumbnail(limb, d, label, what, stain, defs):
    """The design's button: the stained limb large on a cream tile with a gold rim, drawn in the tile's upper part
    so the lock badge at its lower edge (kBadgePlace) leaves the design in sight."""
    sid, tid = svg.uid("skin"), svg.uid("tile")
    x, y, w, h = limb.design_window
    side = h * 0.46   # the palm and the fingers, or the instep and the toes
    cx, cy = x + w / 2 + (8 if limb.kind == 1 else 0), y + h * (0.64 if limb.kind == 1 else 0.7)
    view = f"{cx - side / 2:.1f} {cy - side / 2:.1f} {side:.1f} {side:.1f}"
    defs += stage.skin(sid) + svg.radial(tid, [(0, P.IVORY), (1, "#ffe1cf")])
    inner = TILE - 16
    body = (svg.rrect(3, 3, TILE - 6, TILE - 6, 24, f"url(#{tid})", P.GOLD_OUTLINE, P.OUTLINE) +
            f'<svg x="{(TILE - inner * 0.82) / 2:g}" y="6" width="{inner * 0.82:g}" height="{inner * 0.82:g}" viewBox="{view}">' +
            stage.body(limb, f"url(#{sid})") + stain + "</svg>" +
            svg.rrect(3, 3, TILE - 6, TILE - 6, 24, "none", P.GOLD, 2, 'opacity="0.8"'))
    return svg.document(TILE, TILE, f"Mehndi design {d} for the {what}: {label}, shown as a stained {what} on a tile",
                        body, defs)


if __name__ == "__main__":
    for limb, anatomy in ((stage.HAND, HAND), (stage.LEG, FOOT)):
        for name, text in pictures(limb, anatomy):
            svg.write(sys.argv[1], name, text)
