"""What each makeup category is and what its ten items show (see assets/STYLE.md): one list for the face-stack
pictures, their thumbnails and the category buttons."""

CATEGORIES = {
    1: ('Hair', [
        'brown, centre parting, to the shoulders', 'long black waves',
        'auburn curls, side parting', 'side braid with jasmine',
        'chestnut puff with a jasmine string', 'black bob with a fringe',
        'long straight hair with a fringe and a gold clip', 'black curls with red roses',
        'burgundy waves with pink roses', 'honey low side bun with jasmine',
    ]),
    2: ('Eye colour', [
        'brown eyes', 'hazel eyes',
        'green eyes', 'blue eyes',
        'grey eyes', 'amber eyes',
        'violet eyes', 'near-black eyes',
        'turquoise eyes', 'rose eyes',
    ]),
    3: ('Eyeliner', [
        'natural plum lash line', 'bold black kajal',
        'black wing', 'double wing',
        'blue wing', 'green liner with kohl',
        'gold liner', 'full lashes',
        'smoky kohl', 'wing with bridal dots above the eyes',
    ]),
    4: ('Eyeshadow', [
        'soft rose', 'gold shimmer',
        'bronze', 'magenta',
        'turquoise', 'smoky purple',
        'peach', 'emerald',
        'rose gold crease', 'silver blue',
    ]),
    5: ('Blush', [
        'soft rose', 'peach',
        'coral', 'berry',
        'apricot', 'lavender',
        'bright red', 'mauve',
        'hot pink', 'rose with gold glow',
    ]),
    6: ('Lips', [
        'rose', 'nude peach',
        'classic red', 'maroon',
        'coral', 'hot pink',
        'plum', 'berry gloss',
        'mauve brown', 'red with gold',
    ]),
    7: ('Earrings', [
        'gold jhumkas', 'chandbalis with pearls',
        'pearl drops', 'gold hoops',
        'emerald drops', 'gold tassels',
        'ruby studs', 'turquoise jhumkas',
        'big silver jhumkas', 'jhumkas with ear chains',
    ]),
    8: ('Bindi', [
        'small magenta dot', 'big red dot',
        'ruby teardrop', 'gold crescent and red dot',
        'stone cluster', 'red tilak line',
        'gold star', 'turquoise dot in gold',
        'magenta paisley', 'red dot with bridal white dots',
    ]),
    9: ('Head jewellery', [
        'gold maang tikka', 'kundan tikka with pearls',
        'pearl matha patti', 'passa on the side',
        'pearl tikka', 'ruby drop tikka',
        'crown of roses and jasmine', 'emerald tikka',
        'gold crescent tikka', 'double matha patti with rubies',
    ]),
    10: ('Necklace', [
        'gold chain with a magenta pendant', 'kundan choker',
        'three pearl strands', 'rani haar with coins',
        'emerald drop necklace', 'temple coin necklace',
        'ruby collar', 'silver with a turquoise drop',
        'mangalsutra', 'gold choker and long pearl haar',
    ]),
    11: ('Nose ring', [
        'small gold nath with chain', 'big nath with pearls',
        'diamond stud', 'ring with rubies',
        'pearl nath', 'silver ring',
        'emerald drop with chain', 'double ring',
        'small ring', 'kundan nath with a pearl chain',
    ]),
}

# The short label on each category button.
LABELS = {1: "Hair", 2: "Eyes", 3: "Liner", 4: "Shadow", 5: "Blush", 6: "Lips", 7: "Earrings", 8: "Bindi",
          9: "Tikka", 10: "Necklace", 11: "Nath"}
