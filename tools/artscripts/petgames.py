#!/usr/bin/env python3
"""Writes petgames.txt into the folder given: the three client's-pet games of the world map and their panel.
Each room has its client (grandma, the student, the business lady) on the right with her pet at her feet,
the heroine at the bottom left and a sign over the play field, all drawn as the salon's customers and
pets are. Seventeen things to find lie about, each drawn as itself: grandma's cats sit behind cushions,
baskets and vases, the dog's bones lie half under bushes, flowers and stones, the pig's acorns under
memo papers, folders and mugs. Every hiding place covers about half of its thing (the script places each
cover so); the covers are the pieces of the games, drawn over the things, and a cover whose own piece the
game does not make rides on another piece. Each thing has its click mesh over the whole of it, each
piece one over the part of its own thing it hides; each cat has its path to grandma's feet, the pig its
pile's seventeen places and the pile's shadow. The panel across the top carries the Menu and Hint
buttons, the clock with its gold and silver coins, the money counter and the count left. Parts step
0.004 toward the camera so that later parts lie over earlier ones."""
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # the build runs it from the source tree: it leaves no cache there
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import customers  # noqa: E402
import heroine  # noqa: E402
from shapes import fmt, moved, poly, rounded, turned  # noqa: E402

out = []
STEP = 0.004
FIGURE_STEP = 0.0008  # the figures have many parts: they stay thin, under whatever lies over them


def comment(text):
    out.append("")
    out.append("# " + "-" * 102)
    for line in text.split("\n"):
        out.append("# " + line)


def model(path, name, parts, at=(0, 0, 0), step=STEP):
    """parts: (shape, w, h, x, z, colour[, extra keys]); x and z are offsets from the node."""
    for n, p in enumerate(parts):
        shape, w, h, x, z, color = p[:6]
        extra = p[6] if len(p) > 6 else ""
        extra = extra if "tex=" in extra or "label=" in extra else ("tex=none " + extra).strip()
        if shape == "disc" and max(w, h) < 1.0:
            shape = "dot"  # small spots need few corners
        head = f"model {path} {name} at={fmt(at[0])},{fmt(at[1])},{fmt(at[2])}" if n == 0 else "part"
        out.append(f"{head} shape={shape} size={fmt(w)},{fmt(h)} off={fmt(x)},{step * n:.4f},{fmt(z)} "
                   f"color={color} {extra}".rstrip())


def pick(path, name, box):
    left, bottom, right, top = box
    out.append(f"pick  {path} {name} shape=quad size={fmt(right - left)},{fmt(top - bottom)} "
               f"at={fmt((left + right) / 2)},0,{fmt((bottom + top) / 2)}")


def points(path, name, pts):
    out.append(f"points {path} {name} " + " ".join(f"{fmt(x)},{fmt(y)},{fmt(z)}" for x, y, z in pts))


def caption(text, w, h, x, z, px):
    return ("quad", w, h, x, z, "#00000000", f'label="{text}" px={px[0]},{px[1]}')


# --- Figures ----------------------------------------------------------------------------------------------

def figure(m, x, z, scale):
    """A figure of the salon (customers' and heroine's parts) standing with its feet at (x, z)."""
    return moved(m.parts, x, z, scale)


# --- How much of a thing its cover hides -------------------------------------------------------------------

def _outline(part):
    pts = [float(t) for t in part[6].split("pts=")[1].split()[0].split(",")]
    return list(zip(pts[0::2], pts[1::2]))


def _test(part):
    """Whether a point lies on the part: a test made once for the part."""
    shape, w, h, px, pz = part[:5]
    corners = _outline(part) if shape == "poly" else None

    def inside(x, z):
        u, v = (x - px) / w, (z - pz) / h
        if abs(u) > 0.5 or abs(v) > 0.5:
            return False
        if shape == "quad":
            return True
        if shape == "triangle":
            return abs(u) <= (0.5 - v) / 2
        if corners:
            crossings = False
            for (ax, az), (bx, bz) in zip(corners, corners[-1:] + corners[:-1]):
                if (az > v) != (bz > v) and u < ax + (v - az) * (bx - ax) / (bz - az):
                    crossings = not crossings
            return crossings
        return u * u + v * v <= 0.25  # discs, dots and the round shapes
    return inside


def _opaque(part):
    color = part[5]
    return not (color.startswith("#") and len(color) == 9 and color[7:] != "ff")


def _box(parts):
    boxes = [(p[3] - p[1] / 2, p[4] - p[2] / 2, p[3] + p[1] / 2, p[4] + p[2] / 2) for p in parts]
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def _area(parts, grid=0.1):
    """Points on a grid over the opaque parts."""
    left, bottom, right, top = _box(parts)
    tests = [_test(p) for p in parts if _opaque(p)]
    return [(left + grid * (i + 0.5), bottom + grid * (j + 0.5))
            for j in range(int((top - bottom) / grid)) for i in range(int((right - left) / grid))
            if any(t(left + grid * (i + 0.5), bottom + grid * (j + 0.5)) for t in tests)]


def covered(thing_points, cover, dx, dz):
    """The share of a thing's points that the cover, moved by (dx, dz), lies over."""
    tests = [_test(p) for p in cover if _opaque(p)]
    hidden = sum(1 for x, z in thing_points if any(t(x - dx, z - dz) for t in tests))
    return hidden / max(len(thing_points), 1)


HIDDEN = (0.35, 0.65)  # every cover hides this much of its thing: it must be looked for, yet it shows


