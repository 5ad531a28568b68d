"""The face spa's tools: what rests on the tool panel and what the finger holds.

Sizes and the spots the scene uses are drawn on purpose (pictures in design units, y down here):
- the shower is held upright with its hose: its head at the top right (the spray leaves at 0.87/0.95 of the
  picture), the grip at the right edge about 200 below the top, where the finger holds it (70 below the anchor the
  face spa gives it at 0.97/0.86, and 350/300 up and right of the centre, where the cleaning scene puts it), the hose
  hanging to the lower left corner;
- the mask brushes and the blush brush carry their bristles at the top, about 50 units above their centre, where
  the erase stamps go;
- the steamer's nozzle opens at 70 % of its height, where the steam leaves;
- the pimple remover and the tweezer point to the left (the hand turns the remover by 35 degrees), their working
  tips about 65 units from the centre, where the scene tests them;
- the lemon plate holds its two small slices 60 units above its lower edge at x 55 and 130.
"""
import math
import sys

from shared import palette as P
from shared import shower
from shared import svg

CHROME, CHROME_OUTLINE = shower.CHROME, shower.CHROME_OUTLINE
WOOD = [(0, "#f4b8c8"), (0.5, P.ROSE), (1, P.ROSE_DEEP)]


def shadow(fid):
    return svg.soft_shadow(fid, blur=2.5, dy=3, opacity=0.3)


def doc(name, w, h, title, body, defs):
    return name, svg.document(w, h, title, body, defs)


# --- soap ---------------------------------------------------------------------------------------------------------

def soap():
    w, h = 110, 66
    ids = {k: svg.uid(k) for k in ("bar", "top", "sh")}
    defs = (svg.linear(ids["bar"], [(0, "#ffc6d8"), (1, "#e8779c")]) +
            svg.radial(ids["top"], [(0, "#ffffff", 0.9), (1, "#ffd9e6", 0.2)], cx=0.4, cy=0.3) + shadow(ids["sh"]))
    flower = "".join(svg.ellipse(55 + 9 * math.cos(math.radians(a)), 30 + 6 * math.sin(math.radians(a)), 6, 4,
                                 "#f591b2", "#d25a83", 1.2, f'transform="rotate({a} {55 + 9 * math.cos(math.radians(a)):.1f} '
                                                            f'{30 + 6 * math.sin(math.radians(a)):.1f})"')
                     for a in range(0, 360, 72))
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.rrect(5, 12, 100, 46, 22, f'url(#{ids["bar"]})', P.ROSE_OUTLINE, P.OUTLINE) +
            "</g>" + svg.rrect(10, 8, 90, 40, 19, f'url(#{ids["top"]})', P.ROSE_OUTLINE, 2.5) + flower +
            svg.circle(55, 30, 3.5, P.GOLD, P.GOLD_OUTLINE, 1) +
            svg.ellipse(32, 16, 14, 4, "#ffffff", extra='opacity="0.8"') +
            svg.circle(96, 10, 6, "#ffffff", "#bcd0e6", 1.2) + svg.circle(86, 5, 3.5, "#ffffff", "#bcd0e6", 1))
    return doc("spa_soap.png", w, h, "Soap: a rose soap bar with a flower on top and two bubbles", body, defs)


def soap_plate():
    w, h = 156, 56
    ids = {k: svg.uid(k) for k in ("dish", "in", "sh")}
    defs = (svg.linear(ids["dish"], [(0, P.TEAL_LIGHT), (0.5, P.TEAL), (1, P.TEAL_DEEP)]) +
            svg.linear(ids["in"], [(0, "#e6fbf7"), (1, "#9fe3d8")]) + shadow(ids["sh"]))
    ridges = "".join(svg.path(f"M{x},20 L{x},32", "none", P.TEAL_DEEP, 2.2, 'opacity="0.6"') for x in range(34, 126, 12))
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.path("M6,18 C20,50 136,50 150,18 Z", f'url(#{ids["dish"]})', P.TEAL_OUTLINE, P.OUTLINE) + "</g>" +
            svg.ellipse(78, 18, 72, 11, f'url(#{ids["in"]})', P.TEAL_OUTLINE, 2.5) + ridges)
    return doc("spa_soapplate.png", w, h, "Soap dish: a turquoise ceramic dish with ridges", body, defs)


