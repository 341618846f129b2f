#!/usr/bin/env python3
"""Writes the manifest stylegames.txt into the folder it is given (the build runs it): the art of the comb,
dryer, styling and leaflet windows. The pets are the customers' pets (drawn by customers.py) at the size
the windows show them; hairdos, clothes and cards are flat shapes in plain colours (the styling game
colours its clothes itself, so those are white). Every object lies in the 40 x 30 interface world: x to the
right, z up the screen; parts step 0.004 toward the camera."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import customers  # noqa: E402

out = []
STEP = 0.004
FOLDER = "folder=Interface"


def model(path, name, parts, at="0,0,0", extra=""):
    """parts: (shape, w, h, x, z, colour[, more keys])."""
    for n, p in enumerate(parts):
        shape, w, h, x, z, color = p[:6]
        more = (p[6] if len(p) > 6 else "tex=none")
        head = f"model {path} {name} at={at} {extra}".rstrip() if n == 0 else "part"
        out.append(f"{head} shape={shape} size={w:g},{h:g} off={x:g},{STEP * n:.3f},{z:g} color={color} {more}")


def pick(path, name, w, h, at="0,0,0"):
    out.append(f"pick {path} {name} shape=quad size={w:g},{h:g} at={at}")


def pet_parts(code, scale, dx, dz):
    """The customer's pet standing with its feet at (dx, dz)."""
    m = customers.pet(customers.PETS[code], "stand", 0).moved(dx, dz, scale)
    return [(s, w, h, x, z, c) for (s, w, h, x, z, c) in m.parts]


def button(path, click, name, shape, w, h, x, z, colours, label_shape=None, rot=None):
    """A 3D button: Default, _S (under the mouse), _N (pressed), _D (disabled), and its pick mesh. The
    button fades its layers by alpha, so every part is opaque."""
    for suffix, colour in zip(("", "_S", "_N", "_D"), colours):
        parts = [("disc", w + 0.4, h + 0.4, 0, 0, "#1b2a3a"), (shape, w, h, 0, 0, colour)]
        if label_shape:
            parts.append(label_shape)
        model(path, name + suffix, parts, at=f"{x:g},0,{z:g}", extra=f"rot={rot}" if rot else "")
    pick(click, name + "_T", w + 0.4, h + 0.4, at=f"{x:g},0,{z:g}")


# --- The comb: the pet and its six hairdos ---------------------------------------------------------------
COMB = "Models/Interface/pricheska.KYRM"
COMB_T = "Models/Interface/pricheska.KYRT"
COMB_SCALE, COMB_FEET = 2.1, -4.6
HEAD_Z = COMB_FEET + 2.0 * COMB_SCALE  # the middle of a standing pet's head


def hairdo(k, top):
    """Hairdo k (1..6) whose lowest point sits on the head's top (z = top)."""
    if k == 1:  # a pink bow
        return [("bow", 2.4, 1.3, 0, top + 0.5, "#ff4f9a")]
    if k == 2:  # a golden crown of stars
        return [("star", 1.0, 1.0, x, top + 0.5 + (0.25 if x == 0 else 0), "#f4c430") for x in (-0.8, 0, 0.8)]
    if k == 3:  # blue curls
        return [("disc", 1.0, 0.9, x, top + 0.35 + abs(x) * -0.2, "#5a8ae8") for x in (-0.9, -0.3, 0.3, 0.9)]
    if k == 4:  # green spikes
        return [("triangle", 0.7, 1.3, x, top + 0.6, "#3cbf5a") for x in (-0.9, -0.3, 0.3, 0.9)]
    if k == 5:  # a red heart clip
        return [("heart", 1.6, 1.4, 0.3, top + 0.6, "#e8283c"), ("dot", 0.4, 0.4, 0.3, top + 0.6, "#ffd0d8")]
    return [("ring", 1.7, 1.7, -0.2, top + 0.7, "#b04ae0"), ("dot", 0.7, 0.7, -0.2, top + 0.7, "#ffe27a")]


def write_comb():
    out.append("")
    out.append("# The comb window: each pet without a hairdo (<code>Z_pasp) and its six hairdos (<code>Z_prich_NN),")
    out.append("# and the Forward and Back buttons either side of the pet.")
    top = HEAD_Z + 0.62 * COMB_SCALE
    for code in customers.CODES:
        model(COMB, code + "Z_pasp", pet_parts(code, COMB_SCALE, 0, COMB_FEET))
        for k in range(1, 7):
            model(COMB, "%sZ_prich_%02d" % (code, k), hairdo(k, top))
    colours = ("#2b7d8c", "#46b3c4", "#1b515b", "#8a9296")
    # The arrow shape points up the screen: turned a quarter either way about the view axis.
    button(COMB, COMB_T, "Forward", "disc", 2.2, 2.2, 7.6, 0.6, colours, ("arrow", 1.3, 1.3, 0, 0, "white"), "0,90,0")
    button(COMB, COMB_T, "Back", "disc", 2.2, 2.2, -7.6, 0.6, colours, ("arrow", 1.3, 1.3, 0, 0, "white"), "0,-90,0")


