"""Indicators shared by the activities: pointing hand, pulsing ring, erase stamp, clock, progress bar, water drop."""
import sys

from shared import palette as P
from shared import svg


def hand_indication():
    """A pointing hand with its fingertip 42 units left of and 52 above the picture's centre (its anchor), the
    hand trailing to the lower right with the palm over the centre. The scenes place the hand by its centre at
    positions that put the fingertip on a tray or on the body; a rotation about the centre swings the tip."""
    size = 180
    parts = [  # in a frame pointing straight up with the fingertip at (0, 0)
        "M-10,14 Q-10,0 0,0 Q10,0 10,14 L10,56 L-10,56 Z",                      # index finger
        "M-14,52 Q-14,42 -4,42 L30,42 Q42,42 42,56 L42,84 Q42,98 28,98 L-2,98 Q-14,98 -14,86 Z",  # fist
        "M-12,60 Q-30,52 -30,68 Q-28,82 -8,84 Z",                                # thumb
    ]
    knuckles = ["M12,44 Q22,38 26,50", "M24,54 Q36,50 40,62", "M24,68 Q36,64 40,76"]
    cuff = "M-16,94 L44,94 L46,116 L-18,116 Z"
    ids = {k: svg.uid(k) for k in ("skin", "cuff", "sh")}
    defs = (svg.linear(ids["skin"], [(0, P.SKIN_LIGHT), (1, P.SKIN)], 0, 0, 1, 1) +
            svg.linear(ids["cuff"], [(0, P.ROSE), (1, P.MAGENTA)]) +
            svg.soft_shadow(ids["sh"], blur=2.5, dx=2, dy=3, opacity=0.3))
    rim = "".join(svg.path(d, P.SKIN_OUTLINE, P.SKIN_OUTLINE, P.OUTLINE * 2) for d in parts)
    rim += svg.path(cuff, P.ROSE_OUTLINE, P.ROSE_OUTLINE, P.OUTLINE * 2)
    fills = "".join(svg.path(d, f'url(#{ids["skin"]})') for d in parts)
    lines = "".join(svg.path(d, "none", P.SKIN_SHADE, 2.5) for d in knuckles)
    nail = svg.path("M-5,10 Q-5,4 0,4 Q5,4 5,10 L5,16 L-5,16 Z", "#ffe9ef", extra='opacity="0.9"')
    cuff_fill = svg.path(cuff, f'url(#{ids["cuff"]})') + svg.path("M-14,100 L44,100", "none", P.GOLD, 3)
    body = (f'<g filter="url(#{ids["sh"]})"><g transform="translate(48,38) rotate(-30) scale(0.78)">'
            f'{rim}{fills}{lines}{nail}{cuff_fill}</g></g>')
    return size, size, "Pointing hand: fingertip 42 left of and 52 above the centre (its anchor), hand to the lower right", body, defs


def round_indication():
    size = 200
    ids = {k: svg.uid(k) for k in ("ring", "glow")}
    defs = (svg.linear(ids["ring"], [(0, "#ffffff"), (1, "#e6e6e6")]) + svg.blur(ids["glow"], 5))
    # a slim ring (10 units, about 3.5 on screen at the scenes' 0.3 to 0.4) with a soft glow and a dotted halo
    body = (svg.circle(100, 100, 80, "none", "#ffffff", 18, f'opacity="0.45" filter="url(#{ids["glow"]})"') +
            svg.circle(100, 100, 80, "none", f'url(#{ids["ring"]})', 10) +
            svg.circle(100, 100, 92, "none", "#ffffff", 4, 'opacity="0.8" stroke-dasharray="3 9"'))
    return size, size, "Ring indicator: slim white glowing ring with a dotted halo, tinted magenta and pulsing over a pimple", \
        body, defs


