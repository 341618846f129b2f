#!/usr/bin/env python3
"""Writes quizzes.txt into the folder given: the TV studio of the three map quizzes and their panel.
The studio has a purple backdrop with a stage of five places, each with a floor spot and a beam (its two
lamps); two hosts who walk in from either side; four TV sets along the bottom, each with a reflection, a
grey highlight frame and a green and a red lamp over it (their click meshes T_telek); seven ceiling lights,
inner and outer lights along the stage's edge and the show's picture that covers the stage. The pets (one
per buyer type, drawn as the animal the quizzes take it for) stand on the spots; the answers (20 foods,
25 silhouettes, 12 footprints and 24 things) are drawn at the middle of the model file, the game puts
them on the TV sets. Every pet and answer has its own shape, colour and name. Parts step 0.004 toward
the camera so that later parts lie over earlier ones."""
import os
import sys

out = []
STEP = 0.004
M, T = "Models/Interface/mini_food.KYRM", "Models/Interface/mini_food.KYRT"
PANEL_M, PANEL_T = "Models/Interface/Panel_Show.KYRM", "Models/Interface/Panel_Show.KYRT"


def fmt(v):
    return f"{v:.3f}".rstrip("0").rstrip(".") if v != 0 else "0"


def comment(text):
    out.append("")
    out.append("# " + "-" * 102)
    for line in text.split("\n"):
        out.append("# " + line)


def model(path, name, parts, at=(0, 0, 0), painted=False):
    """parts: (shape, w, h, x, z, colour[, extra keys]); x and z are offsets from the node. Painted parts
    carry their colour in a picture of their own, so that the game can tint and fade them."""
    for n, p in enumerate(parts):
        shape, w, h, x, z, color = p[:6]
        extra = p[6] if len(p) > 6 else ('label="" px=64,64' if painted else "tex=none")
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
    model(M, f"TVshow_svet_{k:02d}", [("disc", 6, 2.2, 0, 0, "#fff2a8c0")], at=(x, 1.0, STAGE_Z), painted=True)
    model(M, f"TVshow_prog_{k:02d}", [("triangle", 6.4, 10.5, 0, 4.6, "#fff6c040")], at=(x, 1.5, STAGE_Z),
          painted=True)

# The hosts stand at 0 and walk in by 9: host 1 from the left edge, host 2 from the right.
for name, x, suit, tie in (("S_Veduchiy1", -26.5, "#d85a4a", "#f6c95a"), ("S_Veduchiy2", 26.5, "#4a7ad8", "#f6f0e0")):
    model(M, name, [("disc", 4.2, 1.2, x, -3.6, "#00000050"), ("person", 4, 8.5, x, 0.5, suit),
                    ("disc", 2.0, 2.0, x, 3.9, "#f6d2b4"), ("triangle", 0.6, 1.4, x, 1.6, tie),
                    caption("HOST", 3.6, 1.0, x, -4.2, (112, 32), name)], at=(0, 1.8, 0))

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
          at=(x - 1.4, 2.6, TV_Z + 4.2), painted=True)
    model(M, f"S_kr_cvet_{k:02d}", [("disc", 1.5, 1.5, 0, 0, "#f04848"), ("cross", 1.0, 1.0, 0, 0, "#ffffff")],
          at=(x + 1.4, 2.6, TV_Z + 4.2), painted=True)
    pick(T, f"T_telek_{k:02d}", 7.4, 5.6, x, 2.4, TV_Z)
for k in range(1, 8):
    model(M, f"S_svet_{k:02d}", [("disc", 2.2, 2.2, 0, 0, "#fff6c0"), ("rays", 3.4, 3.4, 0, 0, "#fff6c080")],
          at=(-15 + 5 * (k - 1), 1.2, 11.3), painted=True)
for k, x in enumerate((-16, 0, 16), start=1):
    model(M, f"S_vntr_svet_{k:02d}", [("dot", 1.0, 1.0, 0, 0, "#80d0ff")], at=(x - 2.5, 1.3, -5.2))
    model(M, f"S_vnesh_svet_{k:02d}", [("dot", 1.0, 1.0, 0, 0, "#ff80c8")], at=(x + 2.5, 1.3, -5.2))
