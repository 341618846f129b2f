#!/usr/bin/env python3
"""Writes quizzes.txt into the folder given: the TV studio of the three map quizzes and their panel.
The studio has a purple backdrop with a stage of five places, each with a floor spot and a beam (its two
lamps); two hosts, a man and a woman drawn as the salon's customers are, who walk in from either side
with their microphones; four TV sets along the bottom, each with a reflection, a grey highlight frame and
a green and a red lamp over it (their click meshes T_telek); seven ceiling lights, inner and outer lights
along the stage's edge and the show's picture that covers the stage. The pets (one per buyer type, drawn
as the animal the quizzes take it for, in the style of the salon's pets) stand on the spots with no name
on them; the game tints them, so each part's colour is a plain picture of its own. The answers are drawn
at the middle of the model file and the game puts them on the TV sets: 20 foods, each with its name, and
24 things, 25 silhouettes and 12 footprints with none, for those the player tells by their look alone.
Parts step 0.004 toward the camera so that later parts lie over earlier ones."""
import math
import os
import sys

sys.dont_write_bytecode = True  # the build runs it from the source tree: it leaves no cache there
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import customers  # noqa: E402
from shapes import ellipse, fmt, limb, mirrored, moved, poly  # noqa: E402

out = []
STEP = 0.004
M, T = "Models/Interface/mini_food.KYRM", "Models/Interface/mini_food.KYRT"
PANEL_M, PANEL_T = "Models/Interface/Panel_Show.KYRM", "Models/Interface/Panel_Show.KYRT"
FILLS = {}  # the plain pictures of the tinted parts: file name -> colour


def comment(text):
    out.append("")
    out.append("# " + "-" * 102)
    for line in text.split("\n"):
        out.append("# " + line)


def fill(color):
    """The plain picture of one colour that a tinted part carries."""
    name = "Quiz_fill_" + color.lstrip("#") + ".png"
    FILLS[name] = color
    return f"tex={name}"


def model(path, name, parts, at=(0, 0, 0), paint=None):
    """parts: (shape, w, h, x, z, colour[, extra keys]); x and z are offsets from the node. paint: None for
    plain colours, "picture" for a picture of each part's shape (so that the game can fade it), "fill" for
    a plain picture of its colour (so that the game can tint it)."""
    for n, p in enumerate(parts):
        shape, w, h, x, z, color = p[:6]
        extra = p[6] if len(p) > 6 else ""
        if "tex=" not in extra and "label=" not in extra:
            own = {None: "tex=none", "picture": 'label="" px=64,64', "fill": fill(color)}[paint]
            extra = (own + " " + extra).strip()
        if shape == "disc" and max(w, h) < 1.0:
            shape = "dot"  # small spots need few corners
        head = f"model {path} {name} at={fmt(at[0])},{fmt(at[1])},{fmt(at[2])}" if n == 0 else "part"
        out.append(f"{head} shape={shape} size={fmt(w)},{fmt(h)} off={fmt(x)},{STEP * n:.3f},{fmt(z)} "
                   f"color={color} {extra}".rstrip())


def pick(path, name, w, h, x, y, z):
    out.append(f"pick  {path} {name} shape=quad size={fmt(w)},{fmt(h)} at={fmt(x)},{fmt(y)},{fmt(z)}")


def caption(text, w, h, x, z, px, name):
    return ("quad", w, h, x, z, "#00000000", f'label="{text}" px={px[0]},{px[1]} tex={name}.png')


# --- The studio -------------------------------------------------------------------------------------------

comment("The TV studio (MinigameShow.xml, mini_food): written by tools/artscripts/quizzes.py.")
out.append("default folder=Interface")
PLACES = [-14, -7, 0, 7, 14]
STAGE_Z = -2.0
model(M, "TVshow_beck_02", [("quad", 40, 30, 0, 0, "#2e2050"), ("quad", 40, 12, 0, 9, "#3a2a66"),
                            ("quad", 40, 0.4, 0, 3.0, "#f6c95a"), ("quad", 40, 6.2, 0, -3.0, "#6a3a58"),
                            ("quad", 40, 0.3, 0, -6.1, "#f6c95a"), ("quad", 40, 8.8, 0, -10.6, "#241a3a")]
      + [("star", 0.7, 0.7, x, z, "#ffffff60") for x, z in ((-18, 7), (-11, 9.5), (-3, 8), (5, 9.7),
                                                             (12, 7.5), (18.5, 9))])
for k, x in enumerate(PLACES, start=1):
    model(M, f"TVshow_svet_{k:02d}", [("disc", 6, 2.2, 0, 0, "#fff2a8c0")], at=(x, 1.0, STAGE_Z), paint="picture")
    model(M, f"TVshow_prog_{k:02d}", [("triangle", 6.4, 10.5, 0, 4.6, "#fff6c040")], at=(x, 1.5, STAGE_Z),
          paint="picture")

# The hosts stand at 0 and walk in by 9: host 1 from the left edge, host 2 from the right. Each holds
# a microphone and looks toward the stage.
HOSTS = [("S_Veduchiy1", -26.5, 1.0, dict(skin="#f0c8a8", hair="#3a2a1a", style="short", top="#d85a4a",
                                          bottom="#3a2a3a", extras=["tie"], shoes="#1a1a1a", width=1.1)),
         ("S_Veduchiy2", 26.5, -1.0, dict(skin="#f6d2b4", hair="#f2d36b", style="long", top="#4a7ad8",
                                          bottom="#4a7ad8", dress=True, extras=["necklace"], shoes="#c0305a"))]


def microphone(m, x, z):
    m.add("quad", 0.18, 0.8, x, z + 0.4, customers.DARK)
    m.add("disc", 0.42, 0.42, x, z + 0.85, "#8a8a96")


for name, x, look, traits in HOSTS:
    host = customers.person_standing(traits, arm_up=(0.0, 0.45), look=look, item=microphone)
    if look < 0:
        host.parts = mirrored(host.parts)
    model(M, name, [("disc", 4.2, 1.2, x, -3.6, "#00000050")] + moved(host.parts, x, -3.7, 1.45), at=(0, 1.8, 0))

TVS = [-14.25, -4.75, 4.75, 14.25]
TV_Z = -10.2
for k, x in enumerate(TVS, start=1):
    model(M, f"blik_{k:02d}", [("quad", 8.2, 6.4, 0, 0, "#1a1a24"), ("quad", 7.4, 5.6, 0, 0.1, "#dfe8f4"),
                               ("triangle", 1.6, 1.2, -3.0, 2.1, "#ffffff90"), ("quad", 3, 0.5, 0, -3.4, "#1a1a24")],
          at=(x, 2.0, TV_Z))
    model(M, f"S_seryj_cvet_{k:02d}-s", [("quad", 8.9, 0.35, 0, 3.4, "#ffe680"), ("quad", 8.9, 0.35, 0, -3.4, "#ffe680"),
                                          ("quad", 0.35, 7.1, -4.3, 0, "#ffe680"), ("quad", 0.35, 7.1, 4.3, 0, "#ffe680")],
          at=(x, 2.2, TV_Z))
    model(M, f"S_zel_cvet_{k:02d}", [("disc", 1.5, 1.5, 0, 0, "#40f070"), ("check", 1.0, 1.0, 0, 0, "#ffffff")],
          at=(x - 1.4, 2.6, TV_Z + 4.2), paint="picture")
    model(M, f"S_kr_cvet_{k:02d}", [("disc", 1.5, 1.5, 0, 0, "#f04848"), ("cross", 1.0, 1.0, 0, 0, "#ffffff")],
          at=(x + 1.4, 2.6, TV_Z + 4.2), paint="picture")
    pick(T, f"T_telek_{k:02d}", 7.4, 5.6, x, 2.4, TV_Z)
