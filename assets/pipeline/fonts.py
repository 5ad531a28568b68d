"""The game's font: Liberation Sans from Debian's fonts-liberation2 (SIL Open Font License 1.1), installed under
the name the game uses, with its licence beside it."""
import os
import shutil

from .stamps import file_digest

FONTS = [
    # (output name, Debian font file, licence file, what it is)
    ("arial.ttf", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
     "/usr/share/doc/fonts-liberation2/copyright",
     "Liberation Sans Regular (fonts-liberation2, SIL OFL 1.1): the labels' sans-serif"),
]
FOLDER = "Common"


def licence_name(font_name):
    return font_name + ".LICENSE.txt"


def build(ctx):
    copied = 0
    for name, font_path, licence_path, shows in FONTS:
        if not os.path.exists(font_path):
            raise RuntimeError(f"{font_path} is missing: install fonts-liberation2 (tools/install-deps.sh)")
        out_path = os.path.join(ctx.out, FOLDER, name)
        hash_value = file_digest(font_path, licence_path)
        key = f"{FOLDER}/{name}"
        if ctx.stamps.is_current(key, hash_value, out_path):
            continue
        os.makedirs(os.path.dirname(out_path), exist_ok=True)
        shutil.copyfile(licence_path, os.path.join(ctx.out, FOLDER, licence_name(name)))
        shutil.copyfile(font_path, out_path + ".tmp")
        os.replace(out_path + ".tmp", out_path)
        ctx.stamps.record(key, hash_value, {"kind": "font", "shows": shows, "source": font_path,
                                            "licence": licence_name(name)})
        copied += 1
    return copied


def extra_files():
    """Files the font step writes besides the fonts themselves (not content the game names)."""
    return [f"{FOLDER}/{licence_name(name)}" for name, *_ in FONTS]