model(M, "S_tervolin", [("quad", 39, 15, 0, 0, "#b02a4a"), ("quad", 37.6, 13.6, 0, 0, "#d8405e"),
                        ("quad", 30, 5, 0, 0.5, "#f6c95a", 'label="QUORVALE QUIZ" px=512,86 tex=S_tervolin.png'),
                        ("star", 3, 3, -16, 4.5, "#ffe680"), ("star", 3, 3, 16, 4.5, "#ffe680"),
                        ("star", 2, 2, -16, -4.5, "#ffe680"), ("star", 2, 2, 16, -4.5, "#ffe680")],
      at=(0, 4.0, 2.5))

# --- The pets ---------------------------------------------------------------------------------------------

comment("The pets on stage (one per buyer type, the part is the type code followed by Z).")


def pet(code, kind, label, fur, light):
    """A pet drawn upright on its spot, its feet at the spot's middle."""
    b, h = 2.4, 5.6  # body and head heights above the spot
    parts = [("disc", 4.2, 3.6, 0, b, fur), ("disc", 2.6, 2.0, 0, b - 0.2, light)]
    if kind == "dog":
        parts += [("disc", 3.4, 3.0, 0, h, fur), ("disc", 1.2, 2.4, -1.9, h - 0.4, light),
                  ("disc", 1.2, 2.4, 1.9, h - 0.4, light), ("disc", 1.4, 0.9, 0, h - 0.8, light),
                  ("dot", 0.6, 0.5, 0, h - 0.5, "#202020")]
    elif kind in ("spitz", "shepherd"):
        tall = 2.0 if kind == "shepherd" else 1.3
        parts += [("triangle", 1.1, tall, -1.0, h + 1.0 + tall / 2, fur), ("triangle", 1.1, tall, 1.0, h + 1.0 + tall / 2, fur),
                  ("disc", 3.2, 2.8, 0, h, fur), ("disc", 1.6, 1.1 if kind == "spitz" else 1.5, 0, h - 0.8, light),
                  ("dot", 0.6, 0.5, 0, h - 0.6, "#202020")]
        if kind == "spitz":
            parts += [("puff", 4.6, 1.6, 0, h - 1.5, light)]
    elif kind == "cat":
        parts += [("triangle", 1.2, 1.4, -1.1, h + 1.4, fur), ("triangle", 1.2, 1.4, 1.1, h + 1.4, fur),
                  ("disc", 3.2, 2.8, 0, h, fur), ("dot", 0.4, 0.3, 0, h - 0.4, "#f08aa0"),
                  ("quad", 2.8, 0.08, 0, h - 0.5, "#202020")]
        if fur == "#f09a3e":
            # The ginger cat's tabby stripes.
            parts += [("quad", 0.25, 0.9, x, h + 0.9, "#b05a1a") for x in (-0.5, 0, 0.5)]
            parts += [("quad", 2.4, 0.3, 0, b + z, "#c86a1e") for z in (-0.8, 0.6)]
    elif kind == "bird":
        parts += [("disc", 2.8, 2.8, 0, h, fur), ("triangle", 1.4, 0.9, 1.8, h - 0.2, "#f08a20"),
                  ("triangle", 1.0, 1.0, 0, h + 1.6, light)]
    elif kind == "mouse":
        parts += [("disc", 1.9, 1.9, -1.5, h + 1.0, light), ("disc", 1.9, 1.9, 1.5, h + 1.0, light),
                  ("disc", 2.8, 2.6, 0, h, fur), ("dot", 0.5, 0.4, 0, h - 0.6, "#f08aa0")]
    elif kind == "monkey":
        parts += [("disc", 1.3, 1.3, -1.8, h, light), ("disc", 1.3, 1.3, 1.8, h, light),
                  ("disc", 3.2, 3.0, 0, h, fur), ("disc", 2.2, 1.8, 0, h - 0.3, light)]
    elif kind == "rabbit":
        parts += [("disc", 0.9, 3.0, -0.7, h + 2.0, fur), ("disc", 0.9, 3.0, 0.7, h + 2.0, fur),
                  ("disc", 0.4, 2.0, -0.7, h + 2.0, "#f8b8c8"), ("disc", 0.4, 2.0, 0.7, h + 2.0, "#f8b8c8"),
                  ("disc", 3.0, 2.7, 0, h, fur), ("dot", 0.4, 0.3, 0, h - 0.4, "#f08aa0")]
    elif kind == "pig":
        parts += [("triangle", 1.0, 1.0, -1.2, h + 1.3, fur), ("triangle", 1.0, 1.0, 1.2, h + 1.3, fur),
                  ("disc", 3.4, 3.0, 0, h, fur), ("disc", 1.5, 1.0, 0, h - 0.6, light),
                  ("dot", 0.3, 0.3, -0.3, h - 0.6, "#803040"), ("dot", 0.3, 0.3, 0.3, h - 0.6, "#803040")]
    parts += [("dot", 0.45, 0.45, -0.6, h + 0.4, "#181818"), ("dot", 0.45, 0.45, 0.6, h + 0.4, "#181818"),
              caption(label, 5.0, 1.1, 0, 0.2, (160, 36), code + "Z_name")]
    model(M, code + "Z", parts, painted=True)


