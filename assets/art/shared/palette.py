"""The game's palette and lettering fonts (see assets/STYLE.md). Every picture takes its colours from here."""

# Rose and magenta: the main colours of buttons, ribbons and the title.
ROSE_LIGHT = "#ffd3e2"
ROSE = "#f783ac"
ROSE_DEEP = "#e8577e"
MAGENTA = "#d6246e"
MAGENTA_DEEP = "#a3174f"
ROSE_OUTLINE = "#8e1f4c"   # outline of everything pink

# Gold: rims, frames, stars.
GOLD_LIGHT = "#fff1b0"
GOLD = "#f6c445"
GOLD_MID = "#e7a92c"
GOLD_DEEP = "#b9781a"
GOLD_OUTLINE = "#8a5410"

# Henna red-brown: henna, wood, the bride's warm shadows.
HENNA = "#a8432a"
HENNA_DEEP = "#7a2a1c"
HENNA_LIGHT = "#d9825b"

# Turquoise accents.
TEAL_LIGHT = "#a6f0e6"
TEAL = "#2ec4b6"
TEAL_DEEP = "#14968c"
TEAL_OUTLINE = "#0e5f5a"

# Soft neutrals.
CREAM = "#fff6ec"
IVORY = "#fffaf4"
WHITE = "#ffffff"
PLUM = "#5e1f4a"          # darkest outline colour (hair, text rims); never pure black
SHADOW = "#6a1d3f"        # colour of drop shadows

# The bride (shared by every screen that shows her).
SKIN_LIGHT = "#fde0c8"
SKIN = "#f6c3a0"
SKIN_SHADE = "#e69f7c"
SKIN_OUTLINE = "#9a5038"
HAIR_LIGHT = "#7b3f33"
HAIR = "#4a1f1c"
HAIR_DEEP = "#2e1112"
HAIR_OUTLINE = "#26090c"
LIP = "#d9486f"
EYE_IRIS = "#6b3a22"

FONT_ROUND = "Comfortaa"          # labels and numbers (fonts-comfortaa)
FONT_SCRIPT = "Dancing Script"    # the title lettering (fonts-dancingscript)

OUTLINE = 3.5  # design units: the width of every coloured outline
