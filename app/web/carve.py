"""The browser's first package made smaller, every pixel a player sees unchanged.

Frames the main screen shows from a big shared atlas page are carved into small pages of their
own, so the package need not carry the big page (the share button is the main screen's only
frame on a 3416x682 page of the activities' panels).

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

# A tall background is drawn as the design's window from its middle plus the screen's gaps; the
# page keeps the canvas at the design's shape, so there are none and the rest never shows.
# jpegtran crops it without decoding, in whole blocks (the kept blocks decode to the same
# pixels), keeping a margin of at least WINDOW_MARGIN pixels, where the chroma of the new
# edge blends differently.
WINDOW = (1280, 2272)  # the design's 640x1136 at the content's scale of 2
WINDOW_MARGIN = 12
WINDOW_BACKGROUNDS = ["MainScreen/MainBG.jpg"]


def jpeg_geometry(path):
    """(width, height, block size across, block size down) from a JPEG's frame header."""
    with open(path, "rb") as f:
        data = f.read()
    i = 2
    while i + 4 < len(data):
        marker, length = data[i + 1], int.from_bytes(data[i + 2:i + 4], "big")
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = (int.from_bytes(data[i + 5:i + 7], "big"),
                             int.from_bytes(data[i + 7:i + 9], "big"))
            factors = [data[i + 11 + 3 * c] for c in range(data[i + 9])]
            return width, height, 8 * max(f >> 4 for f in factors), 8 * max(f & 15 for f in factors)
        i += 2 + length
    raise ValueError(f"{path}: no JPEG frame header")


def window_crop(source, out):
    """The background cut to the window and its margin, the same amount off each side."""
    width, height, block_x, block_y = jpeg_geometry(source)
    cut_x = (width - WINDOW[0] - 2 * WINDOW_MARGIN) // 2 // block_x * block_x
    cut_y = (height - WINDOW[1] - 2 * WINDOW_MARGIN) // 2 // block_y * block_y
    if cut_x < 0 or cut_y < 0:
        raise ValueError(f"{source}: smaller than the design's window")
    with open(out, "wb") as f:
        subprocess.run(["jpegtran", "-copy", "none", "-optimize", "-crop",
                        f"{width - 2 * cut_x}x{height - 2 * cut_y}+{cut_x}+{cut_y}", source],
                       stdout=f, check=True)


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
    for background in WINDOW_BACKGROUNDS:
        out = os.path.join(work, os.path.basename(background))
        window_crop(os.path.join(content, background), out)
        sources[background] = out
    out = os.path.join(work, "content.json")
    with open(out, "w") as f:
        json.dump(index, f, separators=(",", ":"))
    sources["content.json"] = out
    return sources
