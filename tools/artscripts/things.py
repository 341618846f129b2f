"""Small pictures of things, in the flat style of the salon's icons (tools/artscripts/icons.py): each is a
list of parts (shape, w, h, x, z, colour) on a square about 2.6 wide, drawn in order, each over the ones
before. lines() writes one as a model and its parts; every part is textured with a picture the things
share (pictures() writes those), so that a screen can tint a whole thing by its colour."""

STEP = 0.004
FINE = {"bow", "drop", "bag", "comb", "dryer", "bowl", "cup", "star", "heart", "arrow", "cross", "scissors",
        "paw", "medal", "check", "person", "halfheart", "brush", "bottle", "cloud", "hexagon", "triangle",
        "diamond"}


class Sheet:
    """The pictures one manifest's things share, named with the manifest's prefix."""

    def __init__(self, prefix, folder):
        self.prefix, self.folder, self.used = prefix, folder, {}

    def picture(self, shape, colour):
        name = "%s_%s_%s.png" % (self.prefix, shape, colour.lstrip("#"))
        self.used[name] = (shape, colour)
        return name

    def lines(self, head, parts, size, at="", off=(0.0, 0.0, 0.0), extra=""):
        """head: "model FILE OBJECT"; size: the thing's width; off: where its middle lies on the node."""
        k = size / 2.6
        out = []
        for n, (shape, w, h, x, z, colour) in enumerate(parts):
            start = "%s %s%s" % (head, at + " " if at else "", extra + " " if extra else "") if n == 0 else "part "
            out.append("%sshape=%s size=%.3g,%.3g off=%.3g,%.3f,%.3g color=%s tex=%s" % (
                start, shape, w * k, h * k, off[0] + x * k, off[1] + STEP * n, off[2] + z * k, colour,
                self.picture(shape, colour)))
        return out

    def pictures(self):
        return ['texture Textures/%s/%s px=%d,%d shape=%s color=%s label=""' % (
            self.folder, name, 96 if shape in FINE else 32, 96 if shape in FINE else 32, shape, colour)
            for name, (shape, colour) in sorted(self.used.items())]


def shrink(parts, k, dx=0.0, dz=0.0):
    return [(s, w * k, h * k, x * k + dx, z * k + dz, c) for s, w, h, x, z, c in parts]


# ---- The talismans and talents ----

def sneaker(body="#e0604a"):
    return [("disc", 2.6, 0.5, 0.1, -0.95, "#00000030"), ("disc", 1.5, 1.3, -0.55, -0.1, body),
            ("quad", 2.4, 0.75, 0.15, -0.45, body), ("disc", 1.1, 0.75, 1.1, -0.45, body),
            ("quad", 2.7, 0.3, 0.15, -0.85, "#ffffff"), ("disc", 0.9, 0.5, 1.2, -0.6, "#ffffff"),
            ("quad", 0.25, 0.9, -1.0, -0.05, "#ffffff"),
            ("quad", 0.5, 0.1, -0.2, 0.25, "#ffffff"), ("quad", 0.5, 0.1, 0.1, 0.05, "#ffffff"),
            ("quad", 0.5, 0.1, 0.4, -0.15, "#ffffff")]


def perfume(glass="#d860b0"):
    return [("quad", 0.5, 0.5, 0, 0.75, "#f6c95a"), ("quad", 0.35, 0.3, 0, 0.45, "#d8dce4"),
            ("disc", 2.0, 1.8, 0, -0.45, glass), ("disc", 1.5, 1.3, 0, -0.5, "#f8b8e0"),
            ("disc", 0.4, 0.5, -0.45, -0.2, "#ffffffc0"), ("quad", 0.5, 0.08, 0.55, 0.75, "#9a9aa4"),
            ("disc", 0.45, 0.45, 0.9, 0.75, "#ff6fa8"), ("heart", 0.55, 0.55, 0, -0.55, glass)]


