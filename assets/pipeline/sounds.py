"""Sounds: recipes under sounds/<Folder>/*.gen.py write WAV files, which are mastered and encoded to MP3.

A recipe is run as `python3 X.gen.py OUTDIR` and writes, for each sound, "<name>.wav" (44.1 kHz, 16 bit) and
"<name>.json" with {"kind": "effect" | "voice" | "music", "loop": bool, "shows": "what it sounds like"}.
Mastering brings every sound to the loudness of its kind, keeps peaks below -1 dBFS, softens the first and last
milliseconds of one-shots (so they start and stop without a click), and encodes with lame. Loops are cyclic by
construction and keep their edges as they are: lame's header records its encoder delay and padding, the game's
decoders (libmpg123 on the desktop, the browser's) drop them, so the last sample runs on into the first with no
lead-in and no dip (tests/content/test_style.py decodes them to check).
"""
import json
import os
import re
import subprocess

from .loudness import loudness
from .stamps import digest, file_digest, run_stamped_script

SOUND_VERSION = "sounds-4"
# Loudness targets in dBFS. One-shots are matched on their loudest 100 ms, loops and music on
# their average level, so a short click and a spoken word end up equally loud to the ear.
TARGETS = {
    ("effect", False): ("loudest_db", -14.0),
    ("voice", False): ("loudest_db", -14.0),
    ("effect", True): ("average_db", -21.0),
    ("music", True): ("average_db", -19.0),
}
# A one-shot whose peaks keep it more than this below its target is first evened out by a soft limiter.
LIMIT_SLACK = 1.5
LIMITER = ["compand", "0.0005,0.06", "6:-14,-14,0,-5", "0", "-90", "0.001"]
PEAK_CEILING = -1.0
EDGE_FADE = 0.004  # seconds at each end of a one-shot


class Sound:
    def __init__(self, folder, name, wav_path, info, origin):
        self.folder = folder
        self.name = name  # output name, with ".mp3"
        self.wav_path = wav_path
        self.info = info
        self.origin = origin

    @property
    def key(self):
        return f"{self.folder}/{self.name}"


def run_recipe(ctx, folder, script):
    out_dir = os.path.join(ctx.work, "snd", folder, os.path.basename(script)[: -len(".gen.py")])
    key = f"recipe:{folder}/{os.path.basename(script)}"
    hash_value = digest(SOUND_VERSION, file_digest(script), ctx.sound_lib_hash)
    env = dict(os.environ, PYTHONPATH=os.path.join(ctx.src, "sounds"), PYTHONDONTWRITEBYTECODE="1")
    return run_stamped_script(ctx.stamps, key, hash_value, script, out_dir, env,
                              f"sound recipe {folder}/{os.path.basename(script)}")


def collect(ctx, pool):
    root = os.path.join(ctx.src, "sounds")
    jobs = []
    for folder in sorted(os.listdir(root)):
        directory = os.path.join(root, folder)
        if folder == "lib" or not os.path.isdir(directory):
            continue
        for entry in sorted(os.listdir(directory)):
            if entry.endswith(".gen.py"):
                jobs.append((folder, f"sounds/{folder}/{entry}",
                             pool.submit(run_recipe, ctx, folder, os.path.join(directory, entry))))
    sounds, names, ran = [], {}, 0
    for folder, origin, job in jobs:
        out_dir, did_run = job.result()
        ran += did_run
        for entry in sorted(os.listdir(out_dir)):
            if not entry.endswith(".wav"):
                continue
            stem = entry[: -len(".wav")]
            with open(os.path.join(out_dir, stem + ".json"), encoding="utf-8") as f:
                info = json.load(f)
            name = stem + ".mp3"
            if name in names:
                raise RuntimeError(f"two recipes make {name}: {names[name]} and {origin}")
            names[name] = origin
            sounds.append(Sound(folder, name, os.path.join(out_dir, entry), info, origin))
    ctx.log(f"sounds: {len(sounds)} sources, {ran} recipe(s) run")
    return sounds


def _target(info):
    return TARGETS[(info["kind"], bool(info.get("loop")))]


def _gain_for(info, stats):
    key, target = _target(info)
    return min(target - stats[key], PEAK_CEILING - stats["peak_db"])


def _master_wav(sound, path):
    """Writes the mastered WAV: matched loudness, peaks under the ceiling, soft edges, 44.1 kHz."""
    stats = loudness(sound.wav_path)
    key, target = _target(sound.info)
    shaping = []
    if not sound.info.get("loop") and _gain_for(sound.info, stats) < target - stats[key] - LIMIT_SLACK:
        shaping = ["gain", f"{PEAK_CEILING - 6 - stats['peak_db']:.2f}"] + LIMITER
    edges = ([] if sound.info.get("loop") else ["fade", "h", str(EDGE_FADE), "-0", str(EDGE_FADE)]) + ["rate", "44100"]
    subprocess.run(["sox", "-R", sound.wav_path, "-b", "16", path + ".pre.wav"] + shaping + edges,
                   check=True, capture_output=True)
    gain = _gain_for(sound.info, loudness(path + ".pre.wav"))
    subprocess.run(["sox", "-R", path + ".pre.wav", path, "gain", f"{gain:.2f}"], check=True, capture_output=True)
    os.remove(path + ".pre.wav")
    return loudness(path)


def master(ctx, sound):
    """Masters and encodes one sound unless its stamp is current; returns True when it did."""
    out_path = os.path.join(ctx.out, sound.folder, sound.name)
    with open(sound.wav_path, "rb") as f:
        wav = f.read()
    hash_value = digest(SOUND_VERSION, wav, json.dumps(sound.info, sort_keys=True))
    if ctx.stamps.is_current(sound.key, hash_value, out_path):
        return False
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    mastered = out_path + ".tmp.wav"
    stats = _master_wav(sound, mastered)
    channels = int(subprocess.run(["soxi", "-c", mastered], capture_output=True, text=True, check=True).stdout)
    quality = "5" if sound.info["kind"] == "music" else "4"
    tmp_mp3 = out_path + ".tmp.mp3"
    subprocess.run(["lame", "--quiet", "-V", quality, "-m", "j" if channels == 2 else "m", mastered, tmp_mp3],
                   check=True, capture_output=True)
    os.remove(mastered)
    os.replace(tmp_mp3, out_path)
    meta = {
        "kind": "sound", "sound_kind": sound.info["kind"], "loop": bool(sound.info.get("loop")),
        "shows": sound.info["shows"], "source": sound.origin, "seconds": stats["seconds"],
        "loudest_db": stats["loudest_db"], "average_db": stats["average_db"], "peak_db": stats["peak_db"],
        "channels": channels,
    }
    ctx.stamps.record(sound.key, hash_value, meta)
    return True