# --- The dryer: the pet, the thermometer and its zones -------------------------------------------------------
FEN = "Models/Interface/Fen.KYRM"
FEN_T = "Models/Interface/Fen.KYRT"
TUBE_X, TUBE_LOW, TUBE_HIGH = -7.6, -2.2, 3.58  # the liquid's levels 0 and 1
TUBE_H = TUBE_HIGH - TUBE_LOW
GLASS = "#e8f4f8"
ZONES = [  # the zone limits of each variant; the coins of zones 1..5
    [0.0, 0.2, 0.4, 0.6, 1.0], [0.2, 0.4, 0.6, 0.8, 1.0], [0.4, 0.6, 0.8, 1.1, 1.0]]
ZONE_COLOURS = {1: "#e8503a", 2: "#f4c430", 3: "#3cbf5a"}
ZONE_COINS = {1: 1, 2: 2, 3: 3, 4: 2, 5: 1}


def write_dryer():
    out.append("")
    out.append("# The dryer window: the pets, the thermometer (scale bands, glass, liquid, the mask that hides the")
    out.append("# tube above the liquid and is scaled from the top down, the shine) and the dryer button.")
    for code in customers.CODES:
        model(FEN, code + "Z_pasp", pet_parts(code, 2.2, 4.2, -3.6))
    mid = (TUBE_LOW + TUBE_HIGH) / 2
    for v, limits in enumerate(ZONES):
        bands, low = [], 0.0
        for zone in range(1, 6):
            high = min(limits[zone - 1], 1.0) if zone < 5 else 1.0
            if high > low:
                z0, z1 = TUBE_LOW + low * TUBE_H, TUBE_LOW + high * TUBE_H
                bands.append(("quad", 2.2, z1 - z0, 0, (z0 + z1) / 2 - mid, ZONE_COLOURS[min(zone, 6 - zone)]))
            low = max(low, high)
        model(FEN, "Gradusnik_markers_%02d" % (v + 1), bands, at=f"{TUBE_X},0,{mid:g}")
    model(FEN, "Gradusnik_fon", [("quad", 1.1, TUBE_H + 0.5, 0, 0, "#4a5a6a"), ("quad", 0.8, TUBE_H + 0.3, 0, 0, GLASS),
                                 ("disc", 1.5, 1.5, 0, -TUBE_H / 2 - 0.55, "#4a5a6a")], at=f"{TUBE_X},0,{mid:g}")
    model(FEN, "Gradusnik_zhidkost", [("quad", 0.5, TUBE_H, 0, 0, "white"),
                                      ("disc", 1.2, 1.2, 0, -TUBE_H / 2 - 0.55, "white")], at=f"{TUBE_X},0,{mid:g}")
    model(FEN, "Gradusnik_alfa", [("quad", 0.56, TUBE_H, 0, -TUBE_H / 2, GLASS)], at=f"{TUBE_X},0,{TUBE_HIGH:g}")
    model(FEN, "Gradusnik_blesk", [("quad", 0.12, TUBE_H, -0.16, 0, "#ffffffb0")], at=f"{TUBE_X},0,{mid:g}")
    # The dryer itself is a picture: the game shows it in its disabled look, and any click blows.
    dryer = ("dryer", 3.0, 2.4, 0, 0, "#ff7a3a")
    for suffix in ("", "_S", "_N", "_D"):
        model(FEN, "Fen" + suffix, [("disc", 3.6, 3.0, 0, 0, "#d8a070"), ("disc", 3.3, 2.7, 0, 0, "#fff0dc"), dryer],
              at="-1,0,1.2")
    pick(FEN_T, "Fen_T", 3.4, 2.8, at="-1,0,1.2")


# --- Styling: the wardrobe, its clothes and the pets' own clothes ---------------------------------------
STIL = "Models/Interface/g_stil.kyrm"
STIL_T = "Models/Interface/g_stil.kyrt"
SLOTS = [(0.5, 3.1), (5.2, 3.1), (9.9, 3.1), (2.85, -2.5), (7.55, -2.5)]
SLOT_W, SLOT_H = 4.2, 5.0
TOPS = [("quad", 2.2, 1.6), ("diamond", 2.6, 1.9), ("hexagon", 2.5, 1.8), ("heart", 2.5, 1.9)]
BOTTOMS = [("quad", 1.8, 1.5), ("triangle", 2.4, 1.7), ("disc", 2.2, 1.2)]
PET_SCALE, PET_X, PET_FEET = 2.0, -7.6, -4.2