def hide(thing, cover, side):
    """The cover slid over the thing from one side ("below", "above", "left" or "right") until it hides
    about half of it. A cover from the left or the right stands on the thing's own ground."""
    thing_points = _area(thing)
    left, bottom, right, top = _box(thing)
    c_left, c_bottom, c_right, c_top = _box(cover)
    across = side in ("left", "right")
    if across:
        start = (left - c_right, right - c_left)[side == "right"]
        length = (right - left) + (c_right - c_left)
        fixed = bottom - 0.2 - c_bottom
    else:
        start = (bottom - c_top, top - c_bottom)[side == "above"]
        length = (top - bottom) + (c_top - c_bottom)
        fixed = (left + right) / 2 - (c_left + c_right) / 2
    sense = -1 if side in ("above", "right") else 1
    steps = 48
    best = None
    for i in range(steps + 1):
        move = start + sense * length * i / steps
        dx, dz = (move, fixed) if across else (fixed, move)
        share = covered(thing_points, cover, dx, dz)
        if best is None or abs(share - 0.5) < abs(best[0] - 0.5):
            best = (share, dx, dz)
        if share >= 0.5:
            break
    share, dx, dz = best
    assert HIDDEN[0] <= share <= HIDDEN[1], f"a cover hides {share:.2f} of its thing"
    return moved(cover, dx, dz)


# --- The people and the pets --------------------------------------------------------------------------------

PLAYER_DRESS = "#ff6fa6"


def the_heroine():
    """The heroine in her dress, waving: her colour layers take the dress colour."""
    legs_a, legs_k = heroine.legs_stand(1)
    body_a, body_k = heroine.body_pose(1, arms=heroine.idle1_arms(3))
    tint = lambda parts: [p[:5] + (PLAYER_DRESS if p[5] == heroine.WHITE else p[5],) for p in parts]
    m = customers.Model()
    m.parts = tint(legs_a.parts) + legs_k.parts + tint(body_a.parts) + body_k.parts
    return m


def person(traits, **pose):
    """A client in the customers' style: grandma's looks, changed where `traits` says."""
    return customers.person_standing(dict(customers.PEOPLE["GR_W"], **(traits or {})), **pose)


def folder_in_hand(m, x, z):
    m.add("quad", 1.3, 1.6, x - 0.6, z + 0.3, "#e8c060")
    m.add("quad", 1.1, 0.08, x - 0.6, z + 0.6, "#b08a3a")
    m.add("quad", 1.1, 0.08, x - 0.6, z + 0.3, "#b08a3a")


def book_in_hand(m, x, z):
    m.add("quad", 1.2, 1.5, x - 0.5, z + 0.3, "#d84a4a")
    m.add("quad", 0.15, 1.5, x - 1.05, z + 0.3, "#a02a2a")


GRANDMA = person(None, look=-0.5)
STUDENT = person(dict(hair="#6b3a1a", style="ponytail", top="#3a8ac8", bottom="#2a3a5a", dress=False,
                      extras=["glasses"], shoes="#f0f0f0", skin="#f6d2b4"), look=-0.5,
                 item=book_in_hand)
BOSS_LADY = person(dict(hair="#2a1a14", style="bun", top="#404a60", bottom="#353c50", dress=True,
                        extras=["necklace"], shoes="#1a1a22", skin="#f0c8a8"), look=-0.5, item=folder_in_hand)

GINGER = dict(kind="cat", fur="#f09a3e", dark="#c86a1e", eye="#4ab04a")
REX = dict(kind="dog", fur="#b0783e", dark="#6a3a1a", eye="#4a2a10")
PIGGY = dict(kind="pig", fur="#f7a8b8", dark="#e07a90", eye=customers.DARK)

CLIENT_AT = (14.5, -6.6)
CLIENT_SCALE = 1.55
PET_AT = (14.2, -11.6)
PET_SCALE = 1.9


def room(path, name, wall, floor, sign, client, pet, extras, floor_top=-2.0):
    """The background: wall and floor, its scenery, the client and her pet (unless the game draws it),
    the heroine and the sign."""
    parts = [("quad", 40, 30, 0, 0, wall), ("quad", 40, floor_top + 15, 0, (floor_top - 15) / 2, floor)]
    parts += extras
    parts += [("disc", 5.2, 1.4, CLIENT_AT[0], CLIENT_AT[1] + 0.2, "#00000030")]
    parts += figure(client, *CLIENT_AT, CLIENT_SCALE)
    if pet:
        parts += [("disc", 4.6, 1.2, PET_AT[0], PET_AT[1] + 0.2, "#00000030")]
        parts += figure(customers.pet(pet, "sit", 1), *PET_AT, PET_SCALE)
    parts += [("disc", 4, 1.1, -16.8, -13.5, "#00000030")]
    parts += figure(the_heroine(), -16.8, -13.6, 0.95)
    parts += [("quad", 14, 2.6, 0, 11.7, "#2c4a6e"),
              ("quad", 13.4, 2.0, 0, 11.7, "#f6c95a", f'label="{sign}" px=448,64 tex={name}_sign.png')]
    model(path, name, parts, step=FIGURE_STEP)


def pieces(path, click_path, piece_at, things, covers, not_made, without_click, place):
    """The covers as the game's pieces. A cover whose piece is not made rides on the nearest piece that
    is; every piece's click mesh lies over the part of its own thing it hides. `place` is True where the
    game puts the pieces at the origin (the cats game), else each piece stands at its own cover."""
    made = [k for k in range(1, 18) if k not in not_made]
    riders = {k: [] for k in made}
    for k in not_made:
        thing_x = _box(things[k - 1])[0]
        host = min(made, key=lambda j: (abs(_box(things[j - 1])[0] - thing_x), j))
        riders[host].append(k)
    for k in made:
        own = covers[k - 1]
        parts = own + [p for j in riders[k] for p in covers[j - 1]]
        if place:
            model(path, f"S_kusok_{k:02d}", parts)
        else:
            left, bottom, right, top = _box(own)
            cx, cz = (left + right) / 2, (bottom + top) / 2
            model(path, f"S_kusok_{k:02d}", moved(parts, -cx, -cz), at=(cx, piece_at, cz))
        if k in without_click:
            continue
        a, b = _box(own), _box(things[k - 1])
        pick(click_path, f"T_kusok_{k:02d}", (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])))