for k in range(1, 8):
    model(M, f"S_svet_{k:02d}", [("disc", 2.2, 2.2, 0, 0, "#fff6c0"), ("rays", 3.4, 3.4, 0, 0, "#fff6c080")],
          at=(-15 + 5 * (k - 1), 1.2, 11.3), paint="picture")
for k, x in enumerate((-16, 0, 16), start=1):
    model(M, f"S_vntr_svet_{k:02d}", [("dot", 1.0, 1.0, 0, 0, "#80d0ff")], at=(x - 2.5, 1.3, -5.2))
    model(M, f"S_vnesh_svet_{k:02d}", [("dot", 1.0, 1.0, 0, 0, "#ff80c8")], at=(x + 2.5, 1.3, -5.2))
model(M, "S_tervolin", [("quad", 39, 15, 0, 0, "#b02a4a"), ("quad", 37.6, 13.6, 0, 0, "#d8405e"),
                        ("quad", 30, 5, 0, 0.5, "#f6c95a", 'label="QUORVALE QUIZ" px=512,86 tex=S_tervolin.png'),
                        ("star", 3, 3, -16, 4.5, "#ffe680"), ("star", 3, 3, 16, 4.5, "#ffe680"),
                        ("star", 2, 2, -16, -4.5, "#ffe680"), ("star", 2, 2, 16, -4.5, "#ffe680")],
      at=(0, 4.0, 2.5))

# --- The pets ---------------------------------------------------------------------------------------------

comment("The pets on stage (one per buyer type, the part is the type code followed by Z), in front view as\n"
        "the salon's pets are drawn, their feet on the spot.")
PET_SCALE = 2.7
DARK = customers.DARK


def shepherd(fur, dark, light, eye):
    """A shepherd dog: tall pointed ears, a long muzzle, the dark saddle on its back."""
    m, hz = customers.Model(), 2.1
    m.add("disc", 0.5, 1.2, 1.05, 1.0, fur)
    m.add("disc", 0.38, 0.5, 1.12, 0.55, dark)
    for side in (-1, 1):
        m.add("disc", 0.5, 0.3, side * 0.4, 0.15, dark)
    m.add("disc", 1.8, 1.6, 0, 0.85, fur)
    m.add("disc", 1.0, 1.0, 0, 0.7, light)
    m.add("disc", 1.7, 0.7, 0, 1.35, dark)
    for side in (-1, 1):
        m.add("triangle", 0.62, 1.05, side * 0.5, hz + 0.8, fur)
        m.add("triangle", 0.32, 0.6, side * 0.5, hz + 0.7, dark)
    m.add("disc", 1.5, 1.35, 0, hz, fur)
    m.add("disc", 0.8, 0.5, 0, hz + 0.45, dark)
    m.add("disc", 0.95, 0.62, 0, hz - 0.38, light)
    customers.eyes(m, 0, hz + 0.1, eye, size=0.8)
    m.add("heart", 0.34, 0.25, 0, hz - 0.22, DARK)
    m.add("quad", 0.34, 0.05, 0, hz - 0.5, DARK)
    return m


def spitz(fur, light, eye):
    """A spitz: a fluffy ruff round its face, small pointed ears, a short fox's muzzle, its tail curled
    over its back."""
    m, hz = customers.Model(), 2.1
    m.add("disc", 1.1, 1.1, 0.9, 1.55, fur)
    m.add("disc", 0.6, 0.6, 0.95, 1.6, light)
    for side in (-1, 1):
        m.add("disc", 0.5, 0.3, side * 0.4, 0.15, fur)
    m.add("disc", 1.9, 1.6, 0, 0.85, fur)
    for dx, dz in ((-0.45, 0.95), (0.45, 0.95), (0, 0.75)):
        m.add("disc", 0.8, 0.8, dx, dz, light)
    for i in range(9):
        angle = math.pi * (1.1 + 0.8 * i / 8)
        m.add("disc", 0.75, 0.75, 0.85 * math.cos(angle), hz - 0.05 + 0.75 * math.sin(angle), light)
    for side in (-1, 1):
        m.add("triangle", 0.5, 0.6, side * 0.45, hz + 0.72, fur)
        m.add("triangle", 0.25, 0.32, side * 0.45, hz + 0.66, "#ffb0c0")
    m.add("disc", 1.5, 1.35, 0, hz, fur)
    m.parts.append(poly([(-0.3, hz - 0.1), (0.3, hz - 0.1), (0.08, hz - 0.5), (-0.08, hz - 0.5)], light))
    customers.eyes(m, 0, hz + 0.12, eye, size=0.8)
    m.add("disc", 0.26, 0.2, 0, hz - 0.5, DARK)
    return m


def bulldog(fur, dark, light, eye):
    """The salon's dog with a bulldog's jowls and its lower teeth showing."""
    m = customers.pet(dict(kind="dog", fur=fur, dark=dark, eye=eye), "stand", 0)
    hz = 2.0
    for side in (-1, 1):
        m.add("disc", 0.55, 0.5, side * 0.28, hz - 0.45, light)
    m.add("heart", 0.36, 0.26, 0, hz - 0.22, DARK)
    for side in (-1, 1):
        m.add("triangle", 0.12, 0.16, side * 0.14, hz - 0.55, "white")
    return m


def goose(white, grey, beak):
    """A goose: a long neck, an orange beak with its knob, orange feet."""
    m = customers.Model()
    m.add("triangle", 0.8, 0.9, 0.9, 1.3, white)
    for side in (-1, 1):
        m.add("disc", 0.6, 0.3, side * 0.35, 0.15, beak)
    m.add("disc", 2.1, 1.6, 0, 0.85, white)
    for side in (-1, 1):
        m.add("disc", 0.9, 1.1, side * 0.65, 0.95, grey)
    m.add("quad", 0.55, 1.4, 0, 1.9, white)
    m.add("disc", 1.05, 0.95, 0, 2.7, white)
    customers.eyes(m, 0, 2.8, DARK, size=0.6)
    m.add("disc", 0.55, 0.32, 0, 2.38, beak)
    m.add("dot", 0.22, 0.2, 0, 2.6, "#d8701a")
    return m


def stage_pet(kind, fur, dark, light, eye):
    if kind == "shepherd":
        return shepherd(fur, dark, light, eye).parts
    if kind == "spitz":
        return spitz(fur, light, eye).parts
    if kind == "bulldog":
        return bulldog(fur, dark, light, eye).parts
    if kind == "goose":
        return goose(fur, dark, light).parts
    return customers.pet(dict(kind=kind, fur=fur, dark=dark, eye=eye), "stand", 0).parts


