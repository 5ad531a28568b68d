"""Writes a small frame dump seed: a 4x4 window, two pictures, a textured draw, a clipped one
and a flat one (the layout of engine/src/graphics/frame_dump_file.cpp)."""
import struct
import sys


def picture(w, h):
    pixels = bytes((x * 60, y * 60, 90, 255) [c] for y in range(h) for x in range(w) for c in range(4))
    return struct.pack('<II', w, h) + pixels


def vertex(x, y, u, v, a=255):
    return struct.pack('<4f4B', x, y, u, v, a, a, a, a)


def draw(pic, src, dst, first, count, call, clip=None):
    x, y, w, h = clip or (0, 0, 0, 0)
    return struct.pack('<iIIIIIIiiii', pic, src, dst, first, count, call, 1 if clip else 0, x, y, w, h)


quad = [(0, 0, 0, 0), (4, 0, 1, 0), (0, 4, 0, 1), (0, 4, 0, 1), (4, 0, 1, 0), (4, 4, 1, 1)]
vertices = b''.join(vertex(*q) for q in quad) * 2 + b''.join(vertex(*q, a=128) for q in quad)
draws = (draw(0, 1, 0, 0, 6, 0) + draw(1, 1, 0x303, 6, 6, 1, (1, 1, 2, 2)) +
         draw(-1, 0x302, 1, 12, 6, 2))
header = b'WEDFRAME' + struct.pack('<IIIff6I', 1, 4, 4, 4.0, 4.0, 2, 18, 3, 3, 0, 0)
with open(sys.argv[1], 'wb') as out:
    out.write(header + picture(2, 2) + picture(3, 1) + vertices + draws)
