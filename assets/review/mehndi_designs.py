#!/usr/bin/env python3
"""A review sheet of the twenty mehndi designs as they look on the bride's limbs: one column per
design, rows for the hand's paste and stain and the foot's paste and stain.

    python3 assets/review/mehndi_designs.py OUT.png
"""
import importlib.util
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(os.path.dirname(HERE), "art")
sys.path.insert(0, ART)
sys.dont_write_bytecode = True

from shared import henna, mehndi_stage as stage, svg  # noqa: E402

CELL_W, CELL_H = 200, 440


def designs_module():
    spec = importlib.util.spec_from_file_location("designs", os.path.join(ART, "MehndiView", "designs.gen.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def sheet(designs):
    rows = [(stage.HAND, designs.HAND, "paste"), (stage.HAND, designs.HAND, "stain"),
            (stage.LEG, designs.FOOT, "paste"), (stage.LEG, designs.FOOT, "stain")]
    defs, body = stage.skin("sheet-skin"), []
    for r, (limb, anatomy, kind) in enumerate(rows):
        for c, design in enumerate(designs.DESIGNS):
            cid, gid = svg.uid("clip"), svg.uid("stain")
            paint = henna.paste if kind == "paste" else designs.stain_paint(gid)
            clip, marks = designs.clipped(limb, design(anatomy), paint, cid)
            defs += clip + designs.stain_defs(gid)
            x, y, w, h = limb.design_window
            body.append(f'<svg x="{c * CELL_W}" y="{r * CELL_H}" width="{CELL_W}" height="{CELL_H}" '
                        f'viewBox="{x} {y} {w} {h}"><rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#ffe6dc"/>'
                        + stage.body(limb, "url(#sheet-skin)") + marks + "</svg>")
    return svg.document(CELL_W * len(designs.DESIGNS), CELL_H * len(rows),
                        "The twenty mehndi designs on the hand and the foot, paste and stain", "".join(body), defs)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    svg_path = out + ".svg"
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(sheet(designs_module()))
    subprocess.run(["rsvg-convert", "-o", out, svg_path], check=True)
    os.remove(svg_path)
    print(f"wrote {out}")


if __name__ == "__main__":
    main()
