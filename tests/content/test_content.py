#!/usr/bin/env python3
"""Holds the built content folders against the names the game forms (assets/content-names.txt).

    python3 tests/content/test_content.py --assets <build>/assets --source assets

Names of screens not drawn yet (not matched by assets/delivered.txt) are reported as pending, not failed.
"""
import argparse
import fnmatch
import hashlib
import json
import os
import plistlib
import re
import subprocess
import sys
import unittest

STORED_SUFFIX = ".pix"  # the stored twins (pipeline/stored.py)
SEARCH_FOLDERS = ["Common", "Particles", "SpaView", "MehndiView", "LevelScreen", "MainScreen", "PhotoShoot",
                  "Makeup", "GirlDressup", "HandClean", "Icon_Ad"]
ARGS = None

# Pictures whose size is gameplay (hit areas, positions the scenes use): name -> (min w, max w, min h, max h) in
# design units.
HIT_AREA_SIZES = {
    "Spa_dummy.png": (80, 100, 80, 100),          # erase trail width and the coverage hit box
    "Btn_Menu.png": (80, 110, 80, 110),           # top-left corner at (0.6 w, H - 0.6 h)
    "Btn_Next.png": (80, 110, 80, 110),
    "Btn_Done.png": (80, 110, 80, 110),
    "Btn_Home.png": (80, 110, 80, 110),
    "Btn_SoundOn.png": (70, 94, 70, 94),          # main screen column: rows 95 apart
    "Btn_SoundOff.png": (70, 94, 70, 94),
    "Btn_Rate.png": (70, 94, 70, 94),
    "Btn_Share.png": (70, 94, 70, 94),
    "Btn_PrivcyPolicy.png": (70, 94, 70, 94),
    "Level_1.png": (480, 600, 700, 850),          # fills a 640 x 870 page with a margin
    "LevelLock.png": (480, 600, 700, 850),
    "level_getFree.png": (120, 320, 60, 200),     # sits at (275, 444) inside the lock
    "MainPlay.png": (150, 220, 150, 220),         # at (526, 660), must stay inside the 640 frame
    "MainTitle.png": (300, 404, 150, 236),        # centred at x 438, bottom at y 900, below the top edge
    "MainChar.png": (300, 470, 700, 900),         # head to knee, standing at (211, 98)
    "HandIndication.png": (100, 220, 100, 220),
    "RoundIndication.png": (150, 260, 150, 260),  # pulses at 0.3 to 0.4 over a pimple
    "Videos_getFree.png": (40, 80, 25, 60),       # badge on a 100 x 100 thumbnail
    "CommonClock.png": (330, 350, 300, 400),      # hand and cap at (170, 144) inside it
    # the trays' 660 x 270 board hung from y 255 to the bottom edge, plus its raised back (kPanelHeadroom, 70)
    # and wide enough for a 4:3 tablet's side bands
    "spa_panel.png": (860, 900, 330, 350),
}


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