def click_box(thing, pad=0.15):
    left, bottom, right, top = _box(thing)
    return (left - pad, bottom - pad, right + pad, top + pad)


def place(spots, seed, jitter=0.4):
    """The spots a little out of line, as things lie about."""
    rng = random.Random(seed)
    return [(x + rng.uniform(-jitter, jitter), z) + tuple(rest) for x, z, *rest in spots]


def lay(things, covers, spots, thing_of, cover_of):
    """Each spot's thing and its cover, slid over the thing from the spot's side."""
    for k, (x, z, kind, side) in enumerate(spots, start=1):
        thing = thing_of(k, x, z)
        things.append(thing)
        covers.append(hide(thing, moved(cover_of(kind, k), x, z), side))


# --- Grandma's cats ---------------------------------------------------------------------------------------

comment("Grandma's cats (MinigameCat.xml, mini_babka): written by tools/artscripts/petgames.py.")
out.append("default folder=Interface")
CAT_M, CAT_T, CAT_P = ("Models/Interface/mini_babka.KYRM", "Models/Interface/mini_babka.KYRT",
                       "Models/Interface/mini_babka.KYRP")

# Fur, the darker fur of feet and tail tip, eyes.
CATS = [("#f09a3e", "#c86a1e", "#4ab04a"), ("#9a9aa6", "#6a6a78", "#e0c030"), ("#3a3a44", "#22222a", "#e0c030"),
        ("#f4f0e6", "#d8d0c0", "#3a9ad8"), ("#8a5a36", "#5a3a20", "#4ab04a"), ("#e8c890", "#c0a070", "#3a9ad8"),
        ("#d86a20", "#a04a10", "#e0c030"), ("#6a6a78", "#44444e", "#4ab04a"), ("#c0a070", "#8a7048", "#e0c030"),
        ("#fac060", "#d89a3a", "#4ab04a"), ("#504858", "#302a36", "#e0c030"), ("#b07040", "#7a4a24", "#3a9ad8"),
        ("#d8d0c8", "#a8a098", "#4ab04a"), ("#e09a50", "#b06a28", "#3a9ad8"), ("#787890", "#505068", "#e0c030"),
        ("#a06848", "#6a4028", "#4ab04a"), ("#f6d8a8", "#d0b080", "#3a9ad8")]
CAT_SCALE = 1.45
SHELF, SIDEBOARD, FLOOR, RUG = 5.3, 0.75, -3.9, -8.6  # where the cats' feet are
# Each cat's place (x, feet), what hides it and from which side.
CAT_SPOTS = [(-15.0, SHELF, "vase", "left"), (-9.5, SHELF, "books", "below"), (-4.0, SHELF, "basket", "below"),
             (2.6, SHELF, "box", "right"),
             (-15.5, SIDEBOARD, "cushion", "below"), (-10.0, SIDEBOARD, "lamp", "right"),
             (-5.0, SIDEBOARD, "box", "below"), (0.4, SIDEBOARD, "cushion", "below"),
             (5.0, SIDEBOARD, "vase", "left"),
             (-14.0, FLOOR, "armchair", "left"), (-8.3, FLOOR, "pouffe", "below"),
             (-2.6, FLOOR, "basket", "below"), (3.0, FLOOR, "cushion", "below"), (7.8, FLOOR, "plant", "right"),
             (-9.0, RUG, "cushion", "below"), (-3.0, RUG, "yarn", "below"), (3.0, RUG, "box", "below")]
assert len(CAT_SPOTS) == 17


def cushion(color, w=3.8, h=2.0):
    seam = "#ffffff50"
    return [poly(rounded(w, h, 0.6), color), poly(rounded(w - 0.5, h - 0.5, 0.4), color),
            ("quad", w - 1.0, 0.08, 0, 0, seam), ("dot", 0.28, 0.28, 0, 0, "#ffffffa0")] + \
        [("dot", 0.3, 0.3, sx * (w / 2 - 0.1), sz * (h / 2 - 0.1), color) for sx in (-1, 1) for sz in (-1, 1)]


def basket(color="#c08a4a"):
    parts = [poly([(-1.9, 1.0), (1.9, 1.0), (1.5, -1.0), (-1.5, -1.0)], color)]
    parts += [("quad", 3.4 - 0.3 * i, 0.1, 0, 0.5 - 0.5 * i, "#00000030") for i in range(3)]
    parts += [("quad", 0.1, 1.8, x, 0, "#00000020") for x in (-1.0, -0.3, 0.4, 1.1)]
    return parts + [("quad", 4.0, 0.4, 0, 1.05, "#7a4a24")]


def vase(color):
    return [poly([(-0.6, 1.6), (0.6, 1.6), (0.5, 1.1), (1.2, 0.2), (0.9, -1.2), (-0.9, -1.2), (-1.2, 0.2),
                  (-0.5, 1.1)], color), ("quad", 1.5, 0.3, 0, 1.6, color), ("quad", 2.1, 0.14, 0, 0.1, "#ffffff60"),
            ("heart", 0.6, 0.5, 0, -0.4, "#ffffff90")]


