#!/usr/bin/env python3
"""The content pipeline refuses broken sources with a clear message instead of building them.

    python3 tests/content/test_pipeline.py --source assets
"""
import argparse
import os
import sys
import tempfile
import unittest

ARGS = None


def good_effect():
    from pipeline import particles
    data = {key: (kind() if kind is not str else "pt_star.png") for key, (kind, _) in particles.KEYS.items()}
    data.update(maxParticles=10, duration=0.5, particleLifespan=1.0, blendFuncSource=1, blendFuncDestination=771)
    return data


class ParticleChecks(unittest.TestCase):
    def check(self, data):
        from pipeline import particles
        return particles.check("x.plist", data, {"pt_star.png"})

    def test_a_sound_effect_passes(self):
        self.assertEqual(self.check(good_effect()), [])

    def test_broken_effects_are_refused_with_the_reason(self):
        cases = [
            ("unknown key", {"spead": 10.0}, "unknown key 'spead'"),
            ("colour out of range", {"startColorRed": 1.5}, "startColorRed = 1.5 is outside 0..1"),
            ("missing texture", {"textureFileName": "nothing.png"}, "is not a picture the build makes"),
            ("bad blend", {"blendFuncSource": 5}, "is not a blend factor"),
            ("wrong type", {"maxParticles": "ten"}, "maxParticles should be int"),
            ("zero duration", {"duration": 0.0}, "duration must be positive or -1"),
        ]
        for label, change, message in cases:
            data = good_effect()
            data.update(change)
            problems = self.check(data)
            self.assertTrue(any(message in p for p in problems), f"{label}: {problems}")

    def test_a_missing_key_is_named(self):
        data = good_effect()
        del data["speed"]
        self.assertIn("missing key 'speed'", self.check(data))


class PictureChecks(unittest.TestCase):
    def test_an_svg_without_design_size_is_refused(self):
        from pipeline import pictures
        with self.assertRaisesRegex(RuntimeError, "width and height in design units"):
            pictures.svg_facts('<svg xmlns="http://www.w3.org/2000/svg"><title>x</title></svg>', "x.svg")

    def test_size_and_title_are_read(self):
        from pipeline import pictures
        facts = pictures.svg_facts('<svg width="96" height="48"><title> Menu button </title></svg>', "x.svg")
        self.assertEqual(facts, (96.0, 48.0, "Menu button"))


class Stamps(unittest.TestCase):
    def test_a_stamp_is_current_only_for_the_same_hash_and_an_existing_output(self):
        from pipeline.stamps import StampStore
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "out.png")
            store = StampStore(os.path.join(tmp, "stamps.json"))
            store.record("Common/out.png", "abc")
            self.assertFalse(store.is_current("Common/out.png", "abc", out), "output missing")
            open(out, "w").close()
            self.assertTrue(store.is_current("Common/out.png", "abc", out))
            self.assertFalse(store.is_current("Common/out.png", "abd", out))
            store.save()
            self.assertTrue(StampStore(store.path).is_current("Common/out.png", "abc", out))

    def test_a_corrupt_stamp_file_means_build_everything(self):
        from pipeline.stamps import StampStore
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "stamps.json")
            with open(path, "w") as f:
                f.write("{not json")
            self.assertEqual(StampStore(path).keys(), [])