def window(pane="#8ad0ff"):
    return [("quad", 2.4, 2.5, 0, 0.1, "#ffffff"), ("quad", 2.1, 2.2, 0, 0.1, pane),
            ("disc", 0.9, 0.5, -0.5, 0.7, "#ffffffc0"), ("quad", 0.16, 2.2, 0, 0.1, "#ffffff"),
            ("quad", 2.1, 0.16, 0, 0.1, "#ffffff"), ("quad", 2.8, 0.3, 0, -1.15, "#c89a60"),
            ("triangle", 0.6, 0.9, -1.2, 0.2, "#e0604a"), ("triangle", 0.6, 0.9, 1.2, 0.2, "#e0604a")]


def glow(parts):
    """A talisman at work: the same thing in a sunburst of gold."""
    return [("rays", 3.0, 3.0, 0, 0, "#ffe040"), ("disc", 2.4, 2.4, 0, 0, "#fff6c0")] + shrink(parts, 0.8)


def stars(n, z=-1.05):
    """n little gold stars in a row: a talent's level."""
    return [("star", 0.6, 0.6, (k - (n - 1) / 2) * 0.65, z, "#f4c430") for k in range(n)]


def hammer():
    return [("quad", 0.32, 2.1, 0.2, -0.3, "#8a5a3a"), ("quad", 1.5, 0.6, 0.2, 0.75, "#6a707a"),
            ("triangle", 0.5, 0.6, -0.75, 0.75, "#6a707a"), ("quad", 0.4, 0.45, 0.2, -1.2, "#5e3a22")]


def dryer():
    return [("dryer", 2.4, 2.4, 0.2, 0, "#e0a030"), ("quad", 0.5, 0.1, -1.2, 0.55, "#7ad0ff"),
            ("quad", 0.5, 0.1, -1.3, 0.3, "#7ad0ff"), ("quad", 0.5, 0.1, -1.2, 0.05, "#7ad0ff")]


def scissors(colour="#d86a9a"):
    return [("scissors", 2.4, 2.4, 0, 0, colour), ("dot", 0.2, 0.2, 0, 0.05, "#ffffff")]


def massage():
    return [("disc", 2.6, 1.0, 0, -0.8, "#3aa898"), ("disc", 2.2, 0.7, 0, -0.7, "#7ad8c8"),
            ("paw", 1.6, 1.6, 0, 0.35, "#e8782c")]


def wash():
    return [("drop", 0.5, 0.6, 0.3, 1.0, "#4aa0e0"), ("disc", 0.6, 0.5, -0.6, 0.05, "#e0f4ff"),
            ("disc", 0.5, 0.42, -0.05, 0.12, "#e0f4ff"), ("disc", 0.45, 0.4, 0.45, 0.05, "#e0f4ff"),
            ("quad", 2.5, 0.9, 0, -0.45, "#2aa8a0"), ("disc", 2.5, 0.6, 0, -0.9, "#2aa8a0"),
            ("quad", 2.7, 0.2, 0, 0.0, "#ffffff"), ("quad", 0.2, 0.35, -0.9, -1.25, "#6e5641"),
            ("quad", 0.2, 0.35, 0.9, -1.25, "#6e5641")]


def vet():
    return [("quad", 2.4, 1.8, 0, -0.3, "#ffffff"), ("quad", 0.9, 0.4, 0, 0.75, "#c8ccd4"),
            ("quad", 0.5, 0.2, 0, 0.75, "#ffffff"), ("cross", 1.2, 1.2, 0, -0.3, "#e05a5a")]


def bow(colour="#b05ad8"):
    return [("bow", 2.6, 2.0, 0, 0.1, colour), ("dot", 0.6, 0.6, 0, 0.1, "#7a2aa0")]


def bowl():
    return [("disc", 2.2, 0.5, 0, -0.9, "#00000030"), ("disc", 1.8, 0.6, 0, -0.05, "#c88a40"),
            ("bowl", 2.2, 2.0, 0, -0.4, "#7ab84a"), ("paw", 0.6, 0.6, 0, -0.5, "#ffffff")]