def books(colors):
    parts = []
    for i, c in enumerate(colors):
        w = 3.6 - 0.4 * i
        parts += [("quad", w, 0.7, 0.1 * (i % 2), -0.7 + 0.7 * i, c),
                  ("quad", w - 0.3, 0.12, 0.1 * (i % 2) + 0.1, -0.7 + 0.7 * i, "#fff6e0")]
    return parts


def pouffe(color):
    return [("disc", 3.8, 2.0, 0, 0, color), ("disc", 3.0, 1.2, 0, 0.3, "#ffffff30"),
            ("quad", 3.6, 0.1, 0, -0.3, "#00000030")]


def lamp():
    return [poly([(-1.2, 0.4), (1.2, 0.4), (0.7, 1.9), (-0.7, 1.9)], "#f6d070"), ("quad", 2.4, 0.12, 0, 0.5,
                                                                                 "#e0a040"),
            ("quad", 0.3, 1.6, 0, -0.4, "#8a6a4a"), ("disc", 1.8, 0.6, 0, -1.2, "#6a4a30")]


def box():
    return [("quad", 3.4, 2.2, 0, 0, "#c8965a"), ("quad", 3.4, 0.5, 0, 0.85, "#b07e44"),
            ("quad", 0.6, 2.2, 0, 0, "#e0c890"), ("quad", 1.2, 0.5, -0.8, -0.4, "#ffffff")]


def armchair():
    arm = poly(rounded(1.0, 2.6, 0.45), "#4a68a8")
    return [("quad", 4.2, 3.0, 0, 0.6, "#5a7ac0"), moved([poly(rounded(4.2, 1.4, 0.5), "#4a68a8")], 0, -0.4)[0],
            moved([arm], -2.0, 0.4)[0], moved([arm], 2.0, 0.4)[0]] + \
        [("quad", 0.4, 0.6, x, -1.3, "#6a4a30") for x in (-1.6, 1.6)]


def plant():
    parts = [poly(turned([(0, 1.6), (0.35, 0.2), (0, -0.6), (-0.35, 0.2)], a, 0, 0.5), "#3f8a3a")
             for a in (-0.9, -0.45, 0, 0.45, 0.9)]
    return parts + [poly([(-1.1, 0.2), (1.1, 0.2), (0.8, -1.5), (-0.8, -1.5)], "#c8603a"),
                    ("quad", 2.4, 0.35, 0, 0.2, "#a84a2a")]


def yarn():
    """A basket of yarn balls."""
    return basket("#b08a5a")[:-1] + [("disc", 1.3, 1.3, -0.9, 1.2, "#e05a7a"), ("disc", 1.3, 1.3, 0.6, 1.3, "#5a9ae0"),
                                     ("ring", 0.8, 0.8, -0.9, 1.2, "#f08aa0"), ("ring", 0.8, 0.8, 0.6, 1.3, "#8ab8f0"),
                                     ("quad", 4.0, 0.4, 0, 1.05, "#7a4a24")]


CUSHION_COLOURS = ["#4a8ad8", "#d84a6a", "#5aa05a", "#e0b030", "#8a5ac8", "#30a8a8", "#e07030"]
BOOK_COLOURS = [["#3a6ab0", "#c84a3a", "#4a9a5a"], ["#8a4ab0", "#e0a030", "#3a8a8a"]]


def cat_cover(kind, k):
    c = CUSHION_COLOURS[k % len(CUSHION_COLOURS)]
    return {"cushion": lambda: cushion(c), "basket": basket, "vase": lambda: vase(["#3a7ab8", "#c8503a"][k % 2]),
            "books": lambda: books(BOOK_COLOURS[k % 2]), "pouffe": lambda: pouffe(c),
            "lamp": lamp, "box": box, "armchair": armchair, "plant": plant, "yarn": yarn}[kind]()


def cat_room_extras():
    parts = []
    parts += [("quad", 0.5, 20, x, 8.0, "#efd8ec") for x in range(-19, 20, 3)]
    parts += [("quad", 40, 0.6, 0, -1.9, "#8a5a3a")]
    parts += [("quad", 40, 0.06, 0, z, "#a47448") for z in (-4.5, -7.5, -10.5, -13.5)]
    # The window with its curtains, a picture on the wall.
    parts += [("quad", 6.0, 5.6, 5.6, 7.4, "#fdf8e8"), ("quad", 5.2, 4.8, 5.6, 7.4, "#9ad0f0"),
              ("disc", 2.4, 1.0, 4.6, 8.6, "#ffffff"), ("quad", 0.2, 4.8, 5.6, 7.4, "#fdf8e8"),
              ("quad", 5.2, 0.2, 5.6, 7.4, "#fdf8e8"), ("quad", 1.4, 6.4, 8.4, 7.2, "#e07a96")]
    parts += [("quad", 3.4, 2.6, -12.3, 8.9, "#c8a040"), ("quad", 2.8, 2.0, -12.3, 8.9, "#bfe0a8"),
              ("disc", 1.2, 1.0, -12.6, 8.7, "#f0a040")]
    # The shelf and the sideboard the upper cats sit on, the rug, and cushions and a basket with no cat.
    parts += [("quad", 23.5, 0.5, -6.6, SHELF - 0.25, "#8a5a3a"), ("quad", 23.5, 0.15, -6.6, SHELF - 0.55, "#6a4024")]
    parts += [("quad", 25.5, 2.6, -5.6, -0.8, "#a8744a"), ("quad", 25.5, 0.4, -5.6, SIDEBOARD - 0.2, "#8a5a3a")]
    parts += [("quad", 0.08, 2.2, x, -0.9, "#7a4a2a") for x in (-12.0, -5.6, 0.8)]
    parts += [("dot", 0.3, 0.3, x, -0.8, "#f0d090") for x in (-15.0, -8.8, -2.4, 4.0)]
    parts += [("disc", 24, 6.4, -3.0, -8.8, "#c85a6a"), ("disc", 22.4, 5.4, -3.0, -8.8, "#e07a86")]
    parts += moved(cushion("#d84a6a"), -12.2, RUG + 0.3) + moved(cushion("#30a8a8", 3.2, 1.7), 6.8, RUG - 1.2)
    parts += moved(basket(), -6.8, SHELF + 0.9) + moved(cushion("#e0b030", 3.2, 1.6), -2.6, SIDEBOARD + 0.7)
    parts += moved(vase("#4a9a7a"), 0.6, SHELF + 1.2) + [("disc", 0.9, 1.0, 0.3, SHELF + 3.1, "#e85a7a"),
                                                        ("disc", 0.9, 1.0, 0.9, SHELF + 3.0, "#f0c040")]
    return parts