def spa_dummy():
    size = 92
    gid = svg.uid("stamp")
    defs = svg.radial(gid, [(0, "#ffffff", 1), (0.55, "#ffffff", 1), (0.8, "#ffffff", 0.55), (1, "#ffffff", 0)])
    body = svg.circle(46, 46, 46, f"url(#{gid})")
    return size, size, "Erase stamp: soft white disc 92 units wide, solid in the middle, fading at the rim", body, defs


def clock_face():
    """Alarm clock 340 wide; its face centre is at (170, 144) from the lower left, where hand and cap go."""
    w, h = 340, 340
    cx, cy = 170, h - 144
    ids = {k: svg.uid(k) for k in ("gold", "body", "face", "sh")}
    defs = (svg.linear(ids["gold"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.radial(ids["body"], [(0, "#ff9cc0"), (0.7, P.ROSE_DEEP), (1, P.MAGENTA)], cy=0.4, r=0.6) +
            svg.radial(ids["face"], [(0, P.IVORY), (0.85, P.CREAM), (1, "#f6dccb")]) +
            svg.soft_shadow(ids["sh"], blur=4, dy=5, opacity=0.3))
    bells = "".join(
        svg.path(f"M{x - 46},{cy - 108} A50,50 0 0,1 {x + 46},{cy - 108} Z", f'url(#{ids["gold"]})', P.GOLD_OUTLINE,
                 P.OUTLINE, f'transform="rotate({rot} {x} {cy - 108})"')
        for x, rot in ((78, -32), (262, 32)))
    handle = svg.path(f"M{cx - 34},{cy - 150} Q{cx},{cy - 186} {cx + 34},{cy - 150}", "none", P.GOLD_OUTLINE, 14) + \
        svg.path(f"M{cx - 34},{cy - 150} Q{cx},{cy - 186} {cx + 34},{cy - 150}", "none", P.GOLD, 8)
    feet = "".join(svg.path(f"M{x1},{cy + 112} L{x2},{h - 4}", "none", P.GOLD_OUTLINE, 16) +
                   svg.path(f"M{x1},{cy + 112} L{x2},{h - 4}", "none", P.GOLD, 9)
                   for x1, x2 in ((96, 72), (244, 268)))
    ticks = []
    import math
    for i in range(60):
        a = math.radians(i * 6)
        long_tick = i % 5 == 0
        r1, r2 = (92, 108) if long_tick else (100, 107)
        ticks.append(svg.path(f"M{cx + r1 * math.sin(a):.1f},{cy - r1 * math.cos(a):.1f} "
                              f"L{cx + r2 * math.sin(a):.1f},{cy - r2 * math.cos(a):.1f}", "none",
                              P.MAGENTA_DEEP if long_tick else P.ROSE, 5 if long_tick else 2.5))
    numbers = "".join(svg.text(cx + 74 * math.sin(math.radians(n * 30)), cy - 74 * math.cos(math.radians(n * 30)) + 9,
                               str(n), 26, P.ROSE_OUTLINE) for n in (12, 3, 6, 9))
    body = (f'<g filter="url(#{ids["sh"]})">{feet}{bells}{handle}' +
            svg.circle(cx, cy, 132, f'url(#{ids["body"]})', P.ROSE_OUTLINE, P.OUTLINE) + "</g>" +
            svg.circle(cx, cy, 118, f'url(#{ids["gold"]})', P.GOLD_OUTLINE, 3) +
            svg.circle(cx, cy, 112, f'url(#{ids["face"]})') + "".join(ticks) + numbers +
            svg.ellipse(cx - 40, cy - 70, 48, 20, "#ffffff", extra='opacity="0.45" transform="rotate(-28 130 126)"'))
    return w, h, "Alarm clock: rose body, gold bells and rim, cream face with 12/3/6/9 (no hands)", body, defs


def clock_hand():
    w, h = 22, 112
    gid = svg.uid("hand")
    defs = svg.linear(gid, [(0, P.MAGENTA), (1, P.MAGENTA_DEEP)], 0, 0, 1, 0)
    d = "M11,3 L18,30 L15,106 Q11,110 7,106 L4,30 Z"
    body = svg.path(d, f"url(#{gid})", P.PLUM, 2.5)
    return w, h, "Clock hand: tapered magenta pointer, pivot at the middle of its lower end", body, defs


def clock_centre():
    size = 30
    gid = svg.uid("cap")
    defs = svg.radial(gid, [(0, P.GOLD_LIGHT), (0.6, P.GOLD), (1, P.GOLD_DEEP)], cx=0.4, cy=0.35)
    body = svg.circle(15, 15, 12, f"url(#{gid})", P.GOLD_OUTLINE, 3) + svg.circle(12, 11, 3.5, "#ffffff",
                                                                                   extra='opacity="0.8"')
    return size, size, "Clock centre cap: small gold button over the hand's pivot", body, defs


def progress_back():
    w, h = 48, 320
    ids = {k: svg.uid(k) for k in ("gold", "track")}
    defs = (svg.linear(ids["gold"], [(0, P.GOLD_DEEP), (0.35, P.GOLD_LIGHT), (0.7, P.GOLD), (1, P.GOLD_DEEP)], 0, 0, 1, 0) +
            svg.linear(ids["track"], [(0, "#5e1f4a"), (0.5, "#8e3a6a"), (1, "#5e1f4a")], 0, 0, 1, 0))
    body = (svg.rrect(3, 3, w - 6, h - 6, 21, f'url(#{ids["gold"]})', P.GOLD_OUTLINE, P.OUTLINE) +
            svg.rrect(11, 11, w - 22, h - 22, 13, f'url(#{ids["track"]})', P.GOLD_OUTLINE, 2, 'opacity="0.9"'))
    return w, h, "Progress bar frame: upright gold capsule with an empty plum track", body, defs


def progress_front():
    w, h = 48, 320
    ids = {k: svg.uid(k) for k in ("fill", "gloss")}
    defs = (svg.linear(ids["fill"], [(0, P.MAGENTA), (0.5, P.ROSE), (1, P.GOLD)], 0, 1, 0, 0) +
            svg.linear(ids["gloss"], [(0, "#ffffff", 0.0), (0.5, "#ffffff", 0.55), (1, "#ffffff", 0.0)], 0, 0, 1, 0))
    body = (svg.rrect(11, 11, w - 22, h - 22, 13, f'url(#{ids["fill"]})') +
            svg.rrect(16, 16, 8, h - 32, 4, f'url(#{ids["gloss"]})'))
    return w, h, "Progress bar fill: magenta to gold capsule that fills the frame's track", body, defs


def water_drop():
    w, h = 20, 28
    ids = {k: svg.uid(k) for k in ("drop",)}
    defs = svg.radial(ids["drop"], [(0, "#ffffff", 0.95), (0.5, "#c9f1ff", 0.85), (1, "#6cc7e8", 0.9)], cx=0.4, cy=0.6)
    d = "M10,2 C13,9 18,13 18,19 A8,8 0 0,1 2,19 C2,13 7,9 10,2 Z"
    body = (svg.path(d, f'url(#{ids["drop"]})', "#2f86b0", 1.8) +
            svg.ellipse(7, 18, 2.2, 3.5, "#ffffff", extra='opacity="0.9"'))
    return w, h, "Water drop: small light-blue teardrop with a highlight", body, defs


PICTURES = {
    "HandIndication.png": hand_indication,
    "RoundIndication.png": round_indication,
    "Spa_dummy.png": spa_dummy,
    "CommonClock.png": clock_face,
    "CommonClockKato.png": clock_hand,
    "CommonClockCenter.png": clock_centre,
    "Spa_progressBarBack.png": progress_back,
    "Spa_progressBarFront.png": progress_front,
    "spa_waterdrops.png": water_drop,
}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        w, h, title, body, defs = draw()
        svg.write(sys.argv[1], name, svg.document(w, h, title, body, defs))
