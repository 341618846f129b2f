#!/usr/bin/env python3
"""Writes map.txt into the folder given: the world map. An island in a blue sea with three salon districts (pink
blossom lanes bottom left, a green park at the top, a lilac seaside quarter on the right) joined by a
winding sandy road that carries the 48 level dots; the heroine's house, the three salons, the seven
minigame icons, the marker with its pulse and medals, the medals' tick animations, trees, palms, grass,
clouds with their shadows, a yacht with its flag, reflection and wake, ripples on the sea and waves on
the beach; then the level panel at the bottom with its progress jar and strokes, its buttons, arrows and
sparkle points. Map objects are placed in file space: the game lifts the whole map 2.1 up the screen.
Parts step 0.004 toward the camera so that later parts lie over earlier ones."""
import math
import os
import sys

out = []
STEP = 0.004
MAP = "Models/Interface/map_01.KYRM"
PICK = "Models/Interface/T_Map_01.KYRT"
PATH = "Models/Interface/Map_put_01.KYRP"
PANEL = "Models/Interface/Map_02.KYRM"
PANEL_PICK = "Models/Interface/Map_02.KYRT"
# The map is lifted this far up the screen by the game.
LIFT = 2.1


def fmt(v):
    return f"{v:.3f}".rstrip("0").rstrip(".")


def model(path, name, parts, at=(0, 0, 0)):
    """parts: (shape, w, h, x, z, colour, extra keys)."""
    for n, p in enumerate(parts):
        shape, w, h, x, z, color = p[:6]
        extra = p[6] if len(p) > 6 else "tex=none"
        head = f"model {path} {name} at={fmt(at[0])},{fmt(at[1])},{fmt(at[2])}" if n == 0 else "part"
        out.append(f"{head} shape={shape} size={fmt(w)},{fmt(h)} off={fmt(x)},{STEP * n:.3f},{fmt(z)} "
                   f"color={color} {extra}".rstrip())


def pick(path, name, w, h, at):
    out.append(f"pick  {path} {name} shape=quad size={fmt(w)},{fmt(h)} at={fmt(at[0])},0,{fmt(at[1])}")


def points(path, name, pts):
    out.append(f"points {path} {name} " + " ".join(f"{fmt(x)},{fmt(y)},{fmt(z)}" for x, y, z in pts))


def comment(text):
    out.append("")
    out.append("# " + "-" * 102)
    for line in text.split("\n"):
        out.append("# " + line)


# --- The road ---------------------------------------------------------------------------------------------

# Control points of the road in file space, from salon 1 (bottom left) up through the park (top) and down
# to the seaside quarter (right).
ROAD = [(-9.5, -11.0), (-4.0, -11.2), (-1.8, -8.6), (-5.0, -6.4), (-10.5, -6.8), (-14.6, -5.0),
        (-15.6, -1.6), (-12.6, 0.4), (-8.2, -1.6), (-4.2, -2.4), (-2.6, 0.8), (-6.2, 3.0),
        (-10.4, 4.4), (-11.0, 8.0), (-7.0, 9.6), (-3.0, 7.2), (0.6, 4.2), (4.4, 6.4),
        (7.8, 5.2), (8.2, 1.8), (4.6, -0.8), (3.2, -4.6), (6.4, -7.4), (10.4, -6.2),
        (12.6, -2.4), (16.2, -0.4), (17.6, -4.4), (16.8, -9.2), (12.6, -11.2)]


def catmull(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * p1[i] + (-p0[i] + p2[i]) * t + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t2 +
                        (-p0[i] + 3 * p1[i] - 3 * p2[i] + p3[i]) * t3) for i in range(2))


def road_curve(steps=40):
    pts = [ROAD[0]] + ROAD + [ROAD[-1]]
    curve = []
    for i in range(1, len(pts) - 2):
        for s in range(steps):
            curve.append(catmull(pts[i - 1], pts[i], pts[i + 1], pts[i + 2], s / steps))
    curve.append(ROAD[-1])
    return curve


