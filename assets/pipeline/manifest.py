"""The manifest of every built file (folder, name, pixel size, what it shows) and the review contact sheets."""
import base64
import html
import json
import os
import subprocess

CONTENT_JSON = "content.json"
MANIFEST_JSON = "manifest.json"
MANIFEST_MD = "manifest.md"


def entries(ctx, keys, frames, pages):
    """A row a built file and a packed picture (its "atlas" names its page; a picture trimmed on a page of its own
    under its own name counts that file's bytes, one sharing a page 0), and one a shared page."""
    rows = []
    for key in sorted(keys, key=str.lower):
        folder, name = key.split("/", 1)
        row = dict(ctx.stamps.meta(key), folder=folder, name=name)
        path = os.path.join(ctx.out, folder, name)
        if name in frames:
            row["atlas"] = frames[name]["atlas"]
        row["bytes"] = os.path.getsize(path) if name not in frames or row["atlas"] == name else 0
        rows.append(row)
    for key, facts in sorted(pages.items()):
        folder, name = key.split("/", 1)
        if key in keys:
            continue  # a picture's own page: its row is above
        rows.append(dict(kind="atlas", folder=folder, name=name, pixels=facts["pixels"], pictures=facts["pictures"],
                         bytes=os.path.getsize(os.path.join(ctx.out, folder, name)),
                         shows=f"atlas page of {len(facts['pictures'])} {folder} pictures",
                         source="assets/pipeline/atlas.py"))
    return rows


def _size_text(row):
    if row["kind"] == "picture":
        px, design = row["pixels"], row["design"]
        return f"{px[0]}x{px[1]} px ({design[0]:g}x{design[1]:g} units)"
    if row["kind"] == "sound":
        loop = ", loops" if row["loop"] else ""
        return f"{row['seconds']:.2f} s{loop}, average {row['average_db']:.1f} dBFS, loudest 100 ms {row['loudest_db']:.1f} dBFS"
    if row["kind"] == "atlas":
        return f"{row['pixels'][0]}x{row['pixels'][1]} px, {len(row['pictures'])} pictures"
    if row["kind"] == "particles":
        return f"{row['maxParticles']} particles of {row['texture']}{', endless' if row['endless'] else ''}"
    return ""


def _write_atomic(path, text):
    """The game may be reading these files while a build runs: replace them whole."""
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(path + ".tmp", path)


def write(ctx, keys, frames, pages, stored_names=None):
    """The content index, the manifest and its readable form. `frames` and `pages` come from the atlas step,
    `stored_names` maps a picture file to its stored twin."""
    rows = entries(ctx, keys, frames, pages)
    index = {"contentScale": float(ctx.scale), "frames": dict(sorted(frames.items()))}
    if stored_names:
        index["stored"] = dict(sorted(stored_names.items()))
    _write_atomic(os.path.join(ctx.out, CONTENT_JSON), json.dumps(index, separators=(",", ":")) + "\n")
    _write_atomic(os.path.join(ctx.out, MANIFEST_JSON),
                  json.dumps({"contentScale": float(ctx.scale), "files": rows}, indent=1) + "\n")
    total = sum(row["bytes"] for row in rows)
    lines = ["# Built content", "",
             f"{len(rows)} files, {total / 1048576:.1f} MiB, pictures at {ctx.scale:g}x (pixel size / "
             f"{ctx.scale:g} = design units).", "",
             "| Folder | Name | Size | Shows | Source |", "|---|---|---|---|---|"]
    for row in rows:
        lines.append(f"| {row['folder']} | {row['name']} | {_size_text(row)} | {row['shows']} | {row['source']} |")
    _write_atomic(os.path.join(ctx.out, MANIFEST_MD), "\n".join(lines) + "\n")
    return rows


def _data_uri(path):
    kind = "jpeg" if path.lower().endswith(".jpg") else "png"
    with open(path, "rb") as f:
        return f"data:image/{kind};base64,{base64.b64encode(f.read()).decode('ascii')}"


def _picture_path(ctx, row):
    """A packed picture's own file is in the work folder (the output holds its page)."""
    staged = os.path.join(ctx.work, "pictures", row["folder"], row["name"])
    return staged if os.path.exists(staged) else os.path.join(ctx.out, row["folder"], row["name"])


def _sheet_svg(ctx, folder, rows):
    tile, label, columns, pad = 220, 34, 6, 12
    count = len(rows)
    rows_needed = (count + columns - 1) // columns
    width = columns * tile + (columns + 1) * pad
    height = 70 + rows_needed * (tile + label + pad) + pad
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}">',
             '<defs><pattern id="chk" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#f4eef0"/><rect width="8" height="8" fill="#e2d6da"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#e2d6da"/></pattern></defs>',
             f'<rect width="{width}" height="{height}" fill="#fffaf6"/>',
             f'<text x="{pad}" y="44" font-family="Liberation Sans" font-size="30" font-weight="bold" '
             f'fill="#7a2e4a">{html.escape(folder)} ({count} pictures)</text>']
    for index, row in enumerate(rows):
        col, line = index % columns, index // columns
        x = pad + col * (tile + pad)
        y = 70 + line * (tile + label + pad)
        w, h = row["pixels"]
        fit = min(tile / w, tile / h)
        iw, ih = w * fit, h * fit
        href = _data_uri(_picture_path(ctx, row))
        parts.append(f'<rect x="{x}" y="{y}" width="{tile}" height="{tile}" fill="url(#chk)"/>')
        parts.append(f'<image x="{x + (tile - iw) / 2:.1f}" y="{y + (tile - ih) / 2:.1f}" width="{iw:.1f}" '
                     f'height="{ih:.1f}" xlink:href="{href}"/>')
        design = row["design"]
        parts.append(f'<text x="{x + tile / 2}" y="{y + tile + 14}" text-anchor="middle" font-family="Liberation Sans" '
                     f'font-size="13" fill="#4a2a35">{html.escape(row["name"])}</text>')
        parts.append(f'<text x="{x + tile / 2}" y="{y + tile + 29}" text-anchor="middle" font-family="Liberation Sans" '
                     f'font-size="11" fill="#8a6a75">{design[0]:g} x {design[1]:g}</text>')
    parts.append("</svg>")
    return "\n".join(parts)


def contact_sheets(ctx, rows, sheet_dir):
    """One PNG per folder showing every picture on a checkerboard, with its name and design size."""
    os.makedirs(sheet_dir, exist_ok=True)
    by_folder = {}
    for row in rows:
        if row["kind"] == "picture":
            by_folder.setdefault(row["folder"], []).append(row)
    made = []
    for folder, folder_rows in sorted(by_folder.items()):
        svg_path = os.path.join(ctx.work, f".contact-{folder}.svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(_sheet_svg(ctx, folder, folder_rows))
        png_path = os.path.join(sheet_dir, f"contact-{folder}.png")
        subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True, capture_output=True)
        os.remove(svg_path)
        made.append(png_path)
    return made
