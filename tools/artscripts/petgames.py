#!/usr/bin/env python3
"""Writes petgames.txt into the folder given: the three client's-pet games of the world map and their panel.
Each room has its client (grandma, the student, the business lady) on the right with her pet at her feet, the
heroine at the bottom left and a sign over the play field; seventeen things to find lie about: ginger, grey
and black cats with their numbers on their heads (half hidden behind cushions), ivory bones (some behind
bushes) and brown acorns (some under memo papers). Each thing has its click mesh; each cat has its path to
grandma's feet, the pig its pile's seventeen places and the pile's shadow. The panel across the top carries
the Menu and Hint buttons, the clock with its gold and silver coins, the money counter and the count left.
Parts step 0.004 toward the camera so that later parts lie over earlier ones."""
import math
import os
import random
import sys

out = []
STEP = 0.004


def fmt(v):
    return f"{v:.3f}".rstrip("0").rstrip(".") if v != 0 else "0"


def comment(text):
    out.append("")
    out.append("# " + "-" * 102)
    for line in text.split("\n"):
        out.append("# " + line)


def model(path, name, parts, at=(0, 0, 0)):
    """parts: (shape, w, h, x, z, colour[, extra keys]); x and z are offsets from the node."""
    for n, p in enumerate(parts):
        shape, w, h, x, z, color = p[:6]
        extra = p[6] if len(p) > 6 else "tex=none"
        head = f"model {path} {name} at={fmt(at[0])},{fmt(at[1])},{fmt(at[2])}" if n == 0 else "part"
        out.append(f"{head} shape={shape} size={fmt(w)},{fmt(h)} off={fmt(x)},{STEP * n:.3f},{fmt(z)} "
                   f"color={color} {extra}".rstrip())


def pick(path, name, w, h, x, z):
    out.append(f"pick  {path} {name} shape=quad size={fmt(w)},{fmt(h)} at={fmt(x)},0,{fmt(z)}")


def points(path, name, pts):
    out.append(f"points {path} {name} " + " ".join(f"{fmt(x)},{fmt(y)},{fmt(z)}" for x, y, z in pts))


def caption(text, w, h, x, z, px):
    return ("quad", w, h, x, z, "#00000000", f'label="{text}" px={px[0]},{px[1]}')


# The play field: four rows of five places, less the heroine's corner and the pet's corner.
GRID = [(x, z) for z in (8.2, 3.0, -2.2, -7.4) for x in (-15.5, -10.5, -5.5, -0.5, 4.5)
        if (x, z) not in ((-15.5, -7.4), (4.5, -7.4), (-15.5, -2.2))]
assert len(GRID) == 17


def places(seed, jitter=1.2):
    rng = random.Random(seed)
    spots = [(x + rng.uniform(-jitter, jitter), z + rng.uniform(-0.8, 0.8)) for x, z in GRID]
    rng.shuffle(spots)
    return spots


def room(path, name, wall, floor, sign, client, client_colour, pet, pet_colour, extras, floor_top=-2.0):
    """The background: wall and floor, the client and her pet (unless the game draws it), the heroine,
    the sign."""
    parts = [("quad", 40, 30, 0, 0, wall), ("quad", 40, floor_top + 15, 0, (floor_top - 15) / 2, floor)]
    parts += extras
    parts += [("disc", 5.2, 1.4, 14.5, -6.2, "#00000030"), ("person", 5, 9, 14.5, -1.5, client_colour),
              caption(client, 5.4, 1.1, 14.5, -6.6, (192, 40))]
    if pet:
        parts += [("disc", 4.4, 1.2, 14.2, -11.2, "#00000030"), ("disc", 4.0, 2.8, 14.2, -9.6, pet_colour),
                  ("disc", 2.0, 2.0, 12.6, -8.6, pet_colour), ("triangle", 0.8, 0.9, 12.0, -7.5, pet_colour),
                  caption(pet, 3.8, 1.0, 14.6, -9.6, (128, 32))]
    parts += [("disc", 4, 1.1, -16.8, -13.6, "#00000030"), ("person", 3.6, 7, -16.8, -10, "#e0608a"),
              caption("YOU", 3.4, 1.0, -16.8, -14.2, (112, 32))]
    parts += [("quad", 14, 2.6, 0, 11.7, "#2c4a6e"),
              ("quad", 13.4, 2.0, 0, 11.7, "#f6c95a", f'label="{sign}" px=448,64 tex={name}_sign.png')]
    model(path, name, parts)


# --- Grandma's cats ---------------------------------------------------------------------------------------

comment("Grandma's cats (MinigameCat.xml, mini_babka): written by tools/artscripts/petgames.py.")
out.append("default folder=Interface")
CAT_M, CAT_T, CAT_P = ("Models/Interface/mini_babka.KYRM", "Models/Interface/mini_babka.KYRT",
                       "Models/Interface/mini_babka.KYRP")
