#!/usr/bin/env python3
"""The page's icons from the game's own bride drawing: her head on a rose disc, rendered by
rsvg-convert (as the content pipeline renders every picture) at the sizes phones ask for. The
"maskable" icon keeps her inside the middle 80 %, which a launcher's mask never cuts.

usage: icons.py WEB_DIR
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))
from shared import bride  # noqa: E402
from shared import palette as P  # noqa: E402
from shared import svg  # noqa: E402

THEME = "#b8336a"
SIZES = [48, 192, 512]  # the tab's icon, the home screen's, the splash screen's


def icon(maskable):
    disc = (svg.rrect(0, 0, 512, 512, 0, "url(#icon-bg)") if maskable else
            svg.circle(256, 256, 248, "url(#icon-bg)", P.GOLD, 10))
    scale = 0.95 if maskable else 1.18
    defs = bride.defs() + svg.radial("icon-bg", [(0, P.ROSE_LIGHT), (0.55, P.ROSE), (1, P.MAGENTA)])
    return svg.document(512, 512, "Tavelune Wedding icon", disc + bride.head(256, 262, scale), defs)


def render(svg_text, size, out):
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
    try:
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out, f.name],
                       check=True)
    finally:
        os.unlink(f.name)


def main(web):
    for size in SIZES:
        render(icon(False), size, os.path.join(web, f"icon-{size}.png"))
    render(icon(True), 512, os.path.join(web, "icon-maskable-512.png"))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