# --- shower -------------------------------------------------------------------------------------------------------

def shower_hand():
    ids, defs = shower.defs()
    return doc("Spa_Shower.png", shower.HAND_W, shower.HAND_H, "Hand shower held upright with its hose: chrome head at "
               "the top right facing up-left, turquoise grip below it, the hose hanging to the lower left",
               shower.held(ids), defs)


def shower_panel():
    ids, defs = shower.defs()
    return doc("Spa_PanelShower.png", 180, 100, "Hand shower lying on the panel with its hose", shower.lying(ids), defs)


# --- mask brushes and bowls ---------------------------------------------------------------------------------------

def brush(name, title, paste, paste_deep, w=50, h=170):
    ids = {k: svg.uid(k) for k in ("wood", "ferrule", "bristle", "sh")}
    defs = (svg.linear(ids["wood"], WOOD, 0, 0, 1, 0) + svg.linear(ids["ferrule"], CHROME, 0, 0, 1, 0) +
            svg.linear(ids["bristle"], [(0, paste), (0.45, paste_deep), (0.6, "#fff8ee"), (1, "#f1e3cf")]) + shadow(ids["sh"]))
    c = w / 2
    bristles = f"M{c - 17},50 C{c - 19},26 {c - 14},8 {c},4 C{c + 14},8 {c + 19},26 {c + 17},50 Z"
    handle = f"M{c - 9},72 L{c - 6},{h - 10} Q{c},{h - 3} {c + 6},{h - 10} L{c + 9},72 Z"
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.path(handle, f'url(#{ids["wood"]})', P.ROSE_OUTLINE, P.OUTLINE) +
            svg.path(bristles, f'url(#{ids["bristle"]})', "#8a6a4a", 2.5) +
            svg.rrect(c - 18, 48, 36, 26, 5, f'url(#{ids["ferrule"]})', CHROME_OUTLINE, 2.5) + "</g>" +
            svg.path(f"M{c - 10},14 C{c - 6},10 {c - 2},8 {c + 2},8", "none", "#ffffff", 2.5, 'opacity="0.8"') +
            svg.circle(c, h - 22, 3, P.GOLD, P.GOLD_OUTLINE, 1))
    return doc(name, w, h, title, body, defs)


def bowl(name, title, paste, paste_deep, rim):
    w, h = 112, 74
    ids = {k: svg.uid(k) for k in ("bowl", "paste", "sh")}
    defs = (svg.linear(ids["bowl"], [(0, "#ffffff"), (0.5, rim), (1, "#b9a9c9")], 0, 0, 1, 0) +
            svg.radial(ids["paste"], [(0, paste), (1, paste_deep)], cx=0.4, cy=0.4) + shadow(ids["sh"]))
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.path("M8,26 C10,62 30,70 56,70 C82,70 102,62 104,26 Z", f'url(#{ids["bowl"]})', P.PLUM, P.OUTLINE) + "</g>" +
            svg.ellipse(56, 26, 48, 13, f'url(#{ids["paste"]})', P.PLUM, 2.5) +
            svg.path("M30,24 C40,16 60,30 76,20", "none", "#ffffff", 3, 'opacity="0.6"') +
            svg.path("M16,40 C20,54 30,60 40,62", "none", "#ffffff", 3, 'opacity="0.7"'))
    return doc(name, w, h, title, body, defs)


# --- steamer ------------------------------------------------------------------------------------------------------

