#!/usr/bin/env python3
"""Builds the game's content into <out>/<Folder>/: pictures, sounds, particle effects and the font.

    python3 assets/build.py --out build/assets [--jobs N] [--store-tool PATH] [--contact-sheets DIR]

Incremental: every output keeps a stamp (a hash of what it was made from) in the work folder, so a build with
nothing changed makes nothing. Outputs whose source disappeared are removed.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys
import time

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from pipeline import atlas, fonts, manifest, particles, pictures, sounds, stored  # noqa: E402
from pipeline.stamps import StampStore, tree_digest  # noqa: E402

CONTENT_SCALE = 2


class Context:
    def __init__(self, src, out, work, quiet):
        self.src = src
        self.out = out
        self.work = work
        self.scale = CONTENT_SCALE
        self.quiet = quiet
        self.stamps = StampStore(os.path.join(work, "stamps.json"))
        self.shared_art_hash = pictures.shared_art_hash(src)
        self.sound_lib_hash = tree_digest(os.path.join(src, "sounds", "lib"), suffixes=(".py",))

    def log(self, text):
        if not self.quiet:
            print(f"[assets] {text}", flush=True)


def remove_stale(ctx, keep):
    """Deletes outputs that an earlier build made but whose source is gone."""
    removed = 0
    for key in ctx.stamps.keys():
        if ":" in key or key in keep:
            continue
        path = os.path.join(ctx.out, *key.split("/", 1))
        if os.path.exists(path):
            os.remove(path)
        ctx.stamps.forget(key)
        removed += 1
    return removed


def build(ctx, jobs, store_tool=None):
    started = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        picture_list = pictures.collect(ctx, pool)
        sound_list = sounds.collect(ctx, pool)
        work = [pool.submit(pictures.render, ctx, p) for p in picture_list]
        work += [pool.submit(sounds.master, ctx, s) for s in sound_list]
        made = 0
        try:
            for job in concurrent.futures.as_completed(work):
                made += job.result()
            packed, frames, pages = atlas.build(ctx, pool, picture_list, pictures.staged_path)
            made += packed
        finally:
            ctx.stamps.save()
    picture_names = {p.name for p in picture_list}
    made += particles.build(ctx, picture_names)
    made += fonts.build(ctx)
    keep = {p.key for p in picture_list} | {s.key for s in sound_list}
    keep |= {f"Particles/{e}" for e in os.listdir(os.path.join(ctx.src, "particles")) if e.endswith(".plist")}
    keep |= {f"{fonts.FOLDER}/{name}" for name, *_ in fonts.FONTS}
    removed = remove_stale(ctx, keep)
    ctx.stamps.save()
    # Last: the stored twins of whatever PNGs the steps above built (single pictures and atlas pages).
    stored_started = time.monotonic()
    built_pngs = {k for k in keep if os.path.exists(os.path.join(ctx.out, *k.split("/", 1)))} | set(pages)
    try:
        stored_names, twins = stored.build(ctx, built_pngs, store_tool, jobs)
    finally:
        ctx.stamps.save()
    rows = manifest.write(ctx, keep, frames, pages, stored_names)
    ctx.log(f"{made} made, {len(keep) - made} up to date, {removed} removed, {len(rows)} files "
            f"in {time.monotonic() - started:.1f} s; {twins} stored twin(s) made in "
            f"{time.monotonic() - stored_started:.1f} s")
    return rows


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True, help="output root: the folder holding Common/, MainScreen/ ...")
    parser.add_argument("--work", help="folder for stamps and intermediate files (default: <out>-work)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--store-tool", help="the picture_store tool that writes the pictures' stored twins")
    parser.add_argument("--contact-sheets", metavar="DIR", help="also write one review PNG per folder into DIR")
    parser.add_argument("--quiet", action="store_true")
    args = parser.parse_args(argv)
    out = os.path.abspath(args.out)
    work = os.path.abspath(args.work or out.rstrip("/") + "-work")
    os.makedirs(out, exist_ok=True)
    ctx = Context(HERE, out, work, args.quiet)
    try:
        rows = build(ctx, max(1, args.jobs), args.store_tool)
    except subprocess.CalledProcessError as error:
        detail = error.stderr.decode(errors="replace") if isinstance(error.stderr, bytes) else error.stderr
        print(f"[assets] error: {' '.join(map(str, error.cmd))} failed: {detail}", file=sys.stderr)
        return 1
    except (RuntimeError, OSError, ValueError) as error:
        print(f"[assets] error: {error}", file=sys.stderr)
        return 1
    if args.contact_sheets:
        sheets = manifest.contact_sheets(ctx, rows, os.path.abspath(args.contact_sheets))
        ctx.log(f"{len(sheets)} contact sheet(s) in {args.contact_sheets}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
