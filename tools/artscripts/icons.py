#!/usr/bin/env python3
"""Writes the manifest icons.txt into the folder it is given (the build runs it): the upgrade icons of the
purchase confirmation and the map's level panel, and the goods on the goods shop's shelves. Each is a small
picture of its object in the flat style of the salon's figures (a front view, z up the screen, parts
stepping 0.004 toward the camera); the names stay in the windows' texts. Every part is textured, with
pictures the icons share, so that a window can dim and light a whole icon by its colour."""
import os
import sys

sys.dont_write_bytecode = True  # the build runs it from the source tree: it leaves no cache there
import things as T  # noqa: E402

out = []
PICTURES = {}
STEP = 0.004
# The silhouettes that need a finer picture than a plain primitive.
FINE = {"bow", "drop", "bag", "comb", "dryer", "bowl", "cup", "star", "heart", "arrow", "cross", "scissors",
        "paw", "medal", "check", "person", "halfheart"}


def picture(shape, color):
    name = f"Ico_{shape}_{color.lstrip('#')}.png"
    PICTURES[name] = (shape, color)
    return name


def model(path, name, parts, scale=1.0):
    """One icon: parts (shape, w, h, x, z, colour) drawn in order, each over the ones before."""
    for n, (shape, w, h, x, z, color) in enumerate(parts):
        head = f"model {path} {name}" if n == 0 else "part"
        out.append(f"{head} shape={shape} size={w * scale:.3g},{h * scale:.3g} "
                   f"off={x * scale:.3g},{STEP * n:.3f},{z * scale:.3g} color={color} tex={picture(shape, color)}")


# Small pieces the icons share.
def hammer(x=0.8, z=-0.8):
    """The repair step: a hammer on a gold badge."""
    return [("disc", 1.5, 1.5, x, z, "#f4c430"), ("quad", 0.22, 1.1, x + 0.1, z - 0.1, "#7a4a22"),
            ("quad", 0.8, 0.34, x + 0.1, z + 0.4, "#5a5f6a")]


def speed(x=0.8, z=-0.8):
    """The speed step: an arrow flying right with motion lines, on a white badge."""
    return [("disc", 1.5, 1.5, x, z, "#ffffff"), ("arrow", 1.0, 0.8, x + 0.15, z, "#e23636"),
            ("quad", 0.35, 0.1, x - 0.5, z + 0.22, "#e23636"), ("quad", 0.35, 0.1, x - 0.5, z - 0.22, "#e23636")]


def twice(parts, dx=0.45, dz=0.35, shade="#00000040"):
    """A second one: the same thing again, standing behind the first."""
    back = [(s, w, h, x + dx, z + dz, c) for s, w, h, x, z, c in parts]
    return back + [("disc", 2.6, 0.3, dx, -1.25, shade)] + [(s, w, h, x - dx * 0.4, z - dz * 0.4, c)
                                                            for s, w, h, x, z, c in parts]


def shrink(parts, k, dx=0.0, dz=0.0):
    return [(s, w * k, h * k, x * k + dx, z * k + dz, c) for s, w, h, x, z, c in parts]


# The stations, small: wood, legs, cushion and the kind's sign, as in the salon.
def table(top, sign):
    return [("quad", 0.22, 1.0, -1.05, -0.9, "#6e5641"), ("quad", 0.22, 1.0, 1.05, -0.9, "#6e5641"),
            ("quad", 2.6, 0.35, 0, -0.3, "#9a7b5c"), ("quad", 2.3, 0.2, 0, -0.05, top), sign]


def haircut():
    return table("#b8a890", ("scissors", 1.4, 1.4, 0, 0.75, "#3d7fe0"))


def massage():
    return [("quad", 0.22, 0.8, -1.1, -1.0, "#6e5641"), ("quad", 0.22, 0.8, 1.1, -1.0, "#6e5641"),
            ("quad", 2.8, 0.35, 0, -0.5, "#9a7b5c"), ("quad", 2.6, 0.35, 0, -0.2, "#e8a060"),
            ("disc", 0.8, 0.45, -0.9, 0.05, "#ffffff"), ("paw", 1.2, 1.2, 0.4, 0.7, "#e8782c")]