def person(hair, dress, tie=None):
    """A customer's bust: shoulders in his or her clothes, face, hair and a smile."""
    parts = [("disc", 2.6, 1.4, 0, -1.0, dress), ("quad", 0.5, 0.5, 0, -0.3, "#f2c6a0"),
             ("disc", 1.5, 1.7, 0, 0.35, "#f8d8b8"), ("disc", 1.6, 0.6, 0, 1.05, hair),
             ("dot", 0.2, 0.2, -0.35, 0.4, "#3a2a20"), ("dot", 0.2, 0.2, 0.35, 0.4, "#3a2a20"),
             ("disc", 0.5, 0.18, 0, -0.05, "#d0506a")]
    if tie:
        return parts + [("triangle", 0.6, 0.3, -0.3, -0.6, "#ffffff"), ("triangle", 0.6, 0.3, 0.3, -0.6, "#ffffff"),
                        ("diamond", 0.35, 0.8, 0, -0.95, tie)]
    return [("disc", 2.0, 2.6, 0, 0.1, hair)] + parts + [("bow", 0.8, 0.6, 0.6, 1.2, "#ff6fa8")]


def gent():
    return person("#5a3420", "#3a4aa8", tie="#e0604a")


def lady():
    return person("#e8c060", "#d85ab4")


# ---- The goods: toys and collars ----

def bows():
    return [("bow", 2.6, 2.0, 0, 0.1, "#ff6fa8"), ("dot", 0.6, 0.6, 0, 0.1, "#d83a7a")]


def mouse():
    return [("quad", 1.2, 0.1, 1.3, -0.5, "#e88aa0"), ("disc", 2.2, 1.4, 0.1, -0.3, "#9a9aa4"),
            ("disc", 0.8, 0.8, -0.7, 0.5, "#9a9aa4"), ("disc", 0.45, 0.45, -0.7, 0.5, "#f0b0c0"),
            ("disc", 0.3, 0.3, -1.05, -0.35, "#f08aa0"), ("dot", 0.18, 0.18, -0.55, -0.1, "#202020")]


def ring_toy():
    return [("ring", 2.6, 2.6, 0, 0, "#ff8c1a"), ("quad", 0.3, 0.55, 0, 1.05, "#ffffff"),
            ("quad", 0.3, 0.55, 0, -1.05, "#ffffff"), ("quad", 0.55, 0.3, 1.05, 0, "#ffffff"),
            ("quad", 0.55, 0.3, -1.05, 0, "#ffffff")]


def bone():
    return [("quad", 1.8, 0.55, 0, 0, "#f0e0c0"), ("disc", 0.7, 0.7, -0.95, 0.25, "#f0e0c0"),
            ("disc", 0.7, 0.7, -0.95, -0.25, "#f0e0c0"), ("disc", 0.7, 0.7, 0.95, 0.25, "#f0e0c0"),
            ("disc", 0.7, 0.7, 0.95, -0.25, "#f0e0c0")]


def ball(color, size):
    return [("disc", size, size, 0, 0, color), ("quad", size * 0.9, size * 0.14, 0, 0, "#ffffff"),
            ("disc", size * 0.25, size * 0.2, -size * 0.22, size * 0.25, "#ffffffc0")]


def piglet():
    return [("triangle", 0.7, 0.7, -0.65, 0.85, "#f59ab8"), ("triangle", 0.7, 0.7, 0.65, 0.85, "#f59ab8"),
            ("disc", 2.2, 2.0, 0, 0, "#ffb0c8"), ("disc", 0.9, 0.65, 0, -0.3, "#f07aa0"),
            ("dot", 0.18, 0.24, -0.17, -0.3, "#a03a60"), ("dot", 0.18, 0.24, 0.17, -0.3, "#a03a60"),
            ("dot", 0.2, 0.2, -0.45, 0.35, "#202020"), ("dot", 0.2, 0.2, 0.45, 0.35, "#202020")]


