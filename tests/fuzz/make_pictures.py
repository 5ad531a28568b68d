"""Writes small PNG seeds with the standard library only (zlib and struct)."""
import struct
import sys
import zlib
from pathlib import Path


def chunk(kind: bytes, data: bytes) -> bytes:
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, depth, colour, rows, extra=b"") -> bytes:
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(out: Path) -> None:
    out.mkdir(parents=True, exist_ok=True)
    w = h = 12
    rgba = [bytes(v for x in range(w) for v in (x * 20, y * 20, 128, 255 - x * 10)) for y in range(h)]
    rgb = [bytes(v for x in range(w) for v in (x * 20, y * 20, 200)) for y in range(h)]
    grey = [bytes((x * y) % 256 for x in range(w)) for y in range(h)]
    wide = [b"".join(struct.pack(">HHHH", x * 5000, y * 5000, 30000, 65535) for x in range(w))
            for y in range(h)]
    (out / "rgba.png").write_bytes(png(w, h, 8, 6, rgba))
    (out / "rgb.png").write_bytes(png(w, h, 8, 2, rgb))
    (out / "grey.png").write_bytes(png(w, h, 8, 0, grey))
    (out / "rgba16.png").write_bytes(png(w, h, 16, 6, wide))
    grey_alpha = [bytes(v for x in range(w) for v in (x * 20, 255 - y * 20)) for y in range(h)]
    (out / "grey-alpha.png").write_bytes(png(w, h, 8, 4, grey_alpha))
    palette = chunk(b"PLTE", bytes(range(48))) + chunk(b"tRNS", bytes([0, 128, 255]))
    (out / "palette.png").write_bytes(png(w, h, 4, 3, [bytes([0x01, 0x20, 0x12] * 2) for _ in range(h)],
                                          palette))
    # 16384x16384 one-bit grey: a few kilobytes on disk, a gigabyte of pixels once decoded.
    side = 16384
    row = bytes(side // 8)
    huge = zlib.compressobj(9)
    data = b"".join(huge.compress(b"\x00" + row) for _ in range(side)) + huge.flush()
    header = struct.pack(">IIBBBBB", side, side, 1, 0, 0, 0, 0)
    (out / "huge-16384.png").write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                                         chunk(b"IDAT", data) + chunk(b"IEND", b""))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