class AtlasPacking(unittest.TestCase):
    def test_the_box_keeps_one_clear_texel_where_the_picture_has_room(self):
        from pipeline import atlas
        cases = [  # (visible texels (x, y) in a 6 x 4 picture, expected box)
            ({(2, 1)}, (1, 0, 3, 3)),
            ({(0, 0), (5, 3)}, (0, 0, 6, 4)),
            ({(5, 2), (4, 2)}, (3, 1, 3, 3)),
            (set(), None),
        ]
        for visible, box in cases:
            rgba = bytearray(6 * 4 * 4)
            for x, y in visible:
                rgba[(y * 6 + x) * 4 + 3] = 1
            self.assertEqual(atlas.content_box(6, 4, bytes(rgba)), box, visible)

    def test_pages_hold_every_item_without_overlap_inside_the_limits(self):
        from pipeline import atlas
        import random
        rng = random.Random(3)
        sizes = {f"P{i}.png": (rng.randint(3, 900), rng.randint(3, 900)) for i in range(120)}
        sizes["Tall.png"] = (300, 3000)
        pages = atlas.pack(list(sizes), lambda n: sizes[n])
        self.assertEqual(sorted(n for p in pages for n, _, _ in p.placed), sorted(sizes))
        for page in pages:
            boxes = [(x, y, *sizes[n]) for n, x, y in page.placed]
            for i, (x, y, w, h) in enumerate(boxes):
                self.assertTrue(x >= 0 and y >= 0 and x + w <= page.width and y + h <= page.height)
                self.assertLessEqual(max(page.width, page.height), atlas.PAGE_LIMIT)
                for ox, oy, ow, oh in boxes[i + 1:]:
                    self.assertFalse(x < ox + ow and ox < x + w and y < oy + oh and oy < y + h, (x, y, ox, oy))

    def test_a_group_too_big_for_a_preferred_page_still_takes_one_page(self):
        """Four tall pictures side by side and a wide one below: more than a PAGE_PREFERRED page holds, one compact
        page within PAGE_LIMIT holds them all, and that page holds no more than the pictures and their gaps need."""
        from pipeline import atlas
        sizes = {"A.png": (800, 2500), "B.png": (800, 2500), "C.png": (800, 1800), "D.png": (800, 1800),
                 "E.png": (1500, 700), "F.png": (60, 60)}
        pages = atlas.pack(list(sizes), lambda n: sizes[n])
        self.assertEqual(len(pages), 1)
        width, height = pages[0].used_size(lambda n: sizes[n])
        self.assertLessEqual(max(width, height), atlas.PAGE_LIMIT)
        self.assertGreater(max(width, height), atlas.PAGE_PREFERRED)
        self.assertLessEqual(width * height, 1.15 * sum(w * h for w, h in sizes.values()))

    def test_the_edges_repeat_outwards_and_the_frame_puts_the_box_back(self):
        from pipeline import atlas
        source = atlas.Source("A.png", "")
        source.width, source.height = 5, 4
        source.rgba = bytes(range(80))
        source.box = (1, 1, 2, 2)
        page = atlas.compose(6, 5, [(source.rgba, 5, source.box, 2, 1)])
        texel = lambda data, width, x, y: data[(y * width + x) * 4:(y * width + x + 1) * 4]
        self.assertEqual(texel(page, 6, 2, 1), texel(source.rgba, 5, 1, 1))
        self.assertEqual(texel(page, 6, 1, 0), texel(source.rgba, 5, 1, 1))  # the corner repeated
        self.assertEqual(texel(page, 6, 4, 3), texel(source.rgba, 5, 2, 2))  # right of the bottom-right texel
        frame = atlas.frame_of(source, "p.png", 2, 1)
        self.assertEqual(frame["offset"], [-0.5, 0.0])  # box centre (2, 2) against (2.5, 2), y up
        self.assertEqual(frame["original"], [5, 4])

    def test_big_numbered_kinds_stand_alone_and_small_ones_share(self):
        from pipeline import atlas
        def sources(stem, count, w, h):
            made = []
            for i in range(1, count + 1):
                s = atlas.Source(f"{stem}{i}.png", "")
                s.box = (0, 0, w, h)
                made.append(s)
            return made
        few_big = sources("Ring", 9, 60, 60) + sources("Ring", 1, 900, 900)[-1:]
        few_big[-1].name = "Ring10.png"
        alone = atlas.variants(sources("Use", 10, 500, 400) + sources("Thumb", 10, 200, 200) + sources("Big", 3, 900, 900)
                               + few_big)
        self.assertEqual(alone, {f"Use{i}.png" for i in range(1, 11)})


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    sys.path.insert(0, os.path.abspath(ARGS.source))
    sys.dont_write_bytecode = True
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)
