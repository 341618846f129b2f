"""Outlines the figure scripts share: parts of any shape (the art generator's "poly"), turned, rounded,
tapered, moved and scaled. A part is (shape, w, h, x, z, colour[, extra keys]) as the scripts write
them; x and z are the part's middle, w and h its size."""
import math


def fmt(v):
    return f"{v:.3f}".rstrip("0").rstrip(".") if round(v, 3) != 0 else "0"


def poly(corners, color):
    """A part of any outline: the corners in the figure's units, the part sized to their box."""
    xs, zs = [c[0] for c in corners], [c[1] for c in corners]
    left, right, bottom, top = min(xs), max(xs), min(zs), max(zs)
    w, h = max(right - left, 0.01), max(top - bottom, 0.01)
    pts = ",".join(f"{fmt((x - left) / w - 0.5)},{fmt((z - bottom) / h - 0.5)}" for x, z in corners)
    return ("poly", w, h, (left + right) / 2, (bottom + top) / 2, color, f"pts={pts}")


def turned(corners, angle, x=0.0, z=0.0):
    """Corners turned by angle (radians, counter-clockwise) and moved to (x, z)."""
    c, s = math.cos(angle), math.sin(angle)
    return [(x + px * c - pz * s, z + px * s + pz * c) for px, pz in corners]


def ellipse(w, h, x=0.0, z=0.0, angle=0.0, steps=20):
    """The corners of an ellipse, turned by angle about its middle (x, z)."""
    return turned([(w / 2 * math.cos(2 * math.pi * i / steps), h / 2 * math.sin(2 * math.pi * i / steps))
                   for i in range(steps)], angle, x, z)


def rounded(w, h, r, steps=4):
    """A rectangle with rounded corners, centred."""
    corners = []
    for cx, cz, start in ((w / 2 - r, h / 2 - r, 0), (-w / 2 + r, h / 2 - r, 90), (-w / 2 + r, -h / 2 + r, 180),
                          (w / 2 - r, -h / 2 + r, 270)):
        for i in range(steps + 1):
            a = math.radians(start + 90 * i / steps)
            corners.append((cx + r * math.cos(a), cz + r * math.sin(a)))
    return corners


def limb(x0, z0, x1, z1, w0, w1=None):
    """The corners of a limb from (x0, z0) to (x1, z1), w0 wide at its start and w1 at its end, with
    rounded ends."""
    w1 = w0 if w1 is None else w1
    a = math.atan2(z1 - z0, x1 - x0)
    corners = []
    for i in range(7):
        t = a + math.pi / 2 + math.pi * i / 6
        corners.append((x0 + w0 / 2 * math.cos(t), z0 + w0 / 2 * math.sin(t)))
    for i in range(7):
        t = a - math.pi / 2 + math.pi * i / 6
        corners.append((x1 + w1 / 2 * math.cos(t), z1 + w1 / 2 * math.sin(t)))
    return corners


def moved(parts, dx, dz, scale=1.0):
    """Parts moved (and scaled about the origin); a poly keeps its outline, which is in its own box."""
    return [(p[0], p[1] * scale, p[2] * scale, p[3] * scale + dx, p[4] * scale + dz) + tuple(p[5:]) for p in parts]


def mirrored(parts):
    """Parts mirrored left for right about x = 0."""
    flipped = []
    for p in parts:
        extra = p[6] if len(p) > 6 else ""
        if p[0] == "poly":
            values = [float(t) for t in extra.split("pts=")[1].split()[0].split(",")]
            pts = ",".join(f"{fmt(-x if i % 2 == 0 else x)}" for i, x in enumerate(values))
            extra = extra.split("pts=")[0] + "pts=" + pts
        flipped.append((p[0], p[1], p[2], -p[3], p[4], p[5]) + ((extra,) if len(p) > 6 else ()))
    return flipped