room(CAT_M, "S_back_babka", "#e6cce4", "#b8875a", "GRANDMA'S CATS", GRANDMA, None, cat_room_extras())
FEET = (11.6, -8.8)  # where the cats arrive, beside grandma's own cat
cats, cat_covers = [], []


def a_cat(k, x, z):
    fur, dark, eye = CATS[k - 1]
    return figure(customers.pet(dict(kind="cat", fur=fur, dark=dark, eye=eye), "sit", k % 4), x, z, CAT_SCALE)


lay(cats, cat_covers, place(CAT_SPOTS, 1), a_cat, cat_cover)
for k, cat in enumerate(cats, start=1):
    model(CAT_M, f"M_kot_{k:02d}", cat)
    pick(CAT_T, f"T_kot_{k:02d}", click_box(cat))
    # The way to grandma's feet: a bend through the room, ten points, from the middle of the cat.
    left, bottom, right, top = _box(cat)
    x, z = (left + right) / 2, (bottom + top) / 2
    mid = ((x + FEET[0]) / 2 + (z - FEET[1]) * 0.25, (z + FEET[1]) / 2 - 1.5)
    path = []
    for i in range(10):
        t = i / 9
        u = 1 - t
        path.append((u * u * x + 2 * u * t * mid[0] + t * t * FEET[0], 1.0,
                     u * u * z + 2 * u * t * mid[1] + t * t * FEET[1]))
    points(CAT_P, f"P_put_{k:02d}", path)
pieces(CAT_M, CAT_T, 2.0, cats, cat_covers, (4, 12, 14), (), True)
# Grandma's own cat, larger than the guests, turns round on her spot to each one that arrives.
model(CAT_M, "S_kot_u_nog", [("disc", 4.6, 1.3, 0, -1.9, "#00000030")] +
      moved(customers.pet(GINGER, "sit", 0).parts, 0, -2.0, 1.9), at=(13.8, 1.5, -9.6))
# The milk bowl: a blue bowl, brimming.
model(CAT_M, "S_kusok_plate", [("disc", 3.6, 0.9, 0, -0.7, "#00000030"), ("bowl", 3.2, 2.0, 0, 0, "#3a78d8"),
                               ("disc", 2.9, 0.6, 0, 0.7, "#ffffff"), ("disc", 1.8, 0.25, -0.2, 0.75, "#f0f4ff"),
                               ("quad", 2.0, 0.12, 0, -0.1, "#ffffff80")], at=(8.2, 1.6, -11.8))

# --- The student's dog --------------------------------------------------------------------------------------

comment("The student's dog (MinigameDog.xml, mini_studentka): written by tools/artscripts/petgames.py.")
DOG_M, DOG_T = "Models/Interface/mini_studentka.KYRM", "Models/Interface/mini_studentka.KYRT"


def bush(shade):
    dark, light = shade
    parts = [("disc", 2.2, 1.8, dx, dz, dark) for dx, dz in ((-1.1, -0.2), (1.1, -0.2), (0, 0.4), (-0.5, -0.6),
                                                               (0.6, -0.6))]
    parts += [("disc", 1.6, 1.3, dx, dz, light) for dx, dz in ((-0.8, 0.1), (0.7, 0.2), (0, 0.6))]
    return parts + [("dot", 0.3, 0.3, dx, dz, "#ffffff") for dx, dz in ((-1.2, 0.3), (0.9, 0.5), (0.1, -0.3))]


def stone():
    return [poly([(-1.8, -0.8), (1.9, -0.8), (1.5, 0.5), (0.4, 1.0), (-1.2, 0.7)], "#9a9aa4"),
            poly([(-1.2, 0.4), (0.3, 0.8), (1.1, 0.4), (0.2, 0.3)], "#babac4")]


def flowers():
    parts = [("disc", 4.0, 1.6, 0, -0.2, "#3f8a3a"), ("disc", 3.0, 1.2, 0, 0.1, "#56a84a")]
    for i, (dx, dz) in enumerate(((-1.3, 0.5), (-0.4, 0.8), (0.5, 0.6), (1.3, 0.4), (0.0, 0.2))):
        parts += [("disc", 0.8, 0.8, dx, dz, ["#f05a8a", "#f8e040", "#ffffff", "#c06ae0", "#f08a30"][i]),
                  ("dot", 0.3, 0.3, dx, dz, "#f8c020")]
    return parts


