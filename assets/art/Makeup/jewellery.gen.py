"""The makeup scene's hair and jewellery categories: 1 hair, 7 earrings, 8 bindi, 9 head jewellery, 10 necklace,
11 nose ring, ten items each, each a crop of the face stack's canvas centred on its sprite (shared/face_stack.py)."""
import sys

from shared import face_stack as F
from shared import makeup_hair as H
from shared import makeup_jewels as J
from shared.makeup_items import CATEGORIES

DRAW = {1: H.hair, 7: J.earrings, 8: J.bindi, 9: J.head_jewel, 10: J.necklace, 11: J.nose_ring}


def pictures():
    defs = H.defs() + J.defs()
    for category, draw in DRAW.items():
        what, titles = CATEGORIES[category]
        for item in range(1, 11):
            yield F.crop(category, f"MV_Use{category}{item}.png", f"{what} {item}: {titles[item - 1]}",
                         F.in_head(draw(item)), defs)


if __name__ == "__main__":
    for picture_name, text in pictures():
        with open(f"{sys.argv[1]}/{picture_name}.svg", "w", encoding="utf-8") as f:
            f.write(text)