# What each buyer type is as a quiz pet: the dogs, the cats and the others the quizzes ask about.
PETS = [("SX_W", "shepherd", "SHEPHERD", "#8a6a4a", "#d8c0a0"), ("TO_M", "bird", "GOOSE", "#f4f4f0", "#f0a030"),
        ("YA_M", "cat", "TOM CAT", "#3a3a44", "#9a9aa8"), ("YA_W", "spitz", "SPITZ", "#e07a30", "#fbe0c0"),
        ("CH_M", "mouse", "HAMSTER", "#c8a070", "#f4dcc0"), ("BI_M", "dog", "BULLDOG", "#b0b0b8", "#f0f0f0"),
        ("SX_M", "monkey", "MONKEY", "#7a4a2a", "#e8c098"), ("CH_W", "rabbit", "BUNNY", "#e8e0f0", "#ffffff"),
        ("GR_W", "cat", "GINGER", "#f09a3e", "#fcd8a8"), ("BI_W", "pig", "PIGGY", "#f7a8b8", "#e07a90")]
for p in PETS:
    pet(*p)

# --- The answers ------------------------------------------------------------------------------------------


def answer(name, label, parts):
    """An answer fills most of a TV screen: its picture on top, its name below."""
    model(M, name, parts + [caption(label, 6.6, 1.2, 0, -2.0, (224, 40), name + "_name")], painted=True)


def simple(shape, colour, w=3.2, h=3.0, extra=()):
    return [(shape, w, h, 0, 0.6, colour)] + list(extra)