# What each buyer type is as a quiz pet: the dogs, the cats and the others the quizzes ask about.
PETS = [("SX_W", "shepherd", "#c08a4a", "#3a2a1a", "#f0d8b0", "#7a4a20"),
        ("TO_M", "goose", "#f8f8f4", "#e0e0e6", "#f08a20", DARK),
        ("YA_M", "cat", "#3a3a44", "#22222a", "", "#e0c030"),
        ("YA_W", "spitz", "#e8873a", "", "#fbe8d0", "#5a3a20"),
        ("CH_M", "hamster", "#d8a060", "#fff0d8", "", DARK),
        ("BI_M", "bulldog", "#b0b0b8", "#6a6a74", "#f0f0f0", DARK),
        ("SX_M", "monkey", "#7a4a2a", "#e8c098", "", DARK),
        ("CH_W", "rabbit", "#e8e0f0", "#c8c0d8", "", "#d04a6a"),
        ("GR_W", "cat", "#f09a3e", "#c86a1e", "", "#4ab04a"),
        ("BI_W", "pig", "#f7a8b8", "#e07a90", "", DARK)]
for code, kind, fur, dark, light, eye in PETS:
    model(M, code + "Z", moved(stage_pet(kind, fur, dark, light, eye), 0, 0, PET_SCALE), paint="fill")

# --- The answers ------------------------------------------------------------------------------------------


def answer(name, parts, label=None):
    """An answer fills most of a TV screen: its picture on top and, when it names no more than the picture
    shows, its name below."""
    named = [caption(label, 6.6, 1.2, 0, -2.0, (224, 40), name + "_name")] if label else []
    model(M, name, parts + named, paint="picture")


def simple(shape, colour, w=3.2, h=3.0, extra=()):
    return [(shape, w, h, 0, 0.6, colour)] + list(extra)


comment("The foods (S_food_*): each its own shape and colour.")


def arc(w, h, z, start, end, steps=9):
    """Points along an ellipse's arc, from angle start to end (degrees)."""
    return [(w / 2 * math.cos(math.radians(a)), z + h / 2 * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / (steps - 1) for i in range(steps))]


# The banana bends round below its middle: the outer curve, then the inner one back.
BANANA = arc(3.6, 3.0, 1.2, 200, 340) + arc(2.9, 1.9, 1.3, 340, 200)
BANANA_SHADE = arc(2.9, 1.9, 1.3, 215, 325) + arc(3.1, 2.2, 1.3, 325, 215)
FOODS = [
    ("ananas", "PINEAPPLE", simple("hexagon", "#f0c030", 2.4, 3.0, [("triangle", 1.6, 1.4, 0, 2.6, "#40a040")])),
    ("banan", "BANANA", [poly(BANANA, "#f8e040"), poly(BANANA_SHADE, "#e8c020"),
                         ("quad", 0.25, 0.4, -1.72, 0.78, "#6a4a20"), ("dot", 0.24, 0.24, 1.7, 0.72, "#6a4a20")]),
    ("becon", "BACON", [("quad", 3.6, 1.0, 0, 1.2, "#d05040"), ("quad", 3.6, 0.5, 0, 0.5, "#f8d8c0"),
                        ("quad", 3.6, 0.8, 0, -0.1, "#c04030")]),
    ("bone", "BONE", [("quad", 3.0, 0.8, 0, 0.6, "#f4ecd8"), ("disc", 1, 1, -1.6, 1.0, "#f4ecd8"),
                      ("disc", 1, 1, -1.6, 0.2, "#f4ecd8"), ("disc", 1, 1, 1.6, 1.0, "#f4ecd8"),
                      ("disc", 1, 1, 1.6, 0.2, "#f4ecd8")]),
    ("brocoli", "BROCCOLI", [poly([(-0.45, 0.6), (0.45, 0.6), (0.3, -0.9), (-0.3, -0.9)], "#8ac860"),
                             poly([(-0.1, 0.5), (-0.9, 0.9), (-0.75, 1.1), (-0.05, 0.75)], "#8ac860"),
                             poly([(0.1, 0.5), (0.9, 0.9), (0.75, 1.1), (0.05, 0.75)], "#8ac860")]
     + [("disc", 1.3, 1.15, x, z, "#2a7a34") for x, z in ((-1.0, 1.25), (1.0, 1.25), (0.0, 1.5), (-0.5, 2.05),
                                                           (0.55, 2.05))]
     + [("disc", 0.8, 0.7, x, z, "#3f9a44") for x, z in ((-1.05, 1.35), (0.95, 1.35), (0.0, 1.6), (-0.5, 2.15),
                                                          (0.55, 2.15))]),
    ("fish", "FISH", [("disc", 3.0, 1.8, -0.3, 0.6, "#5aa0d8"), ("triangle", 1.4, 1.6, 1.6, 0.6, "#3a80b8",
                                                                 ), ("dot", 0.4, 0.4, -1.2, 0.9, "#101010")]),
    ("grusha", "PEAR", [("disc", 2.6, 2.4, 0, 0.1, "#b0d040"), ("disc", 1.6, 1.8, 0, 1.5, "#b0d040"),
                        ("quad", 0.2, 0.7, 0, 2.6, "#6a4a20")]),
    ("jabloko", "APPLE", [("disc", 1.9, 2.5, -0.55, 0.45, "#e03030"), ("disc", 1.9, 2.5, 0.55, 0.45, "#e03030"),
                          ("disc", 2.6, 1.6, 0, 0.05, "#e03030"), ("disc", 0.5, 0.8, -0.8, 0.8, "#ff8a7a"),
                          ("quad", 0.18, 0.7, 0.05, 1.85, "#6a4a20"),
                          poly([(0.15, 1.85), (0.6, 2.25), (1.2, 2.2), (0.75, 1.85)], "#40a040")]),
    ("kaktus", "CACTUS", [("quad", 1.0, 3.0, 0, 0.6, "#2a9a50"), ("quad", 0.7, 1.4, -1.0, 1.0, "#2a9a50"),
                          ("quad", 0.7, 1.4, 1.0, 0.6, "#2a9a50"), ("quad", 2.4, 0.9, 0, -0.9, "#c06a30")]),
    ("kapusta", "CABBAGE", [("disc", 3.2, 3.0, 0, 0.6, "#90d070"), ("disc", 2.0, 1.8, 0, 0.6, "#c0e8a0")]),
    ("kolbasa", "SAUSAGE", [("disc", 3.8, 1.4, 0, 0.6, "#b04838"), ("dot", 0.4, 0.4, -0.8, 0.6, "#f0c0b0"),
                            ("dot", 0.4, 0.4, 0.6, 0.8, "#f0c0b0")]),
    ("konfeta", "CANDY", [("bow", 3.6, 1.8, 0, 0.6, "#f060b0"), ("disc", 1.6, 1.4, 0, 0.6, "#ffd040")]),
    ("kukuruza", "CORN", [("disc", 1.5, 3.2, 0, 0.6, "#f8d030"), ("triangle", 1.0, 2.0, -0.9, 0.0, "#60b040"),
                          ("triangle", 1.0, 2.0, 0.9, 0.0, "#60b040")]),
    ("moloko", "MILK", simple("bottle", "#f8f8ff", 2.0, 3.2)),
    ("morkov", "CARROT", [("triangle", 1.6, 3.0, 0, 0.3, "#f08020"),
                          ("triangle", 1.2, 1.0, 0, 2.2, "#40a040")]),
    ("noga", "HAM", [("drop", 2.4, 2.8, 0, 0.8, "#c05a3a"), ("quad", 0.6, 1.2, 0, -0.8, "#f4ecd8")]),
    ("pomidor", "TOMATO", [("disc", 3.0, 2.6, 0, 0.5, "#e83a30"), ("star", 1.2, 1.0, 0, 1.7, "#40a040")]),
    ("rog", "HORN", [("triangle", 1.4, 3.2, 0, 0.6, "#d8c090"),
                     ("quad", 1.6, 0.3, 0.2, -0.2, "#8a6a3a")]),
    ("syr", "CHEESE", [("triangle", 3.6, 2.6, 0, 0.6, "#f8d040"), ("dot", 0.5, 0.5, -0.4, 0.3, "#d8a820"),
                       ("dot", 0.4, 0.4, 0.6, 0.1, "#d8a820")]),
    ("zhelud", "ACORN", [("disc", 2.0, 2.4, 0, 0.2, "#b07030"), ("disc", 2.4, 1.2, 0, 1.4, "#6a4420"),
                         ("quad", 0.3, 0.6, 0, 2.2, "#6a4420")]),
]
assert len(FOODS) == 20
for part, label, parts in FOODS:
    answer("S_food_" + part, parts, label)

