"""Facts about rendered pictures: pixel size and a sampled look at the pixels.

The sampled facts (distinct colours, opaque share) let the manifest and the content test catch a picture that
rendered blank or as one flat colour, which librsvg does silently when a filter or clip is broken.
"""
import struct
import subprocess


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path}: not a PNG")
    return struct.unpack(">II", head[16:24])


def jpeg_size(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"\xff\xd8":
        raise ValueError(f"{path}: not a JPEG")
    i = 2
    while i + 9 < len(data):
        if data[i] != 0xFF:
            i += 1
            continue
        marker = data[i + 1]
        length = struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[i + 5:i + 9])
            return w, h
        i += 2 + length
    raise ValueError(f"{path}: no frame header")


def picture_size(path):
    return jpeg_size(path) if path.lower().endswith(".jpg") else png_size(path)


def _read_pam(path):
    """Decodes a PNG through netpbm into (width, height, depth, raw bytes)."""
    raw = subprocess.run(["pngtopam", "-alphapam", path], check=True, capture_output=True).stdout
    header_end = raw.index(b"ENDHDR\n") + len(b"ENDHDR\n")
    fields = {}
    for line in raw[:header_end].decode("ascii").splitlines()[1:-1]:
        key, _, value = line.partition(" ")
        fields[key] = value
    width, height, depth = int(fields["WIDTH"]), int(fields["HEIGHT"]), int(fields["DEPTH"])
    return width, height, depth, raw[header_end:]


def pixel_facts(png_path, samples=4000):
    """Distinct colours (5 bits a colour channel, 3 bits of alpha) among sampled visible pixels, and the shares of
    visible and opaque pixels."""
    width, height, depth, data = _read_pam(png_path)
    count = width * height
    step = max(1, count // samples)
    colours = set()
    visible = opaque = seen = 0
    for index in range(0, count, step):
        px = data[index * depth:(index + 1) * depth]
        alpha = px[3] if depth == 4 else (px[1] if depth == 2 else 255)
        seen += 1
        if alpha >= 250:
            opaque += 1
        if alpha >= 16:
            visible += 1
            rgb = px[:3] if depth >= 3 else px[:1] * 3
            colours.add((rgb[0] >> 3, rgb[1] >> 3, rgb[2] >> 3, alpha >> 5))
    return {
        "colours": len(colours),
        "opaque": round(opaque / seen, 3),
        "visible": round(visible / seen, 3),
    }
