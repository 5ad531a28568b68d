"""The round buttons every screen shares. Sizes set the hit areas: corner buttons 96 units, the main screen's
column 86 (rows are 95 apart), the item close button 72, the photo camera 130."""
import sys

from shared import widgets

BUTTONS = [
    # name, size, icon, face, what it shows
    ("Btn_Menu.png", 96, "menu", "rose", "Menu button: three white bars on a rose face in a gold rim"),
    ("Btn_Next.png", 96, "next", "teal", "Next button: white arrow to the right on a turquoise face"),
    ("Btn_Home.png", 96, "home", "rose", "Home button: white house on a rose face"),
    ("Btn_Done.png", 96, "done", "teal", "Done button: white tick on a turquoise face"),
    ("Btn_Close.png", 72, "close", "magenta", "Close button: white cross on a magenta face"),
    ("Btn_Share.png", 86, "share", "rose", "Share button: three joined white dots on a rose face"),
    ("Btn_Rate.png", 86, "rate", "rose", "Rate button: white star on a rose face"),
    ("Btn_PrivcyPolicy.png", 86, "privacy", "rose", "Privacy button: white shield with a padlock"),
    ("Btn_SoundOn.png", 86, "sound_on", "rose", "Sound on: white speaker with sound waves"),
    ("Btn_SoundOff.png", 86, "sound_off", "rose", "Sound off: white speaker with a cross"),
    ("PS_BtnCamera.png", 130, "camera", "magenta", "Photo button: white camera on a magenta face"),
    ("PS_BtnBg.png", 96, "backdrop", "teal", "Backdrop button: a framed landscape, to change the photo backdrop"),
]

if __name__ == "__main__":
    out_dir = sys.argv[1]
    for name, size, icon, face, shows in BUTTONS:
        widgets.write_round_button(out_dir, name, size, icon, face, shows)