comment("The silhouettes (S_siluet_*): each animal's own outline, seen from the side (the beetle from\n"
        "above), in one dark shade, with no name: the player knows it by its shape.")


def E(w, h, x, z, angle=0.0):
    return ellipse(w, h, x, z, angle)


def L(x0, z0, x1, z1, w0, w1=None):
    return limb(x0, z0, x1, z1, w0, w1)


def legs(xs, top, width, ground=-1.95):
    return [L(x, top, x + 0.05, ground, width, width * 0.85) for x in xs]


def silhouette(shade, outlines, w, h):
    """The outlines in one shade, as plain parts (touching outlines read as one figure), made as large as
    a w x h box in the middle of a TV screen holds."""
    xs = [x for corners in outlines for x, _ in corners]
    zs = [z for corners in outlines for _, z in corners]
    scale = min(w / (max(xs) - min(xs)), h / (max(zs) - min(zs)))
    cx, cz = (max(xs) + min(xs)) / 2, (max(zs) + min(zs)) / 2
    return [poly([((x - cx) * scale, (z - cz) * scale) for x, z in corners], shade) for corners in outlines]


ANTLER = [(1.25, 0.9), (0.8, 1.5), (0.9, 1.95), (1.15, 1.6), (1.3, 2.1), (1.5, 1.65), (1.7, 2.15), (1.85, 1.6),
          (2.15, 1.9), (2.1, 1.3), (1.7, 0.95)]
