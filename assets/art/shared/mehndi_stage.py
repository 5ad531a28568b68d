"""Where the bride's hands and feet lie on the mehndi screen, shared by the limb and the design pictures.

Everything is drawn in one stage frame: the 640 x 1136 screen with y down, for the limb on the right. The game shows
the left limb as the mirror image of the same pictures. Each picture is a window (an SVG viewBox) onto that frame,
centred where the screen places the sprite, so a design drawn in the stage frame lies exactly on the limb.
"""
SCREEN_H = 1136


class Limb:
    def __init__(self, kind, transform, limb_window, design_window):
        self.kind = kind                    # 1 hand, 2 leg: the first number of the design pictures
        self.transform = transform          # limb units -> stage frame
        self.limb_window = limb_window      # (x, y, w, h) of the limb picture in the stage frame
        self.design_window = design_window  # (x, y, w, h) of the paste, stain and design thumbnails


def window(centre_x, centre_y, width, height):
    """The stage-frame rectangle of a picture whose centre the screen puts at (centre_x, centre_y), y up."""
    return (centre_x - width / 2, SCREEN_H - centre_y - height / 2, width, height)


HAND = Limb(1, "translate(436,566) rotate(6) scale(1.2,-1.06)",
            window(514.07, 842.15, 400, 1000), window(460.51, 684.35, 290, 720))
LEG = Limb(2, "translate(418,650) rotate(9) scale(1.14,-1.1)",
           window(488.04, 794.65, 420, 1000), window(470.45, 767.3, 290, 800))


def document(size_window, title, body, defs="", view=None):
    """An SVG document whose picture is `size_window` of the stage frame (or `view`, scaled into that size)."""
    from xml.sax.saxutils import escape
    x, y, w, h = view or size_window
    width, height = size_window[2], size_window[3]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" '
            f'viewBox="{x:.2f} {y:.2f} {w:g} {h:g}">\n<title>{escape(title)}</title>\n<defs>{defs}</defs>\n'
            f'{body}\n</svg>\n')


def parts(limb):
    """The limb's contour as paths in its own units: the outline every design is clipped to."""
    from . import limbs
    return limbs.hand_parts() + [limbs.FOREARM] if limb.kind == 1 else limbs.foot_parts()


def body(limb, fill):
    """The limb drawn in the stage frame, skin painted with `fill`."""
    from . import limbs
    drawn = limbs.hand(fill, more_parts=(limbs.FOREARM,)) if limb.kind == 1 else limbs.foot(fill)
    return f'<g transform="{limb.transform}">{drawn}</g>'


def skin(gid, light=False):
    """The skin's radial light in the limb's own units, so palm, fingers and forearm share one light; `light` is the
    slightly paler skin of the limb before the henna."""
    from . import palette as P
    from . import svg
    top = "#fde6d3" if light else P.SKIN_LIGHT
    return svg.radial(gid, [(0, top), (0.35, P.SKIN), (1, P.SKIN_SHADE)], cx=0, cy=60, r=560, units="userSpaceOnUse")
