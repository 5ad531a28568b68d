"""Rewarded-video signs: the small badge on locked items and the get-free sign on a locked level."""
import sys

from shared import svg, widgets


def badge(w, h, label, shows):
    defs, body = widgets.video_badge(4, 4, w - 8, h - 10, label)
    return w, h, shows, body, defs


PICTURES = {
    "Videos_getFree.png": lambda: badge(64, 44, "AD", "Small video badge on a locked item: play sign and AD"),
    "level_getFree.png": lambda: badge(280, 112, "FREE", "Get-free sign on a locked level: video play sign and FREE"),
}

if __name__ == "__main__":
    for name, draw in PICTURES.items():
        w, h, shows, body, defs = draw()
        svg.write(sys.argv[1], name, svg.document(w, h, shows, body, defs))