PANTHER_TAIL = [(-1.8, -0.3), (-2.3, -0.75), (-2.75, -0.6), (-3.0, -0.1), (-2.95, 0.45), (-2.7, 0.8)]
SILHOUETTES = [
    ("akula", "#1c2a3a", [[(2.9, 0.1), (2.2, 0.55), (0.5, 0.8), (-1.6, 0.45), (-2.3, 0.12), (-1.6, -0.3),
                           (0.6, -0.6), (2.2, -0.35)],
                          [(0.7, 0.7), (-0.35, 0.7), (-0.45, 1.75)], [(-2.1, 0.15), (-2.6, 0.05), (-3.0, 1.3)],
                          [(-2.1, 0.1), (-2.8, -0.85), (-2.55, 0.05)], [(0.9, -0.45), (0.2, -0.5), (-0.3, -1.35)]]),
    ("begemot", "#2a2030", [E(4.0, 2.2, -0.6, -0.5), [(0.6, 0.5), (1.3, 1.5), (2.5, 2.2), (2.8, 1.8), (1.7, 0.5)],
                            [(0.6, -0.4), (2.5, -0.6), (2.7, -0.2), (1.5, 0.1)], E(1.6, 1.5, 1.1, 0.0),
                            E(0.35, 0.45, 1.2, 1.45), E(0.4, 0.35, 1.7, 1.55), L(-2.5, -0.1, -2.85, -0.6, 0.25, 0.12)]
     + legs((-1.9, -1.2, 0.2, 0.8), -1.2, 0.85)),
    ("belka", "#3a2418", [E(1.3, 1.9, 0.25, -0.8, 0.2), E(0.95, 0.85, 0.6, 0.45), E(0.45, 0.32, 1.02, 0.32),
                          [(0.35, 0.7), (0.65, 0.75), (0.45, 1.3)], E(0.4, 0.4, 0.9, -0.4),
                          E(1.2, 0.9, 0.0, -1.5), E(1.1, 0.3, 0.35, -1.9),
                          [(-0.2, -1.6), (-1.2, -1.4), (-1.85, -0.6), (-1.95, 0.4), (-1.6, 1.2), (-1.0, 1.7),
                           (-0.3, 1.8), (0.05, 1.45), (-0.4, 1.3), (-0.9, 1.0), (-1.15, 0.3), (-1.0, -0.4),
                           (-0.4, -0.9)]]),
    ("bizon", "#2a1a10", [[(-2.4, -0.7), (-2.4, 0.25), (-1.3, 0.55), (0.1, 1.55), (1.0, 1.3), (1.7, 0.45),
                           (2.0, -0.5), (1.3, -0.95), (-1.5, -0.9)],
                          E(1.2, 1.2, 2.05, -0.45), [(1.65, -0.8), (2.35, -0.85), (1.95, -1.55)],
                          L(1.75, -0.05, 1.95, 0.45, 0.2, 0.1), L(-2.35, 0.1, -2.65, -0.8, 0.14),
                          E(0.35, 0.45, -2.65, -0.95)] + legs((-1.9, -1.2, 0.6, 1.3), -0.7, 0.4)),
    ("bobr", "#30221a", [E(3.0, 1.7, -0.1, -1.0), E(1.25, 1.0, 1.55, -0.6), E(0.3, 0.3, 1.3, -0.05),
                         E(0.5, 0.4, 2.1, -0.8), [(-1.3, -1.4), (-2.2, -1.3), (-3.0, -1.55), (-2.95, -1.95),
                                                    (-2.1, -1.95), (-1.3, -1.8)]] + legs((-0.8, 0.9), -1.5, 0.45)),
    ("burunduk", "#3a2a20", [E(2.2, 1.1, -0.3, -1.2), E(1.0, 0.85, 1.05, -0.8), E(0.7, 0.6, 1.05, -1.05),
                             E(0.28, 0.35, 0.85, -0.32), [(1.4, -0.6), (1.4, -1.0), (1.85, -0.85)],
                             L(-1.3, -1.0, -1.85, 0.0, 0.5, 0.42), L(-1.85, 0.0, -1.6, 0.9, 0.42, 0.32)]
     + legs((-1.0, 0.5), -1.5, 0.25)),
    ("garila", "#181818", [[(-1.6, -0.5), (-1.7, 0.2), (-1.0, 0.7), (0.2, 1.3), (0.9, 1.25), (1.3, 0.7),
                            (1.1, -0.3), (0.0, -0.6)],
                           E(1.0, 1.0, 1.45, 0.95), [(1.1, 1.3), (1.55, 1.25), (1.25, 1.7)], E(0.6, 0.55, 1.85, 0.75),
                           L(0.9, 0.8, 1.5, -1.85, 0.9, 0.55), L(0.4, 0.7, 0.8, -1.85, 0.8, 0.5),
                           E(0.6, 0.35, 1.6, -1.85), L(-1.2, -0.3, -0.8, -1.1, 0.8, 0.7),
                           L(-0.8, -1.1, -1.1, -1.85, 0.7, 0.55), E(0.8, 0.3, -0.9, -1.9),
                           L(-0.6, -0.4, -0.4, -1.85, 0.7, 0.5)]),
    ("giena", "#2a2820", [[(-1.8, -0.7), (-1.9, -0.2), (-1.2, 0.2), (0.2, 0.7), (0.9, 0.75), (1.1, 0.2),
                           (0.8, -0.5), (-0.5, -0.8)],
                          L(0.7, 0.4, 1.6, 0.5, 0.9, 0.7), E(1.0, 0.8, 1.9, 0.4), E(0.7, 0.5, 2.45, 0.25),
                          E(0.4, 0.5, 1.65, 0.95), L(-1.8, -0.3, -2.2, -1.0, 0.3, 0.22)]
     + legs((0.5, 0.85), -0.3, 0.34) + legs((-1.4, -1.1), -0.5, 0.32)),
    ("gus", "#20242a", [E(2.6, 1.4, -0.4, -0.5, -0.1), [(-1.55, -0.3), (-1.8, 0.15), (-2.15, -0.2)],
                        L(0.6, -0.1, 1.1, 0.8, 0.5, 0.42), L(1.1, 0.8, 1.0, 1.6, 0.42, 0.38),
                        E(0.75, 0.58, 1.2, 1.75), [(1.5, 1.88), (1.5, 1.6), (2.15, 1.7)],
                        L(-0.2, -1.1, -0.2, -1.9, 0.16), L(0.2, -1.1, 0.3, -1.9, 0.16),
                        [(-0.5, -1.85), (0.05, -1.8), (0.2, -2.0), (-0.45, -2.0)],
                        [(0.0, -1.85), (0.55, -1.8), (0.65, -2.0), (0.0, -2.0)]]),
    ("kenguru", "#3a2a1c", [E(1.7, 2.5, -0.1, -0.3, -0.35), E(1.3, 0.9, 0.75, 1.35, 0.15), E(0.7, 0.55, 1.35, 1.2),
                            E(0.4, 1.0, 0.45, 2.1, 0.25), E(0.4, 0.95, 0.8, 2.1, -0.1),
                            L(0.5, 0.3, 0.95, -0.15, 0.26, 0.2), E(1.3, 1.1, -0.2, -1.3),
                            L(-0.2, -1.85, 1.05, -1.9, 0.34, 0.26), L(-0.7, -1.3, -2.8, -1.85, 0.6, 0.22)]),
    ("krab", "#3a1414", [E(2.7, 1.5, 0, -0.4), E(0.25, 0.5, -0.35, 0.5), E(0.25, 0.5, 0.35, 0.5)]
     + [c for side in (-1, 1) for c in (
         L(side * 1.0, -0.1, side * 1.8, 0.85, 0.4, 0.35),
         [(side * 1.5, 0.7), (side * 2.3, 0.9), (side * 2.6, 1.6), (side * 2.1, 1.25), (side * 1.95, 1.85),
          (side * 1.55, 1.35)],
         L(side * 1.0, -0.5, side * 2.3, -1.0, 0.2, 0.14), L(side * 1.1, -0.75, side * 2.2, -1.55, 0.2, 0.14),
         L(side * 0.8, -0.95, side * 1.7, -1.95, 0.2, 0.14))]),
    ("lev", "#3a2a10", [E(2.9, 1.3, -0.4, -0.35), E(1.9, 2.0, 1.25, 0.3), E(0.95, 0.8, 1.8, 0.1),
                        E(0.5, 0.4, 2.25, -0.05), L(-1.7, -0.2, -2.5, -0.95, 0.16),
                        E(0.45, 0.5, -2.6, -1.05)] + legs((-1.4, -0.8, 0.4, 1.0), -0.7, 0.42)),
    ("lisa", "#3a1e10", [E(2.2, 1.0, -0.1, -0.5), L(0.7, -0.3, 1.2, 0.1, 0.7, 0.55), E(0.95, 0.8, 1.35, 0.15),
                         [(1.6, 0.35), (1.6, -0.15), (2.45, -0.05)], [(1.0, 0.35), (1.35, 0.45), (1.1, 1.05)],
                         [(1.3, 0.45), (1.65, 0.35), (1.55, 1.0)], E(2.3, 0.85, -2.0, -0.55, 0.12)]
     + legs((-0.8, -0.5, 0.5, 0.8), -0.8, 0.22)),
    ("los", "#241a12", [E(3.0, 1.5, -0.5, 0.2), E(1.1, 0.85, 0.6, 0.85), L(0.9, 0.45, 1.6, 0.55, 0.85, 0.62),
                        E(1.35, 0.62, 2.1, 0.25, -0.5), [(1.7, 0.0), (2.0, -0.05), (1.8, -0.6)],
                        ANTLER, [(x - 0.6, z + 0.05) for x, z in ANTLER]] + legs((-1.6, -1.1, 0.3, 0.7), -0.3, 0.3)),
    ("makaka", "#2a2018", [E(1.4, 1.9, -0.3, -0.7, 0.35), E(1.2, 0.8, -0.2, -1.55), E(0.8, 0.75, 0.55, -1.05),
                           L(0.6, -1.2, 0.75, -1.85, 0.35, 0.3), E(0.7, 0.25, 0.95, -1.9),
                           E(1.05, 1.0, 0.35, 0.55), E(0.6, 0.5, 0.85, 0.35), E(0.3, 0.35, -0.05, 0.7),
                           L(0.3, 0.0, 1.05, -0.75, 0.32, 0.28), L(1.05, -0.75, 1.15, -1.25, 0.28, 0.24),
                           L(-0.9, -1.5, -1.5, -1.75, 0.25, 0.18)]),
    ("nosorog", "#282830", [E(3.4, 1.9, -0.5, -0.2), [(0.9, 0.6), (1.9, 0.35), (2.6, -0.45), (2.5, -0.95),
                                                      (1.2, -0.8)],
                            [(2.15, -0.25), (2.6, -0.45), (2.7, 0.7)], [(1.8, 0.2), (2.1, 0.12), (2.05, 0.65)],
                            E(0.28, 0.55, 1.1, 0.85), L(-2.2, 0.1, -2.45, -0.5, 0.16)]
     + legs((-1.7, -1.0, 0.3, 0.9), -0.8, 0.7)),
    ("pantera", "#101014", [E(3.0, 0.95, -0.4, -0.45), E(1.0, 0.8, 1.55, -0.15), E(0.5, 0.4, 2.0, -0.3),
                            [(1.25, 0.15), (1.45, 0.2), (1.35, 0.5)], [(1.5, 0.2), (1.7, 0.15), (1.62, 0.48)]]
     + [L(x0, z0, x1, z1, 0.22, 0.2) for (x0, z0), (x1, z1) in zip(PANTHER_TAIL, PANTHER_TAIL[1:])]
     + legs((-1.5, -1.1, 0.3, 0.7), -0.6, 0.3)),
    ("petuh", "#301818", [E(1.7, 1.3, 0.0, -0.35, -0.2), E(0.7, 1.0, 0.7, 0.35, -0.3), E(0.62, 0.6, 0.85, 0.95),
                          [(0.55, 1.15), (0.65, 1.55), (0.8, 1.3), (0.95, 1.6), (1.05, 1.3), (1.2, 1.45),
                           (1.15, 1.1)],
                          E(0.22, 0.38, 1.05, 0.55), [(1.1, 1.0), (1.1, 0.82), (1.45, 0.92)],
                          E(0.5, 2.1, -1.15, 0.5, 0.55), E(0.45, 1.8, -1.55, 0.25, 0.9), E(0.4, 1.4, -1.7, -0.15, 1.25),
                          L(-0.1, -0.9, -0.15, -1.85, 0.16), L(0.3, -0.9, 0.35, -1.85, 0.16),
                          [(-0.5, -1.85), (0.1, -1.85), (0.1, -2.0), (-0.55, -2.0)],
                          [(0.15, -1.85), (0.75, -1.85), (0.75, -2.0), (0.1, -2.0)]]),
    ("pingvin", "#141820", [E(1.6, 3.0, 0, -0.5), E(1.05, 0.95, 0.15, 1.0), [(0.55, 1.05), (0.55, 0.8), (1.05, 0.9)],
                            E(0.35, 1.4, 0.8, -0.45, 0.35), E(0.35, 1.3, -0.8, -0.45, -0.35),
                            E(0.7, 0.22, 0.2, -1.95), E(0.7, 0.22, -0.35, -1.95)]),
    ("slon", "#2a2a32", [E(3.2, 2.0, -0.8, 0.25), E(1.5, 1.6, 1.0, 0.95), E(1.3, 1.7, 0.45, 0.8),
                         L(1.5, 0.75, 2.1, 1.35, 0.55, 0.45), L(2.1, 1.35, 2.35, 2.15, 0.45, 0.35),
                         L(2.35, 2.15, 2.05, 2.6, 0.35, 0.28), [(1.45, 0.55), (2.25, 0.5), (1.5, 0.3)],
                         L(-2.35, 0.55, -2.6, -0.25, 0.12)] + legs((-1.9, -1.25, 0.0, 0.65), -0.4, 0.62)),
    ("tushkan", "#3a3020", [E(0.95, 0.85, -0.2, -0.9), E(0.65, 0.55, 0.35, -0.5), E(0.26, 0.8, 0.12, 0.05, -0.3),
                            E(0.26, 0.75, 0.32, 0.0, -0.1), E(0.75, 0.65, -0.3, -1.3),
                            L(-0.3, -1.4, -0.3, -1.85, 0.2, 0.16), L(-0.35, -1.88, 0.45, -1.92, 0.16, 0.12),
                            L(0.15, -0.95, 0.35, -1.2, 0.12), L(-0.6, -1.1, -2.7, -0.5, 0.1, 0.08),
                            E(0.55, 0.32, -2.85, -0.45)]),
    ("verbljut", "#3a2c18", [E(2.5, 1.1, -0.45, 0.0), E(0.85, 0.85, -1.05, 0.5), E(0.85, 0.85, 0.1, 0.5),
                             L(0.7, -0.05, 1.5, -0.35, 0.58, 0.45), L(1.5, -0.35, 1.9, 0.85, 0.45, 0.35),
                             E(0.85, 0.45, 2.15, 0.98), L(-1.6, 0.0, -1.8, -0.7, 0.12)]
     + legs((-1.4, -1.0, 0.0, 0.35), -0.4, 0.26)),
    ("volk", "#20242c", [E(2.6, 1.15, -0.4, -0.4), L(0.6, -0.1, 1.3, 0.5, 0.9, 0.65), E(0.95, 0.75, 1.55, 0.55),
                         [(1.85, 0.75), (1.85, 0.3), (2.6, 0.4)], [(1.2, 0.75), (1.45, 0.85), (1.25, 1.35)],
                         [(1.45, 0.85), (1.75, 0.8), (1.6, 1.3)], E(0.65, 1.5, -1.85, -0.95, -0.4)]
     + legs((-1.3, -0.9, 0.3, 0.6), -0.7, 0.3)),
    ("zhuk", "#182018", [E(1.7, 2.2, 0, -0.35), E(1.25, 0.7, 0, 0.75), E(0.8, 0.55, 0, 1.15)]
     + [L(side * 0.5, z0, side * 1.6, z1, 0.14, 0.1) for side in (-1, 1)
        for z0, z1 in ((0.5, 1.0), (-0.3, -0.1), (-0.9, -1.6))]
     + [L(side * 0.2, 1.3, side * 0.7, 2.1, 0.1, 0.08) for side in (-1, 1)]),
    ("zhyraf", "#3a2a14", [E(2.1, 1.1, -0.8, -0.05, 0.1), L(0.0, 0.25, 1.2, 1.9, 0.6, 0.35),
                           E(0.85, 0.42, 1.48, 2.0, -0.3), L(1.25, 2.1, 1.2, 2.4, 0.1),
                           L(1.4, 2.1, 1.4, 2.4, 0.1), L(-1.8, 0.0, -2.0, -0.9, 0.1)]
     + legs((-1.5, -1.2, -0.2, 0.1), -0.4, 0.24)),
]
assert len(SILHOUETTES) == 25
for part, shade, outlines in SILHOUETTES:
    model(M, "S_siluet_" + part, silhouette(shade, outlines, 6.4, 4.6))