def bath():
    return [("quad", 0.16, 2.0, 1.15, 0.2, "#8a8f98"), ("quad", 0.6, 0.16, 0.9, 1.15, "#8a8f98"),
            ("drop", 0.35, 0.35, 0.65, 0.8, "#1fb0f0"),
            ("disc", 0.5, 0.4, -0.6, 0.15, "#e0f4ff"), ("disc", 0.4, 0.32, -0.1, 0.2, "#e0f4ff"),
            ("disc", 0.35, 0.3, 0.3, 0.1, "#e0f4ff"),
            ("quad", 2.6, 0.9, -0.2, -0.45, "#2aa8a0"), ("disc", 2.6, 0.6, -0.2, -0.9, "#2aa8a0"),
            ("quad", 2.8, 0.2, -0.2, 0.0, "#ffffff"), ("quad", 0.2, 0.35, -1.2, -1.25, "#6e5641"),
            ("quad", 0.2, 0.35, 0.8, -1.25, "#6e5641")]


def bowl(food="#7cc242"):
    return [("disc", 2.2, 0.5, 0, -0.9, "#00000030"), ("disc", 1.8, 0.6, 0, -0.05, food),
            ("bowl", 2.2, 2.0, 0, -0.4, "#3fa846")]


def vet():
    return table("#f4f6f8", ("cross", 1.3, 1.3, 0, 0.75, "#e23636"))


def style():
    return [("quad", 0.25, 0.7, -0.5, -0.95, "#707078"), ("quad", 1.2, 0.15, -0.5, -1.3, "#505058"),
            ("quad", 1.5, 0.35, -0.5, -0.45, "#9a7b5c"), ("quad", 1.2, 1.2, -0.5, 0.3, "#f08cc0"),
            ("disc", 1.2, 1.7, 0.9, 0.3, "#b08a5a"), ("disc", 1.0, 1.45, 0.9, 0.3, "#cfeaff"),
            ("quad", 0.4, 0.1, 0.75, 0.7, "#ffffff"), ("comb", 0.8, 0.8, -0.5, 1.15, "#a646c0")]


def helper(hair, dress):
    """A worker girl's bust: shoulders in her dress, face, hair and a smile."""
    return [("disc", 2.0, 2.4, 0, 0.3, hair), ("disc", 2.6, 1.4, 0, -1.0, dress), ("quad", 0.5, 0.5, 0, -0.3, "#f2c6a0"),
            ("disc", 1.5, 1.7, 0, 0.35, "#f8d8b8"), ("disc", 1.6, 0.6, 0, 1.05, hair),
            ("dot", 0.2, 0.2, -0.35, 0.4, "#3a2a20"), ("dot", 0.2, 0.2, 0.35, 0.4, "#3a2a20"),
            ("disc", 0.5, 0.18, 0, -0.05, "#d0506a"), ("bow", 0.8, 0.6, 0.6, 1.2, dress)]


def cabinet():
    return [("quad", 2.2, 2.8, 0, 0, "#7a4a2a"), ("quad", 0.95, 1.7, -0.5, 0.35, "#9a6a44"),
            ("quad", 0.95, 1.7, 0.5, 0.35, "#9a6a44"), ("dot", 0.16, 0.16, -0.12, 0.35, "#f4c430"),
            ("dot", 0.16, 0.16, 0.12, 0.35, "#f4c430"), ("quad", 2.0, 0.12, 0, -0.75, "#5a3418"),
            ("quad", 0.7, 0.4, -0.4, -1.05, "#3fa8d0"), ("quad", 0.5, 0.5, 0.45, -1.0, "#e85a8a")]


def coffee(body, top):
    return [("quad", 1.6, 2.1, 0, 0.05, body), ("quad", 1.9, 0.35, 0, 1.15, top), ("quad", 1.4, 0.2, 0, -1.05, top),
            ("quad", 0.35, 0.4, 0, 0.3, "#202020"), ("cup", 0.8, 0.8, 0, -0.55, "#ffffff"),
            ("dot", 0.25, 0.25, 0.5, 0.75, "#e23636")]


def leaflets(n):
    parts = []
    for k, color in zip(range(n), ("#ff5fa2", "#5ab0ff", "#ffd84a")):
        x, z = -0.35 + 0.35 * k, -0.25 + 0.25 * k
        parts += [("quad", 1.6, 2.0, x, z, color), ("quad", 1.1, 0.15, x, z + 0.5, "#ffffff"),
                  ("quad", 1.1, 0.15, x, z + 0.15, "#ffffff"), ("disc", 0.6, 0.5, x, z - 0.45, "#ffffff")]
    return parts


