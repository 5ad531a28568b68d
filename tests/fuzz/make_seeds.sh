#!/usr/bin/env bash
# Makes the committed seed corpora for the fuzz targets (run once by hand when a format the
# game reads changes; the fuzz runs only read the files). Needs the built content and its
# picture_store tool, netpbm and python3-fonttools.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
assets="${1:-$root/build/release/assets}"
out="$here/corpus"
mkdir -p "$out"/{plist,picture,font,store,script,frame_dump}

cp "$root"/assets/particles/{ToolDone,Steamer,BackGround}.plist "$out/plist/"

# Small pictures of each kind the decoders take: RGBA, grey, palette, 16-bit, interlaced PNG;
# baseline, progressive and grey JPEG; and a PNG header that claims 16384x16384 pixels.
/usr/bin/python3 "$here/make_pictures.py" "$out/picture"
pngtopnm "$out/picture/rgb.png" | pnmtojpeg --quality=80 > "$out/picture/baseline.jpg"
pngtopnm "$out/picture/rgb.png" | pnmtojpeg --progressive > "$out/picture/progressive.jpg"
pngtopnm "$out/picture/rgb.png" | ppmtopgm | pnmtojpeg > "$out/picture/grey.jpg"

# Stored pictures (the built content's form) of three of them, by the build's own tool, and one
# whose header claims 16384x16384 pixels.
store="${STORE_TOOL:-$root/build/release/assets/picture_store}"
for name in rgba rgb palette; do
  printf '%s\t%s\n' "$out/picture/$name.png" "$out/picture/$name.pix"
done | "$store" --jobs 1
/usr/bin/python3 - "$out/picture" <<'PY'
import struct, sys
with open(f"{sys.argv[1]}/rgba.pix", "rb") as f:
    data = bytearray(f.read())
data[4:12] = struct.pack("<II", 16384, 16384)
with open(f"{sys.argv[1]}/huge-16384.pix", "wb") as f:
    f.write(data)
PY

# The game's font cut down to a few glyphs, with and without kerning.
/usr/bin/python3 -m fontTools.subset "$assets/Common/arial.ttf" --text="AVTo Wy." \
  --output-file="$out/font/arial-subset.ttf"
/usr/bin/python3 -m fontTools.subset "$assets/Common/arial.ttf" --text="Ab" --no-hinting \
  --drop-tables+=kern,GPOS --output-file="$out/font/arial-tiny.ttf"

printf '{\n  "UnlockLevel": 4,\n  "isFirstTime": true\n}\n' > "$out/store/progress.json"
printf '{"isFirstTime": true, "UnlockLevel": 1e40, "video": true, "FatchedPhotoName": "a\\u00e9"}' \
  > "$out/store/odd.json"
printf '[{"a": [1, 2, {"b": null}]}, "x"]' > "$out/store/array.json"

printf 'wait 2.5\ntap 320 900\ndrag 100 200 300 400 0.5\nback\npause\nresume\n' \
  > "$out/script/play.txt"
printf '# comment\ndown 1 2\nmove 3 4\nup 5 6\nhost dismiss -1\nhost reward video\n' \
  > "$out/script/host.txt"
printf 'wait 1e300\ndrag 0 0 1 1 4e7\ntap nan 3\nshot \n' > "$out/script/odd.txt"

# A frame dump of two pictures and three draws (textured, clipped, flat colour).
/usr/bin/python3 "$here/make_frame_dump.py" "$out/frame_dump/small.dump"
