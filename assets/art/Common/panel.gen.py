"""The tool tray panel shared by the spa, cleaning, mehndi, decoration and makeup screens.

The scenes place a 660 x 270 board hung by the middle of its top edge at y 250..255 (core AnchorOnBoard); the
picture adds a raised back of HEADROOM above that line (kPanelHeadroom in core/helpers.h), so the trays and
thumbnails resting on it stand inside the panel, and it is 880 wide so a 4:3 tablet's side bands are covered too.
It reaches below the bottom of the screen, so its lower part can be cut off without loss."""
import sys

from shared import palette as P
from shared import svg

HEADROOM = 70
W, H = 880, 270 + HEADROOM
LEDGE = HEADROOM + 215   # the lip the trays stand on (y 105..110 of the frame on the design screen)


def panel():
    ids = {k: svg.uid(k) for k in ("body", "rim", "sh", "ledge", "back")}
    defs = (svg.linear(ids["body"], [(0, "#fff4f6"), (0.3, "#ffe1ea"), (1, "#f7b9cc")]) +
            svg.linear(ids["back"], [(0, "#ffd9e5"), (1, "#ffeef3")]) +
            svg.linear(ids["rim"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.linear(ids["ledge"], [(0, "#fbc6d6"), (1, P.ROSE)]) +
            svg.soft_shadow(ids["sh"], blur=4, dy=-3, opacity=0.3))
    outline = f"M0,40 Q0,14 30,14 L{W - 30},14 Q{W},14 {W},40 L{W},{H} L0,{H} Z"
    scallops = "".join(f"M{x},30 q15,18 30,0" for x in range(10, W - 20, 30))
    motifs = []
    for i, x in enumerate(range(55, W, 110)):
        y = 130 + (18 if i % 2 else 0)
        motifs.append(svg.circle(x, y, 16, "none", "#ffffff", 3, 'opacity="0.55"'))
        motifs.append(svg.circle(x, y, 5, "#ffffff", extra='opacity="0.55"'))
        for k in range(8):
            motifs.append(svg.ellipse(x, y - 26, 5, 9, "#ffffff", extra=f'opacity="0.4" transform="rotate({k * 45} {x} {y})"'))
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.path(outline, f'url(#{ids["body"]})', P.ROSE_OUTLINE, P.OUTLINE) + "</g>" +
            svg.rrect(14, 44, W - 28, LEDGE - 44, 22, f'url(#{ids["back"]})', "#f2a7bf", 2.5) +
            svg.rrect(2, 14, W - 4, 20, 10, f'url(#{ids["rim"]})', P.GOLD_OUTLINE, 2.5) +
            svg.path(scallops, P.ROSE, P.ROSE_OUTLINE, 2) +
            "".join(svg.circle(x, 24, 3, P.MAGENTA) for x in range(25, W - 20, 30)) + "".join(motifs) +
            # the lip the trays stand on, with a gold edge and its shadow on the board below
            svg.rrect(8, LEDGE - 6, W - 16, 16, 8, f'url(#{ids["ledge"]})', P.ROSE_OUTLINE, 2) +
            svg.path(f"M12,{LEDGE - 6} H{W - 12}", "none", P.GOLD, 3) +
            svg.path(f"M20,{LEDGE + 14} H{W - 20}", "none", P.ROSE_DEEP, 4, 'opacity="0.25"') +
            svg.path(f"M20,{H - 24} H{W - 20}", "none", P.GOLD, 3, 'stroke-dasharray="2 10" opacity="0.8"'))
    return body, defs


if __name__ == "__main__":
    body, defs = panel()
    svg.write(sys.argv[1], "spa_panel.png", svg.document(
        W, H, "Tool tray panel: soft rose board with a raised back, a gold scalloped rim and pale mandala motifs",
        body, defs))