def duck():
    return [("disc", 2.4, 1.4, 0.2, -0.5, "#ffd21e"), ("disc", 1.3, 1.3, -0.5, 0.5, "#ffd21e"),
            ("diamond", 0.8, 0.35, -1.25, 0.4, "#ff8c1a"), ("dot", 0.2, 0.2, -0.6, 0.7, "#202020"),
            ("disc", 1.0, 0.5, 0.5, -0.35, "#f0b800")]


def collar(color, charm):
    return [("ring", 2.7, 2.7, 0, 0, color), ("quad", 0.7, 0.5, 0, 1.15, "#d8dce4"),
            ("quad", 0.3, 0.3, 0, 1.15, color)] + charm


def studs(color):
    spots = [(-1.1, 0.35), (-1.1, -0.35), (1.1, 0.35), (1.1, -0.35), (-0.55, -1.0), (0.55, -1.0), (-0.6, 0.95), (0.6, 0.95)]
    return [("dot", 0.3, 0.3, x, z, color) for x, z in spots]



# ---- Medals and coins ----

def medal(metal, rim, ribbon=("#2f6fd0", "#e23636")):
    return [("quad", 0.7, 1.3, -0.4, 0.6, ribbon[0]), ("quad", 0.7, 1.3, 0.4, 0.6, ribbon[1]),
            ("disc", 2.0, 2.0, 0, -0.4, rim), ("disc", 1.7, 1.7, 0, -0.4, metal),
            ("star", 1.0, 1.0, 0, -0.4, rim), ("disc", 0.5, 0.3, -0.45, 0.05, "#ffffffa0")]


GOLD = ("#f4c430", "#c8901a")
SILVER = ("#d8dce4", "#9aa0aa")


def coin(metal, rim):
    return [("disc", 2.6, 2.6, 0, 0, rim), ("disc", 2.1, 2.1, 0, 0, metal), ("ring", 1.8, 1.8, 0, 0, rim),
            ("star", 1.1, 1.1, 0, 0, rim), ("disc", 0.6, 0.35, -0.5, 0.55, "#ffffffa0")]


# ---- The programmes of the salon's TV ----

def screen(sky, ground):
    return [("quad", 3.8, 2.6, 0, 0, sky), ("quad", 3.8, 0.8, 0, -0.9, ground)]


def cat_show():
    fur = "#f0a040"
    return screen("#ffe4c0", "#c8906a") + [
        ("triangle", 0.6, 0.7, -0.5, 0.65, fur), ("triangle", 0.6, 0.7, 0.5, 0.65, fur),
        ("disc", 1.6, 1.4, 0, 0.1, fur), ("dot", 0.2, 0.25, -0.3, 0.2, "#202020"), ("dot", 0.2, 0.25, 0.3, 0.2, "#202020"),
        ("triangle", 0.2, 0.15, 0, -0.05, "#e86a8a"), ("quad", 0.5, 0.04, -0.55, -0.1, "#5a3a20"),
        ("quad", 0.5, 0.04, 0.55, -0.1, "#5a3a20"), ("disc", 0.6, 0.6, 1.3, -0.8, "#e23636")]


def dog_show():
    fur = "#c08850"
    return screen("#d8f0ff", "#60c060") + [
        ("disc", 0.5, 1.0, -0.75, 0.05, "#6e4a2a"), ("disc", 0.5, 1.0, 0.75, 0.05, "#6e4a2a"),
        ("disc", 1.4, 1.4, 0, 0.15, fur), ("disc", 0.7, 0.5, 0, -0.2, "#f0d8b0"),
        ("dot", 0.2, 0.2, -0.3, 0.35, "#202020"), ("dot", 0.2, 0.2, 0.3, 0.35, "#202020"),
        ("dot", 0.25, 0.2, 0, -0.08, "#202020"), ("quad", 1.0, 0.3, 1.3, -0.8, "#f0e0c0")]


