#!/usr/bin/env python3
"""What a reviewer checks by ear and by eye and a program can check too, on the built content:

- each praise word is understood: pocketsphinx (US English model) picks it out of 21 candidate words;
- music and loop effects decode (libmpg123, the desktop game's decoder) to exactly their length, with no
  lead-in, and their last sample runs on into the first without a dip;
- tool pictures are thick enough for a finger to follow; no picture has pure-red (255, 0, 0) areas;
- every hairstyle of the makeup scene stays inside the 640-unit frame.

    python3 tests/content/test_style.py --assets <build>/assets
"""
import argparse
import ctypes
import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor

ARGS = None
SCALE = 2  # pixels per design unit in the built pictures

# The words a child might hear; the recogniser must pick the one each file says.
PRAISE = {"fantastic.mp3": "fantastic", "good.mp3": "good", "GOOD_JOB.mp3": "good job", "owsome.mp3": "awesome",
          "perfect2.mp3": "perfect", "wow.mp3": "wow"}
CANDIDATES = ["fantastic", "good", "good job", "awesome", "perfect", "wow", "great", "nice", "super", "lovely",
              "beautiful", "pretty", "amazing", "brilliant", "excellent", "well done", "yes", "cool", "hooray",
              "bravo", "wonderful"]
MODEL = "/usr/share/pocketsphinx/model/en-us"

# The pictures the player drags or picks up: trays and the tools in the hand.
TOOL_PICTURES = ["Spa_PanelShower.png", "Spa_Shower.png", "Spa_PanelMaskBrush1.png", "Spa_PanelMaskBrush2.png",
                 "Spa_PanelSteamer.png", "Spa_Steamer.png", "Spa_PanelPimpleRemover.png", "Spa_PimpleRemover.png",
                 "Spa_PanelTweezer.png", "Spa_Tweezer2.png", "spa_panelblushBrush.png", "spa_Blushuse.png",
                 "spa_soap.png", "spa_lemonbig.png", "Spa_PanelFoamBotle.png", "Spa_FoamBotle1.png",
                 "Mehndi_tool1.png", "Mehndi_Use1.png", "Mehndi_tool2.png", "Mehndi_Use2.png", "Mehndi_tool3.png",
                 "Mehndi_Use3.png", "Mehndi_tool4.png", "Mehndi_Use4.png", "HS_NailFile.png", "HS_NailFileUse.png"]
# A tool is drawn too thin where its parts are narrower than this (units): the finger hides them, the eye loses
# them. Thinner lines may decorate a tool but not make it: at most THIN_SHARE of its area may be thinner.
MIN_TOOL_WIDTH = 8
THIN_SHARE = 0.2
PURE_RED_MAX_PIXELS = 16  # a few anti-aliased pixels may land on it, an area may not
HAIR_PLACE_X = 306.31     # the hair row's centre in the face stack (look/face_stack.h)