class Content(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = ARGS.assets
        cls.names = read_lines(os.path.join(ARGS.source, "content-names.txt"))
        cls.patterns = read_lines(os.path.join(ARGS.source, "delivered.txt"))
        cls.delivered = [n for n in cls.names if any(fnmatch.fnmatchcase(n, p) for p in cls.patterns)]
        cls.found, cls.twins = {}, {}
        for folder in SEARCH_FOLDERS:
            directory = os.path.join(cls.root, folder)
            for entry in sorted(os.listdir(directory)) if os.path.isdir(directory) else []:
                # A picture's stored twin is the same picture in the form the game reads fastest.
                into = cls.twins if entry.endswith(STORED_SUFFIX) else cls.found
                into.setdefault(entry, []).append(folder)
        with open(os.path.join(cls.root, "manifest.json"), encoding="utf-8") as f:
            cls.manifest = {(row["folder"], row["name"]): row for row in json.load(f)["files"]}
        with open(os.path.join(cls.root, "content.json"), encoding="utf-8") as f:
            cls.frames = json.load(f).get("frames", {})
        cls.plists = {}
        for name in cls.names:
            if name.endswith(".plist") and cls.resolve(name):
                with open(cls.resolve(name), "rb") as f:
                    cls.plists[name] = plistlib.load(f)

    @classmethod
    def resolve(cls, name):
        """The engine's lookup: a packed picture's page, else the first search folder holding the name."""
        if name in cls.frames:
            name = cls.frames[name]["atlas"]
        folders = cls.found.get(name)
        return os.path.join(cls.root, folders[0], name) if folders else None

    def test_content_scale(self):
        with open(os.path.join(self.root, "content.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["contentScale"], 2.0)

    def test_every_png_has_its_stored_twin_beside_it(self):
        with open(os.path.join(self.root, "content.json"), encoding="utf-8") as f:
            stored = json.load(f).get("stored", {})
        pngs = {n: f for n, f in self.found.items() if n.endswith(".png")}
        self.assertEqual(sorted(stored), sorted(pngs), "built PNGs and the content index's stored names differ")
        for name, twin in stored.items():
            self.assertEqual(twin, name + STORED_SUFFIX)
            self.assertEqual(self.twins.get(twin), pngs[name], f"{twin} is not beside {name}")
        self.assertEqual(sorted(self.twins), sorted(stored.values()), "stored twins of no built PNG")

    def test_delivered_names_resolve(self):
        missing = [n for n in self.delivered if not self.resolve(n)]
        self.assertEqual(missing, [], "delivered names that no search folder holds")
        pending = [n for n in self.names if n not in self.delivered and not self.resolve(n)]
        print(f"\ncontent: {len(self.names) - len(pending)} of {len(self.names)} names resolve; "
              f"{len(pending)} pending for screens not drawn yet")

    def test_no_name_in_two_folders(self):
        twice = {n: f for n, f in self.found.items() if len(f) > 1}
        self.assertEqual(twice, {}, "a name in two folders: the later copy is never used")

    def test_every_built_file_is_a_name_the_game_uses(self):
        textures = {p["textureFileName"] for p in self.plists.values()}
        pages = {frame["atlas"] for frame in self.frames.values()}
        allowed = set(self.names) | textures | pages | {"arial.ttf.LICENSE.txt"}
        unknown = sorted(n for n in self.found if n not in allowed)
        self.assertEqual(unknown, [], "built files no code or effect names (misspelt?)")

    def test_manifest_lists_every_file_with_what_it_shows(self):
        for name, folders in self.found.items():
            if name.endswith(".LICENSE.txt"):
                continue
            row = self.manifest.get((folders[0], name))
            self.assertIsNotNone(row, f"{name} is not in the manifest")
            self.assertTrue(row["shows"], f"{name}: the manifest does not say what it shows")

    def pictures(self):
        return [(name, row) for (folder, name), row in self.manifest.items() if row["kind"] == "picture"]

    def test_pictures_are_drawn_at_the_content_scale(self):
        for name, row in self.pictures():
            (pw, ph), (dw, dh) = row["pixels"], row["design"]
            self.assertEqual((pw, ph), (round(dw * 2), round(dh * 2)), name)

    def test_pictures_are_not_blank_or_flat(self):
        for name, row in self.pictures():
            self.assertGreater(row["visible"], 0.01, f"{name} is (nearly) empty")
            self.assertGreaterEqual(row["colours"], 3, f"{name} is a single flat colour")

    def test_no_two_files_are_identical(self):
        seen = {}
        for name, folders in self.found.items():
            with open(os.path.join(self.root, folders[0], name), "rb") as f:
                digest = hashlib.sha256(f.read()).hexdigest()
            self.assertNotIn(digest, seen, f"{name} is a copy of {seen.get(digest)}")
            seen[digest] = name

    def test_sizes_that_set_hit_areas(self):
        for name, (min_w, max_w, min_h, max_h) in HIT_AREA_SIZES.items():
            path = self.resolve(name)
            if not path:
                continue
            w, h = self.manifest[(os.path.basename(os.path.dirname(path)), name)]["design"]
            self.assertTrue(min_w <= w <= max_w and min_h <= h <= max_h, f"{name} is {w} x {h} units")

    def test_level_pictures_share_one_size_with_the_lock(self):
        sizes = {tuple(row["design"]) for name, row in self.pictures() if re.fullmatch(r"Level_\d+\.png|LevelLock\.png", name)}
        self.assertLessEqual(len(sizes), 1, "level pictures and the lock differ in size")

    def test_sounds_are_real_mp3_of_matched_loudness(self):
        from pipeline.loudness import loudness  # the same measure the pipeline masters with
        one_shots = []
        for name in self.names:
            path = self.resolve(name) if name.endswith(".mp3") else None
            if not path:
                continue
            with open(path, "rb") as f:
                head = f.read(4)
            self.assertTrue(head[:3] == b"ID3" or (head[0] == 0xFF and head[1] & 0xE0 == 0xE0), f"{name} is not MP3")
            stats = loudness(path)
            row = self.manifest[(os.path.basename(os.path.dirname(path)), name)]
            if name == "bgMusic.mp3":
                self.assertGreaterEqual(stats["seconds"], 60.0, "the music loop is shorter than a minute")
            self.assertLess(stats["peak_db"], -0.5, f"{name} clips")
            if not row["loop"]:
                one_shots.append((stats["loudest_db"], name))
        if one_shots:
            loudest, quietest = max(one_shots), min(one_shots)
            self.assertLess(loudest[0] - quietest[0], 4.0, f"loudness differs: {loudest} vs {quietest}")

    def test_particle_effects_read_by_the_engine(self):
        from pipeline import particles  # the one list of keys the engine reads
        endless = {"BackGround.plist", "showerParticle.plist", "Steamer.plist", "ToolStar.plist", "Lemon.plist"}
        for name, data in self.plists.items():
            picture_names = set(self.found) | set(self.frames)
            self.assertEqual(particles.check(name, data, picture_names), [], name)
            self.assertEqual(data["duration"] == -1, name in endless, f"{name}: endless or not")

    def test_a_second_build_makes_nothing(self):
        result = subprocess.run([sys.executable, os.path.join(ARGS.source, "build.py"), "--out", self.root],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stdout, r"\] 0 made,", "an unchanged build remade files (a source is not deterministic?)")

    def test_packed_pictures_keep_their_pixels_place_and_size(self):
        """Each folder's first page, texel by texel, against the pictures as rendered (in the build's work folder):
        the rectangle holds the picture's box, everything outside the box is transparent, the edges repeat outwards,
        and offset and original put the box back where it was."""
        from pipeline import atlas
        work = os.path.join(self.root.rstrip("/") + "-work", "pictures")
        by_page = {}
        for name, frame in self.frames.items():
            by_page.setdefault(frame["atlas"], []).append(name)
        first_pages = sorted(p for p in by_page if re.fullmatch(r"atlas-.+-0\.png", p))
        self.assertGreater(len(first_pages), 5)
        for page in first_pages + ["Level_1.png"]:
            pw, ph, pixels = atlas.read_rgba(self.resolve(page))
            for name in by_page.get(page, []):
                folder = os.path.basename(os.path.dirname(self.resolve(name)))
                self.check_frame(name, self.frames[name], (pw, ph, pixels), os.path.join(work, folder, name))

    def test_every_atlas_group_holds_pictures(self):
        """A group whose patterns match nothing is left over from pictures that were renamed."""
        from pipeline import atlas
        for folder, groups in atlas.GROUPS.items():
            names = [n for n in self.frames if os.path.basename(os.path.dirname(self.resolve(n))) == folder]
            for group, patterns in groups:
                for pattern in patterns:
                    self.assertTrue(any(fnmatch.fnmatchcase(n, pattern) for n in names), f"{folder} {group} {pattern}")
                # An earlier group's wider pattern would take this group's pictures and leave it empty.
                self.assertTrue(any(atlas.group_of(folder, n) == group for n in names), f"{folder} {group} shadowed")

    def test_hand_and_foot_pictures_share_no_page(self):
        """The cleaning's hand and leg scenes share a folder; a page holding both would load the other's pictures."""
        hand, foot = ("HC_*", "HS_*"), ("LegSpa_*", "LS_*")
        for page in {f["atlas"] for f in self.frames.values()}:
            names = [n for n, f in self.frames.items() if f["atlas"] == page]
            holds = [any(fnmatch.fnmatchcase(n, p) for n in names for p in kind) for kind in (hand, foot)]
            self.assertFalse(all(holds), f"{page} holds hand and foot pictures")

    # Pictures a scene draws together, some between others: on two pages they would cost a draw call each time the
    # pages take turns. (what, name patterns, names left out)
    DRAWN_TOGETHER = [
        ("a hand's jewellery thumbnails: a category's ten and the three category icons", ("HA_thumb*",), ()),
        ("a foot's jewellery thumbnails", ("LA_thumb*",), ()),
        ("the leg in the cleaning, washed and unwashed, with its marks and nails", ("LegSpa_*", "LS_*"),
         ("LegSpa_Mask.png",)),
        ("the spa face, its pimples, hairs and dark rings with the foam between them",
         ("spa_character.png", "Spa_NoseDirt.png", "SpaPimple*", "spa_eyebrow*", "spa_eyedark*", "SpaBlush.png",
          "spa_bubblemask.png"), ()),
        ("an activity's tool panel, its menu, next and share buttons and the pointing hand",
         ("spa_panel.png", "Btn_Menu.png", "Btn_Next.png", "Btn_Share.png", "HandIndication.png"), ()),
    ]

    def test_pictures_drawn_together_share_one_page(self):
        from pipeline import atlas
        for what, patterns, left_out in self.DRAWN_TOGETHER:
            names = [n for n in self.frames if any(fnmatch.fnmatchcase(n, p) for p in patterns) and n not in left_out]
            self.assertGreater(len(names), 1, what)
            pages = sorted({self.frames[n]["atlas"] for n in names})
            self.assertEqual(len(pages), 1, f"{what}: on {pages}")
            self.assertLessEqual(max(atlas.read_rgba(self.resolve(pages[0]))[:2]), atlas.PAGE_LIMIT, what)

    def test_one_page_groups_are_on_one_page(self):
        from pipeline import atlas
        for folder, group in atlas.ONE_PAGE:
            pages = {f["atlas"] for n, f in self.frames.items() if atlas.group_of(folder, n) == group
                     and os.path.basename(os.path.dirname(self.resolve(n))) == folder}
            self.assertEqual(pages, {atlas.page_name(folder, group, 0)}, f"{folder} {group}")

    def check_frame(self, name, frame, page, source_path):
        from pipeline import atlas
        pw, ph, pixels = page
        sw, sh, source = atlas.read_rgba(source_path)
        x, y, w, h = frame["rect"]
        self.assertEqual(frame["original"], [sw, sh], name)
        bx, by = frame["offset"][0] + (sw - w) / 2, (sh - h) / 2 - frame["offset"][1]
        self.assertTrue(bx == int(bx) and by == int(by) and 0 <= bx <= sw - w and 0 <= by <= sh - h, name)
        self.assertTrue(1 <= x and x + w + 1 <= pw and 1 <= y and y + h + 1 <= ph, f"{name} is not inside its page")
        bx, by = int(bx), int(by)

        def row(data, width, left, top, count):
            return data[(top * width + left) * 4:(top * width + left + count) * 4]
        for r in range(h):
            self.assertEqual(row(pixels, pw, x, y + r, w), row(source, sw, bx, by + r, w), f"{name} row {r}")
        self.assertEqual(row(pixels, pw, x - 1, y, 1), row(source, sw, bx, by, 1), f"{name}: left edge not repeated")
        self.assertEqual(row(pixels, pw, x, y + h, w), row(source, sw, bx, by + h - 1, w), f"{name}: bottom edge")
        inside = sum(row(source, sw, bx, by + r, w)[3::4].count(0) for r in range(h))
        self.assertEqual(source[3::4].count(0), inside + sw * sh - w * h, f"{name}: trimmed away visible texels")

    def test_font_is_truetype_with_its_licence(self):
        path = self.resolve("arial.ttf")
        if not path:
            self.skipTest("font not built")
        with open(path, "rb") as f:
            self.assertEqual(f.read(4), b"\x00\x01\x00\x00")
        self.assertTrue(os.path.exists(os.path.join(os.path.dirname(path), "arial.ttf.LICENSE.txt")))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--assets", required=True)
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    ARGS.assets, ARGS.source = os.path.abspath(ARGS.assets), os.path.abspath(ARGS.source)
    sys.path.insert(0, ARGS.source)
    sys.dont_write_bytecode = True
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)
