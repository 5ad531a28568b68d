"""The bride's hand and foot on the mehndi screen (the right one; the game mirrors it for the left), the "1"
variants drawn into the snapshot before painting, and the nail gloss."""
import sys

from shared import mehndi_stage as stage
from shared import svg


def limb_picture(limb, name, title, light):
    gid = svg.uid("skin")
    return name, stage.document(limb.limb_window, title, stage.body(limb, f"url(#{gid})"), stage.skin(gid, light))


def nail():
    defs = svg.linear("gloss", [(0, "#ffffff", 0.9), (1, "#ffd6dc", 0.2)])
    body = svg.ellipse(12, 14, 9, 12, "url(#gloss)", "#e9a3ad", 1.2)
    return "Mehandi_Nail.png", svg.document(24, 28, "Nail gloss: a small rosy shine for a fingernail", body, defs)


def pictures():
    yield limb_picture(stage.HAND, "Mehandi_hand.png",
                       "The bride's hand, palm up, fingers down, forearm rising to the upper right", False)
    yield limb_picture(stage.HAND, "Mehandi_hand1.png",
                       "The bride's hand before the henna: the same hand with a slightly paler, matte palm", True)
    yield limb_picture(stage.LEG, "Mehandi_leg.png",
                       "The bride's foot from above, toes down, lower leg rising to the upper right", False)
    yield limb_picture(stage.LEG, "Mehandi_leg1.png",
                       "The bride's foot before the henna: the same foot with slightly paler, matte skin", True)
    yield nail()


if __name__ == "__main__":
    for name, text in pictures():
        svg.write(sys.argv[1], name, text)
