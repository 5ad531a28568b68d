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


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    ARGS, rest = parser.parse_known_args()
    sys.path.insert(0, os.path.abspath(ARGS.source))
    sys.dont_write_bytecode = True
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=1)