room(CAT_M, "S_back_babka", "#e6cce4", "#b8875a", "GRANDMA'S CATS", "GRANDMA", "#8a7ab8", None,
     None, [("disc", 18, 6, -3, -9, "#c85a6a"), ("disc", 16.4, 5, -3, -9, "#e07a86"),
                 ("quad", 7, 6, -12, 6.5, "#fdf8e8"), ("quad", 6.2, 5.2, -12, 6.5, "#9ad0f0")])
CAT_COLOURS = ["#f08a30", "#9a9aa6", "#3a3a44", "#f4f0e6", "#8a5a36", "#e8c890", "#d86a20", "#6a6a78",
               "#c0a070", "#fac060", "#504858", "#b07040", "#d8d0c8", "#e09a50", "#787890", "#a06848",
               "#f6d8a8"]
CUSHIONS = ["#4a8ad8", "#d84a6a", "#5aa05a", "#e0b030", "#8a5ac8", "#30a8a8", "#e07030"]
FEET = (11.6, -8.8)  # where the cats arrive, beside grandma's own cat
for k, (x, z) in enumerate(places(1), start=1):
    c = CAT_COLOURS[k - 1]
    model(CAT_M, f"M_kot_{k:02d}", [("disc", 2.4, 1.9, x, z - 0.5, c),
                                    ("triangle", 0.7, 0.8, x - 0.55, z + 1.3, c),
                                    ("triangle", 0.7, 0.8, x + 0.55, z + 1.3, c),
                                    ("disc", 1.7, 1.6, x, z + 0.6, c, f'label="{k}" px=64,64')])
    pick(CAT_T, f"T_kot_{k:02d}", 2.6, 3.2, x, z + 0.1)
    if k not in (4, 12, 14):
        model(CAT_M, f"S_kusok_{k:02d}", [("hexagon", 3.0, 1.3, x, z - 1.0, CUSHIONS[k % len(CUSHIONS)])])
        pick(CAT_T, f"T_kusok_{k:02d}", 3.0, 1.3, x, z - 1.0)
    # The way to grandma's feet: a bend through the room, ten points.
    mid = ((x + FEET[0]) / 2 + (z - FEET[1]) * 0.25, (z + FEET[1]) / 2 - 1.5)
    path = []
    for i in range(10):
        t = i / 9
        u = 1 - t
        path.append((u * u * x + 2 * u * t * mid[0] + t * t * FEET[0], 1.0,
                     u * u * z + 2 * u * t * mid[1] + t * t * FEET[1]))
    points(CAT_P, f"P_put_{k:02d}", path)
# Grandma's own cat, larger than the guests, turns its head to each one that arrives.
model(CAT_M, "S_kot_u_nog", [("disc", 4.4, 1.3, 0, -1.9, "#00000030"), ("disc", 3.4, 2.6, 0, -0.8, "#f0a040"),
                             ("triangle", 1.0, 1.1, -0.75, 1.6, "#f0a040"),
                             ("triangle", 1.0, 1.1, 0.75, 1.6, "#f0a040"),
                             ("disc", 2.4, 2.2, 0, 0.6, "#f0a040", 'label="KITTY" px=96,96')],
      at=(13.8, 1.5, -9.6))
model(CAT_M, "S_kusok_plate", [("bowl", 3.2, 2.0, 0, 0, "#f4f4f4", 'label="MILK" px=96,60')], at=(8.2, 1.6, -11.8))

# --- The student's dog --------------------------------------------------------------------------------------

comment("The student's dog (MinigameDog.xml, mini_studentka): written by tools/artscripts/petgames.py.")
DOG_M, DOG_T = "Models/Interface/mini_studentka.KYRM", "Models/Interface/mini_studentka.KYRT"
room(DOG_M, "S_back_studentka", "#a6d8f4", "#7cbc5a", "THE DOG'S BONES", "STUDENT", "#3a8ac8", "REX",
     "#8a5a34", [("disc", 10, 4, 13, 10.5, "#ffffff"), ("disc", 7, 2.6, -14, 10.8, "#ffffff"),
                 ("disc", 44, 5, 0, 8.5, "#8ccc68"), ("quad", 5, 22, 7.5, -4, "#e8d8a8")], floor_top=8.5)
BONE_COLOURS = ["#fbf6e6", "#f0e4c4", "#fff8dc", "#e8dcc0", "#f8ecd0"]
for k, (x, z) in enumerate(places(2, 0.5), start=1):
    c = BONE_COLOURS[k % len(BONE_COLOURS)]
    ends = [("disc", 1.1, 1.1, dx, dz, c) for dx in (-1.5, 1.5) for dz in (-0.4, 0.4)]
    model(DOG_M, f"M_bone_{k:02d}", ends + [("quad", 3.2, 0.95, 0, 0, c, f'label="{k}" px=100,30')], at=(x, 0, z))
    pick(DOG_T, f"T_bone_{k:02d}", 3.8, 1.8, x, z)
    if k not in (1, 5, 7, 9, 12, 15, 16):
        model(DOG_M, f"S_kusok_{k:02d}", [("cloud", 2.8, 1.6, 0, 0, "#3f8a3a")], at=(x + 1.4, 2.0, z - 0.7))
        if k not in (2, 13):
            pick(DOG_T, f"T_kusok_{k:02d}", 2.4, 1.2, x + 1.4, z - 0.7)