comment("The footprints (S_sled_*): each the print its animal or thing leaves, with no name.")


def foot(toes):
    """A bare foot pointing up, its big toe on the left (a right foot): heel, sole, ball and toes."""
    return [E(0.72, 0.75, 0.05, -0.72), L(0.1, -0.7, 0.2, 0.3, 0.55, 0.75), E(1.0, 0.75, 0.05, 0.35)] + toes


HUMAN = foot([E(0.38, 0.45, -0.3, 0.95), E(0.26, 0.3, 0.0, 1.0), E(0.22, 0.27, 0.2, 0.93), E(0.2, 0.24, 0.38, 0.83),
              E(0.18, 0.2, 0.52, 0.68)])
WEB = [[(0, -0.85), (0.2, -0.6), (1.0, 0.75), (0.85, 0.85), (0.5, 0.55), (0.1, 1.05), (-0.1, 1.05),
        (-0.5, 0.55), (-0.85, 0.85), (-1.0, 0.75), (-0.2, -0.6)], E(0.35, 0.3, 0, -0.85)]
CAT_PAW = [E(0.85, 0.65, 0, -0.3), E(0.3, 0.38, -0.48, 0.25), E(0.3, 0.4, -0.17, 0.48), E(0.3, 0.4, 0.17, 0.48),
           E(0.3, 0.38, 0.48, 0.25)]