def read_pam(path):
    """(width, height, depth, bytes) of a PNG or JPEG through netpbm."""
    tool = ["pngtopam", "-alphapam"] if path.endswith(".png") else ["jpegtopnm"]
    data = subprocess.run(tool + [path], capture_output=True, check=True).stdout
    if data[:2] == b"P7":
        head_end = data.index(b"ENDHDR\n") + len(b"ENDHDR\n")
        fields = dict(line.split(b" ", 1) for line in data[3:head_end].split(b"\n") if b" " in line)
        w, h, d = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"]), int(fields[b"DEPTH"])
        return w, h, d, data[head_end:]
    parts, pos = [], 2
    while len(parts) < 3:  # P6: width, height, maxval, one whitespace, then the pixels
        while data[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        parts.append(int(data[start:pos]))
    return parts[0], parts[1], 3, data[pos + 1:]


def distance_inside(mask, w, h):
    """Chamfer (3-4) distance of every pixel of the mask to the nearest pixel outside it, in pixels."""
    big = 10 ** 6
    d = [0 if not m else big for m in mask]
    for y in range(h):
        row = y * w
        for x in range(w):
            i = row + x
            if d[i]:
                best = d[i]
                if x > 0: best = min(best, d[i - 1] + 3)
                if y > 0:
                    best = min(best, d[i - w] + 3)
                    if x > 0: best = min(best, d[i - w - 1] + 4)
                    if x < w - 1: best = min(best, d[i - w + 1] + 4)
                d[i] = best
    for y in range(h - 1, -1, -1):
        row = y * w
        for x in range(w - 1, -1, -1):
            i = row + x
            if d[i]:
                best = d[i]
                if x < w - 1: best = min(best, d[i + 1] + 3)
                if y < h - 1:
                    best = min(best, d[i + w] + 3)
                    if x < w - 1: best = min(best, d[i + w + 1] + 4)
                    if x > 0: best = min(best, d[i + w - 1] + 4)
                d[i] = best
    return [v / 3 for v in d]


def thin_share(path, width_units):
    """Share of a picture's opaque area lying in parts narrower than width_units (an opening by that width)."""
    pw, ph, depth, px = read_pam(path)
    opaque = (lambda i: px[i * depth + depth - 1] > 128) if depth in (2, 4) else (lambda i: True)
    # one transparent pixel round the picture, so a part touching its edge is not taken for thick
    w, h = pw + 2, ph + 2
    mask = [False] * w + [v for y in range(ph) for v in [False] + [opaque(y * pw + x) for x in range(pw)] + [False]] + \
        [False] * w
    area = sum(mask)
    if not area:
        return 1.0
    radius = width_units * SCALE / 2
    core = [v > radius for v in distance_inside(mask, w, h)]
    # every pixel within `radius` of the core belongs to a part at least width_units across
    reach = distance_inside([not c for c in core], w, h)
    kept = sum(1 for m, r in zip(mask, reach) if m and r <= radius + 0.5)
    return 1 - kept / area


def decode_mpg123(path):
    """Mono samples and rate of an MP3 as libmpg123 (the desktop SDL2_mixer's decoder) gives them."""
    lib = ctypes.CDLL("libmpg123.so.0")
    lib.mpg123_init()
    lib.mpg123_new.restype = ctypes.c_void_p
    err = ctypes.c_int()
    handle = ctypes.c_void_p(lib.mpg123_new(None, ctypes.byref(err)))
    try:
        if lib.mpg123_open(handle, path.encode()) != 0:
            raise RuntimeError(f"libmpg123 cannot open {path}")
        buf, done, data = ctypes.create_string_buffer(1 << 16), ctypes.c_size_t(), bytearray()
        while True:
            result = lib.mpg123_read(handle, buf, len(buf), ctypes.byref(done))
            data += buf.raw[:done.value]
            if result not in (0, -11) and done.value == 0:  # MPG123_OK, MPG123_NEW_FORMAT
                break
        rate, channels, encoding = ctypes.c_long(), ctypes.c_int(), ctypes.c_int()
        lib.mpg123_getformat(handle, ctypes.byref(rate), ctypes.byref(channels), ctypes.byref(encoding))
        samples = struct.unpack(f"<{len(data) // 2}h", bytes(data))
        return samples[::channels.value], rate.value
    finally:
        lib.mpg123_delete(handle)


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / max(1, len(samples)))