def steamer_defs():
    ids = {k: svg.uid(k) for k in ("body", "cone", "glass", "sh")}
    defs = (svg.linear(ids["body"], [(0, "#ffffff"), (0.5, "#f2e9f5"), (1, "#c7b3cf")], 0, 0, 1, 0) +
            svg.linear(ids["cone"], [(0, P.TEAL_LIGHT), (0.5, P.TEAL), (1, P.TEAL_DEEP)], 0, 0, 1, 0) +
            svg.linear(ids["glass"], [(0, "#d9f4ff", 0.9), (1, "#7cc8e6", 0.9)]) + shadow(ids["sh"]))
    return ids, defs


def steamer_hand():
    w, h = 110, 150
    ids, defs = steamer_defs()
    # the cone's mouth is at 30 % from the top (70 % of the height from the bottom), where the steam leaves
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.path("M30,46 C24,18 86,18 80,46", "none", P.PLUM, 9) + svg.path("M30,46 C24,18 86,18 80,46", "none", "#f2e9f5", 5) +
            svg.path("M36,45 L74,45 L84,74 L26,74 Z", f'url(#{ids["cone"]})', P.TEAL_OUTLINE, P.OUTLINE) +
            svg.ellipse(55, 45, 19, 5, "#0e5f5a", P.TEAL_OUTLINE, 2) +
            svg.rrect(18, 72, 74, 72, 22, f'url(#{ids["body"]})', P.PLUM, P.OUTLINE) + "</g>" +
            svg.rrect(30, 84, 50, 30, 10, f'url(#{ids["glass"]})', "#2f86b0", 2) +
            svg.path("M34,104 C44,98 60,108 76,100 L76,110 Q76,112 74,112 L36,112 Q34,112 34,110 Z", "#7cc8e6", extra='opacity="0.8"') +
            svg.circle(55, 128, 6, P.MAGENTA, P.ROSE_OUTLINE, 2) + svg.circle(53, 126, 2, "#ffffff"))
    return doc("Spa_Steamer.png", w, h, "Hand steamer: white body with a water window, turquoise nozzle cone "
               "opening 30 % below its top", body, defs)


def steamer_panel():
    w, h = 120, 160
    ids, defs = steamer_defs()
    body = (f'<g filter="url(#{ids["sh"]})">' +
            svg.path("M50,56 L50,128 L70,128 L70,56 Z", f'url(#{ids["body"]})', P.PLUM, P.OUTLINE) +
            svg.path("M28,10 C40,2 80,2 92,10 L84,56 L36,56 Z", f'url(#{ids["cone"]})', P.TEAL_OUTLINE, P.OUTLINE) +
            svg.ellipse(60, 10, 32, 7, "#0e5f5a", P.TEAL_OUTLINE, 2) +
            svg.path("M14,128 C14,118 106,118 106,128 L110,150 C110,156 10,156 10,150 Z", f'url(#{ids["body"]})', P.PLUM,
                     P.OUTLINE) + "</g>" +
            svg.rrect(34, 130, 52, 16, 7, f'url(#{ids["glass"]})', "#2f86b0", 2) +
            svg.circle(96, 138, 5, P.MAGENTA, P.ROSE_OUTLINE, 2))
    return doc("Spa_PanelSteamer.png", w, h, "Facial steamer standing on the panel: turquoise hood on a white column",
               body, defs)


# --- pimple remover and tweezers ----------------------------------------------------------------------------------

def remover_shape(ids):
    """Horizontal, working loop at the left end (its centre 64 units left of the picture's centre). Drawn chunky
    (an 8-unit shaft, a 18-unit grip, a thick loop) so it reads under a finger."""
    return (svg.path("M24,11 L140,10.5 Q150,15 140,19.5 L24,19 Z", f'url(#{ids["steel"]})', CHROME_OUTLINE, 2.5) +
            svg.rrect(58, 6, 60, 18, 9, f'url(#{ids["grip"]})', P.ROSE_OUTLINE, 2.5) +
            "".join(svg.path(f"M{x},8 L{x},22", "none", P.ROSE_OUTLINE, 1.4, 'opacity="0.6"') for x in range(67, 112, 8)) +
            svg.ellipse(16, 15, 11, 9, "none", CHROME_OUTLINE, 9) + svg.ellipse(16, 15, 11, 9, "none", "#e6edf5", 5))