DOG_PAW = [[(-0.55, -0.25), (-0.3, 0.05), (0.3, 0.05), (0.55, -0.25), (0.45, -0.6), (0.0, -0.5), (-0.45, -0.6)],
           E(0.36, 0.5, -0.62, 0.35), E(0.36, 0.55, -0.2, 0.65), E(0.36, 0.55, 0.2, 0.65), E(0.36, 0.5, 0.62, 0.35),
           [(-0.68, 0.58), (-0.6, 0.58), (-0.7, 0.85)], [(-0.24, 0.9), (-0.16, 0.9), (-0.2, 1.15)],
           [(0.16, 0.9), (0.24, 0.9), (0.2, 1.15)], [(0.6, 0.58), (0.68, 0.58), (0.7, 0.85)]]
HOOF = [[(-0.08, 0.7), (-0.35, 0.55), (-0.5, 0.0), (-0.35, -0.5), (-0.08, -0.55)],
        [(0.08, 0.7), (0.35, 0.55), (0.5, 0.0), (0.35, -0.5), (0.08, -0.55)], E(0.18, 0.18, -0.35, -0.9),
        E(0.18, 0.18, 0.35, -0.9)]
HEN = [L(0, -0.3, 0, 0.9, 0.22, 0.14), L(0, -0.3, -0.6, 0.7, 0.2, 0.13), L(0, -0.3, 0.6, 0.7, 0.2, 0.13),
       L(0, -0.3, 0.05, -0.85, 0.2, 0.14)]
HAND = [E(0.8, 0.85, 0, -0.25), L(-0.3, 0.1, -0.38, 0.75, 0.2, 0.16), L(-0.1, 0.15, -0.1, 0.9, 0.2, 0.16),
        L(0.1, 0.15, 0.12, 0.88, 0.2, 0.16), L(0.3, 0.1, 0.38, 0.7, 0.2, 0.15), L(0.35, -0.35, 0.75, -0.1, 0.22, 0.18)]
MONKEY_FOOT = [E(0.7, 1.0, 0.05, -0.35), L(-0.15, 0.05, -0.25, 0.65, 0.18, 0.15), L(0.02, 0.1, 0.0, 0.72, 0.18, 0.15),
               L(0.18, 0.05, 0.22, 0.65, 0.18, 0.14), L(0.32, -0.05, 0.45, 0.5, 0.16, 0.13),
               L(-0.25, -0.4, -0.7, -0.05, 0.24, 0.2)]
RAT_HIND = [E(0.28, 0.55, 0, -0.2)] + [L(0, 0.0, 0.42 * math.sin(a), 0.45 * math.cos(a), 0.08, 0.06)
                                      for a in (-1.1, -0.5, 0.0, 0.5, 1.1)]
RAT_FRONT = [E(0.26, 0.26, 0, 0)] + [L(0, 0.0, 0.32 * math.sin(a), 0.32 * math.cos(a), 0.07, 0.05)
                                    for a in (-1.2, -0.4, 0.4, 1.2)]
HEEL = [E(0.75, 1.0, 0, 0.4), [(-0.12, -0.75), (0.12, -0.75), (0.12, -1.0), (-0.12, -1.0)]]
SHOE = [[(-0.35, 1.0), (0.3, 1.0), (0.45, 0.6), (0.4, 0.0), (0.2, -0.3), (-0.3, -0.3), (-0.45, 0.1), (-0.5, 0.6)],
        [(-0.35, -0.5), (0.3, -0.5), (0.35, -1.0), (-0.4, -1.0)]]
ROBOT = [[(-0.55, 0.95), (0.55, 0.95), (0.55, 0.75), (-0.55, 0.75)]] + \
    [[(-0.55, z + 0.15), (0.55, z + 0.15), (0.55, z - 0.15), (-0.55, z - 0.15)] for z in (0.35, -0.05, -0.45)] + \
    [[(-0.55, -0.75), (0.55, -0.75), (0.55, -0.95), (-0.55, -0.95)]] + \
    [[(x - 0.08, -0.95), (x + 0.08, -0.95), (x + 0.08, 0.95), (x - 0.08, 0.95)] for x in (-0.5, 0.5)]
RABBIT = [E(0.42, 0.5, 0.05, -1.35), E(0.42, 0.5, -0.1, -0.6), E(0.55, 1.45, -0.5, 0.75, 0.1), E(0.55, 1.45, 0.5, 0.75, -0.1)]


def pair(outlines, spread=1.1, rise=0.8, scale=1.0):
    """A left and a right print, the right one a step ahead: a track walking up the screen."""
    right = [[(x * scale + spread, z * scale + rise) for x, z in c] for c in outlines]
    left = [[(-x * scale - spread, z * scale - rise) for x, z in c][::-1] for c in outlines]
    return left + right


FOOTPRINTS = [
    ("chelovek", "#8a6a50", pair(HUMAN, 0.9, 0.6, 1.25)),
    ("gus", "#6a5a3a", pair(WEB, 1.15, 0.7, 1.1)),
    ("kot", "#5a5a66", pair(CAT_PAW, 0.8, 0.7, 1.1)),
    ("krolik", "#6a5a70", [[(x * 1.2, z * 1.2) for x, z in c] for c in RABBIT]),
    ("krysa", "#5a4a40", pair(RAT_HIND, 0.9, 1.0, 1.4) + pair(RAT_FRONT, 0.7, -0.2, 1.4)),
    ("kurica", "#7a6a3a", pair(HEN, 1.0, 0.7, 1.2)),
    ("obezana", "#5a3a2a", pair(HAND, 1.2, 0.65, 1.2)[len(HAND):] + pair(MONKEY_FOOT, 1.1, 0.6, 1.25)[:len(MONKEY_FOOT)]),
    ("robot", "#3a4a5a", pair(ROBOT, 1.0, 0.6, 1.1)),
    ("shpilki", "#7a2a4a", pair(HEEL, 0.9, 0.55, 1.1)),
    ("sobaka", "#4a3a2a", pair(DOG_PAW, 1.05, 0.65, 1.2)),
    ("svin", "#7a4a4a", pair(HOOF, 0.85, 0.6, 1.3)),
    ("tufel", "#3a3a46", pair(SHOE, 1.3, 1.0, 1.0)),
]
assert len(FOOTPRINTS) == 12
for part, shade, outlines in FOOTPRINTS:
    model(M, "S_sled_" + part, silhouette(shade, outlines, 5.6, 4.6))

comment("The things of the item quiz (S_predmet_*): six a cat's, six a dog's, twelve everyday objects, with\n"
        "no name, which would say whose each is.")
