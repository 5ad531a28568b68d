"""Particle effects: Apple XML plist files under particles/, checked against the keys the engine reads and copied
into the Particles folder. A comment "<!-- shows: ... -->" in each file says what the effect looks like.
"""
import os
import plistlib
import re
import shutil

from .stamps import digest

PARTICLE_VERSION = "particles-1"
SHOWS_RE = re.compile(r"<!--\s*shows:\s*(.*?)\s*-->", re.S)

_COLOURS = [f"{edge}Color{variance}{channel}"
            for edge in ("start", "finish")
            for variance in ("", "Variance")
            for channel in ("Red", "Green", "Blue", "Alpha")]

# Every key the engine's particle loader reads: name -> (type, required). Sizes, speeds and distances are in design
# units, angles in degrees (0 = +x, 90 = up), times in seconds, colours 0..1. Keep in step with the engine loader.
KEYS = {
    "textureFileName": (str, True),        # bare picture name, looked up through the search folders
    "maxParticles": (int, True),
    "duration": (float, True),             # -1: endless
    "emissionRate": (float, False),        # particles per second; default maxParticles / particleLifespan
    "particleLifespan": (float, True),
    "particleLifespanVariance": (float, True),
    "angle": (float, True),
    "angleVariance": (float, True),
    "speed": (float, True),
    "speedVariance": (float, True),
    "gravityx": (float, True),
    "gravityy": (float, True),
    "radialAcceleration": (float, True),
    "radialAccelVariance": (float, True),
    "tangentialAcceleration": (float, True),
    "tangentialAccelVariance": (float, True),
    "sourcePositionVariancex": (float, True),
    "sourcePositionVariancey": (float, True),
    "startParticleSize": (float, True),
    "startParticleSizeVariance": (float, True),
    "finishParticleSize": (float, True),   # -1: same as the start size
    "finishParticleSizeVariance": (float, True),
    "rotationStart": (float, True),
    "rotationStartVariance": (float, True),
    "rotationEnd": (float, True),
    "rotationEndVariance": (float, True),
    **{name: (float, True) for name in _COLOURS},
    "blendFuncSource": (int, True),        # GL enums: 0 ZERO, 1 ONE, 770 SRC_ALPHA, 771 ONE_MINUS_SRC_ALPHA ...
    "blendFuncDestination": (int, True),
    "positionType": (int, True),           # 0 free, 1 relative, 2 grouped
}
BLEND_FACTORS = {0, 1, 768, 769, 770, 771, 772, 773, 774, 775}


def check(path, data, picture_names):
    """Returns a list of problems with one effect (empty when it is sound)."""
    problems = []
    for key, value in data.items():
        if key not in KEYS:
            problems.append(f"unknown key {key!r}")
            continue
        kind = KEYS[key][0]
        if kind is float and not isinstance(value, (int, float)) or kind is int and not isinstance(value, int) \
                or kind is str and not isinstance(value, str):
            problems.append(f"{key} should be {kind.__name__}")
    problems += [f"missing key {key!r}" for key, (_, required) in KEYS.items() if required and key not in data]
    if problems:
        return problems
    for name in _COLOURS:
        if not 0.0 <= data[name] <= 1.0:
            problems.append(f"{name} = {data[name]} is outside 0..1")
    for key in ("blendFuncSource", "blendFuncDestination"):
        if data[key] not in BLEND_FACTORS:
            problems.append(f"{key} = {data[key]} is not a blend factor")
    if data["positionType"] not in (0, 1, 2):
        problems.append("positionType must be 0, 1 or 2")
    if data["maxParticles"] <= 0 or data["particleLifespan"] <= 0:
        problems.append("maxParticles and particleLifespan must be positive")
    if data["duration"] != -1 and data["duration"] <= 0:
        problems.append("duration must be positive or -1 (endless)")
    if data["textureFileName"] not in picture_names:
        problems.append(f"texture {data['textureFileName']!r} is not a picture the build makes")
    return problems


def build(ctx, picture_names):
    """Checks and copies every effect; returns how many files were copied."""
    root = os.path.join(ctx.src, "particles")
    copied = 0
    for entry in sorted(os.listdir(root)):
        if not entry.endswith(".plist"):
            continue
        path = os.path.join(root, entry)
        with open(path, "rb") as f:
            raw = f.read()
        data = plistlib.loads(raw)
        problems = check(path, data, picture_names)
        if problems:
            raise RuntimeError(f"particles/{entry}: " + "; ".join(problems))
        shows = SHOWS_RE.search(raw.decode("utf-8"))
        if not shows:
            raise RuntimeError(f"particles/{entry}: add a comment <!-- shows: ... --> saying what the effect is")
        key = f"Particles/{entry}"
        out_path = os.path.join(ctx.out, "Particles", entry)
        hash_value = digest(PARTICLE_VERSION, raw)
        if ctx.stamps.is_current(key, hash_value, out_path):
            continue
        os.makedirs(os.path.dirname(out_path), exist_ok=True)
        shutil.copyfile(path, out_path + ".tmp")
        os.replace(out_path + ".tmp", out_path)
        endless = data["duration"] == -1
        ctx.stamps.record(key, hash_value, {
            "kind": "particles", "shows": shows.group(1), "source": f"particles/{entry}",
            "texture": data["textureFileName"], "endless": endless, "maxParticles": data["maxParticles"]})
        copied += 1
    return copied
