"""Frames the main screen shows from a big shared atlas page, carved into small pages of their
own for the browser's first package, so it need not carry the big page (the share button is
the main screen's only frame on a 3416x682 page of the activities' panels).

Each carved page is the frame's pixels with a margin of one pixel of the page around them, so a
sprite samples exactly what it sampled on the big page (linear filtering reaches half a pixel
past the frame). content.json then names the small page for the frame; nothing else changes.
"""
import json
import os
import subprocess

MARGIN = 1  # pixels of the big page kept around the frame

# frame -> (its folder, the small page made for it)
FIRST_FRAMES = {"Btn_Share.png": ("Common", "atlas-Common-first-0.png")}


def crop(page_png, left, top, width, height, out_png):
    """A region of a PNG, alpha and all, through netpbm."""
    cut = subprocess.run(["pngtopam", "-alphapam", page_png], check=True, capture_output=True).stdout
    cut = subprocess.run(["pamcut", "-left", str(left), "-top", str(top), "-width", str(width),
                          "-height", str(height)], input=cut, check=True,
                         capture_output=True).stdout
    with open(out_png, "wb") as out:
        subprocess.run(["pamtopng"], input=cut, stdout=out, check=True)


def carve(content, work):
    """Writes the small pages and the content index naming them into WORK; returns
    {content file: source file} for them (the index replaces content.json)."""
    os.makedirs(work, exist_ok=True)
    with open(os.path.join(content, "content.json")) as f:
        index = json.load(f)
    sources = {}
    for frame, (folder, page) in FIRST_FRAMES.items():
        entry = index["frames"][frame]
        x, y, w, h = entry["rect"]
        out = os.path.join(work, page)
        crop(os.path.join(content, folder, entry["atlas"]), x - MARGIN, y - MARGIN,
             w + 2 * MARGIN, h + 2 * MARGIN, out)
        entry["atlas"] = page
        entry["rect"] = [MARGIN, MARGIN, w, h]
        sources[f"{folder}/{page}"] = out
    out = os.path.join(work, "content.json")
    with open(out, "w") as f:
        json.dump(index, f, separators=(",", ":"))
    sources["content.json"] = out
    return sources