def fish_show():
    return [("quad", 3.8, 2.6, 0, 0, "#3a80c8"), ("quad", 3.8, 0.5, 0, -1.05, "#e8d090"),
            ("disc", 1.6, 1.0, -0.1, 0.1, "#f08a20"), ("triangle", 0.7, 0.8, 0.95, 0.1, "#f08a20"),
            ("dot", 0.22, 0.22, -0.55, 0.2, "#202020"), ("dot", 0.3, 0.3, -1.2, 0.7, "#c0e8ff"),
            ("dot", 0.2, 0.2, -1.0, 1.0, "#c0e8ff"), ("quad", 0.12, 0.8, 1.4, -0.6, "#3ab85a"),
            ("quad", 0.12, 0.6, 1.6, -0.7, "#3ab85a")]


# ---- The find-the-goods game's other things ----

OTHERS = {
    "Bred_01": [("star", 2.5, 2.5, 0, 0, "#f4c430"), ("star", 1.2, 1.2, 0, 0, "#ffe27a")],
    "Bred_02": [("wisp", 0.7, 1.0, -0.2, 1.0, "#ffffffc0"), ("cup", 2.4, 2.2, 0, -0.2, "#8b5a2b"),
                ("heart", 0.6, 0.6, -0.2, -0.3, "#ffffff")],
    "Bred_03": [("bottle", 1.6, 2.6, 0, 0, "#2aa8a0"), ("quad", 0.9, 0.7, 0, -0.4, "#ffffff"),
                ("drop", 0.35, 0.45, 0, -0.4, "#2aa8a0")],
    "Bred_04": [("comb", 2.6, 2.6, 0, 0, "#a646c0")],
    "Bred_05": [("brush", 2.6, 2.6, 0, 0, "#8b5a2b")],
    "Bred_06": [("scissors", 2.5, 2.5, 0, 0, "#8a8f98"), ("dot", 0.2, 0.2, 0, 0.05, "#ffffff")],
    "Bred_07": [("drop", 1.9, 2.5, 0, 0, "#1fb0f0"), ("disc", 0.35, 0.6, -0.35, -0.2, "#ffffffc0")],
    "Bred_08": [("bag", 2.4, 2.6, 0, 0, "#3a9a3a"), ("heart", 0.8, 0.8, 0, -0.3, "#ffffff")],
    "Bred_09": [("disc", 2.4, 2.4, 0, 0, "#c88a40"), ("disc", 2.1, 2.1, 0, 0, "#e8b870")]
    + [("dot", 0.3, 0.3, x, z, "#5a3418") for x, z in ((-0.5, 0.4), (0.4, 0.5), (0.1, -0.1), (-0.4, -0.5), (0.6, -0.4))],
    "Bred_10": [("cloud", 2.6, 2.0, 0.08, -0.08, "#b8c8d8"), ("cloud", 2.6, 2.0, 0, 0, "#ffffff")],
    "Bred_11": [("medal", 2.5, 2.5, 0, 0, "#f4c430"), ("star", 0.8, 0.8, 0, -0.35, "#c8901a")],
    "Bred_12": [("quad", 2.6, 1.0, 0, 0, "#f0c8a0"), ("quad", 0.9, 0.8, 0, 0, "#fff0e0")]
    + [("dot", 0.12, 0.12, x, z, "#c89a70") for x in (-0.9, -0.65, 0.65, 0.9) for z in (-0.2, 0.2)],
    "Bred_13": [("disc", 1.2, 1.3, 0, 0.75, "#e8c060"), ("triangle", 1.8, 1.6, 0, -0.6, "#1e2e6a"),
                ("quad", 2.0, 0.25, 0, -0.2, "#f8d8b8"), ("disc", 0.9, 1.0, 0, 0.7, "#f8d8b8"),
                ("dot", 0.15, 0.15, -0.2, 0.75, "#202020"), ("dot", 0.15, 0.15, 0.2, 0.75, "#202020"),
                ("bow", 0.6, 0.45, 0.4, 1.25, "#ff6fa8")],
}


# ---- The coffee game's drinks and treats ----

