#!/usr/bin/env python3
"""Cuts the built content into the browser's packages, one file_packager package each.

The page loads "start" with the engine (the main screen's pictures); the level screen's and each
activity's packages are fetched when the game asks for a scene (packages.js), so a phone waits
only for what the screen in front of it shows. Which scene reads which file was measured by
running the bot (every level from a fresh install) under strace; pictures a choice shows only
when picked (the other designs, items, colours) go with the siblings the bot did read.

Pictures go into the packages as WebP (lossless: the pixels a player sees are the PNG's) where
that is smaller, under their PNG names (the browser build's decoder goes by the bytes); the
WebP files are kept by the PNG's hash in CACHE_DIR, so a build converts only what changed.

Every content file belongs to exactly one package; a file no rule takes fails the build, so new
content has to be placed. packages.json tells the page the packages, their sizes and what each
scene needs.

usage: packages.py CONTENT_DIR WEB_DIR CACHE_DIR
"""
import concurrent.futures
import fnmatch
import hashlib
import json
import os
import subprocess
import sys

import carve

LIMIT = 8 * 1000 * 1000  # bytes: a package a phone fetches in one go

# (package, pattern under the content folder); the first match wins.
RULES = [
    ("start", "content.json"),
    ("start", "Common/atlas-Common-menus-0.png"),
    ("start", "Common/atlas-Common-first-0.png"),  # the main screen's frames of the next page
    ("start", "Common/Tap Button New.mp3"),
    ("start", "Common/Other button.mp3"),
    ("start", "MainScreen/*"),
    ("start", "Particles/*"),
    ("music", "Common/bgMusic.mp3"),
    ("levels", "LevelScreen/*"),
    ("levels", "Icon_Ad/*"),
    ("levels", "Common/*"),  # the activities' shared sounds and the font of the dialogs
    # What the cleanings share with the mehndi scenes (the bowl, the backdrop) and the spa
    # (the shower and its panel).
    ("clean", "HandClean/atlas-HandClean-0.png"),
    ("clean", "HandClean/Mask.mp3"),
    ("clean", "MehndiView/Mehndi_BG.jpg"),
    ("clean", "SpaView/atlas-SpaView-sharedTools-0.png"),
    ("clean", "SpaView/atlas-SpaView-shower-0.png"),
    ("hands", "HandClean/atlas-HandClean-hand*"),
    ("feet", "HandClean/atlas-HandClean-foot*"),
    ("spa", "SpaView/*"),
    ("mehndi", "MehndiView/atlas-MehndiView-0.png"),
    ("hand-mehndi", "MehndiView/atlas-MehndiView-hands-0.png"),
    ("hand-mehndi", "MehndiView/atlas-MehndiView-handDesigns-0.png"),
    ("hand-mehndi", "MehndiView/Mehndi_Green1?.png"),
    ("hand-mehndi", "MehndiView/Mehndi_Green110.png"),
    ("hand-mehndi", "MehndiView/Mehndi_Red1?.png"),
    ("hand-mehndi", "MehndiView/Mehndi_Red110.png"),
    ("hand-jewels", "MehndiView/atlas-MehndiView-hand*"),
    ("hand-jewels", "MehndiView/HA_Henna*.png"),  # the hand mehndi's stain under the jewellery
    ("leg-mehndi", "MehndiView/atlas-MehndiView-feet-0.png"),
    ("leg-mehndi", "MehndiView/atlas-MehndiView-footDesigns-0.png"),
    ("leg-mehndi", "MehndiView/Mehndi_Green2?.png"),
    ("leg-mehndi", "MehndiView/Mehndi_Green210.png"),
    ("leg-mehndi", "MehndiView/Mehndi_Red2?.png"),
    ("leg-mehndi", "MehndiView/Mehndi_Red210.png"),
    ("leg-jewels", "MehndiView/atlas-MehndiView-foot*"),
    ("makeup-items", "Makeup/MV_Use*"),  # what a tap on a thumbnail puts on the face
    ("makeup", "Makeup/*"),
    ("dressup", "GirlDressup/*"),
    ("photo", "PhotoShoot/*"),
]

# Scene number -> packages it reads (the decorations show the mehndi drawn before them; the leg's
# strip shows the hand's category icons; dressing up and the photo show the made-up face).
SCENES = {
    1: ["levels"],
    2: ["levels", "clean", "hands"],
    3: ["levels", "clean", "feet"],
    4: ["levels", "clean", "spa"],
    5: ["levels", "clean", "mehndi", "hand-mehndi"],
    6: ["levels", "clean", "mehndi", "hand-mehndi", "hand-jewels"],
    7: ["levels", "clean", "mehndi", "leg-mehndi"],
    8: ["levels", "clean", "mehndi", "leg-mehndi", "leg-jewels", "hand-jewels"],
    9: ["levels", "makeup", "makeup-items"],
    10: ["levels", "makeup", "makeup-items", "dressup"],
    11: ["levels", "makeup", "makeup-items", "dressup", "photo"],
}
# Fetched in the background as soon as the main screen shows.
BACKGROUND = ["levels", "music"]
CONTENT_FOLDERS = ["Common", "GirlDressup", "HandClean", "Icon_Ad", "LevelScreen", "MainScreen",
                   "Makeup", "MehndiView", "Particles", "PhotoShoot", "SpaView"]