def write_style():
    out.append("")
    out.append("# The styling window: five wardrobe slots and their pick meshes; the clothes that hang in them")
    out.append("# (four tops, three bottoms, five copies each, two accessories), centred on a slot; and each pet")
    out.append("# with its own tops, bottoms and accessories where it wears them. Clothes are white: the game")
    out.append("# colours them.")
    for i, (x, z) in enumerate(SLOTS):
        model(STIL, "g_stil_%02d" % (i + 1), [("quad", SLOT_W, SLOT_H, 0, 0, "#8a5a34"),
                                              ("quad", SLOT_W - 0.3, SLOT_H - 0.3, 0, 0, "#f6ead2"),
                                              ("quad", SLOT_W - 0.6, 0.14, 0, SLOT_H / 2 - 0.45, "#8a8a9a"),
                                              ("triangle", 1.0, 0.5, 0, SLOT_H / 2 - 0.75, "#8a8a9a")],
              at=f"{x:g},0,{z:g}")
        pick(STIL_T, "T_g_stil_%02d" % (i + 1), SLOT_W, SLOT_H, at=f"{x:g},0,{z:g}")
    for n in range(5):
        for k, (shape, w, h) in enumerate(BOTTOMS):
            model(STIL, "f_bot_%02d" % (k + 3 * n + 1), [(shape, w, h, 0, -1.1, "white")])
        for k, (shape, w, h) in enumerate(TOPS):
            model(STIL, "f_top_%02d" % (k + 4 * n + 1), [(shape, w, h, 0, 0.6, "white")])
    model(STIL, "f_aks_01", [("star", 1.2, 1.2, 0, 2.0, "white")])
    model(STIL, "f_aks_02", [("bow", 1.6, 0.9, 0, 1.85, "white")])
    body = PET_FEET + 0.85 * PET_SCALE
    head_top = PET_FEET + 2.0 * PET_SCALE + 0.6 * PET_SCALE
    for code in customers.CODES:
        model(STIL, code + "Z_pasp", pet_parts(code, PET_SCALE, PET_X, PET_FEET))
        for k, (shape, w, h) in enumerate(TOPS):
            model(STIL, "%sZ_top_%02d" % (code, k + 1), [(shape, w * 1.15, h * 0.8, PET_X, body + 0.35, "white")])
        for k, (shape, w, h) in enumerate(BOTTOMS):
            model(STIL, "%sZ_bot_%02d" % (code, k + 1), [(shape, w * 1.1, h * 0.7, PET_X, body - 0.75, "white")])
        model(STIL, "%sZ_aks_01" % code, [("star", 1.2, 1.2, PET_X, head_top + 0.3, "white")])
        model(STIL, "%sZ_aks_02" % code, [("bow", 1.9, 1.0, PET_X, head_top + 0.2, "white")])


# --- Leaflets: the cards and the pets ------------------------------------------------------------------------
REKL = "Models/Interface/mini_rekl.KYRM"
REKL_T = "Models/Interface/mini_rekl.KYRT"
CARDS = [("mini_rekl_str", "scissors", "Haircut", "#e8503a"), ("mini_rekl_mas", "hand", "Massage", "#b04ae0"),
         ("mini_rekl_kupi", "drop", "Wash", "#3a8ae8"), ("mini_rekl_dok", "cross", "Vet", "#2e9c3e"),
         ("mini_rekl_stil", "bow", "Style", "#ff4f9a"), ("mini_rekl_miska_1", "bowl", "Food", "#e8902a")]
CARD_W, CARD_H = 3.4, 4.2


def write_leaflets():
    out.append("")
    out.append("# The leaflet window: a card per procedure whose picture is a strip of 16 frames (the card turning,")
    out.append("# its face in frame 7, counted from 0), the card's pick mesh and the pets that look on.")
    for name, shape, label, colour in CARDS:
        out.append(f"texture Textures/Interface/{name}.png frames=16 fill=turn shape={shape} color={colour} "
                   f"label={label} px=96,120")
        model(REKL, name, [("quad", CARD_W + 0.3, CARD_H + 0.3, 0, 0, "#8a5a34"),
                           ("quad", CARD_W, CARD_H, 0, 0, "#fff6e0"),
                           ("quad", CARD_W, CARD_H, 0, 0, "white", f"strip=16 tex={name}.png {FOLDER}")])
    pick(REKL_T, "mini_rekl_T", CARD_W * 1.3, CARD_H * 1.3)
    for code in customers.CODES:
        model(REKL, code + "Z_pasp", pet_parts(code, 1.5, 0, -8.2))


def main(art_dir):
    out.append("# The comb, dryer, styling and leaflet windows (written by tools/artscripts/stylegames.py; change")
    out.append("# the script, not this file).")
    write_comb()
    write_dryer()
    write_style()
    write_leaflets()
    with open(os.path.join(art_dir, "stylegames.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