def remover_defs():
    ids = {k: svg.uid(k) for k in ("steel", "grip", "sh")}
    defs = (svg.linear(ids["steel"], CHROME) + svg.linear(ids["grip"], WOOD) + shadow(ids["sh"]))
    return ids, defs


def remover_hand():
    ids, defs = remover_defs()
    body = f'<g filter="url(#{ids["sh"]})">{remover_shape(ids)}</g>'
    return doc("Spa_PimpleRemover.png", 160, 30, "Pimple remover: steel stick with a loop at the left end and a rose grip",
               body, defs)


def remover_panel():
    ids, defs = remover_defs()
    body = f'<g filter="url(#{ids["sh"]})"><g transform="translate(10,52) rotate(-22 80 15)">{remover_shape(ids)}</g></g>'
    return doc("Spa_PanelPimpleRemover.png", 180, 110, "Pimple remover lying on the panel", body, defs)


def tweezer_shape(ids, open_tips):
    """Horizontal tweezers, tips at the left (about 65 units left of the picture's centre), hinge at the right.
    Each arm is 7 units wide at the hinge and 6 at the tip, so the pair reads under a finger."""
    spread = 8 if open_tips else 3.5
    upper = (f"M152,13 C120,12 60,{20 - spread * 1.1 - 3} 14,{20 - spread - 3} Q10,{20 - spread} 15,{20 - spread + 3} "
             f"C60,{20 - spread * 0.8 + 3} 120,20 152,20 Z")
    lower = (f"M152,27 C120,28 60,{20 + spread * 1.1 + 3} 14,{20 + spread + 3} Q10,{20 + spread} 15,{20 + spread - 3} "
             f"C60,{20 + spread * 0.8 - 3} 120,20 152,20 Z")
    return (svg.path(upper, f'url(#{ids["steel"]})', CHROME_OUTLINE, 2.5) +
            svg.path(lower, f'url(#{ids["steel"]})', CHROME_OUTLINE, 2.5) +
            svg.rrect(136, 10, 20, 20, 6, f'url(#{ids["grip"]})', P.ROSE_OUTLINE, 2) +
            svg.rrect(78, 20 - spread * 0.9 - 6, 40, 6, 3, f'url(#{ids["grip"]})', P.ROSE_OUTLINE, 1.2) +
            svg.rrect(78, 20 + spread * 0.9, 40, 6, 3, f'url(#{ids["grip"]})', P.ROSE_OUTLINE, 1.2))


def tweezer(name, title, open_tips):
    ids, defs = remover_defs()
    body = f'<g filter="url(#{ids["sh"]})">{tweezer_shape(ids, open_tips)}</g>'
    return doc(name, 160, 40, title, body, defs)


def tweezer_panel():
    ids, defs = remover_defs()
    body = f'<g filter="url(#{ids["sh"]})"><g transform="translate(6,44) rotate(-24 80 20)">{tweezer_shape(ids, True)}</g></g>'
    return doc("Spa_PanelTweezer.png", 176, 120, "Tweezers lying on the panel", body, defs)


# --- lemons -------------------------------------------------------------------------------------------------------