def content_files(content):
    files = ["content.json"]
    for folder in CONTENT_FOLDERS:
        for name in sorted(os.listdir(os.path.join(content, folder))):
            # The stored twins (.pix) are the native builds' uploads; the browser decodes PNGs.
            if not name.endswith(".pix") and os.path.isfile(os.path.join(content, folder, name)):
                files.append(f"{folder}/{name}")
    return files


def assign(files):
    packages = {}
    for f in files:
        owner = next((p for p, pattern in RULES if fnmatch.fnmatchcase(f, pattern)), None)
        if owner is None:
            sys.exit(f"packages.py: no package takes {f}: add a rule")
        packages.setdefault(owner, []).append(f)
    return packages


def as_webp(png, cache, effort=3):
    """The picture's smaller form: a lossless WebP of it when that is smaller, else the PNG."""
    with open(png, "rb") as f:
        key = hashlib.sha256(f.read()).hexdigest()[:32]
    webp = os.path.join(cache, key + (f"-z{effort}" if effort != 3 else "") + ".webp")
    if not os.path.exists(webp):
        subprocess.run(["cwebp", "-quiet", "-lossless", "-z", str(effort), png, "-o",
                        webp + ".part"], check=True)
        os.replace(webp + ".part", webp)
    return webp if os.path.getsize(webp) < os.path.getsize(png) else png


def sources(originals, first, cache):
    """Content file -> the file that goes into the package under its name. The first package's
    pictures get cwebp's highest effort (a sixth smaller to half, some seconds each; the same
    pixels); the rest a quick one."""
    os.makedirs(cache, exist_ok=True)
    pngs = [f for f in originals if f.endswith(".png")]
    jobs = int(os.environ.get("JOBS") or os.cpu_count() or 2)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        smaller = dict(zip(pngs, pool.map(
            lambda f: as_webp(originals[f], cache, 9 if f in first else 3), pngs)))
    return {f: smaller.get(f, originals[f]) for f in originals}


def pack(web, name, files, source):
    args = [sys.executable, "/usr/share/emscripten/tools/file_packager.py", f"{name}.data",
            f"--js-output={name}.js", "--preload"]
    args += [f"{source[f]}@/assets/{f}" for f in files]
    subprocess.run(args, cwd=web, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    unpack_in_slices(os.path.join(web, f"{name}.js"))
    return os.path.getsize(os.path.join(web, f"{name}.data"))


# The loader writes all its files into the engine's file system in one task (the level screen's
# package some 50 ms of a phone's main thread); this writes them a few milliseconds at a time,
# giving the page its turn between, and the package counts as in after the last.
UNPACK_LOOP = """          for (var i = 0; i < files.length; ++i) {
            DataRequest.prototype.requests[files[i].filename].onload();
          }          Module['removeRunDependency']('datafile_"""
UNPACK_SLICES = """          var next = 0;
          (function slice() {
            var until = performance.now() + 8;
            while (next < files.length) {
              DataRequest.prototype.requests[files[next++].filename].onload();
              if (next < files.length && performance.now() > until) return setTimeout(slice, 0);
            }
            Module['removeRunDependency']('datafile_"""


def unpack_in_slices(loader):
    with open(loader) as f:
        text = f.read()
    if UNPACK_LOOP not in text:
        sys.exit(f"{loader}: file_packager's unpack loop changed; packages.py cannot slice it")
    start = text.index(UNPACK_LOOP)
    end = text.index(");", start + len(UNPACK_LOOP)) + 2
    text = (text[:start] + UNPACK_SLICES + text[start + len(UNPACK_LOOP):end] +
            "\n          })();" + text[end:])
    with open(loader, "w") as f:
        f.write(text)


def main(content, web, cache):
    content, cache = os.path.abspath(content), os.path.abspath(cache)
    carved = carve.carve(content, os.path.join(cache, "carved"))
    originals = {f: os.path.join(content, f) for f in content_files(content)} | carved
    files = sorted(originals)
    packages = assign(files)
    source = sources(originals, set(packages["start"]), cache)
    known = set(packages)
    for scene, needs in SCENES.items():
        missing = [p for p in needs if p not in known]
        if missing:
            sys.exit(f"packages.py: scene {scene} needs unknown packages {missing}")
    sizes = {}
    for name, members in sorted(packages.items()):
        sizes[name] = pack(web, name, members, source)
        if sizes[name] > LIMIT:
            sys.exit(f"packages.py: {name} is {sizes[name]} bytes, over {LIMIT}: split it")
    index = {"packages": sizes, "scenes": {str(k): v for k, v in SCENES.items()},
             "background": BACKGROUND}
    with open(os.path.join(web, "packages.json"), "w") as out:
        json.dump(index, out, indent=1)
    for name in sorted(sizes):
        print(f"package {name}: {sizes[name] / 1e6:.2f} MB, {len(packages[name])} files")
    pngs = [f for f in files if f.endswith(".png")]
    png_bytes = sum(os.path.getsize(originals[f]) for f in pngs)
    packed = sum(os.path.getsize(source[f]) for f in pngs)
    print(f"pictures: {png_bytes / 1e6:.1f} MB as PNG, {packed / 1e6:.1f} MB as packed "
          f"({sum(source[f].endswith('.webp') for f in pngs)} of {len(pngs)} as WebP)")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3])