comment("The foods (S_food_*): each its own shape and colour.")
FOODS = [
    ("ananas", "PINEAPPLE", simple("hexagon", "#f0c030", 2.4, 3.0, [("triangle", 1.6, 1.4, 0, 2.6, "#40a040")])),
    ("banan", "BANANA", simple("halfheart", "#f8e040", 3.0, 2.6)),
    ("becon", "BACON", [("quad", 3.6, 1.0, 0, 1.2, "#d05040"), ("quad", 3.6, 0.5, 0, 0.5, "#f8d8c0"),
                        ("quad", 3.6, 0.8, 0, -0.1, "#c04030")]),
    ("bone", "BONE", [("quad", 3.0, 0.8, 0, 0.6, "#f4ecd8"), ("disc", 1, 1, -1.6, 1.0, "#f4ecd8"),
                      ("disc", 1, 1, -1.6, 0.2, "#f4ecd8"), ("disc", 1, 1, 1.6, 1.0, "#f4ecd8"),
                      ("disc", 1, 1, 1.6, 0.2, "#f4ecd8")]),
    ("brocoli", "BROCCOLI", [("quad", 0.8, 1.6, 0, -0.2, "#80c060"), ("puff", 3.4, 2.4, 0, 1.3, "#2a8a3a")]),
    ("fish", "FISH", [("disc", 3.0, 1.8, -0.3, 0.6, "#5aa0d8"), ("triangle", 1.4, 1.6, 1.6, 0.6, "#3a80b8",
                                                                 ), ("dot", 0.4, 0.4, -1.2, 0.9, "#101010")]),
    ("grusha", "PEAR", [("disc", 2.6, 2.4, 0, 0.1, "#b0d040"), ("disc", 1.6, 1.8, 0, 1.5, "#b0d040"),
                        ("quad", 0.2, 0.7, 0, 2.6, "#6a4a20")]),
    ("jabloko", "APPLE", [("heart", 3.0, 2.8, 0, 0.5, "#e03030"), ("disc", 0.9, 0.5, 0.5, 2.0, "#40a040")]),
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
    answer("S_food_" + part, label, parts)

comment("The silhouettes (S_siluet_*): dark animal shapes, each its own outline and shade.")


def shadow(body, head, extra, shade):
    """An animal's shape: a body disc of (w, h), a head disc of (w, h, x, z) and extra pieces."""
    parts = [("disc", body[0], body[1], 0, 0.2, shade), ("disc", head[0], head[1], head[2], head[3], shade)]
    parts += [tuple(e[:5]) + (shade,) for e in extra]
    return parts


LEGS4 = [("quad", 0.4, 1.2, -1.1, -0.8, ""), ("quad", 0.4, 1.2, 1.1, -0.8, "")]
SILHOUETTES = [
    ("akula", "SHARK", shadow((4.2, 1.4), (1.2, 1.0, 2.0, 0.3), [("triangle", 1.0, 1.4, 0, 1.2, ""),
                                                                 ("triangle", 1.2, 1.4, -2.4, 0.4)], "#1c2a3a")),
    ("begemot", "HIPPO", shadow((4.0, 2.2), (2.0, 1.6, 2.0, 0.6), LEGS4, "#2a2030")),
    ("belka", "SQUIRREL", shadow((1.6, 2.0), (1.2, 1.2, 0.6, 1.3), [("disc", 1.4, 3.0, -1.2, 1.0, "")], "#3a2418")),
    ("bizon", "BISON", shadow((3.6, 2.4), (1.6, 1.6, 1.8, 0.9), LEGS4 + [("triangle", 0.6, 0.8, 2.4, 1.9, "")], "#2a1a10")),
    ("bobr", "BEAVER", shadow((2.8, 1.8), (1.4, 1.2, 1.6, 0.6), [("disc", 1.8, 0.8, -1.9, -0.3, "")], "#30221a")),
    ("burunduk", "CHIPMUNK", shadow((1.4, 1.6), (1.0, 1.0, 0.5, 1.1), [("disc", 0.7, 2.0, -0.9, 0.9, "")], "#3a2a20")),
    ("garila", "GORILLA", shadow((3.0, 3.0), (1.4, 1.4, 0, 2.0), [("quad", 0.8, 2.6, -1.6, -0.2, ""),
                                                                   ("quad", 0.8, 2.6, 1.6, -0.2, "")], "#181818")),
    ("giena", "HYENA", shadow((3.0, 1.6), (1.2, 1.0, 1.8, 1.0), LEGS4 + [("triangle", 0.5, 0.6, 1.9, 1.7, "")], "#2a2820")),
    ("gus", "GOOSE", shadow((2.6, 1.6), (0.8, 0.8, 1.2, 2.0), [("quad", 0.4, 1.4, 1.2, 1.2, ""),
                                                                ("triangle", 0.6, 0.4, 1.8, 2.0)], "#20242a")),
    ("kenguru", "KANGAROO", shadow((1.8, 2.8), (1.0, 1.0, 0.6, 2.0), [("disc", 0.6, 2.8, -1.0, -0.4),
                                                                      ("triangle", 0.4, 0.8, 0.7, 2.7, "")], "#3a2a1c")),
    ("krab", "CRAB", shadow((3.0, 1.6), (0.8, 0.8, -1.6, 1.2), [("disc", 0.8, 0.8, 1.6, 1.2, ""),
                                                                  ("quad", 3.8, 0.3, 0, -0.4, "")], "#3a1414")),
    ("lev", "LION", shadow((3.0, 1.8), (2.2, 2.2, 1.6, 1.0), LEGS4, "#3a2a10")),
    ("lisa", "FOX", shadow((2.6, 1.4), (1.2, 1.0, 1.6, 0.8), LEGS4 + [("disc", 2.0, 0.8, -2.0, 0.6, ""),
                                                                       ("triangle", 0.5, 0.7, 1.8, 1.6, "")], "#3a1e10")),
    ("los", "ELK", shadow((3.2, 2.0), (1.2, 1.4, 1.8, 1.4), LEGS4 + [("rays", 2.2, 1.2, 1.8, 2.6, "")], "#241a12")),
    ("makaka", "MACAQUE", shadow((1.8, 2.2), (1.2, 1.2, 0, 1.8), [("disc", 0.6, 2.4, -1.2, 0.6)], "#2a2018")),
    ("nosorog", "RHINO", shadow((4.0, 2.2), (1.8, 1.4, 2.2, 0.6), LEGS4 + [("triangle", 0.6, 1.0, 3.0, 1.2, "")], "#282830")),
    ("pantera", "PANTHER", shadow((3.4, 1.4), (1.2, 1.0, 2.0, 0.8), LEGS4 + [("disc", 2.4, 0.5, -2.2, 0.9)], "#101014")),
    ("petuh", "ROOSTER", shadow((2.0, 1.8), (1.0, 1.0, 0.8, 1.6), [("star", 0.8, 0.6, 0.8, 2.3, ""),
                                                                    ("disc", 1.4, 2.0, -1.2, 1.0, "")], "#301818")),
    ("pingvin", "PENGUIN", shadow((1.8, 2.8), (1.2, 1.2, 0, 2.0), [("triangle", 0.5, 0.3, 0.7, 2.0)], "#141820")),
    ("slon", "ELEPHANT", shadow((3.8, 2.6), (2.0, 2.0, 1.8, 1.0), LEGS4 + [("quad", 0.5, 2.0, 2.7, -0.2, ""),
                                                                            ("disc", 1.4, 1.8, 1.2, 1.2, "")], "#2a2a32")),
    ("tushkan", "JERBOA", shadow((1.4, 1.2), (0.8, 0.8, 0.6, 0.8), [("quad", 2.2, 0.2, -1.4, 0.0, ""),
                                                                      ("disc", 0.4, 1.2, 0.8, 1.6, "")], "#3a3020")),
    ("verbljut", "CAMEL", shadow((3.2, 1.6), (1.0, 0.8, 2.2, 2.0), LEGS4 + [("disc", 1.2, 1.2, -0.6, 1.2, ""),
                                                                             ("disc", 1.2, 1.2, 0.6, 1.2, ""),
                                                                             ("quad", 0.4, 1.6, 1.8, 1.2, "")], "#3a2c18")),
    ("volk", "WOLF", shadow((3.0, 1.6), (1.2, 1.2, 1.8, 1.0), LEGS4 + [("triangle", 0.5, 0.8, 1.6, 1.9, ""),
                                                                        ("triangle", 0.5, 0.8, 2.1, 1.9, "")], "#20242c")),
    ("zhuk", "BEETLE", shadow((2.4, 2.8), (1.2, 0.8, 0, 2.0), [("quad", 3.6, 0.2, 0, 0.8, ""),
                                                                 ("quad", 3.6, 0.2, 0, -0.2, "")], "#182018")),
    ("zhyraf", "GIRAFFE", shadow((2.6, 1.4), (1.0, 0.7, 1.6, 2.6), LEGS4 + [("quad", 0.5, 2.4, 1.2, 1.4)], "#3a2a14")),
]
assert len(SILHOUETTES) == 25
for part, label, parts in SILHOUETTES:
    answer("S_siluet_" + part, label, parts)

comment("The footprints (S_sled_*): a track of two steps, each its own print and colour.")


def steps(shape, colour, w, h):
    """Two steps of a track, the second a little ahead: the prints are drawn half as big again."""
    return [(shape, 1.5 * w, 1.5 * h, -1.1, -0.2, colour), (shape, 1.5 * w, 1.5 * h, 1.1, 1.4, colour)]


FOOTPRINTS = [
    ("chelovek", "HUMAN", steps("drop", "#c89070", 1.2, 2.0)),
    ("gus", "GOOSE", steps("triangle", "#f0a030", 1.4, 1.4)),
    ("kot", "CAT", steps("paw", "#707888", 1.2, 1.2)),
    ("krolik", "RABBIT", steps("disc", "#b0a0c0", 0.9, 1.8)),
    ("krysa", "RAT", steps("star", "#8a6a5a", 0.9, 0.9)),
    ("kurica", "HEN", steps("arrow", "#e0c040", 1.2, 1.4)),
    ("obezana", "MONKEY", steps("hand", "#8a5a3a", 1.2, 1.6)),
    ("robot", "ROBOT", steps("quad", "#60a0c0", 1.0, 1.6)),
    ("shpilki", "HIGH HEELS", [("disc", 0.8, 1.2, -0.9, -0.1, "#e04080"), ("dot", 0.35, 0.35, -0.9, -1.1, "#e04080"),
                               ("disc", 0.8, 1.2, 0.9, 1.3, "#e04080"), ("dot", 0.35, 0.35, 0.9, 0.3, "#e04080")]),
    ("sobaka", "DOG", steps("paw", "#a06a30", 1.6, 1.6)),
    ("svin", "PIG", [("halfheart", 0.6, 1.0, -1.2, -0.1, "#e07a90"), ("halfheart", 0.6, 1.0, -0.6, -0.1, "#e07a90"),
                     ("halfheart", 0.6, 1.0, 0.6, 1.3, "#e07a90"), ("halfheart", 0.6, 1.0, 1.2, 1.3, "#e07a90")]),
    ("tufel", "SHOE", steps("disc", "#4a4a5a", 1.1, 2.2)),
]
assert len(FOOTPRINTS) == 12
for part, label, parts in FOOTPRINTS:
    answer("S_sled_" + part, label, parts)

comment("The things of the item quiz (S_predmet_*): six a cat's, six a dog's, twelve everyday objects.")
THINGS = [
    ("kletka_kot", "CAT CARRIER", [("quad", 3.2, 2.4, 0, 0.5, "#c080d0"), ("quad", 2.4, 1.6, 0, 0.4, "#f0e0f8"),
                                   ("quad", 1.2, 0.4, 0, 2.0, "#8040a0")]),
    ("klubok_kot", "YARN BALL", [("disc", 2.6, 2.6, 0, 0.6, "#e04070"), ("ring", 1.8, 1.8, 0, 0.6, "#f8a0c0")]),
    ("miska_kot", "CAT BOWL", simple("bowl", "#f08ab0", 3.2, 2.0, [("paw", 0.8, 0.8, 0, 0.4, "#ffffff")])),
    ("mjachik_kot", "JINGLE BALL", [("disc", 2.0, 2.0, 0, 0.6, "#40c0e0"), ("ring", 2.0, 2.0, 0, 0.6, "#ffffff")]),
    ("mysh_kot", "TOY MOUSE", [("disc", 2.6, 1.6, 0, 0.4, "#9a9aa8"), ("disc", 0.8, 0.8, 0.8, 1.2, "#f0a0b0"),
                               ("quad", 1.6, 0.15, -1.9, 0.2, "#f0a0b0")]),
    ("oshejnikK_kot", "CAT COLLAR", [("ring", 2.8, 2.4, 0, 0.7, "#f05050"), ("dot", 0.7, 0.7, 0, -0.4, "#f8d040")]),
    ("budka_sobaka", "KENNEL", [("quad", 3.0, 2.0, 0, 0.1, "#c07a3a"), ("triangle", 3.6, 1.4, 0, 1.8, "#8a3a2a"),
                                ("disc", 1.2, 1.4, 0, -0.1, "#3a2010")]),
    ("miskaS_sobaka", "DOG BOWL", simple("bowl", "#4a8ad8", 3.4, 2.0, [("quad", 1.2, 0.35, 0, 0.4, "#ffffff")])),
    ("mjachikS_sobaka", "TENNIS BALL", [("disc", 2.4, 2.4, 0, 0.6, "#c8e040"), ("ring", 1.6, 1.6, 0.9, 0.6, "#ffffff")]),
    ("oshejnikS_sobaka", "SPIKED COLLAR", [("ring", 3.0, 2.4, 0, 0.7, "#303040"), ("star", 0.6, 0.6, -1.2, 1.4, "#d0d0d8"),
                                           ("star", 0.6, 0.6, 1.2, 1.4, "#d0d0d8"), ("star", 0.6, 0.6, 0, 1.9, "#d0d0d8")]),
    ("povodok_sobaka", "LEASH", [("ring", 1.4, 1.4, -1.2, 1.6, "#e07030"), ("quad", 0.25, 2.6, 0, 0.5, "#e07030"),
                                 ("dot", 0.6, 0.6, 1.1, -0.5, "#c0c0c8")]),
    ("schetka_sobaka", "DOG BRUSH", simple("brush", "#8a5a30", 3.2, 2.4)),
    ("basket", "BASKETBALL", [("disc", 2.6, 2.6, 0, 0.6, "#f07820"), ("quad", 2.6, 0.12, 0, 0.6, "#302010"),
                              ("quad", 0.12, 2.6, 0, 0.6, "#302010")]),
    ("budilnik", "ALARM CLOCK", [("disc", 2.4, 2.4, 0, 0.5, "#d83838"), ("disc", 1.9, 1.9, 0, 0.5, "#ffffff"),
                                 ("quad", 0.12, 0.8, 0, 0.8, "#202020"), ("disc", 0.8, 0.8, -1.1, 1.8, "#d83838"),
                                 ("disc", 0.8, 0.8, 1.1, 1.8, "#d83838")]),
    ("chajnik", "TEAPOT", simple("cup", "#40a0a0", 3.2, 2.4, [("disc", 0.8, 0.5, 0, 2.0, "#206060")])),
    ("girja", "KETTLEBELL", [("disc", 2.6, 2.4, 0, 0.2, "#404048"), ("ring", 1.6, 1.4, 0, 1.6, "#404048")]),
    ("globus", "GLOBE", [("disc", 2.6, 2.6, 0, 0.8, "#3a8ad8"), ("cloud", 1.4, 1.0, -0.3, 1.0, "#50b050"),
                         ("quad", 1.6, 0.3, 0, -0.8, "#8a6a3a")]),
    ("malbert", "EASEL", [("quad", 2.6, 2.0, 0, 1.0, "#fff8e8"), ("triangle", 2.8, 2.0, 0, -0.4, "#a07040"),
                          ("star", 0.8, 0.8, 0, 1.0, "#e04070")]),
    ("nozhnicy", "SCISSORS", simple("scissors", "#6060d0", 3.0, 2.6)),
    ("ochki", "GLASSES", [("ring", 1.4, 1.2, -0.9, 0.6, "#202020"), ("ring", 1.4, 1.2, 0.9, 0.6, "#202020"),
                          ("quad", 0.5, 0.15, 0, 0.8, "#202020")]),
    ("podsvechnik", "CANDLESTICK", [("quad", 0.7, 2.0, 0, 0.6, "#fff0d0"), ("drop", 0.6, 0.9, 0, 2.1, "#f8a020"),
                                    ("quad", 2.0, 0.4, 0, -0.5, "#d8b040")]),
    ("shahmaty", "CHESS", [("quad", 3.0, 2.6, 0, 0.6, "#f4ecd8")] +
     [("quad", 0.75, 0.65, -1.125 + 0.75 * (i % 4), -0.375 + 0.65 * (i // 4), "#303030") for i in range(16)
      if (i % 4 + i // 4) % 2 == 0]),
    ("telefon", "PHONE", [("quad", 1.6, 2.8, 0, 0.6, "#303038"), ("quad", 1.3, 2.0, 0, 0.7, "#80c0f0")]),
    ("vaza", "VASE", [("disc", 2.2, 2.4, 0, 0.2, "#4ab0a0"), ("quad", 1.0, 1.4, 0, 1.5, "#4ab0a0"),
                      ("heart", 0.9, 0.8, 0, 0.2, "#f8f0a0")]),
]
assert len(THINGS) == 24
for part, label, parts in THINGS:
    answer("S_predmet_" + part, label, parts)

# --- The panel --------------------------------------------------------------------------------------------

comment("The quiz panel (PanelShow.xml, Panel_Show): written by tools/artscripts/quizzes.py.")
model(PANEL_M, "Panel", [("quad", 40, 1.9, 0, 0, "#3a2a66"), ("quad", 40, 0.15, 0, -0.95, "#f6c95a"),
                         ("disc", 1.3, 1.3, -16.6, 0, "#f2c230", 'label="$" px=40,40 tex=Panel_Show_coin.png'),
                         caption("TIME", 2.6, 0.8, -5.4, 0, (96, 28), "Panel_Show_time")], at=(0, 0, 14.05))
model(PANEL_M, "Moneta_gold", [("disc", 1.3, 1.3, 0, 0, "#f2c230", 'label="G" px=40,40 tex=Panel_Show_gold.png')],
      at=(4.2, 0, 14.05))
model(PANEL_M, "Moneta_silver", [("disc", 1.3, 1.3, 0, 0, "#c8ccd4", 'label="S" px=40,40 tex=Panel_Show_silver.png')],
      at=(4.2, 0, 14.05))
for suffix, colour in (("", "#8a3ad0"), ("_S", "#b06af0"), ("_N", "#5a2090"), ("_D", "#8a9296")):
    model(PANEL_M, "Menu" + suffix, [("quad", 4.0, 1.4, 0, 0, colour)], at=(17.3, 0, 14.05))
pick(PANEL_T, "Menu_T", 4.0, 1.4, 17.3, 0, 14.05)
out.append("default folder=")

with open(os.path.join(sys.argv[1], "quizzes.txt"), "w") as f:
    f.write("\n".join(out).lstrip("\n") + "\n")
