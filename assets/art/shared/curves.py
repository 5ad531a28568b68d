"""Organic outlines for limbs: cubic Bezier helpers, round fillets between curves, and tapered digits (fingers,
thumbs, toes) described by a base point, a length, base and tip widths, a lean and a bend. Coordinates are SVG
units with y down; a digit's lean is in degrees from straight up, positive to the right.
"""
import math


def unit(dx, dy):
    n = math.hypot(dx, dy)
    return dx / n, dy / n


def pt(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def cubic(p0, p1, p2, p3):
    """A cubic Bézier as a function u -> (point, unit direction)."""
    ctrl = list(zip(p0, p1, p2, p3))

    def at(u):
        v = 1 - u
        point = tuple(v ** 3 * a + 3 * v * v * u * b + 3 * v * u * u * c + u ** 3 * d for a, b, c, d in ctrl)
        slope = tuple(3 * v * v * (b - a) + 6 * v * u * (c - b) + 3 * u * u * (d - c) for a, b, c, d in ctrl)
        return point, unit(*slope)
    return at


def cubic_tail(p0, p1, p2, p3, u):
    """Control points of the part of a cubic from u to its end (de Casteljau)."""
    lerp = lambda a, b: tuple(x + (y - x) * u for x, y in zip(a, b))
    q0, q1, q2 = lerp(p0, p1), lerp(p1, p2), lerp(p2, p3)
    r0, r1 = lerp(q0, q1), lerp(q1, q2)
    return lerp(r0, r1), r1, q2, p3


def nearest(curve, point):
    return min((math.dist(curve(k / 200)[0], point), k / 200) for k in range(201))[1]


def fillet(curve_a, curve_b, radius):
    """Where a circle of `radius` touches two curves that run away from a corner, found by refining the tangent
    lines a few times: (point on a, point on b, their parameters, arc sweep flag from a to b)."""
    ua = ub = 0.2
    for _ in range(5):
        (a0, da), (b0, db) = curve_a(ua), curve_b(ub)
        cross = da[0] * db[1] - da[1] * db[0]
        s = ((b0[0] - a0[0]) * db[1] - (b0[1] - a0[1]) * db[0]) / cross
        vertex = (a0[0] + da[0] * s, a0[1] + da[1] * s)
        reach = radius / math.tan(math.acos(max(-1.0, min(1.0, da[0] * db[0] + da[1] * db[1]))) / 2)
        ta = (vertex[0] + da[0] * reach, vertex[1] + da[1] * reach)
        tb = (vertex[0] + db[0] * reach, vertex[1] + db[1] * reach)
        ua, ub = nearest(curve_a, ta), nearest(curve_b, tb)
    return ta, tb, ua, ub, 0 if cross > 0 else 1


def finger_axis(bx, by, length, w0, w1, lean, bend, t):
    """Point, direction and width of a digit's axis at t (0 base, 1 tip); the axis curves by `bend` to the tip."""
    ux, uy = math.sin(math.radians(lean)), -math.cos(math.radians(lean))
    nx, ny = -uy, ux
    x = bx + ux * length * t + nx * bend * t * t
    y = by + uy * length * t + ny * bend * t * t
    dx, dy = unit(ux * length + nx * 2 * bend * t, uy * length + ny * 2 * bend * t)
    return x, y, dx, dy, w0 + (w1 - w0) * t


def finger_side(spec, t, sign):
    """A point on the digit's left (sign -1) or right (+1) side."""
    x, y, dx, dy, w = finger_axis(*spec, t)
    return x - dy * sign * w / 2, y + dx * sign * w / 2


def side_curve(spec, sign):
    """One side of a digit as drawn: a cubic through its side points."""
    return cubic(*(finger_side(spec, t, sign) for t in (0, 0.34, 0.67, 1)))


def finger_path(spec):
    """A tapered digit with a round tip: two gently curved sides and a half-round cap."""
    side = lambda t, sign: finger_side(spec, t, sign)
    _, _, dx, dy, w = finger_axis(*spec, 1)
    cap = 0.66 * w
    (lx, ly), (rx, ry) = side(1, -1), side(1, 1)
    return (f"M{pt(side(0, -1))} C{pt(side(0.34, -1))} {pt(side(0.67, -1))} {lx:.1f},{ly:.1f} "
            f"C{pt((lx + dx * cap, ly + dy * cap))} {pt((rx + dx * cap, ry + dy * cap))} {rx:.1f},{ry:.1f} "
            f"C{pt(side(0.67, 1))} {pt(side(0.34, 1))} {pt(side(0, 1))} Z")


def web_path(left, right, radius):
    """The skin between two digits: fills the corner between their facing sides up to a round fillet of `radius`,
    so the gap ends in a soft curve, not a notch. The fill reaches into both digits (to their axes), so no hairline
    of the outline shows along the shared edges."""
    ta, tb, ua, ub, sweep = fillet(side_curve(left, 1), side_curve(right, -1), radius)
    axis = lambda spec, u: pt(finger_axis(*spec, u)[:2])
    return (f"M{pt(ta)} A{radius:g},{radius:g} 0 0 {sweep} {pt(tb)} L{axis(right, ub)} L{axis(right, 0)} "
            f"L{axis(left, 0)} L{axis(left, ua)} Z")
