"""The stored form of the built pictures, the build's last step: every built PNG gets a twin beside it
(<name>.png.pix) holding its pixels premultiplied and LZ4-compressed, made by the picture_store tool of the
native build. The game reads the twin instead of the PNG (content.json's "stored" names them): it decodes
about fifty times faster at about the same size. The PNG stays, for the browser build, people and tools.

Run without the tool (build.py by hand, or the browser build sharing the desktop's content), the step keeps
the twins that are current and removes those whose PNG changed, so the game falls back to the new PNG."""
import os
import subprocess

from .stamps import digest, file_digest

SUFFIX = ".pix"
# Bump when the stored format or the way it is made changes.
STORE_VERSION = "stored-2"


def _stale_twins(ctx, expected):
    """Twins in the output folders whose PNG is no longer built."""
    for folder in sorted(os.listdir(ctx.out)):
        directory = os.path.join(ctx.out, folder)
        if not os.path.isdir(directory):
            continue
        for entry in sorted(os.listdir(directory)):
            if entry.endswith(SUFFIX) and f"{folder}/{entry[:-len(SUFFIX)]}" not in expected:
                yield f"{folder}/{entry[:-len(SUFFIX)]}", os.path.join(directory, entry)


def _run_tool(tool, todo, jobs):
    pairs = "".join(f"{png}\t{twin}\n" for _, png, twin, _ in todo)
    result = subprocess.run([tool, "--jobs", str(jobs)], input=pairs, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"storing pictures failed:\n{result.stderr}")


def build(ctx, keys, tool, jobs):
    """Brings every built PNG's twin up to date; returns ({picture name: twin name}, twins made)."""
    pngs = sorted(k for k in keys if k.lower().endswith(".png"))
    names, todo = {}, []
    for key in pngs:
        png = os.path.join(ctx.out, *key.split("/", 1))
        twin = png + SUFFIX
        stamp_key = f"stored:{key}"
        hash_value = digest(STORE_VERSION, file_digest(png))
        if ctx.stamps.is_current(stamp_key, hash_value, twin):
            names[os.path.basename(png)] = os.path.basename(twin)
        elif tool:
            todo.append((stamp_key, png, twin, hash_value))
        else:
            if os.path.exists(twin):
                os.remove(twin)
            ctx.stamps.forget(stamp_key)
    if todo:
        _run_tool(tool, todo, jobs)
        for stamp_key, png, twin, hash_value in todo:
            ctx.stamps.record(stamp_key, hash_value)
            names[os.path.basename(png)] = os.path.basename(twin)
    for key, path in list(_stale_twins(ctx, set(pngs))):
        os.remove(path)
        ctx.stamps.forget(f"stored:{key}")
    return names, len(todo)