THINGS = [
    ("kletka_kot", [("quad", 3.2, 2.4, 0, 0.5, "#c080d0"), ("quad", 2.4, 1.6, 0, 0.4, "#f0e0f8"),
                    ("quad", 1.2, 0.4, 0, 2.0, "#8040a0")]),
    ("klubok_kot", [("disc", 2.6, 2.6, 0, 0.6, "#e04070"), ("ring", 1.8, 1.8, 0, 0.6, "#f8a0c0")]),
    ("miska_kot", simple("bowl", "#f08ab0", 3.2, 2.0, [("paw", 0.8, 0.8, 0, 0.4, "#ffffff")])),
    ("mjachik_kot", [("disc", 2.0, 2.0, 0, 0.6, "#40c0e0"), ("ring", 2.0, 2.0, 0, 0.6, "#ffffff")]),
    ("mysh_kot", [("disc", 2.6, 1.6, 0, 0.4, "#9a9aa8"), ("disc", 0.8, 0.8, 0.8, 1.2, "#f0a0b0"),
                  ("quad", 1.6, 0.15, -1.9, 0.2, "#f0a0b0")]),
    ("oshejnikK_kot", [("ring", 2.8, 2.4, 0, 0.7, "#f05050"), ("dot", 0.7, 0.7, 0, -0.4, "#f8d040")]),
    ("budka_sobaka", [("quad", 3.0, 2.0, 0, 0.1, "#c07a3a"), ("triangle", 3.6, 1.4, 0, 1.8, "#8a3a2a"),
                      ("disc", 1.2, 1.4, 0, -0.1, "#3a2010")]),
    ("miskaS_sobaka", simple("bowl", "#4a8ad8", 3.4, 2.0, [("quad", 1.0, 0.3, 0, 0.4, "#ffffff")] + [
        ("dot", 0.4, 0.4, x, z, "#ffffff") for x in (-0.55, 0.55) for z in (0.27, 0.53)])),
    ("mjachikS_sobaka", [("disc", 2.4, 2.4, 0, 0.6, "#c8e040"), ("ring", 1.6, 1.6, 0.9, 0.6, "#ffffff")]),
    ("oshejnikS_sobaka", [("ring", 3.0, 2.4, 0, 0.7, "#303040"), ("star", 0.6, 0.6, -1.2, 1.4, "#d0d0d8"),
                          ("star", 0.6, 0.6, 1.2, 1.4, "#d0d0d8"), ("star", 0.6, 0.6, 0, 1.9, "#d0d0d8")]),
    ("povodok_sobaka", [("ring", 1.4, 1.4, -1.2, 1.6, "#e07030"), ("quad", 0.25, 2.6, 0, 0.5, "#e07030"),
                        ("dot", 0.6, 0.6, 1.1, -0.5, "#c0c0c8")]),
    ("schetka_sobaka", simple("brush", "#8a5a30", 3.2, 2.4)),
    ("basket", [("disc", 2.6, 2.6, 0, 0.6, "#f07820"), ("quad", 2.6, 0.12, 0, 0.6, "#302010"),
                ("quad", 0.12, 2.6, 0, 0.6, "#302010")]),
    ("budilnik", [("disc", 2.4, 2.4, 0, 0.5, "#d83838"), ("disc", 1.9, 1.9, 0, 0.5, "#ffffff"),
                  ("quad", 0.12, 0.8, 0, 0.8, "#202020"), ("disc", 0.8, 0.8, -1.1, 1.8, "#d83838"),
                  ("disc", 0.8, 0.8, 1.1, 1.8, "#d83838")]),
    ("chajnik", simple("cup", "#40a0a0", 3.2, 2.4, [("disc", 0.8, 0.5, 0, 2.0, "#206060")])),
    ("girja", [("disc", 2.6, 2.4, 0, 0.2, "#404048"), ("ring", 1.6, 1.4, 0, 1.6, "#404048")]),
    ("globus", [("disc", 2.6, 2.6, 0, 0.8, "#3a8ad8"), ("cloud", 1.4, 1.0, -0.3, 1.0, "#50b050"),
                ("quad", 1.6, 0.3, 0, -0.8, "#8a6a3a")]),
    ("malbert", [("quad", 2.6, 2.0, 0, 1.0, "#fff8e8"), ("triangle", 2.8, 2.0, 0, -0.4, "#a07040"),
                 ("star", 0.8, 0.8, 0, 1.0, "#e04070")]),
    ("nozhnicy", simple("scissors", "#6060d0", 3.0, 2.6)),
    ("ochki", [("ring", 1.4, 1.2, -0.9, 0.6, "#202020"), ("ring", 1.4, 1.2, 0.9, 0.6, "#202020"),
               ("quad", 0.5, 0.15, 0, 0.8, "#202020")]),
    ("podsvechnik", [("quad", 0.7, 2.0, 0, 0.6, "#fff0d0"), ("drop", 0.6, 0.9, 0, 2.1, "#f8a020"),
                     ("quad", 2.0, 0.4, 0, -0.5, "#d8b040")]),
    ("shahmaty", [("quad", 3.0, 2.6, 0, 0.6, "#f4ecd8")] +
                  [("quad", 0.75, 0.65, -1.125 + 0.75 * (i % 4), -0.375 + 0.65 * (i // 4), "#303030") for i in range(16)
                  if (i % 4 + i // 4) % 2 == 0]),
    ("telefon", [("quad", 1.6, 2.8, 0, 0.6, "#303038"), ("quad", 1.3, 2.0, 0, 0.7, "#80c0f0")]),
    ("vaza", [("disc", 2.2, 2.4, 0, 0.2, "#4ab0a0"), ("quad", 1.0, 1.4, 0, 1.5, "#4ab0a0"),
              ("heart", 0.9, 0.8, 0, 0.2, "#f8f0a0")]),
              ]
assert len(THINGS) == 24
for part, parts in THINGS:
    answer("S_predmet_" + part, parts)

# --- The panel --------------------------------------------------------------------------------------------

comment("The quiz panel (PanelShow.xml, Panel_Show): written by tools/artscripts/quizzes.py.")
model(PANEL_M, "Panel", [("quad", 40, 1.9, 0, 0, "#3a2a66"), ("quad", 40, 0.15, 0, -0.95, "#f6c95a"),
                         ("coin", 1.3, 1.3, -16.6, 0, "#f2c230", 'label="" px=40,40 tex=Panel_Show_coin.png'),
                         caption("TIME", 2.6, 0.8, -5.4, 0, (96, 28), "Panel_Show_time")], at=(0, 0, 14.05))
model(PANEL_M, "Moneta_gold", [("coin", 1.3, 1.3, 0, 0, "#f2c230", 'label="" px=40,40 tex=Panel_Show_gold.png')],
      at=(4.2, 0, 14.05))
model(PANEL_M, "Moneta_silver", [("coin", 1.3, 1.3, 0, 0, "#c8ccd4", 'label="" px=40,40 tex=Panel_Show_silver.png')],
      at=(4.2, 0, 14.05))
for suffix, colour in (("", "#8a3ad0"), ("_S", "#b06af0"), ("_N", "#5a2090"), ("_D", "#8a9296")):
    model(PANEL_M, "Menu" + suffix, [("quad", 4.0, 1.4, 0, 0, colour)], at=(17.3, 0, 14.05))
pick(PANEL_T, "Menu_T", 4.0, 1.4, 17.3, 0, 14.05)
# The plain pictures of the tinted parts, one a colour, each the colour right to its edge.
for name, color in sorted(FILLS.items()):
    out.append(f'texture Textures/Interface/{name} shape=quad px=8 color={color} label="" border=none')
out.append("default folder=")

with open(os.path.join(sys.argv[1], "quizzes.txt"), "w") as f:
    f.write("\n".join(out).lstrip("\n") + "\n")