def tv(frame, show):
    return [("quad", 0.12, 0.6, -0.45, 1.15, "#505058"), ("quad", 0.12, 0.6, 0.45, 1.15, "#505058"),
            ("quad", 2.8, 2.0, 0, 0.1, frame), ("quad", 2.3, 1.5, 0, 0.15, "#7ad0ff"),
            ("quad", 0.2, 0.4, -0.8, -1.1, "#505058"), ("quad", 0.2, 0.4, 0.8, -1.1, "#505058")] + show


def rug(edge, body, inner):
    return [("disc", 3.0, 1.4, 0, -0.3, edge), ("disc", 2.7, 1.2, 0, -0.3, body), ("ring", 2.1, 0.9, 0, -0.3, inner)]


def armchair(wood, cloth):
    return [("quad", 2.0, 1.5, 0, 0.35, cloth), ("quad", 0.5, 1.2, -1.0, -0.3, wood), ("quad", 0.5, 1.2, 1.0, -0.3, wood),
            ("quad", 1.6, 0.55, 0, -0.55, cloth), ("quad", 0.2, 0.4, -0.95, -1.1, "#4a3020"),
            ("quad", 0.2, 0.4, 0.95, -1.1, "#4a3020")]


def sofa(wood, cloth):
    return [("quad", 2.9, 1.3, 0, 0.25, cloth), ("quad", 0.4, 1.1, -1.45, -0.3, wood), ("quad", 0.4, 1.1, 1.45, -0.3, wood),
            ("quad", 1.2, 0.5, -0.6, -0.5, cloth), ("quad", 1.2, 0.5, 0.6, -0.5, cloth),
            ("quad", 0.06, 0.5, 0, -0.5, wood), ("quad", 0.2, 0.35, -1.35, -1.05, "#4a3020"),
            ("quad", 0.2, 0.35, 1.35, -1.05, "#4a3020")]


def food_bag(color, food):
    return [("bag", 2.6, 3.0, 0, 0, color), ("disc", 1.3, 1.1, 0, -0.3, "#fff4d8")] + food


def meat():
    return food_bag("#8b5a2b", [("disc", 0.8, 0.65, -0.1, -0.2, "#c0392b"), ("quad", 0.5, 0.14, 0.4, -0.45, "#f0e0c0"),
                                ("dot", 0.2, 0.2, 0.65, -0.38, "#f0e0c0"), ("dot", 0.2, 0.2, 0.65, -0.52, "#f0e0c0")])


def grain():
    dots = [(-0.3, -0.1), (0.0, -0.05), (0.3, -0.15), (-0.15, -0.45), (0.15, -0.45), (-0.4, -0.4), (0.4, -0.45)]
    return food_bag("#d8a020", [("disc", 0.22, 0.3, x, z, "#b07010") for x, z in dots])


def greens():
    return food_bag("#3a9a3a", [("drop", 0.6, 0.8, -0.2, -0.3, "#5cc23a"), ("drop", 0.5, 0.7, 0.25, -0.35, "#2e8a2e")])


# The goods, which the workshop's icons and the goods shop's shelves both show.
GOODS = {
    "Bantik": T.bows(), "Myshka": T.mouse(), "Tor": T.ring_toy(), "Kostochka": T.bone(),
    "Myachik_1": T.ball("#e23636", 2.0), "Myachik_2": T.ball("#2f6fd0", 2.8),
    "Osheinik_B1": T.collar("#3aa0e8", [("dot", 0.55, 0.55, 0, -1.3, "#f4c430")]),
    "Osheinik_B2": T.collar("#1e2e6a", T.studs("#e8ecf4")),
    "Osheinik_A1": T.collar("#d02c2c", [("heart", 0.7, 0.7, 0, -1.3, "#f4c430")]),
    "Osheinik_A2": T.collar("#c02a9a", [("diamond", 0.45, 0.55, x, z, c) for x, z, c in
                                      ((-1.1, 0.3, "#40e0f0"), (1.1, 0.3, "#40e0f0"), (0, -1.3, "#ffffff"),
                                       (-0.8, -0.9, "#f4c430"), (0.8, -0.9, "#f4c430"))]),
    "Svinka": T.piglet(), "Utochka": T.duck(), "Meal_myaso": meat(), "Meal_zerno": grain(), "Meal_trava": greens(),
}

