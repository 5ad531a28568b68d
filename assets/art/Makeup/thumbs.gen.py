"""The makeup scene's choosers and room: a thumbnail card for every item of the eleven categories
("MV_Thumb%d%d.png", the item on the part of the bride it is worn on), a round button for every category
("MV_MainTool%d.png", its first item with its name) and the dressing-room background "MVBG.jpg"."""
import math
import sys

from shared import bride
from shared import jewellery as jw
from shared import makeup_face as M
from shared import makeup_hair as H
from shared import makeup_jewels as J
from shared import palette as P
from shared import svg
from shared.ornaments import pelmet
from shared.makeup_items import CATEGORIES, LABELS

THUMB = 140
BUTTON = 150


def skin_face():
    return svg.path(bride.FACE, "url(#bride-skin)", P.SKIN_OUTLINE, P.OUTLINE) + bride.brows() + bride.nose()


def eye_context(iris=1, liner=1, shadow=None):
    parts = skin_face() + M.eye_whites()
    defs = svg.radial("mv-white", [(0, "#ffffff"), (1, "#ecdcd8")])
    for draw, item in ((M.iris, iris), (M.eyeshadow, shadow), (M.eyeliner, liner)):
        if item:
            d, body = draw(item)
            defs += d
            parts += body
    return defs, parts


def item_view(category, item):
    """(defs, head-frame drawing, window centre, window width) of one thumbnail."""
    if category == 1:
        d, eyes = eye_context()
        return d, H.hair(item) + bride.ears() + skin_face() + eyes[len(skin_face()):], (0, 0), 330
    if category in (2, 3, 4):
        kw = {2: {"iris": item}, 3: {"liner": item}, 4: {"shadow": item}}[category]
        d, body = eye_context(**kw)
        # each category looks at its own part of the eye: the iris, the lash line, the lid
        centre, width = {2: ((41, 4), 90), 3: ((50, 0), 96), 4: ((41, -8), 110)}[category]
        return d, body, centre, width
    if category == 5:
        d, body = M.blush(item)
        d2, eyes = eye_context()
        return d + d2, eyes + body + M.lips(1)[1], (0, 26), 230
    if category == 6:
        d, body = M.lips(item)
        return d, skin_face() + body, (0, 72), 64
    if category == 7:
        return "", H.hair(1) + bride.ears() + skin_face() + J.earring(item, 1), (104, 46), 96
    if category == 8:
        return "", skin_face() + J.bindi(item), (0, -44), 56
    if category == 9:
        return "", H.hair(1) + skin_face() + J.head_jewel(item), (0, -92), 170
    if category == 10:
        neck = "M-30,60 L-33,146 C-60,160 -120,170 -170,196 L-170,300 L170,300 L170,196 C120,170 60,160 33,146 L30,60 Z"
        return "", svg.path(neck, "url(#bride-skin-body)", P.SKIN_OUTLINE, P.OUTLINE) + J.necklace(item), (0, 180), 140
    d, lipsbody = M.lips(1)
    return d, skin_face() + lipsbody + J.nose_ring(item), (24, 50), 86


def thumbnail(category, item, title):
    d, body, centre, width = item_view(category, item)
    content = jw.zoom(svg.rrect(-600, -600, 1200, 1200, 0, "#ffe9df") + body, centre, width, THUMB)
    return f"MV_Thumb{category}{item}.png", jw.thumbnail_card(
        THUMB, content, f"Thumbnail of makeup {category}-{item}: {title}", bride.defs() + H.defs() + J.defs() + d)


# The scene raises these category buttons (look/makeup.cpp); their medallions are drawn as much lower in a
# taller picture, so the row still lines up.
RAISED = {3: 25, 4: 25, 5: 10, 6: 20, 10: 15}


def liner_pencil():
    """The eyeliner button's pencil, across the lower right of its medallion, so it never reads as the Eyes one."""
    return ('<g transform="translate(104,104) rotate(-40)">' +
            svg.rrect(-44, -7, 70, 14, 4, "url(#mv-tool-rim)", P.GOLD_OUTLINE, 2.5) +
            svg.rrect(-54, -7, 14, 14, 3, P.PLUM, P.PLUM, 1) +
            svg.path("M26,-7 L44,0 L26,7 Z", "#f3d2b0", P.SKIN_OUTLINE, 2) +
            svg.path("M38,-2.5 L44,0 L38,2.5 Z", P.PLUM) + "</g>")