def drink(liquid):
    """A cup on its saucer, full of the drink, steaming."""
    return [("wisp", 0.6, 0.9, -0.3, 1.0, "#ffffffc0"), ("wisp", 0.6, 0.9, 0.3, 1.05, "#ffffffc0"),
            ("disc", 2.6, 0.6, 0, -0.95, "#d8dce4"), ("cup", 2.4, 2.0, 0.05, -0.2, "#ffffff"),
            ("disc", 1.55, 0.4, -0.1, 0.5, liquid)]


def tea():
    return drink("#d08a20") + [("quad", 0.05, 0.7, 0.55, 0.2, "#8a7a60"), ("quad", 0.35, 0.4, 0.55, -0.25, "#e8503a")]


def tea_bag():
    """A tea bag on its string, drawn 2.6 wide."""
    return [("quad", 2.6, 2.4, 0, -0.45, "#f8f0d0"), ("quad", 2.0, 1.7, 0, -0.55, "#a86a20"),
            ("quad", 0.12, 1.2, 0, 1.3, "#8a7a60"), ("quad", 1.2, 0.7, 0, 1.6, "#e8503a")]


def marshmallow(colour):
    """A zefir: a swirl of three puffs, the top one the lightest."""
    return [("disc", 2.5, 1.3, 0, -0.55, colour), ("disc", 1.9, 1.1, 0, 0.15, colour),
            ("disc", 1.9, 1.1, 0, 0.1, "#ffffff30"), ("disc", 1.2, 0.9, 0, 0.75, colour),
            ("disc", 1.2, 0.9, 0, 0.75, "#ffffff50"), ("disc", 0.5, 0.3, -0.45, -0.3, "#ffffffa0")]


def candy(colour):
    """A wrapped sweet: the twists either side, the sweet and its stripes."""
    return [("triangle", 0.9, 1.0, -1.05, 0, colour), ("triangle", 0.9, 1.0, 1.05, 0, colour),
            ("disc", 1.7, 1.2, 0, 0, colour), ("quad", 0.12, 1.0, -0.35, 0, "#ffffff"),
            ("quad", 0.12, 1.0, 0.35, 0, "#ffffff"), ("disc", 0.5, 0.3, -0.2, 0.3, "#ffffffa0")]


def cookie_round():
    return OTHERS["Bred_09"]


def cookie_square():
    return [("quad", 2.3, 2.3, 0, 0, "#6b3a1a"), ("quad", 2.0, 2.0, 0, 0, "#8b5a2b")] + [
        ("dot", 0.22, 0.22, x, z, "#c89a60") for x in (-0.6, 0, 0.6) for z in (-0.6, 0, 0.6)]


def cookie_star():
    return [("star", 2.6, 2.6, 0, 0, "#c88a40"), ("star", 2.1, 2.1, 0, 0, "#f4c430")] + [
        ("dot", 0.25, 0.25, x, z, c) for x, z, c in ((0, 0.4, "#e23636"), (-0.35, -0.25, "#3aa0e8"), (0.35, -0.25, "#ffffff"))]


def lemon():
    """A slice of lemon: rind, pith, flesh and its segments."""
    return [("disc", 2.6, 2.6, 0, 0, "#e8c000"), ("disc", 2.3, 2.3, 0, 0, "#fff6c0"), ("disc", 2.0, 2.0, 0, 0, "#ffe040"),
            ("quad", 2.0, 0.1, 0, 0, "#fff6c0"), ("quad", 0.1, 2.0, 0, 0, "#fff6c0"),
            ("dot", 0.35, 0.35, 0, 0, "#fff6c0")]


def sugar():
    """A lump of sugar: its front, its top and its side in shade."""
    return [("quad", 2.0, 2.0, -0.2, -0.2, "#ffffff"), ("diamond", 2.0, 0.8, 0.1, 0.95, "#f4f6f8"),
            ("quad", 0.6, 2.0, 1.05, -0.05, "#d8dce4"), ("dot", 0.2, 0.2, -0.5, 0.1, "#e8ecf0"),
            ("dot", 0.2, 0.2, 0.2, -0.6, "#e8ecf0")]