class Style(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = ARGS.assets
        cls.work = ARGS.assets.rstrip("/") + "-work"
        with open(os.path.join(cls.root, "manifest.json"), encoding="utf-8") as f:
            cls.files = {row["name"]: row for row in json.load(f)["files"]}
        with open(os.path.join(cls.root, "content.json"), encoding="utf-8") as f:
            cls.frames = json.load(f)["frames"]

    def built(self, name):
        return os.path.join(self.root, self.files[name]["folder"], name)

    def rendered(self, name):
        """A picture as rendered before packing (the work folder), or the built file itself."""
        path = os.path.join(self.work, "pictures", self.files[name]["folder"], name)
        return path if os.path.exists(path) else self.built(name)

    @unittest.skipUnless(shutil.which("pocketsphinx_continuous"), "pocketsphinx is not installed")
    def test_every_praise_word_is_recognised(self):
        with tempfile.TemporaryDirectory() as tmp:
            grammar = os.path.join(tmp, "praise.jsgf")
            with open(grammar, "w", encoding="utf-8") as f:
                f.write("#JSGF V1.0;\ngrammar praise;\npublic <word> = " + " | ".join(CANDIDATES) + ";\n")

            def hear(name):
                wav = os.path.join(tmp, name + ".wav")
                subprocess.run(["sox", self.built(name), "-r", "16000", "-c", "1", "-b", "16", wav], check=True)
                out = subprocess.run(["pocketsphinx_continuous", "-infile", wav, "-jsgf", grammar,
                                      "-hmm", f"{MODEL}/en-us", "-dict", f"{MODEL}/cmudict-en-us.dict",
                                      "-logfn", os.devnull], capture_output=True, text=True, check=True)
                return out.stdout.strip()

            with ThreadPoolExecutor(3) as pool:
                heard = dict(zip(PRAISE, pool.map(hear, PRAISE)))
        self.assertEqual(heard, PRAISE)

    def test_loops_have_no_lead_in_and_join_without_a_dip(self):
        loops = [name for name, row in self.files.items() if row.get("loop")]
        self.assertGreaterEqual(len(loops), 4)
        for name in loops:
            samples, rate = decode_mpg123(self.built(name))
            expected = round(self.files[name]["seconds"] * rate)
            self.assertLessEqual(abs(len(samples) - expected), rate // 1000, f"{name}: decoded length is off")
            w = rate // 250  # 4 ms across the join (a fade at each end would sink it), 10 ms on either side
            join = samples[-w // 2:] + samples[:w // 2]
            sides = min(rms(samples[-w // 2 - rate // 100:-w // 2]), rms(samples[w // 2:w // 2 + rate // 100]))
            if sides < 30:  # quiet on one side (a tick between its beats): nothing to dip
                continue
            self.assertGreater(rms(join), 0.6 * sides, f"{name}: the loop dips where it joins")

    def test_tool_pictures_are_thick_enough_to_follow(self):
        def measure(name):
            return name, thin_share(self.rendered(name), MIN_TOOL_WIDTH)

        with ThreadPoolExecutor(2) as pool:
            shares = dict(pool.map(measure, [n for n in TOOL_PICTURES if n in self.files]))
        thin = {n: round(s, 2) for n, s in shares.items() if s > THIN_SHARE}
        self.assertEqual(thin, {}, f"tools mostly thinner than {MIN_TOOL_WIDTH} units")

    def test_no_pure_red_areas(self):
        """Scans the built PNG files (the atlas pages and whole pictures) and names the picture each pure-red pixel
        belongs to, through the pages' frame rectangles."""
        pages = {}
        for name, frame in self.frames.items():
            pages.setdefault(frame["atlas"], []).append((name, frame["rect"]))
        red = {}
        for name in self.files:
            if not name.endswith(".png") or not os.path.isfile(self.built(name)):
                continue  # a packed picture: its page is scanned
            w, h, depth, px = read_pam(self.built(name))
            target = b"\xff\x00\x00\xff" if depth == 4 else b"\xff\x00\x00"
            at = px.find(target)
            while at >= 0:
                if at % depth == 0:
                    x, y = (at // depth) % w, (at // depth) // w
                    owner = next((n for n, (rx, ry, rw, rh) in pages.get(name, [])
                                  if rx <= x < rx + rw and ry <= y < ry + rh), name)
                    red[owner] = red.get(owner, 0) + 1
                at = px.find(target, at + 1)
        red = {n: c for n, c in red.items() if c > PURE_RED_MAX_PIXELS}
        self.assertEqual(red, {}, "pictures with pure-red (255, 0, 0) areas (pixels)")

    def test_every_hairstyle_stays_inside_the_frame(self):
        outside = {}
        for item in range(1, 11):
            name = f"MV_Use1{item}.png"
            frame = self.frames[name]
            half = frame["rect"][2] / SCALE / 2
            centre = HAIR_PLACE_X + frame["offset"][0] / SCALE
            left, right = centre - half, centre + half
            if left < 0 or right > 640:
                outside[name] = (round(left, 1), round(right, 1))
        self.assertEqual(outside, {}, "hair reaching past the 640-unit frame (left, right)")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)