def lemon_slice(cx, cy, r, ids):
    segs = []
    for i in range(10):
        a0, a1 = math.radians(i * 36 + 4), math.radians(i * 36 + 32)
        ri = r * 0.78
        segs.append(svg.path(f"M{cx + r * 0.1 * math.cos((a0 + a1) / 2):.1f},{cy + r * 0.1 * math.sin((a0 + a1) / 2):.1f} "
                             f"L{cx + ri * math.cos(a0):.1f},{cy + ri * math.sin(a0):.1f} "
                             f"A{ri:.1f},{ri:.1f} 0 0,1 {cx + ri * math.cos(a1):.1f},{cy + ri * math.sin(a1):.1f} Z",
                             f'url(#{ids["pulp"]})'))
    seeds = "".join(svg.ellipse(cx + r * 0.3 * math.cos(math.radians(a)), cy + r * 0.3 * math.sin(math.radians(a)),
                                r * 0.045, r * 0.08, "#fff6d6", "#c9a93a", 0.8,
                                f'transform="rotate({a + 90} {cx + r * 0.3 * math.cos(math.radians(a)):.1f} '
                                f'{cy + r * 0.3 * math.sin(math.radians(a)):.1f})"') for a in (30, 140, 250))
    return (svg.circle(cx, cy, r, f'url(#{ids["rind"]})', "#b58a10", P.OUTLINE * min(1, r / 40)) +
            svg.circle(cx, cy, r * 0.86, "#fffbe6") + "".join(segs) + seeds +
            svg.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.3, r * 0.12, "#ffffff",
                        extra=f'opacity="0.7" transform="rotate(-35 {cx - r * 0.35:.1f} {cy - r * 0.4:.1f})"'))


def lemon_defs():
    ids = {k: svg.uid(k) for k in ("rind", "pulp", "sh", "plate")}
    defs = (svg.radial(ids["rind"], [(0, "#fff27a"), (0.85, "#f7d21e"), (1, "#e0a806")]) +
            svg.radial(ids["pulp"], [(0, "#fffbd0"), (1, "#f9e36a")]) +
            svg.linear(ids["plate"], [(0, "#ffffff"), (0.6, "#f6eef7"), (1, "#d9c6df")]) + shadow(ids["sh"]))
    return ids, defs


def lemon(name, size, title):
    ids, defs = lemon_defs()
    c = size / 2
    body = f'<g filter="url(#{ids["sh"]})">{lemon_slice(c, c - 1, c - 5, ids)}</g>'
    return doc(name, size, size, title, body, defs)


def lemon_plate():
    w, h = 190, 96
    ids, defs = lemon_defs()
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.ellipse(95, 58, 90, 34, f'url(#{ids["plate"]})', P.PLUM, P.OUTLINE) +
            "</g>" + svg.ellipse(95, 54, 70, 22, "#fbf4fb", "#cdb6d4", 2) +
            svg.path("M20,62 C40,86 150,86 170,62", "none", P.ROSE, 3, 'stroke-dasharray="2 6"') +
            svg.ellipse(58, 44, 30, 8, "#ffffff", extra='opacity="0.8"'))
    return doc("spa_lemonplate.png", w, h, "Lemon plate: white oval plate with a rose dotted rim", body, defs)


# --- blush --------------------------------------------------------------------------------------------------------

def blush_brush(name, title, powdered):
    w, h = 60, 176
    ids = {k: svg.uid(k) for k in ("wood", "ferrule", "bristle", "sh")}
    tip = P.ROSE_DEEP if powdered else "#f1d9c9"
    defs = (svg.linear(ids["wood"], [(0, "#ff9cc0"), (0.5, P.MAGENTA), (1, P.MAGENTA_DEEP)], 0, 0, 1, 0) +
            svg.linear(ids["ferrule"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 0) +
            svg.radial(ids["bristle"], [(0, tip), (0.6, "#f6c9b6"), (1, "#d9a68e")], cx=0.5, cy=0.2, r=0.8) + shadow(ids["sh"]))
    c = w / 2
    bristles = f"M{c - 20},62 C{c - 28},30 {c - 16},4 {c},4 C{c + 16},4 {c + 28},30 {c + 20},62 Z"
    handle = f"M{c - 8},84 L{c - 5},{h - 10} Q{c},{h - 3} {c + 5},{h - 10} L{c + 8},84 Z"
    dust = ""
    if powdered:
        dust = "".join(svg.circle(c + dx, 12 + dy, 2, P.ROSE, extra='opacity="0.8"') for dx, dy in ((-12, 4), (8, -2), (14, 10), (-4, -6)))
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.path(handle, f'url(#{ids["wood"]})', P.ROSE_OUTLINE, P.OUTLINE) +
            svg.path(bristles, f'url(#{ids["bristle"]})', "#a86b55", 2.5) +
            svg.path(f"M{c - 14},60 L{c + 14},60 L{c + 10},86 L{c - 10},86 Z", f'url(#{ids["ferrule"]})', P.GOLD_OUTLINE, 2.5) +
            "</g>" + svg.path(f"M{c - 12},20 C{c - 8},12 {c - 2},9 {c + 4},9", "none", "#ffffff", 2.5, 'opacity="0.7"') + dust)
    return doc(name, w, h, title, body, defs)