# --- The business lady's pig ------------------------------------------------------------------------------

comment("The business lady's pig (MinigamePig.xml, mini_delovaja): written by tools/artscripts/petgames.py.")
PIG_M, PIG_T, PIG_P = ("Models/Interface/mini_delovaja.KYRM", "Models/Interface/mini_delovaja.KYRT",
                       "Models/Interface/mini_delovaja.KYRP")
room(PIG_M, "S_back_delovaja", "#dce6ee", "#8c9cac", "THE PIG'S ACORNS", "BOSS LADY", "#404a60", "PIGGY",
     "#f4a0b4", [("quad", 10, 1.2, -10, 5.8, "#6a4a30"), ("quad", 4, 3, -12, 8.2, "#f8f8f8")])
ACORN_COLOURS = ["#a0642c", "#8a5424", "#b87a3c", "#965a28", "#c88a48", "#7a4a20"]
for k, (x, z) in enumerate(places(3), start=1):
    c = ACORN_COLOURS[k % len(ACORN_COLOURS)]
    model(PIG_M, f"M_zhelud_{k:02d}", [("quad", 0.26, 0.6, 0, 1.25, "#4a3018"),
                                       ("disc", 1.7, 2.0, 0, -0.2, c, f'label="{k}" px=60,70'),
                                       ("hexagon", 2.0, 0.85, 0, 0.75, "#5a3a1a")], at=(x, 0, z))
    pick(PIG_T, f"T_zhelud_{k:02d}", 2.3, 2.8, x, z)
    if k not in (1, 6, 15, 17):
        model(PIG_M, f"S_kusok_{k:02d}", [("quad", 2.2, 1.3, 0, 0, "#fffbe0", 'label="MEMO" px=72,40')],
              at=(x - 1.0, 2.0, z - 0.9))
        if k not in (3, 7, 16):
            pick(PIG_T, f"T_kusok_{k:02d}", 2.2, 1.3, x - 1.0, z - 0.9)
# The pile beside the pig, bottom row first; each place a little nearer the camera than the one before.
pile = []
for row, count in enumerate((6, 5, 3, 2, 1)):
    for i in range(count):
        pile.append((7.0 + (i - (count - 1) / 2) * 1.2, 2.6 + 0.01 * len(pile), -11.2 + row * 0.75))
points(PIG_P, "P_kucha", pile)
model(PIG_M, "S_ten", [("disc", 7.5, 2.6, 0, 0, "#000000a0")], at=(7.0, 0, -10.6))

# --- The panel --------------------------------------------------------------------------------------------

comment("The client's-pet panel (PanelMCF.xml, Panel_MCF): written by tools/artscripts/petgames.py.")
PANEL_M, PANEL_T = "Models/Interface/Panel_MCF.KYRM", "Models/Interface/Panel_MCF.KYRT"
model(PANEL_M, "Panel", [("quad", 40, 1.9, 0, 0, "#2c3e66"), ("quad", 40, 0.15, 0, -0.95, "#f6c95a"),
                         caption("TIME", 2.6, 0.8, -8.3, 0, (96, 28)),
                         ("disc", 1.3, 1.3, 6.9, 0, "#f2c230", 'label="$" px=40,40'),
                         caption("TO FIND", 3.6, 0.8, 13.6, 0, (128, 28))], at=(0, 0, 14.05))
model(PANEL_M, "Moneta_gold", [("disc", 1.3, 1.3, 0, 0, "#f2c230", 'label="G" px=40,40')], at=(1.1, 0, 14.05))
model(PANEL_M, "Moneta_silver", [("disc", 1.3, 1.3, 0, 0, "#c8ccd4", 'label="S" px=40,40')], at=(1.1, 0, 14.05))
for name, x in (("Menu", -17.3), ("Hint", -12.9)):
    for suffix, colour in (("", "#2b7d8c"), ("_S", "#46b3c4"), ("_N", "#1b515b"), ("_D", "#8a9296")):
        model(PANEL_M, name + suffix, [("quad", 4.0, 1.4, 0, 0, colour)], at=(x, 0, 14.05))
    pick(PANEL_T, name + "_T", 4.0, 1.4, x, 14.05)
out.append("default folder=")

with open(os.path.join(sys.argv[1], "petgames.txt"), "w") as f:
    f.write("\n".join(out).lstrip("\n") + "\n")
