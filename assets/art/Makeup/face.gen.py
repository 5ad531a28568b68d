"""The makeup scene's face layers: the bride's body and face bases, her eye whites, and the painted categories
on them (2 eye colour, 3 eyeliner, 4 eyeshadow, 5 blush, 6 lips), ten items each. Every picture is a crop of one
canvas centred on its sprite's place in the face stack (shared/face_stack.py), so all of them line up."""
import sys

from shared import face_stack as F
from shared import makeup_face as M
from shared import svg
from shared.makeup_items import CATEGORIES

DRAW = {2: M.iris, 3: M.eyeliner, 4: M.eyeshadow, 5: M.blush, 6: M.lips}


def pictures():
    defs = M.base_defs()
    yield F.crop("base", "MV_Body.png", "The bride from the chest up in a rose choli, face bare of makeup, no hair",
                 F.in_head(M.neck_and_shoulders() + M.face_skin()), defs)
    yield F.crop("base", "MV_Face.png", "The bride's bare face and neck, the neck fading out at its base, no hair",
                 F.in_head(M.neck_fading() + M.face_skin()), defs)
    yield F.crop("eyewhite", "MV_EyeWhite.png", "The whites of the bride's eyes",
                 F.in_head(M.eye_whites()), svg.radial("mv-white", [(0, "#ffffff"), (0.8, "#fbf6f4"), (1, "#ecdcd8")]))
    for category, draw in DRAW.items():
        what, titles = CATEGORIES[category]
        for item in range(1, 11):
            item_defs, body = draw(item)
            yield F.crop(category, f"MV_Use{category}{item}.png", f"{what} {item}: {titles[item - 1]}",
                         F.in_head(body), item_defs)


if __name__ == "__main__":
    for picture_name, text in pictures():
        with open(f"{sys.argv[1]}/{picture_name}.svg", "w", encoding="utf-8") as f:
            f.write(text)
