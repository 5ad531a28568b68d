"""The tool tray panel shared by the spa, cleaning, mehndi, decoration and makeup screens: 660 x 270 units, hung
by the middle of its top edge at y 250..255 and reaching below the bottom of the screen, so its lower part can be
cut off on short screens without loss."""
import sys

from shared import palette as P
from shared import svg

W, H = 660, 270


def panel():
    ids = {k: svg.uid(k) for k in ("body", "rim", "sh")}
    defs = (svg.linear(ids["body"], [(0, "#fff4f6"), (0.25, "#ffe1ea"), (1, "#f7b9cc")]) +
            svg.linear(ids["rim"], [(0, P.GOLD_LIGHT), (0.5, P.GOLD), (1, P.GOLD_DEEP)]) +
            svg.soft_shadow(ids["sh"], blur=4, dy=-3, opacity=0.3))
    outline = f"M0,40 Q0,14 30,14 L{W - 30},14 Q{W},14 {W},40 L{W},{H} L0,{H} Z"
    scallops = "".join(f"M{x},30 q15,18 30,0" for x in range(12, W - 20, 30))
    motifs = []
    for i, x in enumerate(range(55, W, 110)):
        y = 150 + (20 if i % 2 else 0)
        motifs.append(svg.circle(x, y, 16, "none", "#ffffff", 3, 'opacity="0.55"'))
        motifs.append(svg.circle(x, y, 5, "#ffffff", extra='opacity="0.55"'))
        for k in range(8):
            motifs.append(svg.ellipse(x, y - 26, 5, 9, "#ffffff", extra=f'opacity="0.4" transform="rotate({k * 45} {x} {y})"'))
    body = (f'<g filter="url(#{ids["sh"]})">' + svg.path(outline, f'url(#{ids["body"]})', P.ROSE_OUTLINE, P.OUTLINE) + "</g>" +
            svg.rrect(2, 14, W - 4, 20, 10, f'url(#{ids["rim"]})', P.GOLD_OUTLINE, 2.5) +
            svg.path(scallops, P.ROSE, P.ROSE_OUTLINE, 2) +
            "".join(svg.circle(x, 24, 3, P.MAGENTA) for x in range(27, W - 20, 30)) + "".join(motifs) +
            svg.path(f"M20,{H - 40} H{W - 20}", "none", P.GOLD, 3, 'stroke-dasharray="2 10" opacity="0.8"'))
    return body, defs


if __name__ == "__main__":
    body, defs = panel()
    svg.write(sys.argv[1], "spa_panel.png", svg.document(
        W, H, "Tool tray panel: soft rose board with a gold scalloped rim and pale mandala motifs", body, defs))
