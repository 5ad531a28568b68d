"""Pictures: SVG sources (hand-written or made by generators) rendered to PNG or JPG at the content scale.

Layout of sources:
  art/<Folder>/<output name>.svg   e.g. art/Common/Btn_Menu.png.svg  -> <out>/Common/Btn_Menu.png
  art/<Folder>/<anything>.gen.py   run as `python3 X.gen.py OUTDIR`; writes <output name>.svg files into OUTDIR
  art/shared/                      importable drawing code (`from shared import bride`) for generators
"""
import os
import re
import subprocess

from .stamps import digest, file_digest, run_stamped_script, tree_digest
from . import imageinfo

# Bump when the way a picture is rendered changes, so every picture renders again.
RENDER_VERSION = "pictures-2"
JPEG_QUALITY = 90
PICTURE_SUFFIXES = (".png.svg", ".jpg.svg")
TITLE_RE = re.compile(r"<title>(.*?)</title>", re.S)
SIZE_RE = re.compile(r"<svg\b[^>]*?\bwidth=\"([\d.]+)\"[^>]*?\bheight=\"([\d.]+)\"", re.S)


class Picture:
    """One picture to make: where its SVG is and where the rendered file goes."""

    def __init__(self, folder, name, svg_path, origin):
        self.folder = folder
        self.name = name
        self.svg_path = svg_path
        self.origin = origin  # the source file a person edits: the SVG itself or its generator

    @property
    def key(self):
        return f"{self.folder}/{self.name}"


def _generator_env(art_root):
    env = dict(os.environ)
    env["PYTHONPATH"] = art_root + (os.pathsep + env["PYTHONPATH"] if env.get("PYTHONPATH") else "")
    env["PYTHONDONTWRITEBYTECODE"] = "1"
    return env


def run_generator(ctx, folder, script):
    """Runs one generator when it or the shared drawing code changed; returns its output folder."""
    art_root = os.path.join(ctx.src, "art")
    stem = os.path.basename(script)[: -len(".gen.py")]
    out_dir = os.path.join(ctx.work, "gen", folder, stem)
    key = f"gen:{folder}/{stem}"
    hash_value = digest(RENDER_VERSION, file_digest(script), ctx.shared_art_hash)
    return run_stamped_script(ctx.stamps, key, hash_value, script, out_dir, _generator_env(art_root),
                              f"generator {folder}/{os.path.basename(script)}")


def shared_art_hash(src):
    return tree_digest(os.path.join(src, "art", "shared"), suffixes=(".py", ".svg"))


def _svg_pictures(folder, directory, origin=None):
    found = []
    for entry in sorted(os.listdir(directory)):
        if entry.endswith(PICTURE_SUFFIXES):
            found.append(Picture(folder, entry[: -len(".svg")], os.path.join(directory, entry),
                                 origin or f"art/{folder}/{entry}"))
    return found


def art_folders(src):
    art = os.path.join(src, "art")
    return [d for d in sorted(os.listdir(art)) if d != "shared" and os.path.isdir(os.path.join(art, d))]


def collect(ctx, pool):
    """Runs the generators (in parallel) and returns every picture, refusing two sources for one output."""
    generator_jobs, pictures = [], []
    for folder in art_folders(ctx.src):
        directory = os.path.join(ctx.src, "art", folder)
        pictures += _svg_pictures(folder, directory)
        for entry in sorted(os.listdir(directory)):
            if entry.endswith(".gen.py"):
                job = pool.submit(run_generator, ctx, folder, os.path.join(directory, entry))
                generator_jobs.append((folder, f"art/{folder}/{entry}", job))
    ran = 0
    for folder, origin, job in generator_jobs:
        out_dir, did_run = job.result()
        ran += did_run
        pictures += _svg_pictures(folder, out_dir, origin)
    by_name = {}
    for picture in pictures:
        if picture.name in by_name:
            other = by_name[picture.name]
            raise RuntimeError(f"two sources make {picture.name}: {other.svg_path} and {picture.svg_path}")
        by_name[picture.name] = picture
    ctx.log(f"pictures: {len(pictures)} sources, {ran} generator(s) run")
    return pictures


def svg_facts(svg_text, path):
    match = SIZE_RE.search(svg_text)
    if not match:
        raise RuntimeError(f"{path}: the <svg> element needs width and height in design units")
    width, height = float(match.group(1)), float(match.group(2))
    title = TITLE_RE.search(svg_text)
    return width, height, (title.group(1).strip() if title else "")


def staged_path(ctx, picture):
    """Where a picture is rendered: JPEG backdrops straight into the output, PNGs into the work folder, from where
    the atlas step packs them into pages or copies them out."""
    if picture.name.lower().endswith(".jpg"):
        return os.path.join(ctx.out, picture.folder, picture.name)
    return os.path.join(ctx.work, "pictures", picture.folder, picture.name)


def render(ctx, picture):
    """Renders one picture unless its stamp is current; returns True when it rendered."""
    out_path = staged_path(ctx, picture)
    with open(picture.svg_path, "rb") as f:
        svg_bytes = f.read()
    hash_value = digest(RENDER_VERSION, str(ctx.scale), svg_bytes)
    if ctx.stamps.is_current(picture.key, hash_value, out_path):
        return False
    svg_text = svg_bytes.decode("utf-8")
    width, height, title = svg_facts(svg_text, picture.svg_path)
    if not title:
        raise RuntimeError(f"{picture.svg_path}: give the picture a <title> saying what it shows (the manifest lists it)")
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    tmp_png = out_path + ".tmp.png"
    is_jpeg = picture.name.lower().endswith(".jpg")
    command = ["rsvg-convert", "-z", str(ctx.scale), "-o", tmp_png]
    if is_jpeg:
        command += ["-b", "#ffffff"]
    subprocess.run(command + [picture.svg_path], check=True, capture_output=True)
    facts = imageinfo.pixel_facts(tmp_png)
    if is_jpeg:
        tmp_jpg = out_path + ".tmp.jpg"
        pam = subprocess.run(["pngtopam", tmp_png], check=True, capture_output=True).stdout
        with open(tmp_jpg, "wb") as f:
            subprocess.run(["pnmtojpeg", f"-quality={JPEG_QUALITY}", "-optimize"], input=pam, stdout=f, check=True,
                           stderr=subprocess.DEVNULL)
        os.remove(tmp_png)
        os.replace(tmp_jpg, out_path)
    else:
        os.replace(tmp_png, out_path)
    pixels = imageinfo.picture_size(out_path)
    meta = dict(facts, kind="picture", pixels=list(pixels), design=[width, height], shows=title, source=picture.origin)
    ctx.stamps.record(picture.key, hash_value, meta)
    return True
