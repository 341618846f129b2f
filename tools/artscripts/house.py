#!/usr/bin/env python3
"""Writes the art of the heroine's house (house.txt): the room (TR_01.KYRM) with the talent shelf on the
left and the wardrobe on the right, the nineteen talent objects and their buttons, and the points of the
talents' price tags (TR_01_cennik.KYRP). The side panel and the tags themselves are committed manifests.

The wardrobe's three tops and three bottoms are drawn from the same pieces as the heroine of the salon
(tools/artscripts/heroine.py), so that the outfit picked at home is the one she wears at work. For each
costume k: the thumbnails Vup_k (top) and Vdw_k (bottom) on the wardrobe's buttons, and the dressed
figure's pieces M_up_k (top, with her arms and head) and M_dw_k (bottom, with her legs), each as a white
colour layer ("_a", tinted with the chosen colour) and an outline and detail layer ("_k"). All figure
pieces share one node position: the house copies a costume's meshes into the figure's models.

The build runs it: house.py <manifest folder>."""
import os
import sys

sys.dont_write_bytecode = True  # the build runs it from the source tree: it leaves no cache there
import heroine as H  # noqa: E402
import things as T  # noqa: E402

FILE = "Models/Interface/TR_01.KYRM"
PICKS = "Models/Interface/T_TR_01.KYRT"
POINTS = "Models/Interface/TR_01_cennik.KYRP"

# Where the figure stands (her feet) and how much larger than in the salon.
FIGURE_AT = (3.6, -9.6)
FIGURE_SCALE = 2.15
# The wardrobe: top thumbnails in one row, the top's colour under them, then the bottoms and their colour.
THUMB_X = (10.2, 13.8, 17.4)
TOP_Z = 7.6
TOP_COLOUR_Z = 3.6
BOTTOM_Z = -1.6
BOTTOM_COLOUR_Z = -6.0
TOP_SCALE = 1.15
# The legs' spots under the dress's skirt reach its hem from here down (the heroine's own units).
SKIRT_HEM = 1.1
BOTTOM_SCALE = 0.82

# The shelf: five boards (the tops of the boards), objects standing on them, price tags hanging from them.
SHELF_X = -10.9
BOARDS = (8.6, 4.6, 0.6, -3.4, -7.4)
COMBO_X = (-17.6, -14.7, -11.8)
# A combo line's tag hangs right of its three objects; the single at the end of the row has its own.
COMBO_TAG_X = -8.9
ROW_END_X = -5.1
LOWER_X = (-17.0, -13.3, -9.6, -5.9)
# A tag's card lies left of and below its position; the house puts the tag at its point + (2, 0, -0.4).
TAG_CARD_CENTRE = 1.375
TAG_FROM_POINT = (2.0, -0.4)
TAG_BELOW_BOARD = 0.1

# Talent: (shelf model, picture); the combo lines (speed, charm, skip) grow with their level and carry as
# many little stars as their level.
COMBO_LINES = [("tal_ked", T.sneaker()), ("tal_duxi", T.perfume()), ("tal_okna", T.window())]
COMBO_SIZES = (2.1, 2.35, 2.6)
SINGLES = {
    "tal_remont": ("RPG_Speed_Remont", T.hammer()),
    "tal_fen": ("RPG_Rascheska_Fen", T.dryer()),
    "tal_strigka": ("RPG_Strijka", T.scissors()),
    "tal_masag": ("RPG_Masaj", T.massage()),
    "tal_vanna": ("RPG_Moika", T.wash()),
    "tal_dok": ("RPG_Vet", T.vet()),
    "tal_stil": ("RPG_Style", T.bow()),
    "tal_miska": ("RPG_Miska", T.bowl()),
    "tal_man": ("RPG_Man", T.gent()),
    "tal_wman": ("RPG_Woman", T.lady()),
}
SHEET = T.Sheet("TR_tal", "Interface")
COMBO_BUTTONS = ["RPG_Combo_Speedwalk_%d", "RPG_Combo_Heart_%d", "RPG_Combo_MinigameSkip_%d"]
# Rows 1-3 (their buy hint opens below the tag): a combo line and one single; rows 4-5 (hint above).
UPPER_ROWS = [(0, "tal_fen"), (1, "tal_masag"), (2, "tal_stil")]
LOWER_ROWS = [["tal_strigka", "tal_man", "tal_wman", "tal_miska"], ["tal_dok", "tal_remont", "tal_vanna"]]
# Each talent's index in the tag point set: combo lines ked 1, duxi 2, okna 0; the singles 3..12.
POINT_OF = {"tal_ked": 1, "tal_duxi": 2, "tal_okna": 0, "tal_fen": 3, "tal_masag": 4, "tal_stil": 5,
            "tal_strigka": 6, "tal_man": 7, "tal_wman": 8, "tal_miska": 9, "tal_dok": 10, "tal_remont": 11,
            "tal_vanna": 12}