def powder():
    w, h = 96, 76
    ids = {k: svg.uid(k) for k in ("case", "lid", "powder", "sh")}
    defs = (svg.linear(ids["case"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.linear(ids["lid"], [(0, "#ffb3cc"), (1, P.MAGENTA)]) +
            svg.radial(ids["powder"], [(0, "#ffc2d4"), (0.8, "#f27ea3"), (1, "#d9587f")], cx=0.4, cy=0.4) + shadow(ids["sh"]))
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.ellipse(48, 26, 40, 20, f'url(#{ids["lid"]})', P.ROSE_OUTLINE, P.OUTLINE) +
            svg.ellipse(48, 52, 44, 20, f'url(#{ids["case"]})', P.GOLD_OUTLINE, P.OUTLINE) + "</g>" +
            svg.ellipse(48, 50, 35, 14, f'url(#{ids["powder"]})', P.ROSE_OUTLINE, 2) +
            svg.ellipse(48, 24, 30, 13, "#ffffff", extra='opacity="0.25"') +
            svg.ellipse(38, 46, 10, 3, "#ffffff", extra='opacity="0.6"'))
    return doc("spa_panelpowder.png", w, h, "Blush powder compact: gold case, open rose lid, pink powder", body, defs)


def pictures():
    yield soap()
    yield soap_plate()
    yield shower_panel()
    yield shower_hand()
    yield brush("Spa_PanelMaskBrush1.png", "Mask brush with mint paste on its bristles (tip at the top)", "#bfe8b4", "#7cc48a")
    yield bowl("Spa_MaskBox1.png", "Bowl of mint-green mask paste", "#c7efbf", "#77bf85", "#e6f4ea")
    yield steamer_panel()
    yield steamer_hand()
    yield remover_panel()
    yield remover_hand()
    yield tweezer_panel()
    yield tweezer("Spa_Tweezer1.png", "Tweezers pinched shut, tips at the left", False)
    yield tweezer("Spa_Tweezer2.png", "Tweezers open, tips at the left", True)
    yield brush("Spa_PanelMaskBrush2.png", "Mask brush with rose paste on its bristles (tip at the top)", "#ffd0de", "#ee8fae")
    yield bowl("Spa_MaskBox2.png", "Bowl of rose-pink mask paste", "#ffd5e2", "#ea86a8", "#fbe7ee")
    yield lemon_plate()
    yield lemon("spa_lemonsmall.png", 64, "Small lemon slice on the plate")
    yield lemon("spa_lemonbig.png", 142, "Big lemon slice that rests on an eye")
    yield blush_brush("spa_panelblushBrush.png", "Blush brush: fluffy bristles at the top, magenta handle", False)
    yield blush_brush("spa_Blushuse.png", "Blush brush in use: bristles tipped with rose powder", True)
    yield powder()


if __name__ == "__main__":
    for picture_name, text in pictures():
        with open(f"{sys.argv[1]}/{picture_name}.svg", "w", encoding="utf-8") as f:
            f.write(text)