def category_button(category):
    d, body, centre, width = item_view(category, 1)
    if category == 2:  # the Eyes button looks into the iris itself, without the lash line
        d, body = eye_context(iris=1, liner=None)
        centre, width = (41, 4), 62
    drop = RAISED.get(category, 0)
    c = BUTTON / 2
    clip = f"mv-tool{category}"
    inner = jw.zoom(svg.rrect(-600, -600, 1200, 1200, 0, "#fff1f5") + body, centre, width * 1.15, BUTTON - 30)
    defs = (bride.defs() + H.defs() + J.defs() + d + jw.defs() +
            svg.linear("mv-tool-rim", [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.linear("mv-tool-label", [(0, "#ff8fb8"), (1, P.MAGENTA)]) +
            svg.soft_shadow("mv-tool-sh", blur=3, dy=4, opacity=0.35) +
            f'<clipPath id="{clip}"><circle cx="{c}" cy="{c - 8}" r="{c - 19}"/></clipPath>')
    body = (f'<g filter="url(#mv-tool-sh)">' + svg.circle(c, c - 8, c - 10, "url(#mv-tool-rim)", P.GOLD_OUTLINE, P.OUTLINE) +
            "</g>" + f'<g clip-path="url(#{clip})"><g transform="translate(15,7)">{inner}</g></g>' +
            svg.circle(c, c - 8, c - 19, "none", P.GOLD_DEEP, 1.5) + (liner_pencil() if category == 3 else "") +
            svg.rrect(14, BUTTON - 40, BUTTON - 28, 34, 17, "url(#mv-tool-label)", P.ROSE_OUTLINE, 3) +
            svg.outlined_text(c, BUTTON - 16, LABELS[category], 19, "#ffffff", P.ROSE_OUTLINE, 4))
    return f"MV_MainTool{category}.png", svg.document(
        BUTTON, BUTTON + 2 * drop, f"Makeup category {category}: {LABELS[category]}",
        f'<g transform="translate(0,{2 * drop})">{body}</g>', defs)


def background():
    """A rose dressing room: a pleated drape on top, a glowing gold-framed mirror behind the bride with sconces and
    hanging jasmine, a wooden floor below. Drawn past the frame (svg.backdrop_document) for tall phones and tablets."""
    x0, y0, x1, y1 = svg.X0, svg.Y0, svg.X1, svg.Y1
    defs = (svg.linear("mvbg-wall", [(0, "#fbd9e4"), (0.5, "#fde9ee"), (1, "#f6c6d6")]) +
            svg.radial("mvbg-glow", [(0, "#fffaf4", 0.95), (0.7, "#fff1e0", 0.5), (1, "#fff1e0", 0)]) +
            svg.linear("mvbg-drape", [(0, "#f08aaa"), (1, P.ROSE_DEEP)]) +
            svg.linear("mvbg-floor", [(0, "#e7b48a"), (1, "#c98a5e")]))
    cloth, cloth_defs = pelmet(x0, x1, y0, 14, "#f08aaa", P.ROSE_DEEP, "mvbg-pelmet")
    drape = "".join(svg.path(f"M{x},10 Q{x + 40},{70 + (x % 3) * 6} {x + 80},10 Z", "url(#mvbg-drape)", P.ROSE_OUTLINE, 2)
                    for x in range(x0 - 30, x1, 80))
    tassels = "".join(svg.path(f"M{x},14 l0,{58 + (x % 3) * 6}", "none", P.GOLD_DEEP, 2.5) +
                      svg.circle(x, 76 + (x % 3) * 6, 6, P.GOLD, P.GOLD_OUTLINE, 1.5) for x in range(x0 + 10, x1, 80))
    mirror = (svg.ellipse(320, 560, 300, 430, "url(#mvbg-glow)") +
              svg.ellipse(320, 560, 286, 420, "none", P.GOLD, 6, 'opacity="0.7"') +
              "".join(svg.circle(320 + 286 * math.cos(a / 10), 560 + 420 * math.sin(a / 10), 5,
                                 P.GOLD_LIGHT, P.GOLD_OUTLINE, 1) for a in range(0, 63, 3)))
    lamps = "".join(svg.circle(x, 200, 10, P.GOLD_LIGHT, P.GOLD_OUTLINE, 1.5) + svg.circle(x, 200, 24, P.GOLD_LIGHT,
                                                                                          extra='opacity="0.3"') +
                    svg.path(f"M{x - 14},214 Q{x},236 {x + 14},214 Z", P.GOLD, P.GOLD_OUTLINE, 2)
                    for x in (-60, 40, 600, 700))
    jasmine = "".join(svg.circle(x, y, 6.5, P.IVORY if (y // 15) % 3 else P.ROSE, "#d8a8b3", 1.2)
                      for x in range(x0 + 40, x1, 120) for y in range(-140, -10, 15))
    body = (svg.rrect(x0, y0, x1 - x0, 900 - y0, 0, "url(#mvbg-wall)") +
            "".join(svg.path(f"M{x},90 L{x},900", "none", "#f7cbd9", 12, 'opacity="0.5"') for x in range(x0 + 30, x1, 80)) +
            mirror + lamps + svg.rrect(x0, 900, x1 - x0, y1 - 900, 0, "url(#mvbg-floor)") +
            svg.path(f"M{x0},900 H{x1}", "none", P.GOLD_DEEP, 5) +
            "".join(svg.path(f"M{x0},{y} H{x1}", "none", "#b97a50", 2, 'opacity="0.6"') for y in range(940, y1, 44)) +
            "".join(svg.path(f"M{x},{y} v44", "none", "#b97a50", 2, 'opacity="0.5"')
                    for i, y in enumerate(range(940, y1 - 44, 44)) for x in range(x0 + (i % 2) * 60, x1, 120)) +
            cloth + jasmine + drape + tassels)
    return "MVBG.jpg", svg.backdrop_document(
        "Dressing room: rose wall with a glowing gold-framed mirror under a pleated rose drape, wooden floor",
        body, defs + cloth_defs)


def pictures():
    for category in range(1, 12):
        yield category_button(category)
        for item in range(1, 11):
            yield thumbnail(category, item, CATEGORIES[category][1][item - 1])
    yield background()


if __name__ == "__main__":
    for picture_name, text in pictures():
        with open(f"{sys.argv[1]}/{picture_name}.svg", "w", encoding="utf-8") as f:
            f.write(text)