def leaves():
    parts = [("disc", 3.8, 1.5, 0, -0.3, "#c8702a")]
    for i, (dx, dz) in enumerate(((-1.3, -0.3), (0.0, -0.4), (1.3, -0.2), (-0.7, 0.3), (0.7, 0.35), (0, 0.8))):
        leaf = turned([(0, 0.7), (0.45, 0.1), (0.0, -0.7), (-0.45, 0.1)], 0.6 * (i - 2), dx, dz)
        parts.append(poly(leaf, ["#e08a30", "#c8602a", "#e8b040"][i % 3]))
    return parts


def grass():
    return [poly([(-1.8, -0.6), (-1.2, 1.4), (-0.8, -0.2), (-0.3, 1.8), (0.1, -0.2), (0.6, 1.5), (0.9, -0.2),
                  (1.5, 1.2), (1.8, -0.6)], "#4a9a3a"),
            poly([(-1.4, -0.6), (-0.7, 0.9), (-0.2, -0.3), (0.3, 1.1), (0.7, -0.3), (1.2, 0.8), (1.5, -0.6)],
                 "#62b04a")]


BUSH_SHADES = [("#3f8a3a", "#56a84a"), ("#2f7a3a", "#4a9a44"), ("#4a9440", "#62b050")]


def dog_cover(kind, k):
    return {"bush": lambda: bush(BUSH_SHADES[k % 3]), "flowers": flowers, "stone": stone, "leaves": leaves,
            "grass": grass}[kind]()


DOG_SPOTS = [(-14.0, 7.0, "bush", "left"), (-8.5, 7.2, "grass", "below"), (-2.5, 6.8, "bush", "above"),
             (-11.5, 3.5, "flowers", "below"), (-5.5, 3.3, "stone", "right"), (0.5, 3.6, "bush", "left"),
             (5.5, 3.4, "leaves", "below"),
             (-14.5, 0.0, "bush", "right"), (-8.5, -0.2, "leaves", "above"), (-2.5, 0.1, "grass", "below"),
             (3.5, -0.1, "bush", "below"),
             (-11.5, -3.5, "stone", "left"), (-5.5, -3.6, "bush", "below"), (0.5, -3.4, "flowers", "right"),
             (-8.5, -7.2, "bush", "above"), (-2.5, -7.0, "leaves", "left"), (3.0, -7.3, "grass", "below")]
assert len(DOG_SPOTS) == 17


def park_extras():
    parts = [("disc", 10, 4, 13, 10.5, "#ffffff"), ("disc", 7, 2.6, -14, 10.8, "#ffffff"),
             ("disc", 44, 5, 0, 8.5, "#8ccc68"), ("disc", 30, 3.4, 6, 8.2, "#9ad474")]
    parts += [("disc", 5, 1.1, -8, z, "#86c462") for z in (2.0, -5.5)]
    parts += [("disc", 7, 1.3, 3, -1.8, "#86c462"), ("disc", 6, 1.0, -1, -10.5, "#86c462")]
    # The path through the park, a fence along the far lawn, a tree.
    parts += [poly([(6.2, 8.0), (9.0, 8.0), (11.5, -15), (3.8, -15)], "#e8d8a8")]
    parts += [("quad", 40, 0.25, 0, 8.9, "#f4efe0"), ("quad", 40, 0.25, 0, 8.3, "#f4efe0")]
    parts += [("quad", 0.3, 1.6, x, 8.6, "#f4efe0") for x in range(-19, 20, 2)]
    parts += [("quad", 1.0, 4.0, 10.2, 7.0, "#8a5a32"), ("disc", 5.0, 4.4, 10.2, 10.0, "#3f8a3a"),
              ("disc", 3.4, 3.0, 9.6, 10.6, "#56a84a")]
    # Bushes, flowers and stones with nothing under them, and flowers in the grass.
    parts += moved(bush(BUSH_SHADES[0]), -17.6, 3.6) + moved(flowers(), 8.0, -2.6) + moved(stone(), -5.5, -10.6)
    parts += moved(bush(BUSH_SHADES[2]), 1.8, 8.6) + moved(grass(), -17.8, -3.0) + moved(leaves(), 6.5, -9.0)
    rng = random.Random(7)
    for _ in range(26):
        x, z = rng.uniform(-19, 19), rng.uniform(-14, 7)
        parts += [("dot", 0.35, 0.35, x, z, rng.choice(["#ffffff", "#f8e040", "#f08ab0"]))]
    return parts


room(DOG_M, "S_back_studentka", "#a6d8f4", "#7cbc5a", "THE DOG'S BONES", STUDENT, REX, park_extras(),
     floor_top=8.5)
BONE_ANGLES = [0.25, -0.3, 0.1, -0.15, 0.35, -0.05, 0.2, -0.35, 0.0, 0.3, -0.2, 0.15, -0.1, 0.4, -0.25, 0.05, 0.3]


def bone(angle, color="#fbf6e6", rim="#c8b48a"):
    """A dog's bone: a shaft with two knobs at each end, a tan rim round it."""
    def shape(grow, c):
        parts = [poly(turned([(-1.4, -0.28 - grow), (1.4, -0.28 - grow), (1.4, 0.28 + grow), (-1.4, 0.28 + grow)],
                             angle), c)]
        for ex, ez in turned([(-1.5, -0.36), (-1.5, 0.36), (1.5, -0.36), (1.5, 0.36)], angle):
            parts.append(("disc", 0.78 + 2 * grow, 0.78 + 2 * grow, ex, ez, c))
        return parts
    return shape(0.09, rim) + shape(0.0, color) + [
        poly(turned([(-1.0, 0.08), (1.0, 0.08), (1.0, 0.16), (-1.0, 0.16)], angle), "#ffffff")]


