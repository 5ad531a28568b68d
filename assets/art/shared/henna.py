"""Henna motifs drawn by script: mandalas, paisleys, vines, lattice, fingertip caps, bands, dots and scallops.

A motif returns marks in its limb's own units: ("line", path, width), ("fill", path) or ("dot", x, y, r). One list
of marks is painted twice, as the wet green paste and as the red-brown stain, so both share one outline and the
stain replaces the paste in place.
"""
import math

from . import svg
from .curves import finger_axis, finger_side


def _p(x, y):
    return f"{x:.1f},{y:.1f}"


def _polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def line(d, w=1.8):
    return [("line", d, w)]


def dot(x, y, r=1.8):
    return [("dot", x, y, r)]


def ring(cx, cy, r, w=1.6):
    return line(f"M{_p(cx - r, cy)} A{r:.1f},{r:.1f} 0 1 0 {_p(cx + r, cy)} A{r:.1f},{r:.1f} 0 1 0 {_p(cx - r, cy)}", w)


def dot_ring(cx, cy, r, n, size=1.6, start=0):
    out = []
    for k in range(n):
        out += dot(*_polar(cx, cy, r, start + k * 360 / n), size)
    return out


def petal_ring(cx, cy, r0, r1, n, width=0.5, filled=False, start=0, w=1.5):
    """n petals from radius r0 to r1; `width` is the petal's half-angle as a share of its slot."""
    out = []
    half = 180 / n * width
    for k in range(n):
        a = start + k * 360 / n
        b0, b1 = _polar(cx, cy, r0, a - half), _polar(cx, cy, r0, a + half)
        tip = _polar(cx, cy, r1, a)
        c0, c1 = _polar(cx, cy, (r0 + r1) / 2 + (r1 - r0) * 0.2, a - half * 1.5), _polar(cx, cy, (r0 + r1) / 2 + (r1 - r0) * 0.2, a + half * 1.5)
        d = f"M{_p(*b0)} Q{_p(*c0)} {_p(*tip)} Q{_p(*c1)} {_p(*b1)} Z"
        out += [("fill", d)] if filled else line(d, w)
        if not filled and r1 - r0 > 9:
            out += line(f"M{_p(*_polar(cx, cy, r0 + 2, a))} L{_p(*_polar(cx, cy, r0 + (r1 - r0) * 0.62, a))}", w * 0.7)
    return out


def scallop_ring(cx, cy, r, n, depth, w=1.6, dots=True):
    """A ring of outward arches, each with a dot above it."""
    pts = [_polar(cx, cy, r, k * 360 / n) for k in range(n + 1)]
    d = f"M{_p(*pts[0])}"
    for k in range(n):
        mid = _polar(cx, cy, r + depth * 2, (k + 0.5) * 360 / n)
        d += f" Q{_p(*mid)} {_p(*pts[k + 1])}"
    out = line(d, w)
    if dots:
        out += dot_ring(cx, cy, r + depth * 1.45, n, 1.5, 180 / n)
    return out