out.append("# Upgrade and goods icons: generated by tools/artscripts/icons.py.")
out.append("default folder=Interface")
out.append("# The upgrade icons: a station as the salon shows it, its repair step with a hammer and its speed step")
out.append("# with an arrow, a second station as two of them; the goods; the salon's things; the seats of each salon.")
WINDOW = "Models/Interface/MagazinWindow_objects.KYRM"
STATIONS = [("S_strijka", haircut()), ("S_moika", bath()), ("S_masag", massage())]
ICONS = {"Girl_2": helper("#e8c060", "#ff6fa8"), "Girl_3": helper("#5a3420", "#c02a9a")}
for code, drawn in STATIONS:
    ICONS[f"{code}_1"] = drawn
    ICONS[f"{code}_2"] = shrink(drawn, 0.85, -0.2, 0.2) + hammer()
    ICONS[f"{code}_3"] = shrink(drawn, 0.85, -0.2, 0.2) + speed()
    ICONS[f"{code}_D"] = twice(shrink(drawn, 0.75))
ICONS["S_miska_1+Meal_trava"] = bowl()
ICONS["S_miska_2"] = shrink(bowl(), 0.85, -0.2, 0.2) + speed()
ICONS["S_miska_1"] = twice(shrink(bowl(), 0.75))
ICONS["S_doc_1"] = vet()
ICONS["S_doc_2"] = shrink(vet(), 0.85, -0.2, 0.2) + speed()
ICONS["S_stil_1"] = style()
ICONS["S_stil_2"] = shrink(style(), 0.85, -0.2, 0.2) + hammer()
ICONS["S_stil_3"] = shrink(style(), 0.85, -0.2, 0.2) + speed()
ICONS["shkaf02B"] = cabinet()
ICONS.update({name: shrink(parts, 0.9) for name, parts in GOODS.items()})
ICONS["kofe1"] = coffee("#6b4a32", "#3a2818")
ICONS["kofe2"] = coffee("#c0392b", "#d8dce4")
for n in range(1, 4):
    ICONS[f"listovky{n}"] = leaflets(n)
ICONS["tv1"] = tv("#1e2e6a", [("paw", 0.9, 0.9, 0, 0.15, "#ffffff")])
ICONS["tv2"] = tv("#2f6fd0", [("star", 1.0, 1.0, 0, 0.15, "#f4c430")])
ICONS["tv3"] = tv("#7a3aa0", [("medal", 1.0, 1.0, 0, 0.15, "#f4c430")])
ICONS["Rascheska"] = [("comb", 2.6, 2.6, 0, 0, "#2aa8a0")]
ICONS["Fen"] = [("dryer", 2.6, 2.6, 0.2, 0, "#e85a9a"), ("quad", 0.5, 0.1, -1.2, 0.55, "#7ad0ff"),
                ("quad", 0.5, 0.1, -1.3, 0.3, "#7ad0ff"), ("quad", 0.5, 0.1, -1.2, 0.05, "#7ad0ff")]
ICONS["Kovrik_01"] = rug("#7a2020", "#b03a3a", "#e8b080")
ICONS["Kovrik_02"] = rug("#f4c430", "#2f6fd0", "#ffffff") + [("star", 0.7, 0.7, 0.9, 0.4, "#ffffff"),
                                                             ("star", 0.45, 0.45, -0.8, 0.5, "#ffffff")]
for n, (wood, cloth) in enumerate((("#6e5641", "#c0392b"), ("#2f6fb0", "#2aa8a0"), ("#b8860b", "#f4c430")), 1):
    ICONS[f"Kreslo_{n:02d}"] = armchair(wood, cloth)
    ICONS[f"Divan_{n:02d}"] = sofa(wood, cloth)
for name, parts in ICONS.items():
    model(WINDOW, name, parts)

out.append("")
out.append("# The goods on the goods shop's shelves, a little bigger.")
for name, parts in GOODS.items():
    model("Models/Interface/MagazinTovarov.KYRM", name, parts, 3.4 / 3.0)

out.append("")
out.append("# The pictures the icons share.")
for name, (shape, color) in sorted(PICTURES.items()):
    side = 96 if shape in FINE else 32
    out.append(f'texture Textures/Interface/{name} px={side},{side} shape={shape} color={color} label=""')

with open(os.path.join(sys.argv[1], "icons.txt"), "w") as f:
    f.write("\n".join(out) + "\n")