bones, bone_covers = [], []
lay(bones, bone_covers, place(DOG_SPOTS, 2), lambda k, x, z: moved(bone(BONE_ANGLES[k - 1]), x, z), dog_cover)
for k, (x, z, *_) in enumerate(place(DOG_SPOTS, 2), start=1):
    model(DOG_M, f"M_bone_{k:02d}", bone(BONE_ANGLES[k - 1]), at=(x, 0, z))
    pick(DOG_T, f"T_bone_{k:02d}", click_box(bones[k - 1]))
pieces(DOG_M, DOG_T, 2.0, bones, bone_covers, (1, 5, 7, 9, 12, 15, 16), (2, 13), False)

# --- The business lady's pig ------------------------------------------------------------------------------

comment("The business lady's pig (MinigamePig.xml, mini_delovaja): written by tools/artscripts/petgames.py.")
PIG_M, PIG_T, PIG_P = ("Models/Interface/mini_delovaja.KYRM", "Models/Interface/mini_delovaja.KYRT",
                       "Models/Interface/mini_delovaja.KYRP")
OFFICE_SHELF, DESK, CABINET = 5.25, 1.55, 1.0  # the tops the upper acorns lie on
ACORNS = [("#a0642c", "#6a4420"), ("#8a5424", "#5a3a1a"), ("#b87a3c", "#7a5428"), ("#965a28", "#603a1c"),
          ("#c88a48", "#8a5a2a"), ("#7a4a20", "#503018")]


def acorn(body, cap):
    """An acorn: the nut, round at the top and pointed below, with its shine, and its scaly cap with a stalk."""
    nut = []
    for i in range(24):
        a = 2 * math.pi * i / 24
        down = math.cos(a) < 0
        nut.append((0.9 * math.sin(a) * (1 - 0.35 * (-math.cos(a)) ** 2 if down else 1),
                    (1.3 if down else 0.6) * math.cos(a) - 0.1))
    parts = [poly(nut, body), ("disc", 0.3, 0.8, -0.45, -0.3, "#ffffff50"), ("dot", 0.2, 0.2, 0, -1.35, cap)]
    parts += [poly([(-1.05, 0.45), (-0.9, 0.85), (-0.35, 1.1), (0.35, 1.1), (0.9, 0.85), (1.05, 0.45),
                    (0.75, 0.3), (-0.75, 0.3)], cap)]
    parts += [("quad", 1.8 - 0.5 * abs(i - 1), 0.05, 0, 0.5 + 0.2 * i, "#00000030") for i in range(3)]
    return parts + [("quad", 0.2, 0.5, 0.05, 1.3, cap)]


def memo(angle, color="#fffbe8", pin="#e04848"):
    """A memo: a sheet of paper with its written lines and a pin."""
    sheet = [(-1.5, -1.1), (1.5, -1.1), (1.5, 1.1), (-1.5, 1.1)]
    parts = [poly(turned([(x + 0.08, z - 0.08) for x, z in sheet], angle), "#8a96a4"), poly(turned(sheet, angle), color)]
    for i in range(4):
        z = 0.55 - 0.4 * i
        w = 2.2 if i < 3 else 1.3
        parts.append(poly(turned([(-1.1, z - 0.04), (-1.1 + w, z - 0.04), (-1.1 + w, z + 0.04), (-1.1, z + 0.04)],
                                 angle), "#6a8ac8"))
    px, pz = turned([(0, 0.85)], angle)[0]
    return parts + [("dot", 0.35, 0.35, px, pz, pin), ("dot", 0.12, 0.12, px - 0.05, pz + 0.05, "#ffffff")]


def folder():
    return [poly([(-1.8, -1.0), (1.8, -1.0), (1.8, 0.9), (0.2, 0.9), (-0.1, 1.2), (-1.8, 1.2)], "#e8c060"),
            ("quad", 3.6, 0.1, 0, 0.55, "#c89a3a"), ("quad", 1.6, 0.5, -0.6, -0.2, "#ffffff")]


def mug():
    return [("ring", 1.1, 1.1, 1.1, 0.2, "#d84a4a"), ("quad", 2.0, 2.2, 0, 0, "#d84a4a"),
            ("disc", 2.0, 0.5, 0, 1.1, "#6a3a20"), ("quad", 2.0, 0.25, 0, 0.6, "#ffffff")]


def paper_stack():
    parts = []
    for i in range(4):
        parts += [("quad", 3.4, 0.45, 0.08 * (i % 2), -0.7 + 0.42 * i, "#8a96a4"),
                  ("quad", 3.3, 0.36, 0.08 * (i % 2), -0.66 + 0.42 * i, ["#ffffff", "#f4f0e0"][i % 2])]
    return parts + [("quad", 0.5, 1.8, 1.0, -0.1, "#d84a4a")]


PIG_SPOTS = [(-15.5, OFFICE_SHELF, "memo", "below"), (-10.0, OFFICE_SHELF, "folder", "left"),
             (-4.5, OFFICE_SHELF, "memo", "right"), (0.8, OFFICE_SHELF, "mug", "left"),
             (-15.0, DESK, "papers", "below"), (-10.0, DESK, "memo", "above"), (-5.0, DESK, "plant", "right"),
             (0.0, DESK, "memo", "below"), (7.6, CABINET, "memo", "left"),
             (-13.8, -4.8, "folder", "below"), (-9.0, -5.2, "memo", "right"), (-4.0, -5.5, "memo", "above"),
             (1.5, -5.3, "papers", "left"), (6.8, -5.6, "memo", "below"),
             (-10.0, -9.4, "memo", "left"), (-4.5, -9.6, "mug", "right"), (1.0, -9.3, "memo", "above")]