SLOT = 2.8  # a talent button's square

WOOD = "#8a5a3a"
WOOD_DARK = "#5e3a22"
WOOD_LIGHT = "#c89a60"
FRAME = "#7a5236"
GOLD = "#f6c95a"
GREY = "#8a9296"
TEAL = "#2b7d8c"


# ---- Outfits -------------------------------------------------------------------------------------------------

def top_piece(costume):
    """Her upper body in the costume: torso and arms (sleeves take the colour), without the head."""
    a, k = H.colour_layer(), H.outline_layer()
    H.torso(a, k, costume, "F")
    for (sx, sz), (hx, hz) in (((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (1.2, 3.8))):
        if costume != 1:
            H.limb(a, sx, sz, hx, hz, 0.5, H.WHITE)
        else:
            H.limb(k, sx, sz, hx, hz, 0.4, H.SKIN)
        k.add("disc", 0.52, 0.52, hx, hz, H.SKIN)
    return a, k


def bottom_piece(costume):
    """Her legs in the costume. Seen this large, the legs must not show through the dress's skirt: under
    the skirt only what reaches below its hem is drawn."""
    a, k = H.legs_stand(costume)
    if costume == 1:
        k.parts = [p for p in k.parts if not (p[5] == H.SKIN and p[4] > SKIRT_HEM)]
    return a, k


def figure_top(costume):
    a, k = top_piece(costume)
    H.head(k, "F", 0.0, 6.9)
    return a, k


def scaled(model, name, at, scale, centre=(0.0, 0.0)):
    """The model's parts scaled about centre (heroine coordinates) and placed at the node position at."""
    out = []
    cx, cz = centre
    for i, (s, w, h, x, z, c) in enumerate(model.parts):
        if s == "disc" and max(w, h) * scale < 1.0:
            s = "dot"
        geo = "shape=%s size=%.3f,%.3f off=%.3f,%.4f,%.3f color=%s tex=none" % (
            s, w * scale, h * scale, (x - cx) * scale, model.base_y + i * 0.0008, (z - cz) * scale, c)
        out.append(("model %s %s at=%.3f,0,%.3f " % (FILE, name, at[0], at[1]) if i == 0 else "part ") + geo)
    return out


def pair(out, name, layers, at, scale, centre=(0.0, 0.0)):
    a, k = layers
    out += scaled(a, name + "_a", at, scale, centre)
    out += scaled(k, name + "_k", at, scale, centre)


def write_outfits(out):
    out.append("# The wardrobe: thumbnails (Vup, Vdw) and the dressed figure's pieces (M_up, M_dw) of each costume.")
    for c in (1, 2, 3):
        pair(out, "Vup_%d" % c, top_piece(c), (THUMB_X[c - 1], TOP_Z), TOP_SCALE, centre=(0.0, 5.0))
        pair(out, "Vdw_%d" % c, bottom_piece(c), (THUMB_X[c - 1], BOTTOM_Z), BOTTOM_SCALE, centre=(0.0, 2.4))
        pair(out, "M_up_%d" % c, figure_top(c), FIGURE_AT, FIGURE_SCALE)
        pair(out, "M_dw_%d" % c, bottom_piece(c), FIGURE_AT, FIGURE_SCALE)
    for name, z in (("Vup_color", TOP_COLOUR_Z), ("Vdw_color", BOTTOM_COLOUR_Z)):
        out.append("model %s %s_a shape=disc size=1.8,1.8 at=13.8,0,%.2f color=white tex=none" % (FILE, name, z))
        out.append("model %s %s shape=ring size=2.3,2.3 at=13.8,0,%.2f color=%s tex=none" % (FILE, name, z, FRAME))


# ---- The room ------------------------------------------------------------------------------------------------

def write_room(out):
    parts = []

    def part(shape, w, h, x, z, colour, extra="tex=none"):
        parts.append((shape, w, h, x, z, colour, extra))

    part("quad", 40, 30, 0, 0, "#f3dccf")
    for i in range(-19, 20, 2):
        part("quad", 0.5, 30, i, 0, "#ffffff38")
    part("quad", 40, 5, 0, -12.5, "#c8906a")
    part("quad", 40, 0.3, 0, -10.1, "#a0704c")
    # The shelf cabinet and its boards.
    part("quad", 17.0, 20.6, SHELF_X, 1.9, WOOD_DARK)
    part("quad", 16.2, 19.8, SHELF_X, 1.9, "#b07e56")
    for zb in BOARDS:
        part("quad", 16.2, 0.42, SHELF_X, zb - 0.21, WOOD)
        part("quad", 16.2, 0.1, SHELF_X, zb - 0.05, WOOD_LIGHT)
    part("quad", 7.0, 1.5, SHELF_X, 12.7, "#2c4a6e")
    part("quad", 6.6, 1.1, SHELF_X, 12.7, GOLD, 'label="TALENTS" px=256,40 tex=TR_back_shelf.png')
    # The wardrobe behind the costumes, with its two captions.
    part("quad", 11.8, 21.2, 13.8, 1.3, "#e6c2d2")
    part("quad", 11.2, 20.6, 13.8, 1.3, "#f8e6ee")
    part("quad", 6.0, 0.9, 13.8, 10.45, "#2c4a6e", 'label="TOPS" px=192,28 tex=TR_back_tops.png')
    part("quad", 6.0, 0.9, 13.8, 1.75, "#2c4a6e", 'label="BOTTOMS" px=192,28 tex=TR_back_bottoms.png')
    # The title over the figure and the rug she stands on.
    part("quad", 9.6, 2.0, 3.6, 12.9, "#2c4a6e")
    part("quad", 9.2, 1.6, 3.6, 12.9, GOLD, 'label="MY HOUSE" px=320,56 tex=TR_back_sign.png')
    part("disc", 8.0, 2.0, FIGURE_AT[0], FIGURE_AT[1] + 0.1, "#d86a9a90")
    part("disc", 5.0, 1.0, FIGURE_AT[0], FIGURE_AT[1] + 0.1, "#00000030")
    for i, (s, w, h, x, z, c, extra) in enumerate(parts):
        geo = "shape=%s size=%.2f,%.2f off=%.2f,%.3f,%.2f color=%s %s" % (s, w, h, x, i * 0.002, z, c, extra)
        out.append(("model %s TR_back at=0,0,0 " % FILE if i == 0 else "part ") + geo)


# ---- Buttons -------------------------------------------------------------------------------------------------

def frame(file, name, x, z, w, h, thick, colour, first=True):
    """A rectangle's outline as four thin quads."""
    sides = [(w, thick, 0, h / 2 - thick / 2), (w, thick, 0, -h / 2 + thick / 2),
             (thick, h, -w / 2 + thick / 2, 0), (thick, h, w / 2 - thick / 2, 0)]
    out = []
    for i, (sw, sh, ox, oz) in enumerate(sides):
        geo = "shape=quad size=%.2f,%.2f off=%.3f,0,%.3f color=%s tex=none" % (sw, sh, ox, oz, colour)
        out.append(("model %s %s at=%.2f,0,%.2f " % (file, name, x, z) if i == 0 and first else "part ") + geo)
    return out


def framed_button(out, name, x, z, w, h, default, active, down, disabled):
    """A button drawn as an outline only, so that what lies under it shows through."""
    for suffix, (thick, colour) in (("", default), ("_S", active), ("_N", down), ("_D", disabled)):
        out += frame(FILE, name + suffix, x, z, w, h, thick, colour)
    out.append("pick  %s %s_T shape=quad size=%.2f,%.2f at=%.2f,0,%.2f" % (PICKS, name, w, h, x, z))


def flat_button(out, name, x, z, w, h, colours, shape="quad"):
    for suffix, colour in zip(("", "_S", "_N", "_D"), colours):
        out.append("model %s %s%s shape=%s size=%.2f,%.2f at=%.2f,0,%.2f color=%s tex=none" % (
            FILE, name, suffix, shape, w, h, x, z, colour))
    out.append("pick  %s %s_T shape=quad size=%.2f,%.2f at=%.2f,0,%.2f" % (PICKS, name, w, h, x, z))


def write_wardrobe_buttons(out):
    out.append("# The costume buttons round the thumbnails and the colour arrows beside the swatches.")
    for k in range(3):
        for name, z, h in (("Top_%d", TOP_Z, 3.8), ("Bottom_%d", BOTTOM_Z, 4.6)):
            framed_button(out, name % (k + 1), THUMB_X[k], z, 3.4, h, (0.12, FRAME), (0.22, GOLD),
                          (0.22, "#1b515b"), (0.12, GREY))
    teal = (TEAL, "#46b3c4", "#1b515b", GREY)
    for name, z in (("TopColor", TOP_COLOUR_Z), ("BottomColor", BOTTOM_COLOUR_Z)):
        flat_button(out, name + "Down", 11.0, z, 1.8, 1.6, teal)
        flat_button(out, name + "Up", 16.6, z, 1.8, 1.6, teal)


# ---- The shelf -----------------------------------------------------------------------------------------------

def object_lines(name, parts, size, x, zb):
    return SHEET.lines("model %s %s" % (FILE, name), parts, size, "at=%.2f,0,%.2f" % (x, zb + size / 2 + 0.05))


def talent_slot(out, button, x, zb):
    z = zb + SLOT / 2 + 0.02
    framed_button(out, button, x, z, SLOT, SLOT, (0.06, "#ffffff50"), (0.2, GOLD), (0.2, "#fff2a8"),
                  (0.06, "#00000018"))


def tag_point(tag_centre_x, zb):
    """The point a tag centred at x hanging from board zb is placed from."""
    tag_x = tag_centre_x + TAG_CARD_CENTRE
    tag_z = zb + TAG_BELOW_BOARD
    return tag_x - TAG_FROM_POINT[0], tag_z - TAG_FROM_POINT[1]


def write_shelf(out):
    out.append("# The talent shelf: each talent's object on its board and its button, an outline over it.")
    points = {}
    for row, single in UPPER_ROWS:
        zb = BOARDS[row]
        base, parts = COMBO_LINES[row]
        for level in range(3):
            x = COMBO_X[level]
            out += object_lines("%s_%d" % (base, level + 1), parts + T.stars(level + 1), COMBO_SIZES[level], x, zb)
            talent_slot(out, COMBO_BUTTONS[row] % (level + 1), x, zb)
        points[POINT_OF[base]] = tag_point(COMBO_TAG_X, zb)
        button, parts = SINGLES[single]
        out += object_lines(single, parts, 2.4, ROW_END_X, zb)
        talent_slot(out, button, ROW_END_X, zb)
        points[POINT_OF[single]] = tag_point(ROW_END_X, zb)
    for row, names in enumerate(LOWER_ROWS):
        zb = BOARDS[3 + row]
        for x, single in zip(LOWER_X, names):
            button, parts = SINGLES[single]
            out += object_lines(single, parts, 2.4, x, zb)
            talent_slot(out, button, x, zb)
            points[POINT_OF[single]] = tag_point(x, zb)
    out.append("# Where the price tags hang: point k of the set (combo lines 0-2, singles 3-12).")
    out.append("points %s TR_01_cennik %s" % (
        POINTS, " ".join("%.3f,0,%.3f" % points[k] for k in range(len(points)))))
    out.append("# The pictures the talents share.")
    out += SHEET.pictures()


def main(art_dir):
    out = ["# The heroine's house: the room, the wardrobe and the talent shelf. Written by",
           "# tools/artscripts/house.py: change the script and run it again rather than editing this file.",
           "default folder=Interface", ""]
    write_room(out)
    write_outfits(out)
    write_wardrobe_buttons(out)
    write_shelf(out)
    with open(os.path.join(art_dir, "house.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