def resample(curve, count):
    """count points spread evenly along the curve by length."""
    lengths = [0.0]
    for a, b in zip(curve, curve[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    result, j = [], 0
    for k in range(count):
        want = total * k / (count - 1)
        while j < len(lengths) - 2 and lengths[j + 1] < want:
            j += 1
        span = lengths[j + 1] - lengths[j] or 1.0
        t = (want - lengths[j]) / span
        a, b = curve[j], curve[j + 1]
        result.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return result, total


CURVE = road_curve()
LEVELS, ROAD_LENGTH = resample(CURVE, 48)

# --- The background -----------------------------------------------------------------------------------------

comment("World map (MapMenu.xml, map_01): written by tools/artscripts/map.py.\n"
        "The sea, the island with its three districts and the winding road of the 48 levels.")
out.append("default folder=Interface")
back = [("quad", 40, 30, 0, 0, "#2f7fc4")]
# Deeper water at the edges, shallow water around the island.
back += [("disc", 46, 34, 0, -0.6, "#3a90d2"), ("disc", 42.5, 30.5, 0, -0.6, "#55aee0"),
         ("disc", 40.4, 28.2, 0, -0.6, "#7ccbea")]
# The beach and the island.
back += [("disc", 39.0, 27.0, 0, -0.6, "#f2dca4"), ("disc", 37.0, 25.2, 0, -0.6, "#e8cf8e"),
         ("disc", 36.0, 24.0, 0, -0.6, "#86c85e")]
# The three districts: blossom lanes, the park, the seaside quarter.
back += [("disc", 17, 13, -9.5, -6.0, "#f4c6d2"), ("disc", 14, 10.5, -9.0, -6.4, "#f8d6de"),
         ("disc", 20, 9.4, -1.5, 6.6, "#6fbf5a"), ("disc", 16, 7.0, -2.0, 6.8, "#7dcc64"),
         ("disc", 13, 16, 12.6, -4.2, "#d2c2f0"), ("disc", 10, 12.8, 12.6, -4.6, "#ddd0f6")]
# Flower beds and little ponds that make the districts read at a glance.
for x, z, c in [(-16.4, -8.6, "#ff8fb4"), (-12.6, -9.8, "#ffffff"), (-2.2, -4.6, "#ff8fb4"),
                (-13.8, 2.2, "#ffe27a"), (-16.0, 5.0, "#ff8fb4")]:
    back.append(("disc", 1.6, 1.0, x, z, c))
for x, z, w, h in [(-14.4, 9.0, 3.4, 1.8), (1.6, 9.6, 2.6, 1.2), (9.0, -1.6, 2.4, 1.3)]:
    back += [("disc", w + 0.5, h + 0.4, x, z, "#4f9ed8"), ("disc", w, h, x, z, "#8fd4f2")]
# The road: a soft edge, then the sand.
edge = CURVE[::9]
back += [("dot", 1.75, 1.75, x, z, "#c49a64") for x, z in edge]
back += [("dot", 1.25, 1.25, x, z, "#f6e6be") for x, z in edge]
# A signpost in each district.
# Their words stand at least 0.45 high, 9 pixels on the smallest screen (800 x 600).
for x, z, w, label in [(-9.6, -3.6, 6.6, "BLOSSOM LANE"), (-5.9, 5.3, 5.6, "GREEN PARK"), (9.1, -10.1, 4.6, "SEASIDE")]:
    back += [("quad", w + 0.3, 1.55, x, z, "#7a4a28"),
             ("quad", w, 1.25, x, z, "#f6e2b8",
              f'label="{label}" px={round(64 * w)},80 tex=MAP_sign_{label.split()[0]}.png')]
model(MAP, "MAP_back", back)
# --- The buildings ----------------------------------------------------------------------------------------

comment("The heroine's house and the three salons, each in its default, hover (_S), pressed (_N) and\n"
        "closed (_D) look, with their click areas.")
BUILDINGS = [
    ("VaruvHouse", (-16.2, 1.6), "#f7a8c4", "#c8466e", "HOME"),
    ("Shop1", (-14.0, -9.4), "#ffd27a", "#d0672e", "SALON 1"),
    ("Shop2", (2.0, 1.5), "#a8e08a", "#3e8e4a", "SALON 2"),
    ("Shop3", (14.6, -6.6), "#c6b2f2", "#6a4cb0", "SALON 3"),
]
LOOKS = {"": 1.0, "_S": 1.18, "_N": 0.82, "_D": None}


def SHADOW(w, h, x, z):
    """A soft shadow on the ground."""
    return ("puff", w, h, x, z, "#1a2a1a70", 'label="" tex=Map_shadow.png')


def shade(color, k):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if k is None:
        # Closed: a muted, greyed version of the colour.
        grey = int(0.3 * r + 0.59 * g + 0.11 * b)
        r, g, b = (int(0.45 * c + 0.55 * (grey * 0.8 + 30)) for c in (r, g, b))
    else:
        r, g, b = (max(0, min(255, int(c * k))) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


for name, (x, z), wall, roof, label in BUILDINGS:
    for suffix, k in LOOKS.items():
        parts = [SHADOW(5.4, 1.6, 0, -1.4),
                 ("quad", 4.0, 2.6, 0, -0.3, shade(wall, k)),
                 ("triangle", 5.0, 1.8, 0, 1.9, shade(roof, k)),
                 ("quad", 0.9, 1.3, 0, -1.0, shade("#7a4a2a", k)),
                 ("quad", 0.8, 0.7, -1.3, -0.1, shade("#bfe8ff", k)),
                 ("quad", 0.8, 0.7, 1.3, -0.1, shade("#bfe8ff", k)),
                 ("quad", 4.8, 1.2, 0, 0.85, shade("#fff6e0", k),
                  f'label="{label}" px=256,64 tex=Map_{name}{suffix}_sign.png')]
        if suffix == "_S":
            parts.insert(0, ("disc", 6.6, 5.6, 0, 0.2, "#fff6b070"))
        model(MAP, name + suffix, parts, at=(x, 0, z))
    pick(PICK, name + "_T", 4.8, 4.6, (x, z + 0.2))

# --- Level dots, marker and medals ----------------------------------------------------------------------

comment("The level dots by kind (S_dot_tek_NN at rest, dot_tek_NN under the mouse), the pressed and the\n"
        "locked dot, their click area, the marker of the current level with its pulse and small medals, and\n"
        "the eight frames of the silver and gold ticks over finished levels.")
KINDS = {1: ("disc", "#ff7aa8"), 2: ("disc", "#4fb0f0"), 3: ("star", "#ffc83a"), 4: ("hexagon", "#a07ae8"),
         5: ("diamond", "#3cc48a"), 6: ("heart", "#ff8a3a")}
for kind, (shape, color) in KINDS.items():
    for prefix, k, size in (("S_", 1.0, 1.25), ("", 1.2, 1.5)):
        parts = [("dot", size + 0.3, size + 0.3, 0, -0.06, "#5a3a2a"),
                 ("dot", size + 0.14, size + 0.14, 0, 0, "#ffffff")]
        if shape == "disc":
            parts.append(("dot", size - 0.1, size - 0.1, 0, 0, shade(color, k)))
        else:
            parts.append(("dot", size - 0.1, size - 0.1, 0, 0, shade(color, k * 0.8)))
            parts.append((shape, size * 0.9, size * 0.9, 0, 0, shade(color, k),
                          f'label="" tex=Map_dot_{kind:02d}_{prefix or "A_"}icon.png'))
        model(MAP, f"{prefix}dot_tek_{kind:02d}", parts)
model(MAP, "dot_tek_down", [("dot", 1.4, 1.4, 0, 0, "#5a3a2a"), ("dot", 1.1, 1.1, 0, 0, "#ffe08a")])
model(MAP, "dot_tek_off", [("dot", 1.0, 1.0, 0, -0.05, "#5a4a3a80"), ("dot", 0.8, 0.8, 0, 0, "#c8bca8")])
pick(PICK, "T_dot_tek", 1.7, 1.7, (0, 0))

model(MAP, "Big_dot_01", [SHADOW(2.6, 1.1, 0.1, -0.95), ("dot", 2.3, 2.3, 0, 0, "#ffffff"),
                          ("dot", 1.95, 1.95, 0, 0, "#ff4f86"),
                          ("paw", 1.4, 1.4, 0, 0, "#ffffff", 'label="" tex=Map_marker_paw.png')])
model(MAP, "puls_Big_dot", [("ring", 2.8, 2.8, 0, 0, "#fff2a0c0", 'label="" tex=Map_pulse.png')])
model(MAP, "M_mini_gold", [("medal", 1.0, 1.0, 0.95, 0.8, "#f4c430", 'label="" tex=Map_mini_gold.png')])
model(MAP, "M_mini_silv", [("medal", 1.0, 1.0, 0.95, 0.8, "#c8d0dc", 'label="" tex=Map_mini_silv.png')])

# The tick pops out of the medal and settles back: frame 1 is the medal at rest.
POP = [1.0, 1.12, 1.28, 1.4, 1.32, 1.18, 1.07, 1.0]
for base, color, rim in (("M_silv", "#d2dae6", "#8a96a8"), ("M_gold", "#f6c832", "#b07a10")):
    for n, s in enumerate(POP, start=1):
        parts = [("dot", 1.5 * s, 1.5 * s, 0, 0, rim), ("dot", 1.25 * s, 1.25 * s, 0, 0, color),
                 ("check", 1.1 * s, 1.1 * s, 0, 0.05, "#2f9a48", f'label="" tex={base}_check.png')]
        if 3 <= n <= 6:
            parts.append(("spark", 0.8, 0.8, 0.75 * s, 0.7 * s, "#ffffff", f'label="" tex={base}_spark.png'))
        model(MAP, f"{base}_{n:02d}", parts)

# --- Minigame icons -----------------------------------------------------------------------------------------

comment("The seven minigame icons in their four looks and click areas: the dog's game, the footprint quiz,\n"
        "the cat's game, the food quiz, the pig's game, the silhouette quiz and the grand quiz.")
# Each icon lies clear of the level dots drawn over it, of the signs and buildings beneath it, of the
# progress jar at the top right and of the level panel along the bottom.
ICONS = [((-2.0, -4.2), "paw", "#f08a2a", "DOG"), ((-18.0, -3.6), "cloud", "#3a9ad8", "QUIZ"),
         ((-12.6, 10.4), "heart", "#f05a8a", "CAT"), ((9.8, 6.6), "bowl", "#3ab05a", "FOOD"),
         ((12.0, 1.8), "star", "#e0a020", "PIG"), ((8.6, -3.1), "person", "#8a5ad0", "SHAPES"),
         ((4.6, -9.6), "medal", "#d04a4a", "GRAND")]
for i, ((x, z), shape, color, label) in enumerate(ICONS, start=1):
    name = f"Minigame_{i:02d}"
    for suffix, k in LOOKS.items():
        parts = [("dot", 2.5, 2.5, 0, 0, "#ffffff" if suffix != "_D" else "#b0b0b0"),
                 ("dot", 2.2, 2.2, 0, 0, shade(color, k)),
                 (shape, 1.6, 1.6, 0, 0.12, "#ffffff", f'label="" tex={name}_icon.png'),
                 ("quad", 3.4, 1.15, 0, -1.75, shade("#2c4a6e", k),
                  f'label="{label}" px=192,64 tex={name}{suffix}_lbl.png')]
        if suffix == "_S":
            parts.insert(0, ("ring", 3.2, 3.2, 0, 0, "#fff6b0"))
        model(MAP, name + suffix, parts, at=(x, 0, z))
    pick(PICK, name + "_T", 2.6, 2.6, (x, z))

# --- Scenery -------------------------------------------------------------------------------------------------

comment("Scenery: trees, grass tufts, clouds with their shadows, two palms with six leaves each, the yacht\n"
        "with its flag, reflection and four wake waves, two ripple layers on the sea and eighteen beach\n"
        "waves. The masks over the trees and clouds lie outside the screen: nothing here needs one.")
TREES = [(-18.0, -6.6), (-7.8, -9.8), (-0.6, -10.4), (-9.0, 7.8), (-4.6, 11.0), (10.2, 3.6), (1.0, -3.6),
         (2.4, -10.8)]
for i, (x, z) in enumerate(TREES, start=1):
    crown = ["#4fa84a", "#5cb85a", "#3f9a50"][i % 3]
    model(MAP, f"M_derevo_{i:02d}", [SHADOW(3.0, 1.2, 0.4, -1.4),
                                      ("quad", 0.45, 1.4, 0, -0.9, "#8a5a32"),
                                      ("dot", 2.7, 2.5, 0, 0.3, "#2f7a3a"),
                                      ("dot", 2.4, 2.2, 0, 0.38, crown),
                                      ("dot", 1.3, 1.1, -0.45, 0.75, shade(crown, 1.25)),
                                      ("dot", 0.5, 0.4, -0.7, 1.0, "#c8f0a0")], at=(x, 0, z))
model(MAP, "obrez_dereva", [("quad", 1, 1, 0, 0, "#00000000")], at=(40, 0, 40))
model(MAP, "obrez_oblaka", [("quad", 1, 1, 0, 0, "#00000000")], at=(40, 0, 40))
grass = []
for x, z in [(-12.0, -8.2), (-3.0, -9.6), (-16.8, -2.8), (-8.6, 1.4), (-13.4, 6.2), (-1.6, 3.2), (3.6, 2.4),
             (9.6, -3.8), (15.4, 2.6), (10.8, -9.0), (5.6, 3.6)]:
    grass.append(("triangle", 0.35, 0.8, x - 0.25, z, "#3f9a3a"))
    grass.append(("triangle", 0.35, 1.0, x, z + 0.1, "#4cae44"))
    grass.append(("triangle", 0.35, 0.7, x + 0.25, z, "#3f9a3a"))
model(MAP, "M_trava", grass)

CLOUDS = [(8.0, 1.0, 6.4, 3.0), (10.5, 1.2, 5.0, 2.4), (4.5, 1.4, 7.0, 3.2), (-4.0, 1.6, 5.4, 2.6)]
for k, (z, y, w, h) in enumerate(CLOUDS, start=1):
    model(MAP, f"M_tuchka_{k}", [("puff", w, h, 0, 0, "#ffffffe0", 'label="" tex=Map_cloud.png'),
                                 ("puff", w * 0.6, h * 0.7, w * 0.25, h * 0.25, "#ffffff", 'label="" tex=Map_cloud.png')],
          at=(0, y, z))
    model(MAP, f"M_tuchka_{k}-1", [("puff", w * 0.9, h * 0.7, 0, 0, "#1a3a6038", 'label="" tex=Map_cloud_shadow.png')],
          at=(0, y - 0.6, z - 3.2))

PALMS = [(-18.4, 6.6), (18.8, 2.0)]
# The leaves fan out from the top of the trunk: long ones to the sides, short ones up.
LEAF_SIZES = [(2.4, 0.7), (1.8, 0.9), (0.9, 1.7), (1.8, 0.9), (2.4, 0.7), (1.0, 1.0)]
for p, (x, z) in enumerate(PALMS, start=1):
    model(MAP, f"M_palma_stvol_{p:02d}", [SHADOW(2.8, 1.0, 0.6, -1.8),
                                          ("quad", 0.5, 3.0, 0, -0.4, "#9a6a3a"),
                                          ("quad", 0.5, 0.12, 0, -0.6, "#7a4a22"),
                                          ("quad", 0.5, 0.12, 0, 0.3, "#7a4a22")], at=(x, 0, z))
    for j in range(6):
        a = math.pi * (0.15 + j / 5.0 * 0.7) if j < 5 else math.pi * 1.5
        ox, oz = 1.1 * math.cos(a), 1.1 * math.sin(a) + 1.2
        model(MAP, f"M_Palm_{p:02d}_list_{j + 1:02d}",
              [("disc", LEAF_SIZES[j][0], LEAF_SIZES[j][1], 0, 0, "#2f8a3a" if j % 2 else "#48b84c")],
              at=(x + ox, 0.2 + 0.01 * j, z + oz))

YACHT = (-13.6, 11.4)
model(MAP, "M_yahta", [("triangle", 1.8, 2.6, 0.1, 1.1, "#ffffff"), ("triangle", 1.0, 1.8, -0.9, 0.7, "#f0f4ff"),
                       ("quad", 0.12, 2.8, 0, 1.0, "#6a4a2a"), ("disc", 3.2, 0.8, 0, -0.4, "#8a4a2a"),
                       ("quad", 2.6, 0.35, 0, -0.15, "#ffffff")], at=(YACHT[0], 0, YACHT[1]))
model(MAP, "map_flag", [("quad", 0.8, 0.45, 0.42, 2.5, "#e84848", 'strip=8 tex=Map_flag.png')],
      at=(YACHT[0], 0, YACHT[1]))
out.append("texture Textures/Interface/Map_flag.png px=32,20 frames=8 shape=quad fill=sway color=#e84848 label=\"\"")
model(MAP, "M_yahta_otr", [("disc", 3.0, 0.9, 0, -1.0, "#1a4a7a60"), ("triangle", 1.6, 1.4, 0.1, -1.9, "#ffffff30")],
      at=(YACHT[0], 0, YACHT[1]))
# The wake behind the yacht, and the ripples in two sea corners.
for k in range(1, 5):
    model(MAP, f"map_wave_yahta_{k:02d}", [("disc", 0.9, 0.3, 0, 0, "#ffffffc0")])
ripples = [(-16.5, 12.2, 7, 2.6), (16.5, -12.6, 6, 2.0), (-19.0, -11.0, 2.4, 5.0)]
for r in (1, 2):
    parts = [("quad", w, h, x, z, "#ffffff50", f'label="" tex=Map_ripple_{r}.png') for x, z, w, h in ripples]
    model(MAP, f"M_rjab_{r:02d}", parts)
    out.append(f"texture Textures/Interface/Map_ripple_{r}.png px=64,64 frames=4 run=down shape=wisp fill=sway "
               f"color=#ffffff label=\"\"")

# Beach waves all round the island: wave k runs from point 2k (in the water) to 2k+1 (on the sand).
shore, waves = [], []
for k in range(18):
    a = math.radians(100 + k * 17.0)
    c, s = math.cos(a), math.sin(a)
    sea = (20.6 * c, 0, -0.6 + 14.6 * s)
    sand = (19.3 * c, 0, -0.6 + 13.4 * s)
    shore += [sea, sand]
    w = 0.3 + 1.0 * abs(s)
    h = 0.3 + 1.0 * abs(c)
    model(MAP, f"map_wave_{k + 1:02d}", [("disc", w, h, 0, 0, "#ffffffd0")], at=sea)
points(PATH, "wave_bereg", shore)
wake = []
for k in range(4):
    wake += [(YACHT[0] + 1.6, 0, YACHT[1] - 0.6 - 0.2 * k), (YACHT[0] + 3.6 + 0.4 * k, 0, YACHT[1] - 1.2 - 0.3 * k)]
points(PATH, "wave_yahta", wake)
points(PATH, "put", [(x, 0, z) for x, z in LEVELS])

# --- The level panel -----------------------------------------------------------------------------------------

comment("The level panel of the map (Map_02): the panel across the bottom with the level box between the\n"
        "house and workshop buttons, the sign of a missing upgrade that slides up from behind it, the progress\n"
        "panel at the top right inside the screen: the jar the coins fly into, the bar running from it to the\n"
        "right and the column under it, each on its dark track (the fill ends _B, the masks _alfa that\n"
        "shrink towards their far ends), three milestone stars, the buttons, the tutorial arrows and the\n"
        "points where sparkles rise over the house and workshop buttons.")
model(PANEL, "Panel", [("quad", 40, 4.6, 0, 0, "#2c4a6e"), ("quad", 40, 0.25, 0, 2.2, "#f6c95a"),
                       ("quad", 10.4, 3.4, 0, -0.1, "#3c5e88"), ("quad", 10.0, 3.0, 0, -0.1, "#45699a")],
      at=(0, 0, -12.75))
model(PANEL, "Panel_Tabl", [("quad", 14, 3.6, 0, -12.4, "#f6c95a"), ("quad", 13.4, 3.0, 0, -12.4, "#fff8e8"),
                            ("quad", 2.4, 2.4, -3.85 + 4, -12.75, "#f0e0c0")], at=(-4, 0, 0))
model(PANEL, "V_Panel", [("quad", 19.6, 5.0, 0, -0.2, "#2c4a6e"), ("quad", 19.6, 0.25, 0, -2.65, "#f6c95a"),
                         ("quad", 11.7, 1.1, 1.95, 1.21, "#1c2a3e"), ("quad", 1.1, 3.9, -7.89, -0.63, "#1c2a3e")],
      at=(10, 0, 12.5))
model(PANEL, "V_Banka", [("dot", 2.4, 2.4, 0, 0, "#b07a10"), ("dot", 2.2, 2.2, 0, 0, "#f6c832"),
                         ("coin", 1.6, 1.6, 0, 0, "#e0a818", 'label="" px=64,64 tex=Map_V_Banka.png')],
      at=(2.11, 0, 13.71))
for i, x in ((2, 9.9), (3, 13.7), (4, 17.3)):
    model(PANEL, f"V_Ico_{i}", [("star", 1.5, 1.5, 0, 0, "#fff2a8", f'label="" tex=Map_V_Ico.png')],
          at=(x, 0, 11.35))
model(PANEL, "V_Skala1", [("quad", 11.3, 0.7, 0, 0, "#f6b820"), ("quad", 11.3, 0.22, 0, 0.16, "#ffe07a")],
      at=(11.95, 0, 13.71))
model(PANEL, "V_Shkala2", [("quad", 0.7, 3.3, 0, 0, "#f6b820"), ("quad", 0.22, 3.3, -0.16, 0, "#ffe07a")],
      at=(2.11, 0, 12.09))
model(PANEL, "V_Skala1_B", [("dot", 1.0, 1.0, 0, 0, "#fff6c8")], at=(6.306, 0, 13.71))
model(PANEL, "V_Shkala2_B", [("dot", 1.0, 1.0, 0, 0, "#fff6c8")], at=(2.11, 0, 10.445))
model(PANEL, "V_Skala1_alfa", [("quad", 11.3, 0.8, -5.65, 0, "#1c2a3e")], at=(17.59, 0, 13.71))
model(PANEL, "V_Shkala2_alfa", [("quad", 0.8, 3.3, 0, -1.65, "#1c2a3e")], at=(2.11, 0, 13.726))
PANEL_BUTTONS = [("Menu", -16.0, 5.0, 1.8, "#2b7d8c"), ("NeedToBuy_VaruvHouse", -8.5, 6.0, 1.8, "#c8466e"),
                 ("NeedToBuy_WorkShop", 8.5, 6.0, 1.8, "#d0672e"), ("Play", 15.6, 6.4, 2.4, "#3aa04a")]
for name, x, w, h, color in PANEL_BUTTONS:
    for suffix, k in LOOKS.items():
        model(PANEL, name + suffix, [("quad", w + 0.3, h + 0.3, 0, -0.06, "#1a2a40"),
                                     ("quad", w, h, 0, 0, shade(color, k)),
                                     ("quad", w - 0.4, h * 0.35, 0, h * 0.25, shade(color, (k or 0.9) * 1.15))],
              at=(x, 0, -12.9))
    pick(PANEL_PICK, name + "_T", w, h, (x, -12.9))
# The arrows stand over their buttons and point down at them (the arrow shape points up: turned round).
for name, shape in (("Up_left_strelka_01", "arrow"), ("Up_right_strelka_01", "arrow")):
    out.append(f"model Models/Interface/up_strelka.KYRM {name} shape=quad size=1.6,2.0 off=0,0,-2.4 "
               f"rot=0,180,0 strip=8 tex=Map_strelka.png")
out.append("texture Textures/Interface/Map_strelka.png px=48,64 frames=8 shape=arrow fill=sway color=#ff7a1a label=\"\"")
ring = lambda cx, cz: [(cx + 2.6 * math.cos(a), 46.0, cz + 0.8 * math.sin(a)) for a in
                       [i * math.pi / 6 for i in range(12)]]
points("Models/Interface/Map_02.kyrp", "P_MAGAZIN", ring(8.5, -12.9))
points("Models/Interface/Map_02.kyrp", "P_DOM_MASHI", ring(-8.5, -12.9))
out.append("default folder=")

with open(os.path.join(sys.argv[1], "map.txt"), "w") as f:
    f.write("\n".join(out).lstrip("\n") + "\n")