assert len(PIG_SPOTS) == 17
MEMO_ANGLES = [0.12, -0.1, 0.2, -0.18, 0.05, -0.25, 0.15, -0.05, 0.22, -0.14, 0.1, -0.2]
MEMO_COLOURS = ["#fffbe8", "#fff48a", "#ffffff", "#d8f0ff", "#ffe0ec"]


def a_memo(k):
    return memo(MEMO_ANGLES[k % len(MEMO_ANGLES)], MEMO_COLOURS[k % len(MEMO_COLOURS)],
                ["#e04848", "#3a78d8", "#40a050"][k % 3])


def pig_cover(kind, k):
    return {"memo": lambda: a_memo(k), "folder": folder, "mug": mug, "plant": plant, "papers": paper_stack}[kind]()


def office_extras():
    parts = [("quad", 40, 0.5, 0, -2.2, "#6a7a8c")]
    # The window on the city, the shelf and the desk, the filing cabinet.
    parts += [("quad", 6.4, 5.4, 4.6, 8.2, "#f4f6f8"), ("quad", 5.8, 4.8, 4.6, 8.2, "#bfe0f4")]
    parts += [("quad", w, h, x, 5.8 + h / 2, "#8a9ab0") for x, w, h in ((2.6, 1.2, 2.6), (4.0, 1.0, 3.8),
                                                                       (5.4, 1.4, 2.0), (6.8, 1.0, 3.0))]
    parts += [("quad", 0.2, 4.8, 4.6, 8.2, "#f4f6f8")]
    parts += [("quad", 23.5, 0.45, -6.6, OFFICE_SHELF - 0.23, "#6a4a30"),
              ("quad", 23.5, 0.15, -6.6, OFFICE_SHELF - 0.52, "#4a3020")]
    parts += [("quad", 23, 0.55, -7.3, DESK - 0.28, "#7a5a3a"), ("quad", 21.5, 3.2, -7.3, -0.3, "#8a6a48")]
    parts += [("quad", 0.08, 3.0, x, -0.3, "#6a4a30") for x in (-13.8, -7.3, -0.8)]
    parts += [("quad", 1.2, 0.2, x, 0.6, "#d8c8a0") for x in (-16.0, -10.2, -4.4, 1.6)]
    parts += [("quad", 3.4, 3.2, 7.6, CABINET - 1.6, "#a8b4c0"), ("quad", 3.4, 0.12, 7.6, CABINET - 1.6, "#8a96a4")]
    parts += [("quad", 1.0, 0.2, 7.6, CABINET - z, "#6a7a8c") for z in (0.8, 2.4)]
    parts += [("quad", 40, 0.06, 0, z, "#7c8c9c") for z in (-5.0, -8.5, -12.0)]
    # Memos, folders and a mug with no acorn under them.
    parts += moved(a_memo(3), -12.6, OFFICE_SHELF + 1.6) + moved(folder(), -2.0, DESK + 1.0)
    parts += moved(a_memo(8), -12.5, -7.4) + moved(mug(), -7.0, OFFICE_SHELF + 1.2) + moved(a_memo(5), 4.2, -8.0)
    parts += moved(paper_stack(), -7.4, -2.9)
    return parts


room(PIG_M, "S_back_delovaja", "#dce6ee", "#8c9cac", "THE PIG'S ACORNS", BOSS_LADY, PIGGY, office_extras(),
     floor_top=-2.2)


def an_acorn(k, x, z):
    """Acorn k lying with its point at z, on the ground or on the desk."""
    body, cap = ACORNS[k % len(ACORNS)]
    return moved(acorn(body, cap), x, z + 1.4)


acorns, acorn_covers = [], []
lay(acorns, acorn_covers, place(PIG_SPOTS, 3), an_acorn, pig_cover)
for k, (x, z, *_) in enumerate(place(PIG_SPOTS, 3), start=1):
    body, cap = ACORNS[k % len(ACORNS)]
    model(PIG_M, f"M_zhelud_{k:02d}", acorn(body, cap), at=(x, 0, z + 1.4))
    pick(PIG_T, f"T_zhelud_{k:02d}", click_box(acorns[k - 1]))
pieces(PIG_M, PIG_T, 2.0, acorns, acorn_covers, (1, 6, 15, 17), (3, 7, 16), False)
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
                         ("coin", 1.3, 1.3, 6.9, 0, "#f2c230", 'label="" px=40,40'),
                         caption("TO FIND", 3.6, 0.8, 13.6, 0, (128, 28))], at=(0, 0, 14.05))
model(PANEL_M, "Moneta_gold", [("coin", 1.3, 1.3, 0, 0, "#f2c230", 'label="" px=40,40')], at=(1.1, 0, 14.05))
model(PANEL_M, "Moneta_silver", [("coin", 1.3, 1.3, 0, 0, "#c8ccd4", 'label="" px=40,40')], at=(1.1, 0, 14.05))
for name, x in (("Menu", -17.3), ("Hint", -12.9)):
    for suffix, colour in (("", "#2b7d8c"), ("_S", "#46b3c4"), ("_N", "#1b515b"), ("_D", "#8a9296")):
        model(PANEL_M, name + suffix, [("quad", 4.0, 1.4, 0, 0, colour)], at=(x, 0, 14.05))
    pick(PANEL_T, name + "_T", (x - 2.0, 14.05 - 0.7, x + 2.0, 14.05 + 0.7))
out.append("default folder=")

with open(os.path.join(sys.argv[1], "petgames.txt"), "w") as f:
    f.write("\n".join(out).lstrip("\n") + "\n")