def mandala(cx, cy, r, style=0):
    """A round mandala in rings; `style` picks the ring sequence so no two designs share one."""
    seqs = [
        ("core", "petals", "ring", "dots", "scallop", "spikes"),
        ("core", "fill_petals", "ring", "lattice_ring", "ring", "scallop"),
        ("core", "ring", "petals", "dots", "ring", "big_petals"),
        ("core", "fill_petals", "dots", "ring", "spikes", "dots"),
        ("core", "petals", "ring", "ring", "scallop", "dots"),
    ]
    seq = seqs[style % len(seqs)]
    out, rad = [], 0.0
    step = r / len(seq)
    n = 8 + 4 * (style % 3)
    for kind in seq:
        nxt = rad + step
        if kind == "core":
            out += [("fill", f"M{_p(cx - step * 0.45, cy)} A{step * 0.45:.1f},{step * 0.45:.1f} 0 1 0 {_p(cx + step * 0.45, cy)} "
                             f"A{step * 0.45:.1f},{step * 0.45:.1f} 0 1 0 {_p(cx - step * 0.45, cy)} Z")]
            out += ring(cx, cy, step * 0.8, 1.4)
        elif kind == "petals":
            out += petal_ring(cx, cy, rad, nxt + step * 0.3, n, 0.55)
        elif kind == "fill_petals":
            out += petal_ring(cx, cy, rad, nxt, n, 0.4, filled=True, start=180 / n)
        elif kind == "big_petals":
            out += petal_ring(cx, cy, rad, nxt + step * 0.4, n // 2 + 2, 0.7)
        elif kind == "ring":
            out += ring(cx, cy, nxt, 1.5)
        elif kind == "dots":
            out += dot_ring(cx, cy, (rad + nxt) / 2, int(2 * math.pi * nxt / 7), 1.4)
        elif kind == "scallop":
            out += scallop_ring(cx, cy, rad, n + 4, step * 0.35)
        elif kind == "spikes":
            for k in range(n * 2):
                a = k * 180 / n
                out += line(f"M{_p(*_polar(cx, cy, rad, a))} L{_p(*_polar(cx, cy, nxt, a))}", 1.2)
                out += dot(*_polar(cx, cy, nxt + 2.5, a), 1.3)
        elif kind == "lattice_ring":
            for k in range(n * 2):
                a0, a1 = k * 180 / n, (k + 1) * 180 / n
                out += line(f"M{_p(*_polar(cx, cy, rad, a0))} L{_p(*_polar(cx, cy, nxt, a1))}", 1.1)
                out += line(f"M{_p(*_polar(cx, cy, rad, a1))} L{_p(*_polar(cx, cy, nxt, a0))}", 1.1)
        rad = nxt
    return out


def paisley(x, y, size, angle=0, mirror=False, style=0):
    """A paisley (mango) with an inner echo, a curl at its tip, dots or hatching inside and a scalloped fringe."""
    sx = -1 if mirror else 1
    def tf(px, py):
        px *= sx
        a = math.radians(angle)
        return x + size * (px * math.cos(a) - py * math.sin(a)), y + size * (px * math.sin(a) + py * math.cos(a))
    def shape(k):
        """The mango: a round body at the bottom narrowing into a tip that curls over to the right."""
        pts = [(0, 1), (-0.95, 1), (-1.05, 0), (-0.62, -0.5), (-0.3, -0.9), (0.2, -1.1), (0.55, -1.45),
               (0.48, -1.0), (0.82, -0.68), (0.88, -0.2), (0.96, 0.5), (0.62, 1), (0, 1)]
        q = [tf(px * k, (py - 0.15) * k + 0.15) for px, py in pts]
        return (f"M{_p(*q[0])} C{_p(*q[1])} {_p(*q[2])} {_p(*q[3])} C{_p(*q[4])} {_p(*q[5])} {_p(*q[6])} "
                f"C{_p(*q[7])} {_p(*q[8])} {_p(*q[9])} C{_p(*q[10])} {_p(*q[11])} {_p(*q[12])} Z")
    out = line(shape(1.0), 2.0) + line(shape(0.72), 1.4) + dot(*tf(0.5, -1.3), 1.8)
    cx, cy = tf(-0.05, 0.3)
    if style % 3 == 0:
        out += mandala(cx, cy, size * 0.5, style + 1)
    elif style % 3 == 1:
        for k in range(-3, 4):
            out += line(f"M{_p(*tf(k * 0.14 - 0.3, -0.35))} L{_p(*tf(k * 0.14 + 0.3, 0.5))}", 1.0)
    else:
        for k in range(5):
            out += dot(*tf(-0.3 + k * 0.15, 0.2 - abs(k - 2) * 0.12), 1.6)
    # a fringe of dots round the body
    for k in range(11):
        a = math.radians(-30 + k * 24)
        out += dot(*tf(1.2 * math.cos(a) - 0.05, 1.15 * math.sin(a) + 0.15), 1.5)
    return out


def leaf(x, y, length, angle, w=1.4, vein=True, filled=False):
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.32, math.cos(a) * length * 0.32
    mx, my = (x + ex) / 2, (y + ey) / 2
    d = f"M{_p(x, y)} Q{_p(mx + nx, my + ny)} {_p(ex, ey)} Q{_p(mx - nx, my - ny)} {_p(x, y)} Z"
    if filled:
        return [("fill", d)]
    out = line(d, w)
    if vein:
        out += line(f"M{_p(x, y)} L{_p(mx + (ex - x) * 0.2, my + (ey - y) * 0.2)}", w * 0.7)
    return out


def flower(cx, cy, r, petals=6, start=0):
    out = petal_ring(cx, cy, r * 0.3, r, petals, 0.75, start=start)
    return out + dot(cx, cy, r * 0.22) + dot_ring(cx, cy, r * 1.25, petals, 1.2, start + 180 / petals)


def _cubic(pts, u):
    v = 1 - u
    return tuple(v ** 3 * a + 3 * v * v * u * b + 3 * v * u * u * c + u ** 3 * d for a, b, c, d in zip(*pts))


def vine(p0, p1, p2, p3, leaves=6, side_flowers=0, w=1.8, filled=False):
    """A curving stem with leaves on alternate sides, curls and dots between them."""
    pts = (p0, p1, p2, p3)
    out = line(f"M{_p(*p0)} C{_p(*p1)} {_p(*p2)} {_p(*p3)}", w)
    for k in range(leaves):
        u = (k + 0.7) / (leaves + 0.6)
        (x, y), (x2, y2) = _cubic(pts, u), _cubic(pts, u + 0.01)
        ang = math.degrees(math.atan2(y2 - y, x2 - x))
        side = 1 if k % 2 else -1
        out += leaf(x, y, 17, ang + 55 * side, filled=filled)
        ux, uy = _cubic(pts, u + 0.5 / (leaves + 1))
        out += dot(ux - side * 6 * math.sin(math.radians(ang)), uy + side * 6 * math.cos(math.radians(ang)), 1.4)
    for k in range(side_flowers):
        x, y = _cubic(pts, (k + 1) / (side_flowers + 1))
        out += flower(x, y, 9, 5, k * 20)
    return out


def trail(p0, p1, p2, p3, n=9, r=1.8):
    """Dots along a curve, larger in the middle."""
    out = []
    for k in range(n):
        u = k / (n - 1)
        out += dot(*_cubic((p0, p1, p2, p3), u), r * (0.7 + 0.5 * math.sin(math.pi * u)))
    return out


def across(spec, t, inset=0.1):
    """A line across a digit at t, just inside its sides."""
    a, b = finger_side(spec, t, -1), finger_side(spec, t, 1)
    a = (a[0] + (b[0] - a[0]) * inset, a[1] + (b[1] - a[1]) * inset)
    b = (b[0] + (a[0] - b[0]) * inset / (1 - inset), b[1] + (a[1] - b[1]) * inset / (1 - inset))
    x, y, dx, dy, _ = finger_axis(*spec, t)
    bow = 2.5
    return f"M{_p(*a)} Q{_p(x - dx * bow, y - dy * bow)} {_p(*b)}"


def cap(spec, t0=0.8, scallops=True):
    """A solid fingertip cap from t0 to beyond the tip, with a scalloped or straight lower edge."""
    x, y, dx, dy, w = finger_axis(*spec, 1.0)
    a, b = finger_side(spec, t0, -1), finger_side(spec, t0, 1)
    far = w * 1.4
    ta = (a[0] + dx * far * 2, a[1] + dy * far * 2)
    tb = (b[0] + dx * far * 2, b[1] + dy * far * 2)
    d = f"M{_p(*a)} L{_p(*ta)} L{_p(*tb)} L{_p(*b)} Z"
    out = [("fill", d)]
    if scallops:
        for k in range(3):
            u0, u1 = k / 3, (k + 1) / 3
            p0 = (a[0] + (b[0] - a[0]) * u0, a[1] + (b[1] - a[1]) * u0)
            p1 = (a[0] + (b[0] - a[0]) * u1, a[1] + (b[1] - a[1]) * u1)
            m = ((p0[0] + p1[0]) / 2 - dx * w * 0.18, (p0[1] + p1[1]) / 2 - dy * w * 0.18)
            out += [("fill", f"M{_p(*p0)} Q{_p(*m)} {_p(*p1)} Z")]
            out += dot(m[0] - dx * w * 0.16, m[1] - dy * w * 0.16, 1.3)
    return out


def finger_bands(spec, t, kind=0):
    """Decoration across a digit: double line with dots, zigzag, or a row of tiny arches."""
    out = line(across(spec, t), 1.6) + line(across(spec, t + 0.08), 1.6)
    if kind == 0:
        for k in range(3):
            x0, y0 = finger_side(spec, t + 0.04, -1)
            x1, y1 = finger_side(spec, t + 0.04, 1)
            u = (k + 1) / 4
            out += dot(x0 + (x1 - x0) * u, y0 + (y1 - y0) * u, 1.4)
    elif kind == 1:
        pts = []
        for k in range(7):
            u = 0.12 + k * 0.76 / 6
            tt = t + (0.08 if k % 2 else 0)
            x0, y0 = finger_side(spec, tt, -1)
            x1, y1 = finger_side(spec, tt, 1)
            pts.append((x0 + (x1 - x0) * u, y0 + (y1 - y0) * u))
        out += line("M" + " L".join(_p(*q) for q in pts), 1.1)
    else:
        x, y, dx, dy, w = finger_axis(*spec, t - 0.05)
        out += [("dot", x, y, w * 0.12)]
        out += line(across(spec, t - 0.1, 0.25), 1.2)
    return out


def finger_vine(spec, t0=0.05, t1=0.75):
    """Small leaves climbing a digit."""
    out = []
    pts = [finger_axis(*spec, t0 + (t1 - t0) * k / 3)[:2] for k in range(4)]
    out += line(f"M{_p(*pts[0])} C{_p(*pts[1])} {_p(*pts[2])} {_p(*pts[3])}", 1.3)
    for k in range(4):
        x, y, dx, dy, w = finger_axis(*spec, t0 + (t1 - t0) * (k + 0.5) / 4)
        ang = math.degrees(math.atan2(dy, dx))
        out += leaf(x, y, w * 0.38, ang + (50 if k % 2 else -50), 1.1, vein=False)
    return out


def lattice(cx, cy, r, step, angle=45, dots=True):
    """A diamond jaal filling a circle: two families of chords, a dot in every cell, the circle as its border."""
    out = ring(cx, cy, r, 1.6)
    dirs = []
    for sign in (1, -1):
        a = math.radians(90 + angle * sign)
        ux, uy = math.cos(a), math.sin(a)
        dirs.append((ux, uy))
        n = int(r / step)
        for k in range(-n, n + 1):
            off = k * step
            half = math.sqrt(max(0.0, r * r - off * off))
            ox, oy = cx - uy * off, cy + ux * off
            out += line(f"M{_p(ox - ux * half, oy - uy * half)} L{_p(ox + ux * half, oy + uy * half)}", 1.0)
    if dots:
        (a1, a2), (b1, b2) = [(-uy, ux) for ux, uy in dirs]   # the normals of the two families
        det = a1 * b2 - a2 * b1
        n = int(r / step) + 1
        for i in range(-n, n + 1):
            for j in range(-n, n + 1):
                p, q = (i + 0.5) * step, (j + 0.5) * step   # a cell centre: half-way between chords
                x, y = cx + (p * b2 - a2 * q) / det, cy + (a1 * q - p * b1) / det
                if math.hypot(x - cx, y - cy) < r - 3:
                    out += dot(x, y, 1.1)
    return out


def arch(cx, base_y, w, h, inner=True):
    """A Mughal arch (a pointed dome) standing on a base line, with a scalloped outline and a flower inside."""
    l, r = cx - w / 2, cx + w / 2
    top = base_y - h
    d = (f"M{_p(l, base_y)} L{_p(l, base_y - h * 0.45)} C{_p(l, top + h * 0.1)} {_p(cx - w * 0.1, top + h * 0.05)} "
         f"{_p(cx, top)} C{_p(cx + w * 0.1, top + h * 0.05)} {_p(r, top + h * 0.1)} {_p(r, base_y - h * 0.45)} L{_p(r, base_y)}")
    out = line(d, 2.0) + line(f"M{_p(l - 4, base_y)} L{_p(r + 4, base_y)}", 2.0)
    shrink = 0.8
    d2 = (f"M{_p(cx - w * shrink / 2, base_y - 4)} L{_p(cx - w * shrink / 2, base_y - h * 0.45)} "
          f"C{_p(cx - w * shrink / 2, top + h * 0.22)} {_p(cx - w * 0.06, top + h * 0.16)} {_p(cx, top + h * 0.12)} "
          f"C{_p(cx + w * 0.06, top + h * 0.16)} {_p(cx + w * shrink / 2, top + h * 0.22)} {_p(cx + w * shrink / 2, base_y - h * 0.45)} "
          f"L{_p(cx + w * shrink / 2, base_y - 4)}")
    out += line(d2, 1.3)
    for k in range(7):
        out += dot(cx - w / 2 - 5, base_y - 8 - k * h * 0.1, 1.4) + dot(cx + w / 2 + 5, base_y - 8 - k * h * 0.1, 1.4)
    if inner:
        out += flower(cx, base_y - h * 0.45, w * 0.2, 8) + ring(cx, base_y - h * 0.45, w * 0.3, 1.2)
        out += dot_ring(cx, base_y - h * 0.45, w * 0.36, 14, 1.2)
    return out


def band(y, x0, x1, kind=0, tilt=0.0):
    """A bracelet across a wrist or ankle: two lines with a filling and a fringe of arches below."""
    def at(x, dy=0):
        return x, y + dy + (x - x0) * tilt
    out = line(f"M{_p(*at(x0))} L{_p(*at(x1))}", 1.8) + line(f"M{_p(*at(x0, 14))} L{_p(*at(x1, 14))}", 1.8)
    n = max(4, int((x1 - x0) / 14))
    for k in range(n):
        xa, xb = x0 + (x1 - x0) * k / n, x0 + (x1 - x0) * (k + 1) / n
        xm = (xa + xb) / 2
        if kind == 0:
            out += dot(*at(xm, 7), 1.8)
        elif kind == 1:
            out += line(f"M{_p(*at(xa, 0))} L{_p(*at(xm, 14))} L{_p(*at(xb, 0))}", 1.1)
        else:
            out += flower(*at(xm, 7), 5, 4, k * 45)
        out += line(f"M{_p(*at(xa, 14))} Q{_p(*at(xm, 26))} {_p(*at(xb, 14))}", 1.4)
        out += dot(*at(xm, 30), 1.4)
    return out


def arc(cx, cy, r, a0, a1, w=1.6):
    """A circular arc from angle a0 to a1 (degrees, y down: 90 points down)."""
    big = 1 if abs(a1 - a0) > 180 else 0
    return line(f"M{_p(*_polar(cx, cy, r, a0))} A{r:.1f},{r:.1f} 0 {big} 1 {_p(*_polar(cx, cy, r, a1))}", w)


def half_mandala(cx, cy, r, n=9, facing=90):
    """A half mandala standing on a straight edge (the base of the fingers or toes), its rings
    opening towards `facing`: a filled core, petals, a dotted band, arches and a fringe of spikes."""
    a0, a1 = facing - 90, facing + 90
    out = [("fill", f"M{_p(*_polar(cx, cy, r * 0.2, a0))} A{r * 0.2:.1f},{r * 0.2:.1f} 0 0 1 "
                    f"{_p(*_polar(cx, cy, r * 0.2, a1))} Z")]
    out += arc(cx, cy, r * 0.3, a0, a1, 1.4)
    for k in range(n):
        a = a0 + (k + 0.5) * 180 / n
        half = 90 / n * 0.6
        b0, b1 = _polar(cx, cy, r * 0.32, a - half), _polar(cx, cy, r * 0.32, a + half)
        c0, c1 = _polar(cx, cy, r * 0.55, a - half * 1.4), _polar(cx, cy, r * 0.55, a + half * 1.4)
        out += line(f"M{_p(*b0)} Q{_p(*c0)} {_p(*_polar(cx, cy, r * 0.66, a))} Q{_p(*c1)} {_p(*b1)}", 1.4)
        out += dot(*_polar(cx, cy, r * 0.47, a), 1.2)
    out += arc(cx, cy, r * 0.7, a0, a1, 1.5) + arc(cx, cy, r * 0.8, a0, a1, 1.5)
    for k in range(2 * n):
        out += dot(*_polar(cx, cy, r * 0.75, a0 + (k + 0.5) * 90 / n), 1.0)
    pts = [_polar(cx, cy, r * 0.8, a0 + k * 180 / (n + 2)) for k in range(n + 3)]
    d = f"M{_p(*pts[0])}"
    for k in range(n + 2):
        d += f" Q{_p(*_polar(cx, cy, r * 0.98, a0 + (k + 0.5) * 180 / (n + 2)))} {_p(*pts[k + 1])}"
    out += line(d, 1.5)
    for k in range(n + 2):
        a = a0 + (k + 0.5) * 180 / (n + 2)
        out += line(f"M{_p(*_polar(cx, cy, r * 0.98, a))} L{_p(*_polar(cx, cy, r * 1.1, a))}", 1.1)
        out += dot(*_polar(cx, cy, r * 1.16, a), 1.4)
    out += line(f"M{_p(*_polar(cx, cy, r * 1.1, a0))} L{_p(*_polar(cx, cy, r * 1.1, a1))}", 1.6)
    return out


def finger_checks(spec, t0, t1, n=4):
    """Cross-hatching between t0 and t1 along a digit: a small diamond lattice."""
    out = []
    dt = (t1 - t0) / n
    for i in range(n):
        a, b = finger_side(spec, t0 + i * dt, -1), finger_side(spec, t0 + (i + 1) * dt, 1)
        c, e = finger_side(spec, t0 + i * dt, 1), finger_side(spec, t0 + (i + 1) * dt, -1)
        out += line(f"M{_p(*a)} L{_p(*b)}", 1.0) + line(f"M{_p(*c)} L{_p(*e)}", 1.0)
    return out + line(across(spec, t0, 0), 1.5) + line(across(spec, t1, 0), 1.5)


def finger_dress(spec, style=0):
    """A whole digit dressed from the base to the tip, in one of three styles."""
    if style == 0:
        out = cap(spec, 0.8) + finger_bands(spec, 0.6, 0) + finger_bands(spec, 0.3, 0)
        x, y, *_ = finger_axis(*spec, 0.5)
        out += flower(x, y, 4.5, 5) + finger_vine(spec, 0.02, 0.22)
    elif style == 1:
        out = cap(spec, 0.84) + finger_checks(spec, 0.52, 0.76) + finger_bands(spec, 0.36, 1)
        out += finger_checks(spec, 0.08, 0.3, 3)
    else:
        out = cap(spec, 0.86, False) + finger_vine(spec, 0.05, 0.78) + line(across(spec, 0.82, 0), 1.4)
    return out


def hatch_band(y0, y1, x0, x1, step=6, w=1.0):
    """Two lines with diagonal hatching between them, as wide as asked (the limb's outline clips it)."""
    out = line(f"M{_p(x0, y0)} L{_p(x1, y0)}", 1.7) + line(f"M{_p(x0, y1)} L{_p(x1, y1)}", 1.7)
    x = x0
    while x < x1:
        out += line(f"M{_p(x, y1)} L{_p(x + (y1 - y0), y0)}", w)
        x += step
    return out


def lattice_panel(x0, y0, x1, y1, step=10):
    """A diamond jaal over a rectangle with a dot in every cell, framed top and bottom."""
    out = line(f"M{_p(x0, y0)} L{_p(x1, y0)}", 1.7) + line(f"M{_p(x0, y1)} L{_p(x1, y1)}", 1.7)
    h = y1 - y0
    x = x0 - h
    while x < x1:
        for sign in (1, -1):
            xa, xb = (x, x + h) if sign > 0 else (x + h, x)
            # the part of the diagonal inside the panel's width
            ta, tb = (x0 - xa) / (xb - xa), (x1 - xa) / (xb - xa)
            lo, hi = max(0.0, min(ta, tb)), min(1.0, max(ta, tb))
            if hi > lo:
                pa = (xa + (xb - xa) * lo, y1 - h * lo)
                pb = (xa + (xb - xa) * hi, y1 - h * hi)
                out += line(f"M{_p(*pa)} L{_p(*pb)}", 1.0)
        cx = x + h / 2 + step / 2
        if x0 < cx < x1:
            out += dot(cx, (y0 + y1) / 2, 1.1)
        x += step
    return out


BOLD = 1.7   # henna lines are bold: every mark's width and dot size is drawn this much larger than its nominal size


def paint(marks, colour, width_gain=0.0, extra="", kinds=("line", "fill", "dot")):
    """Marks painted in one colour; lines widened by `width_gain`."""
    out = []
    for m in marks:
        if m[0] not in kinds:
            continue
        if m[0] == "line":
            out.append(f'<path d="{m[1]}" fill="none" stroke="{colour}" stroke-width="{m[2] * BOLD + width_gain:.2f}" '
                       f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')
        elif m[0] == "fill":
            grow = f' stroke="{colour}" stroke-width="{max(0.1, width_gain + 0.6):.2f}" stroke-linejoin="round"'
            out.append(f'<path d="{m[1]}" fill="{colour}"{grow} {extra}/>')
        else:
            out.append(f'<circle cx="{m[1]:.1f}" cy="{m[2]:.1f}" r="{m[3] * 1.3 + width_gain / 2:.2f}" fill="{colour}" {extra}/>')
    return "".join(out)


def paste(marks):
    """Wet henna paste: raised, dark olive-green lines with a darker rim and a glossy light ridge."""
    return (paint(marks, "#2f3d14", 1.3) + paint(marks, "#56702a", 0.0) +
            paint(marks, "#a5c266", -0.9, 'opacity="0.75" transform="translate(-0.5,-0.6)"', ("line", "dot")))


def stain_gradient(gid, tip_y, arm_y):
    """The stain's colour from the tips (deepest, at picture height tip_y) to the arm (lighter, at arm_y), as henna
    takes: the paint `stain` is given."""
    return svg.linear(gid, [(0, "#5e1d10"), (0.45, "#7d2c17"), (1, "#a8492a")], 0, tip_y, 0, arm_y,
                      units="userSpaceOnUse")


def stain(marks, colour):
    """The stain left once the paste is washed off: flat red-brown, a little translucent like dye in skin."""
    return paint(marks, colour, 0.1, 'opacity="0.93"')
