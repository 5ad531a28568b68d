"""The makeup scene's hair and jewellery categories: 1 hair, 7 earrings, 8 bindi, 9 head jewellery, 10 necklace,
11 nose ring, ten items each, each a crop of the face stack's canvas centred on its sprite (shared/face_stack.py)."""
import sys

from shared import face_stack as F
from shared import makeup_hair as H
from shared import makeup_jewels as J

CATEGORIES = {
    1: ("Hair", H.hair, ["brown, centre parting, to the shoulders", "long black waves", "auburn curls, side parting",
                         "side braid with jasmine", "chestnut puff with a jasmine string", "black bob with a fringe",
                         "long straight hair with a fringe and a gold clip", "black curls with red roses",
                         "burgundy waves with pink roses", "honey low side bun with jasmine"]),
    7: ("Earrings", J.earrings, ["gold jhumkas", "chandbalis with pearls", "pearl drops", "gold hoops",
                                 "emerald drops", "gold tassels", "ruby studs", "turquoise jhumkas",
                                 "big silver jhumkas", "jhumkas with ear chains"]),
    8: ("Bindi", J.bindi, ["small magenta dot", "big red dot", "ruby teardrop", "gold crescent and red dot",
                           "stone cluster", "red tilak line", "gold star", "turquoise dot in gold",
                           "magenta paisley", "red dot with bridal white dots"]),
    9: ("Head jewellery", J.head_jewel, ["gold maang tikka", "kundan tikka with pearls", "pearl matha patti",
                                         "passa on the side", "pearl tikka", "ruby drop tikka",
                                         "crown of roses and jasmine", "emerald tikka", "gold crescent tikka",
                                         "double matha patti with rubies"]),
    10: ("Necklace", J.necklace, ["gold chain with a magenta pendant", "kundan choker", "three pearl strands",
                                  "rani haar with coins", "emerald drop necklace", "temple coin necklace",
                                  "ruby collar", "silver with a turquoise drop", "mangalsutra",
                                  "gold choker and long pearl haar"]),
    11: ("Nose ring", J.nose_ring, ["small gold nath with chain", "big nath with pearls", "diamond stud",
                                    "ring with rubies", "pearl nath", "silver ring", "emerald drop with chain",
                                    "double ring", "small ring", "kundan nath with a pearl chain"]),
}


def pictures():
    defs = H.defs() + J.defs()
    for category, (what, draw, titles) in CATEGORIES.items():
        for item in range(1, 11):
            yield F.crop(category, f"MV_Use{category}{item}.png", f"{what} {item}: {titles[item - 1]}",
                         F.in_head(draw(item)), defs)


if __name__ == "__main__":
    for picture_name, text in pictures():
        with open(f"{sys.argv[1]}/{picture_name}.svg", "w", encoding="utf-8") as f:
            f.write(text)
