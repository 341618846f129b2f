#!/usr/bin/env python3
"""Writes comics.txt into the folder given: the pages of the nine comics (Komiks_01 .. Komiks_09). Every page
is one model of flat shapes, a picture in a dark frame drawn from the game's own figures: the heroine and
her staff (heroine.py), the customers and their pets (customers.py), the salon's stations, the salons and
the world map. At the foot of each page lies the paper box that the comics window writes the page's line
of the story in; the box is drawn round the caption rectangle of the layout (data/Data/Interface/Comics.xml),
which is measured from the page's middle.

Five-page comics lie three pages over two, four-page comics two over two, none over another, so that no
page hides another's picture or line. Page n is "Object%02d" at its resting place; "Object%02d_copy" is
where it starts its flight in (off the screen, a little turned). Parts step toward the camera so that
later parts lie over earlier ones; a page's parts stay within one unit of depth, the space between two
pages. The build runs it: comics.py <manifest folder>."""
import os
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # the build runs it from the source tree: it leaves no cache there
import customers as C  # noqa: E402
import heroine as H  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
LAYOUT = os.path.join(HERE, "..", "..", "data", "Data", "Interface", "Comics.xml")
STEP = 0.0016
# Shapes whose outline only their picture shows (their mesh is a disc): they are drawn with a picture of
# their own, one for each colour.
PICTURED = ("paw",)
PIXELS_PER_UNIT = 25.6  # the 1024 x 768 virtual screen over the 40 x 30 interface world

INK = "#2a1a2a"
PAPER = "#fff8e8"
PAGE_H = 13.0
NARROW, WIDE = 12.6, 18.6
TOP_ROW, BOTTOM_ROW = 7.8, -5.6
# Where the pages rest, by the number of pages: (x, z, width).
LAYOUTS = {
    5: [(-13.2, TOP_ROW, NARROW), (0.0, TOP_ROW, NARROW), (13.2, TOP_ROW, NARROW),
        (-9.6, BOTTOM_ROW, WIDE), (9.6, BOTTOM_ROW, WIDE)],
    4: [(-9.6, TOP_ROW, WIDE), (9.6, TOP_ROW, WIDE), (-9.6, BOTTOM_ROW, WIDE), (9.6, BOTTOM_ROW, WIDE)],
}
# Inside the frame.
INNER = 0.22
TOP = PAGE_H / 2 - INNER
BOTTOM = -TOP


def caption_box():
    """The paper box round the layout's caption rectangle: (width, height, middle z) in page units."""
    root = ET.parse(LAYOUT).getroot()
    label = next(e for e in root.iter("Label") if e.get("Name") == "Caption1")
    rect = label.find("BaseProperty/Rect")
    x, y, w, h = (float(rect.get(k)) / PIXELS_PER_UNIT for k in ("x", "y", "w", "h"))
    assert abs(x + w / 2) < 0.05, "the caption lies in the middle of its page's width"
    pad_x, pad_z = 0.25, 0.12
    return w + 2 * pad_x, h + 2 * pad_z, -(y + h / 2)


BOX_W, BOX_H, BOX_Z = caption_box()
BOX_TOP = BOX_Z + BOX_H / 2
# Figures stand on this line, just over the caption box.
FLOOR = BOX_TOP + 0.3

# Figure scales: the heroine and the staff, the customers, the pets.
HS, CS, PS = 0.66, 0.8, 0.95


def fmt(v):
    return f"{v:.3f}".rstrip("0").rstrip(".") if abs(v) >= 0.0005 else "0"


# ---- A page -------------------------------------------------------------------------------------------------

class Page:
    """The parts of one page in page units: x to the right, z up, the page's middle at the origin."""

    def __init__(self, width):
        self.w = width
        self.parts = []
        self.add("quad", width, PAGE_H, 0, 0, INK)

    @property
    def left(self):
        return -self.w / 2 + INNER

    @property
    def right(self):
        return self.w / 2 - INNER

    @property
    def inner_w(self):
        return self.w - 2 * INNER

    def add(self, shape, w, h, x, z, color):
        self.parts.append((shape, w, h, x, z, color))
        return self

    def put(self, parts, x, z, s=1.0):
        """A figure's parts (its feet at its origin) scaled by s and placed at (x, z)."""
        for shape, w, h, px, pz, c in parts:
            self.parts.append((shape, w * s, h * s, x + px * s, z + pz * s, c))
        return self

    def strays(self):
        """The parts that reach out of the page: they would lie over the page beside it."""
        half_w, half_h = self.w / 2 + 0.01, PAGE_H / 2 + 0.01
        return [f"{shape} at {x:.2f}, {z:.2f}" for shape, w, h, x, z, _ in self.parts
                if abs(x) + w / 2 > half_w or abs(z) + h / 2 > half_h]

    def lines(self, file, name, at):
        self.add("quad", BOX_W + 0.24, BOX_H + 0.24, 0, BOX_Z, INK)
        self.add("quad", BOX_W, BOX_H, 0, BOX_Z, PAPER)
        assert len(self.parts) * STEP < 0.95, f"{file} {name}: {len(self.parts)} parts are too deep"
        out = []
        for i, (s, w, h, x, z, c) in enumerate(self.parts):
            if s == "disc" and max(w, h) < 1.0:
                s = "dot"  # small spots need few corners: the files stay small and load fast
            head = f"model {file} {name} at={fmt(at[0])},0,{fmt(at[1])} " if i == 0 else "part "
            picture = f' tex=Komiks_{s}_{c.lstrip("#")}.png label=""' if s in PICTURED else ""
            out.append(head + f"shape={s} size={fmt(w)},{fmt(h)} off={fmt(x)},{i * STEP:.4f},{fmt(z)} color={c}{picture}")
        return out


# ---- The figures (feet at the origin, z up) -----------------------------------------------------------------

DRESS = "#58a6e6"


def tinted(model, colour):
    return [(s, w, h, x, z, colour if c == H.WHITE else c) for (s, w, h, x, z, c) in model.parts]


def heroine(arms=None, held=()):
    """The heroine standing in her dress, seen from the front; arms: (shoulder, hand) of her right (screen
    left) and left arm; held: parts drawn over her, in her own units."""
    la, lk = H.legs_stand(1)
    ba, bk = H.body_pose(1, arms=arms)
    return tinted(la, DRESS) + lk.parts + tinted(ba, DRESS) + bk.parts + list(held)


def heroine_holding(pet_parts):
    """The heroine with a pet in her arms."""
    a, k = H.body_with_pet(1, "F", 0)
    H.head(k, "F", 0.0, 6.9)
    la, lk = H.legs_stand(1)
    parts = tinted(la, DRESS) + lk.parts + tinted(a, DRESS) + k.parts
    return parts + [(s, w * 0.8, h * 0.8, x * 0.8, z * 0.8 + 2.2, c) for (s, w, h, x, z, c) in pet_parts]


# Her arms, (shoulder, hand) each: the right one is on the screen's left.
WAVE = [((-1.0, 5.6), (-1.6, 7.6)), ((1.0, 5.6), (1.2, 3.8))]
CHEER = [((-1.0, 5.6), (-1.7, 7.9)), ((1.0, 5.6), (1.7, 7.9))]
HIPS = [((-1.0, 5.6), (-1.35, 4.2)), ((1.0, 5.6), (1.35, 4.2))]
POINT_RIGHT = [((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (2.7, 5.9))]
POINT_UP = [((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (1.6, 8.2))]
WORK = [((-1.0, 5.6), (-0.4, 4.3)), ((1.0, 5.6), (0.7, 4.6))]
HOLD_UP = [((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (1.9, 6.8))]
OFFER = [((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (2.2, 4.6))]
BOTH_FRONT = [((-1.0, 5.6), (-0.9, 4.4)), ((1.0, 5.6), (0.9, 4.4))]


def staff(name, arms=None, held=None, mouth="smile"):
    return H.staff_figure(H.STAFF[name], arms=arms, held=held, mouth=mouth).parts


LENA, DOCTOR, GIRLS = "worker02", "worker01", ("worker05", "worker04", "worker03")
PHONE_ARMS = [((-1.05, 5.4), (-0.85, 6.9)), ((1.05, 5.4), (1.25, 3.5))]
PHONE = ("quad", 0.35, 0.8, -0.85, 7.2, "#e83a6a")


def lena_on_phone(mouth="open"):
    return staff(LENA, arms=PHONE_ARMS, held=[PHONE], mouth=mouth)


def person(code, **pose):
    return C.person_standing(C.PEOPLE[code], **pose).parts


def seated(code, **pose):
    return C.person_seated(C.PEOPLE[code], **pose).parts


def pet(code, pose="stand", f=0):
    return C.pet(C.PETS[code], pose, f).parts


def pet_of(kind, fur, dark, eye=C.DARK, pose="stand", f=0):
    return C.pet(dict(kind=kind, fur=fur, dark=dark, eye=eye), pose, f).parts


# The clients of the map games and the quiz host, drawn like the customers.
STUDENT = "YA_W"
GRANDMA = "GR_W"
BOSS_LADY = "BI_W"
HOST = dict(skin="#f0c8a8", hair="#22222a", style="short", top="#d85a4a", bottom="#b8453a", extras=["tie"],
            shoes="#1a1a1a")
REX = ("dog", "#d9a05c", "#8a5226", "#7a4a20")
PIGGY = "TO_M"
CATS = [("cat", "#f09a3e", "#c86a1e", "#4ab04a"), ("cat", "#9aa0aa", "#6a707a", "#e0c040"),
        ("cat", "#3a3a44", "#22222a", "#e0c040"), ("cat", "#fbfbfb", "#c8c8d0", "#3a9ad8")]


def host(arm_up=(0.0, 0.9), mood="open"):
    parts = C.person_standing(HOST, arm_up=arm_up, mood=mood).parts
    # The microphone in his left hand.
    return parts + [("quad", 0.18, 0.9, 1.45, 4.55, "#3a3a44"), ("disc", 0.45, 0.5, 1.45, 5.1, "#8a8a98")]


def silhouette(parts):
    return [(s, w, h, x, z, "#140e22") for (s, w, h, x, z, _) in parts]


# ---- Things ------------------------------------------------------------------------------------------------

def bone(x, z, s=1.0):
    ivory = "#f4ecd8"
    return [("quad", 1.1 * s, 0.3 * s, x, z, ivory)] + [
        ("disc", 0.36 * s, 0.36 * s, x + dx * s, z + dz * s, ivory) for dx in (-0.58, 0.58) for dz in (-0.13, 0.13)]


def acorn(x, z, s=1.0):
    return [("disc", 0.7 * s, 0.8 * s, x, z, "#b06a2a"), ("disc", 0.74 * s, 0.34 * s, x, z + 0.3 * s, "#6a3e1a"),
            ("quad", 0.08 * s, 0.2 * s, x, z + 0.52 * s, "#4a2a10"), ("disc", 0.16 * s, 0.2 * s, x - 0.15 * s, z - 0.05 * s, "#d89a5a")]


def memo(x, z, w=1.5, h=1.1):
    parts = [("quad", w + 0.1, h + 0.1, x + 0.06, z - 0.06, "#00000030"), ("quad", w, h, x, z, "#fffbe0")]
    parts += [("quad", w * 0.7, 0.06, x, z + h * 0.25 - k * h * 0.22, "#8a9ab8") for k in range(3)]
    return parts


def coin(x, z, s=1.0):
    return [("disc", 0.9 * s, 0.9 * s, x, z, "#b07a10"), ("disc", 0.72 * s, 0.72 * s, x, z, "#ffd84a"),
            ("star", 0.4 * s, 0.4 * s, x, z, "#fff2a8")]


def heart(x, z, s=1.0, colour="#ff4f7a"):
    return [("heart", 0.8 * s, 0.7 * s, x, z, colour)]


def hearts_row(x, z, n, s=0.7):
    parts = []
    for k in range(n):
        parts += heart(x + (k - (n - 1) / 2) * 0.62 * s, z, s * 0.8)
    return parts


def clock(x, z, r, hour):
    """A wall clock: the minute hand at twelve, the hour hand at three ("right") or nine ("left")."""
    side = 1 if hour == "right" else -1
    parts = [("disc", r * 2 + 0.24, r * 2 + 0.24, x, z, "#5a3a2a"), ("disc", r * 2, r * 2, x, z, "#fffdf2")]
    parts += [("dot", 0.16, 0.16, x + dx * r * 0.78, z + dz * r * 0.78, INK) for dx, dz in ((0, 1), (1, 0), (0, -1), (-1, 0))]
    parts += [("quad", 0.12, r * 0.8, x, z + r * 0.38, INK), ("quad", r * 0.55, 0.14, x + side * r * 0.26, z, INK),
              ("dot", 0.22, 0.22, x, z, "#d83a3a")]
    return parts


def drops(x, z, colour="#6ac8f0"):
    return [("drop", 0.3, 0.4, x, z, colour), ("drop", 0.22, 0.3, x + 0.35, z - 0.25, colour)]


def bubbles(centres):
    parts = []
    for x, z, r in centres:
        parts += [("disc", r, r, x, z, "#bfe6fa"), ("disc", r * 0.82, r * 0.82, x, z, "#e8f6ff"),
                  ("disc", r * 0.25, r * 0.25, x - r * 0.2, z + r * 0.2, "white")]
    return parts


def sparkles(centres):
    return [("star", r, r, x, z, "#fff2a0") for x, z, r in centres]


def confetti(page, seed, count):
    """Paper bits of many colours in the air above the figures' heads, strewn the same way on every run."""
    colours = ["#ff5f8a", "#ffd84a", "#5ad0f0", "#8ae060", "#c88af0", "#ffffff"]
    top, bottom = TOP - 0.3, 2.8
    a = seed
    for k in range(count):
        a = (a * 1103515245 + 12345) % 2147483648
        x = page.left + 0.4 + (a % 1000) / 1000.0 * (page.inner_w - 0.8)
        z = bottom + ((a // 1000) % 1000) / 1000.0 * (top - bottom)
        page.add("quad" if k % 2 else "diamond", 0.28, 0.2 if k % 2 else 0.32, x, z, colours[k % len(colours)])


def key(x, z, s=1.0):
    return [("ring", 0.7 * s, 0.7 * s, x, z + 0.55 * s, "#e8b820"), ("quad", 0.16 * s, 1.1 * s, x, z - 0.2 * s, "#e8b820"),
            ("quad", 0.35 * s, 0.14 * s, x + 0.2 * s, z - 0.55 * s, "#e8b820"),
            ("quad", 0.28 * s, 0.14 * s, x + 0.17 * s, z - 0.3 * s, "#e8b820")]


def envelope(x, z, s=1.0):
    return [("quad", 1.9 * s, 1.25 * s, x, z, "#fdf6e8"), ("triangle", 1.9 * s, 0.7 * s, x, z + 0.3 * s, "#e8dcc0"),
            ("star", 0.55 * s, 0.55 * s, x, z - 0.2 * s, "#e0a020")]


def carrying_books(m, x, z):
    """A customer's item: a pile of books in her hand."""
    for part in books(x - 0.5, z):
        m.add(*part)


def books(x, z):
    return [("quad", 1.5, 0.32, x, z, "#3a78d8"), ("quad", 1.4, 0.3, x + 0.05, z + 0.31, "#e05a5a"),
            ("quad", 1.3, 0.28, x - 0.05, z + 0.6, "#4ab04a")]


def trophy(x, z, s=1.0):
    return [("quad", 1.3 * s, 0.3 * s, x, z + 0.15 * s, "#8a5a2a"), ("quad", 0.3 * s, 0.7 * s, x, z + 0.6 * s, "#e0a820"),
            ("ring", 0.7 * s, 0.7 * s, x - 0.55 * s, z + 1.5 * s, "#e0a820"),
            ("ring", 0.7 * s, 0.7 * s, x + 0.55 * s, z + 1.5 * s, "#e0a820"),
            ("disc", 1.4 * s, 1.5 * s, x, z + 1.5 * s, "#f6c832"), ("quad", 1.4 * s, 0.5 * s, x, z + 2.05 * s, "#f6c832"),
            ("star", 0.6 * s, 0.6 * s, x, z + 1.5 * s, "#fff2a8")]


def thought(x, z, w, h, inside=()):
    """A thought cloud with its trailing bubbles towards the bottom left; inside: parts at its middle."""
    parts = [("cloud", w + 0.3, h + 0.3, x, z, INK), ("cloud", w, h, x, z, "white")]
    return parts + [(s, pw, ph, x + px, z + 0.12 * h + pz, c) for (s, pw, ph, px, pz, c) in inside]


def bowl(x, z):
    """A bowl of milk."""
    return [("disc", 1.7, 0.6, x, z + 0.1, "#3a78d8"), ("quad", 1.5, 0.45, x, z - 0.1, "#3a78d8"),
            ("disc", 1.4, 0.3, x, z + 0.2, "#fffdf6")]


def balloon(x, z, colour):
    return [("quad", 0.05, 2.0, x, z - 1.4, "#6a6a78"), ("disc", 1.0, 1.25, x, z, colour),
            ("disc", 0.25, 0.3, x - 0.2, z + 0.25, "#ffffff80")]


def party_hat(x, z, colour):
    return [("triangle", 0.8, 1.1, x, z, colour), ("dot", 0.3, 0.3, x, z + 0.6, "#ffd84a")]


def tv_set(x, z, w=3.4, h=2.6, screen="#dfe8f4", inside=()):
    parts = [("quad", w, h, x, z, "#1a1a24"), ("quad", w - 0.4, h - 0.4, x, z + 0.05, screen),
             ("quad", w * 0.4, 0.25, x, z - h / 2 - 0.1, "#1a1a24")]
    return parts + [(s, pw, ph, x + px, z + pz, c) for (s, pw, ph, px, pz, c) in inside]


def mud(x, z, s=1.0):
    """Spots of mud over a pet standing at (x, z)."""
    return [("disc", 0.5 * s, 0.38 * s, x + dx * s, z + dz * s, "#6a4422") for dx, dz in
            ((-0.5, 0.6), (0.35, 1.0), (-0.1, 2.1), (0.55, 2.35), (-0.45, 1.5), (0.2, 0.3))]


# ---- Scenery -----------------------------------------------------------------------------------------------

def shade(colour, k):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if k is None:  # old and faded: a muted grey of the colour
        grey = int(0.3 * r + 0.59 * g + 0.11 * b)
        r, g, b = (int(0.45 * c + 0.55 * (grey * 0.8 + 30)) for c in (r, g, b))
    else:
        r, g, b = (max(0, min(255, int(c * k))) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def room(page, wall, stripe, floor):
    """An inside: striped wallpaper down to the skirting, and the floor."""
    floor_z = FLOOR + 0.9
    page.add("quad", page.inner_w, TOP - BOTTOM, 0, 0, wall)
    x = page.left + 0.6
    while x < page.right - 0.2:
        page.add("quad", 0.45, TOP - floor_z, x, (TOP + floor_z) / 2, stripe)
        x += 1.5
    page.add("quad", page.inner_w, floor_z - BOTTOM, 0, (floor_z + BOTTOM) / 2, floor)
    page.add("quad", page.inner_w, 0.3, 0, floor_z, shade(floor, 0.7))


def window(page, x, z):
    w, h = 2.6, 2.2
    page.add("quad", w + 0.3, h + 0.3, x, z, "white")
    page.add("quad", w, h, x, z, "#bfe8ff")
    page.add("quad", 0.14, h, x, z, "white")
    page.add("quad", w, 0.14, x, z, "white")


def outside(page, sky="#9ed8f6", ground="#c8c0b0", horizon=None, sun=True):
    horizon = FLOOR + 1.2 if horizon is None else horizon
    page.add("quad", page.inner_w, TOP - BOTTOM, 0, 0, sky)
    page.add("quad", page.inner_w, (TOP - horizon) * 0.45, 0, TOP - (TOP - horizon) * 0.225, shade(sky, 0.92))
    if sun:
        page.add("disc", 2.2, 2.2, page.right - 1.6, TOP - 1.5, "#fff2a0").add(
            "disc", 1.7, 1.7, page.right - 1.6, TOP - 1.5, "#ffd84a")
    page.add("quad", page.inner_w, horizon - BOTTOM, 0, (horizon + BOTTOM) / 2, ground)
    page.add("quad", page.inner_w, 0.22, 0, horizon, shade(ground, 0.8))


def cloud(page, x, z, s=1.0):
    page.add("disc", 2.2 * s, 1.0 * s, x, z, "white").add("disc", 1.3 * s, 1.0 * s, x - 0.4 * s, z + 0.35 * s, "white")
    page.add("disc", 1.1 * s, 0.8 * s, x + 0.5 * s, z + 0.25 * s, "white")


def tree(page, x, z, s=1.0):
    crown = "#5cb85a"
    page.add("quad", 0.5 * s, 2.0 * s, x, z + 1.0 * s, "#8a5a32")
    page.add("disc", 3.0 * s, 2.8 * s, x, z + 2.9 * s, "#2f7a3a").add("disc", 2.7 * s, 2.5 * s, x, z + 3.0 * s, crown)
    page.add("disc", 1.3 * s, 1.0 * s, x - 0.5 * s, z + 3.5 * s, shade(crown, 1.25))


def bush(page, x, z, w):
    h, colour = 1.4, "#4cae44"
    page.add("disc", w, h, x, z + h * 0.4, shade(colour, 0.8))
    page.add("disc", w * 0.7, h * 0.8, x - w * 0.2, z + h * 0.55, colour).add("disc", w * 0.6, h * 0.7, x + w * 0.25, z + h * 0.5, colour)


SALON_LOOKS = {
    "blossom": ("#ffd27a", "#d0672e"),
    "park": ("#a8e08a", "#3e8e4a"),
    "seaside": ("#c6b2f2", "#6a4cb0"),
    "home": ("#f7a8c4", "#c8466e"),
}


def salon_front(page, x, z, s, old=False, half_painted=False):
    """The salon on Blossom Lane seen from the street, its door at (x, z): the walls, the roof, an awning,
    the windows and the sign with a paw and scissors. Old: faded, the windows boarded up and no sign."""
    wall, roof = SALON_LOOKS["blossom"]
    k = None if old else 1.0
    page.add("quad", 8.4 * s, 5.6 * s, x, z + 2.8 * s, shade(wall, k))
    if half_painted:
        page.add("quad", 4.2 * s, 5.6 * s, x - 2.1 * s, z + 2.8 * s, shade(wall, None))
    page.add("triangle", 9.6 * s, 2.6 * s, x, z + 6.9 * s, shade(roof, k))
    page.add("quad", 1.8 * s, 3.0 * s, x, z + 1.5 * s, shade("#7a4a2a", k))
    page.add("dot", 0.22 * s, 0.22 * s, x + 0.6 * s, z + 1.5 * s, "#ffd84a")
    for wx in (-2.7, 2.7):
        page.add("quad", 2.2 * s, 2.0 * s, x + wx * s, z + 2.4 * s, "white")
        page.add("quad", 1.9 * s, 1.7 * s, x + wx * s, z + 2.4 * s, shade("#bfe8ff", k))
        if old:
            for dz in (-0.4, 0.4):
                page.add("quad", 2.4 * s, 0.3 * s, x + wx * s, z + (2.4 + dz) * s, "#8a6a4a")
    if not old:
        for i in range(6):
            page.add("quad", 1.4 * s, 0.7 * s, x + (i - 2.5) * 1.4 * s, z + 4.05 * s, roof if i % 2 else "white")
        page.add("quad", 4.6 * s, 1.2 * s, x, z + 5.0 * s, INK).add("quad", 4.4 * s, 1.0 * s, x, z + 5.0 * s, "#fff6e0")
        page.add("paw", 0.8 * s, 0.8 * s, x - 1.2 * s, z + 5.0 * s, roof)
        page.add("heart", 0.7 * s, 0.6 * s, x, z + 5.0 * s, "#ff4f7a")
        page.add("scissors", 0.8 * s, 0.8 * s, x + 1.2 * s, z + 5.0 * s, "#3d7fe0")
    else:
        page.add("quad", 4.4 * s, 1.0 * s, x, z + 5.0 * s, "#9a8a7a")


def haircut_station(page, x, z, s=1.0, scissors=True):
    """The haircut table of the salon (its second look: blue lacquer with a white trim)."""
    page.add("quad", 0.3 * s, 1.6 * s, x - 1.45 * s, z + 0.8 * s, "#2f6fb0")
    page.add("quad", 0.3 * s, 1.6 * s, x + 1.45 * s, z + 0.8 * s, "#2f6fb0")
    page.add("quad", 3.6 * s, 0.45 * s, x, z + 1.75 * s, "#4f9fe0")
    page.add("quad", 3.2 * s, 0.2 * s, x, z + 2.05 * s, "#f08cc0")
    page.add("quad", 3.6 * s, 0.14 * s, x, z + 1.55 * s, "white")
    if scissors:
        page.add("scissors", 1.2 * s, 1.2 * s, x + 1.3 * s, z + 3.0 * s, "#3d7fe0")


def bath_tub(page, x, z, s=1.0, front=True):
    """The salon's bath tub: the tap and shower on its right, the tub in front (drawn over what sits in it)."""
    if not front:
        page.add("quad", 0.22 * s, 3.4 * s, x + 1.55 * s, z + 1.7 * s, "#8a8f98")
        page.add("quad", 0.9 * s, 0.22 * s, x + 1.15 * s, z + 3.35 * s, "#8a8f98")
        page.add("disc", 0.7 * s, 0.35 * s, x + 0.75 * s, z + 3.2 * s, "#c0c6d0")
        return
    page.add("quad", 3.4 * s, 1.3 * s, x - 0.2 * s, z + 0.9 * s, "#4f9fe0")
    page.add("quad", 3.6 * s, 0.25 * s, x - 0.2 * s, z + 1.6 * s, "#f08cc0")
    page.add("disc", 3.4 * s, 0.7 * s, x - 0.2 * s, z + 0.35 * s, "#4f9fe0")
    page.add("quad", 3.6 * s, 0.12 * s, x - 0.2 * s, z + 1.45 * s, "white")


def chair(page, x, z):
    """A waiting chair, its back on the left."""
    page.add("quad", 0.22, 1.4, x - 0.8, z + 0.7, "#6e5641").add("quad", 0.22, 1.4, x + 0.8, z + 0.7, "#6e5641")
    page.add("quad", 2.0, 0.4, x, z + 1.5, "#e0708a").add("quad", 0.4, 2.0, x - 0.85, z + 2.5, "#e0708a")


def sofa(page, x, z, w=6.0, colour="#c86a8a"):
    page.add("quad", w, 2.2, x, z + 2.2, shade(colour, 0.85))
    page.add("quad", w, 1.2, x, z + 0.9, colour)
    page.add("disc", 1.0, 2.2, x - w / 2, z + 1.4, shade(colour, 0.9)).add("disc", 1.0, 2.2, x + w / 2, z + 1.4, shade(colour, 0.9))
    page.add("quad", 0.2, 0.3, x - w / 2 + 0.4, z + 0.15, "#5a3a2a").add("quad", 0.2, 0.3, x + w / 2 - 0.4, z + 0.15, "#5a3a2a")


def cushion(page, x, z, w=1.8, h=1.4, colour="#ffd04a"):
    page.add("disc", w, h, x, z, shade(colour, 0.8)).add("disc", w * 0.9, h * 0.88, x, z + 0.05, colour)
    page.add("dot", 0.2, 0.2, x, z, shade(colour, 0.7))


def desk(page, x, z, w=6.0, colour="#8a5a3a"):
    page.add("quad", w, 0.4, x, z + 2.3, shade(colour, 1.2))
    page.add("quad", w - 0.4, 2.1, x, z + 1.05, colour)
    page.add("quad", 1.6, 0.12, x - w / 4, z + 1.6, shade(colour, 0.7)).add("quad", 1.6, 0.12, x + w / 4, z + 1.6, shade(colour, 0.7))


def studio(page, dim=False):
    """The TV studio of the quizzes: the purple backdrop with stars, the stage and its gold edge."""
    back = "#2e2050" if not dim else "#1a1230"
    page.add("quad", page.inner_w, TOP - BOTTOM, 0, 0, back)
    page.add("quad", page.inner_w, 3.6, 0, TOP - 1.8, "#3a2a66" if not dim else "#221840")
    for k in range(int(page.inner_w // 2.6)):
        page.add("star", 0.5, 0.5, page.left + 1.0 + k * 2.6, TOP - 1.0 - (k % 2) * 1.2, "#ffffff60")
    page.add("quad", page.inner_w, FLOOR + 0.4 - BOTTOM, 0, (FLOOR + 0.4 + BOTTOM) / 2, "#6a3a58" if not dim else "#3a2030")
    page.add("quad", page.inner_w, 0.25, 0, FLOOR + 0.4, "#f6c95a")


def spotlight(page, x, w=4.0):
    """A beam from the top of the page onto the stage at x."""
    page.add("triangle", w, TOP - FLOOR, x, (TOP + FLOOR) / 2, "#fff6c040")
    page.add("disc", w * 1.1, 0.9, x, FLOOR + 0.2, "#fff2a870")


def map_board(page, x, z, w, h):
    """The world map: the island in the sea, its three districts with their salons joined by the road,
    the heroine's house, and a marker on the first salon."""
    page.add("quad", w + 0.4, h + 0.4, x, z, "#7a4a28")
    page.add("quad", w, h, x, z, "#3a90d2")
    page.add("disc", w * 0.92, h * 0.86, x, z, "#7ccbea").add("disc", w * 0.86, h * 0.8, x, z, "#f2dca4")
    page.add("disc", w * 0.82, h * 0.74, x, z, "#86c85e")
    page.add("disc", w * 0.36, h * 0.34, x - w * 0.22, z - h * 0.16, "#f4c6d2")
    page.add("disc", w * 0.42, h * 0.28, x - w * 0.02, z + h * 0.2, "#6fbf5a")
    page.add("disc", w * 0.3, h * 0.42, x + w * 0.27, z - h * 0.1, "#d2c2f0")
    road = [(-0.3, -0.3), (-0.22, -0.22), (-0.14, -0.16), (-0.1, -0.05), (-0.14, 0.06), (-0.1, 0.16), (0.0, 0.2),
            (0.1, 0.16), (0.16, 0.07), (0.22, 0.0), (0.27, -0.08), (0.3, -0.18)]
    for rx, rz in road:
        page.add("dot", 0.5, 0.5, x + rx * w, z + rz * h, "#f6e6be").add("dot", 0.25, 0.25, x + rx * w, z + rz * h, "#ff7aa8")
    for (rx, rz), look in (((-0.3, -0.3), "blossom"), ((0.0, 0.27), "park"), ((0.3, -0.26), "seaside"), ((-0.32, 0.08), "home")):
        wall, roof = SALON_LOOKS[look]
        bx, bz = x + rx * w, z + rz * h
        page.add("quad", 1.3, 0.9, bx, bz, wall).add("triangle", 1.6, 0.7, bx, bz + 0.8, roof)
        page.add("quad", 0.35, 0.5, bx, bz - 0.2, "#7a4a2a")
    mx, mz = x - 0.3 * w, z - 0.3 * h + 1.6
    page.add("dot", 1.3, 1.3, mx, mz, "white").add("dot", 1.1, 1.1, mx, mz, "#ff4f86")
    page.add("paw", 0.8, 0.8, mx, mz, "white").add("triangle", 0.6, 0.6, mx, mz - 0.75, "#ff4f86")


# ---- The pages of the nine comics -------------------------------------------------------------------------

def c1_dream(p):
    room(p, "#ffd6e4", "#ffc4d8", "#c89a6a")
    window(p, p.left + 2.0, 3.2)
    p.add("quad", 1.6, 1.3, p.right - 1.5, 0.9, "#8a5a3a").add("quad", 1.3, 1.0, p.right - 1.5, 0.9, "#fff6e0")
    p.add("paw", 0.8, 0.8, p.right - 1.5, 0.9, "#c8466e")
    p.put(heroine_holding(pet("SX_W", "sit")), -0.8, FLOOR, HS)
    p.put(thought(3.2, 4.0, 4.4, 3.0, inside=[("scissors", 1.1, 1.1, -0.75, 0.05, "#3d7fe0"),
                                                   ("heart", 0.9, 0.8, 0.7, 0.05, "#ff4f7a")]), 0, 0)


def c1_keys(p):
    outside(p, ground="#d8cfc0")
    cloud(p, p.left + 2.2, TOP - 1.6)
    salon_front(p, 0.6, FLOOR + 1.2, 0.92, old=True)
    p.put(heroine(arms=HOLD_UP, held=key(2.1, 7.3, 1.3)), -3.3, FLOOR, HS)
    p.put(sparkles([(1.6, 8.6, 0.6), (2.9, 8.1, 0.45)]), -3.3, FLOOR, HS)


def c1_paint(p):
    outside(p, ground="#d8cfc0")
    salon_front(p, 0.0, FLOOR + 1.2, 0.92, half_painted=True)
    brush = [("quad", 0.2, 1.4, 2.7, 6.6, "#8a5a32"), ("quad", 0.8, 0.7, 2.7, 7.5, "#f6f0e0"),
             ("quad", 0.8, 0.3, 2.7, 7.95, "#ffd27a")]
    p.put(heroine(arms=[((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (2.7, 6.1))], held=brush), -2.8, FLOOR, HS)
    p.add("quad", 1.2, 1.2, 1.2, FLOOR + 0.6, "#9aa0aa").add("disc", 1.2, 0.4, 1.2, FLOOR + 1.2, "#ffd27a")
    p.add("drop", 0.35, 0.45, 1.6, FLOOR + 0.4, "#ffd27a")


def c1_map(p):
    room(p, "#fff0c8", "#ffe6b0", "#c89a6a")
    map_board(p, 2.6, 1.6, 11.6, 8.2)
    p.put(heroine(arms=POINT_RIGHT), -6.4, FLOOR - 0.6, HS)


def c1_open(p):
    outside(p)
    cloud(p, p.left + 2.5, TOP - 1.4)
    cloud(p, 2.2, TOP - 1.0, 0.8)
    for x in (p.left + 1.2, p.right - 1.2):
        tree(p, x, FLOOR + 0.8, 0.8)
    salon_front(p, 0.0, FLOOR + 1.2, 0.92)
    p.put(heroine(arms=WAVE), -1.2, FLOOR, HS)
    p.put(pet("YA_M", "sit"), 2.4, FLOOR + 0.2, PS)
    p.put(pet("SX_W", "sit"), 4.6, FLOOR + 0.2, PS)
    for x in (-7.2, -5.8, 6.0, 7.4):
        p.add("disc", 0.6, 0.6, x, FLOOR + 0.9, "#ff8fb4").add("dot", 0.25, 0.25, x, FLOOR + 0.9, "#ffe27a")


def c2_morning(p):
    outside(p, sky="#ffd8a8", ground="#d8cfc0")
    salon_front(p, 1.2, FLOOR + 1.2, 0.92)
    p.put(clock(0, 0, 0.8, hour="left"), 1.2, FLOOR + 8.3)
    p.put(heroine(arms=OFFER, held=key(2.3, 4.4, 0.9)), -2.4, FLOOR, HS)


def salon_inside(p):
    room(p, "#fff0f4", "#ffe0ea", "#d8b080")
    window(p, p.left + 2.0, 3.4)


def c2_first(p):
    salon_inside(p)
    p.add("quad", 2.4, 4.6, p.right - 1.6, FLOOR + 3.2, "#7a4a2a").add("quad", 2.0, 4.2, p.right - 1.6, FLOOR + 3.2, "#bfe8ff")
    p.put(person("SX_W", arm_up=(0.0, 0.2), look=-1.0), 2.3, FLOOR, CS)
    p.put(pet("SX_W"), 0.5, FLOOR, PS)
    p.put(heroine(arms=WAVE), -3.4, FLOOR, HS)
    p.put(hearts_row(0, 0, 3), 2.3, FLOOR + 5.5)


def c2_queue(p):
    salon_inside(p)
    for k, code in enumerate(("YA_M", "CH_W", "TO_M")):
        x = p.left + 1.9 + k * 3.5
        p.put(person(code, look=1.0 if k else 0.0), x, FLOOR + 0.5, CS * 0.92)
        p.put(pet(code), x + 1.8, FLOOR, PS * 0.9)
        p.put(hearts_row(0, 0, 4 - k), x, FLOOR + 6.4)


def c2_haircut(p):
    salon_inside(p)
    chair(p, -6.0, FLOOR)
    p.put(seated("SX_W"), -6.0, FLOOR + 1.7, CS)
    haircut_station(p, 2.4, FLOOR, 1.2, scissors=False)
    p.put(pet("SX_W", "style"), 2.4, FLOOR + 2.7, PS)
    scissors = [("scissors", 1.5, 1.5, 2.4, 5.6, "#3d7fe0")]
    p.put(heroine(arms=[((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (2.1, 5.3))], held=scissors), -1.0, FLOOR, HS)
    for x, z in ((3.8, 4.8), (4.4, 5.6), (3.4, 6.2)):
        p.add("disc", 0.35, 0.25, x, FLOOR + z, "#f0f0f4")


def c2_pay(p):
    salon_inside(p)
    p.put(person("SX_W", arm_up=(0.0, 0.9), item=C.coin, mood="open"), 3.0, FLOOR, CS)
    p.put(pet("SX_W", "style"), 5.6, FLOOR, PS)
    p.put(heroine(arms=CHEER), -2.4, FLOOR, HS)
    for k, (x, z) in enumerate(((0.6, 5.8), (1.4, 6.6), (-5.6, 5.2), (-6.4, 4.1))):
        p.put(coin(x, FLOOR + z, 0.9 if k < 2 else 0.8), 0, 0)
    p.put(hearts_row(0, 0, 5), 3.0, FLOOR + 6.3)


def c3_puddle(p):
    outside(p, sky="#a8d0e8", ground="#b8b0a0", sun=False)
    cloud(p, p.left + 2.4, TOP - 1.5, 1.1)
    cloud(p, p.right - 2.4, TOP - 2.2, 0.9)
    p.add("disc", 7.0, 1.4, 1.4, FLOOR + 0.5, "#6a8aa8").add("disc", 6.0, 1.0, 1.4, FLOOR + 0.6, "#8ab0d0")
    p.put(person("YA_M", arm_up=(0.9, 0.0), mood="open"), -3.8, FLOOR + 0.6, CS)
    p.put(pet_of(*REX, pose="jump", f=1), 1.4, FLOOR + 0.3, PS * 1.1)
    for x, z in ((-0.9, 1.4), (3.7, 1.5), (-1.5, 2.4), (4.3, 2.6), (-0.4, 3.3), (3.1, 3.4)):
        p.put(drops(0, 0, "#5a88b0"), x, FLOOR + z, 1.6)


def c3_muddy(p):
    salon_inside(p)
    for x, z in ((p.right - 0.6, FLOOR + 0.7), (p.right - 1.5, FLOOR + 0.35), (p.right - 2.4, FLOOR + 0.75)):
        p.add("paw", 0.55, 0.55, x, z, "#7a5432")
    p.put(pet_of(*REX), 1.6, FLOOR + 0.6, PS * 1.2)
    p.put(mud(0, 0), 1.6, FLOOR + 0.6, PS * 1.2)
    p.put(heroine(arms=[((-1.0, 5.6), (-1.5, 6.8)), ((1.0, 5.6), (1.5, 6.8))]), -2.6, FLOOR, HS)
    p.add("star", 0.6, 0.6, -2.0, FLOOR + 6.4, "#ffd84a").add("star", 0.5, 0.5, -4.1, FLOOR + 6.1, "#ffd84a")


def c3_idea(p):
    salon_inside(p)
    tub = [("quad", 2.6, 1.0, 0, -0.4, "#4f9fe0"), ("disc", 2.6, 0.5, 0, -0.9, "#4f9fe0"), ("quad", 2.7, 0.2, 0, 0.15, "#f08cc0")]
    tub += [("disc", 0.6, 0.6, x, 0.5, "#bfe6fa") for x in (-0.7, 0.0, 0.6)]
    p.put(thought(1.8, 4.6, 4.6, 3.0, inside=tub), 0, 0)
    p.put(heroine(arms=POINT_UP), -2.2, FLOOR, HS)
    p.put(pet_of(*REX, pose="sit"), 2.4, FLOOR + 0.2, PS)
    p.put(mud(0, 0, 0.8), 2.4, FLOOR + 0.2, PS)


def c3_bath(p):
    room(p, "#e6f6ff", "#d4eefa", "#b8d0e0")
    for x in range(-8, 9, 2):
        p.add("quad", 1.8, 1.8, x, FLOOR + 2.0, "#f4fbff")
    bath_tub(p, 1.6, FLOOR, 1.5, front=False)
    p.put(pet_of(*REX, pose="sit"), 1.4, FLOOR + 1.9, PS)
    bath_tub(p, 1.6, FLOOR, 1.5)
    p.put(bubbles([(0.0, FLOOR + 2.7, 0.8), (1.0, FLOOR + 3.1, 0.6), (2.4, FLOOR + 2.8, 0.9), (3.4, FLOOR + 4.4, 0.5),
                   (-0.4, FLOOR + 4.6, 0.6), (1.8, FLOOR + 5.6, 0.7), (0.6, FLOOR + 6.6, 0.5)]), 0, 0)
    p.put(heroine(arms=[((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (2.3, 4.6))]), -3.4, FLOOR, HS)
    p.add("quad", 0.2, 0.5, 6.6, FLOOR + 5.8, "#8a8f98").add("quad", 1.8, 2.4, 6.6, FLOOR + 4.5, "#ff9ab8")
    p.add("quad", 1.8, 0.2, 6.6, FLOOR + 3.8, "white")


def c3_clean(p):
    salon_inside(p)
    p.put(person("YA_M", arm_up=(0.0, 0.9), item=C.coin, mood="open"), 3.8, FLOOR, CS)
    p.put(pet_of(*REX, pose="style"), 0.6, FLOOR, PS * 1.15)
    p.put(sparkles([(-0.6, FLOOR + 2.8, 0.6), (1.8, FLOOR + 3.2, 0.5), (0.6, FLOOR + 4.2, 0.7), (2.0, FLOOR + 1.2, 0.45)]), 0, 0)
    p.put(heroine(arms=CHEER), -4.4, FLOOR, HS)
    p.put(hearts_row(0, 0, 5), 3.8, FLOOR + 6.3)


def c4_student(p):
    salon_inside(p)
    p.add("quad", 2.6, 5.4, p.right - 1.8, FLOOR + 3.2, "#7a4a2a").add("quad", 2.2, 5.0, p.right - 1.8, FLOOR + 3.2, "#a8e08a")
    p.put(person(STUDENT, arm_up=(0.0, 0.3), mood="open", item=carrying_books), 2.8, FLOOR, CS)
    p.put(drops(0, 0, "#6ac8f0"), 1.6, FLOOR + 5.6)
    p.put(pet_of(*REX), 5.4, FLOOR, PS)
    p.put(heroine(), -4.6, FLOOR, HS)
    p.add("disc", 0.2, 0.2, -2.0, FLOOR + 6.6, INK).add("quad", 0.18, 0.8, -2.0, FLOOR + 7.3, INK)


def c4_park(p):
    outside(p, ground="#7dcc64", horizon=FLOOR + 3.2)
    for x, s in ((p.left + 1.6, 0.9), (p.left + 5.0, 0.7), (p.right - 1.8, 0.95)):
        tree(p, x, FLOOR + 2.8, s)
    bush(p, -2.2, FLOOR + 2.4, 3.0)
    for x, z in ((-6.8, FLOOR + 1.0), (-0.5, FLOOR + 0.6), (4.6, FLOOR + 1.4), (7.4, FLOOR + 0.2)):
        p.add("disc", 1.8, 0.7, x, z, "#6a4422").add("disc", 1.2, 0.4, x, z + 0.05, "#3e2812")
    for x, z in ((-5.4, FLOOR + 1.8), (-1.8, FLOOR + 1.2), (2.2, FLOOR + 2.2), (6.2, FLOOR + 2.0), (3.4, FLOOR + 0.4),
                 (-3.8, FLOOR - 0.1)):
        p.put(bone(x, z), 0, 0)
    p.put(pet_of(*REX, pose="jump", f=1), 1.0, FLOOR + 0.4, PS * 1.1)
    for x, z in ((0.0, FLOOR + 3.4), (2.2, FLOOR + 3.7), (1.2, FLOOR + 4.2)):
        p.add("disc", 0.4, 0.3, x, z, "#6a4422")


def c4_lecture(p):
    outside(p, ground="#c8c0b0")
    p.add("quad", 6.0, 6.8, 4.6, FLOOR + 4.6, "#e8dcc8").add("triangle", 7.0, 1.5, 4.6, FLOOR + 8.75, "#b05a3a")
    for x in (2.8, 4.6, 6.4):
        p.add("quad", 0.6, 4.6, x, FLOOR + 3.5, "#f6f0e0")
    p.put(clock(0, 0, 1.0, hour="right"), 4.6, FLOOR + 6.6)
    p.put(person(STUDENT, arm_up=(0.9, 0.0), mood="open", item=carrying_books), -2.6, FLOOR, CS)
    p.put(pet_of(*REX, pose="sit"), -5.4, FLOOR, PS)
    p.put(drops(0, 0, "#6ac8f0"), -1.4, FLOOR + 5.6)


def c4_leave_it(p):
    outside(p, ground="#7dcc64", horizon=FLOOR + 2.6)
    tree(p, p.right - 2.0, FLOOR + 2.2, 0.9)
    bush(p, p.left + 2.4, FLOOR + 1.6, 3.2)
    p.put(bone(0, 0, 0.9), p.left + 2.6, FLOOR + 2.6)
    p.put(heroine(arms=HOLD_UP, held=bone(2.0, 7.0, 1.1)), -1.6, FLOOR, HS)
    p.put(pet_of(*REX, pose="jump", f=2), 1.6, FLOOR, PS * 1.1)
    p.put(person(STUDENT, arm_up=(0.0, 1.0), item=carrying_books), 5.6, FLOOR, CS)


def c5_cheer(p):
    studio(p)
    confetti(p, 5, 18)
    spotlight(p, 0.0)
    p.put(tv_set(0, 0, 3.4, 2.4, inside=[("paw", 1.3, 1.3, 0, 0.05, "#3a2a22")]), p.right - 2.3, FLOOR + 6.4)
    p.put(heroine(arms=CHEER), -0.6, FLOOR, HS)


def c5_watch(p):
    room(p, "#fff0c8", "#ffe6b0", "#c89a6a")
    face = H.head(H.Model(), "F", 0.0, 0.0).parts
    p.put(tv_set(0, 0, 5.2, 3.8, screen="#8ad0f0",
                 inside=[(s, w * 0.55, h * 0.55, x * 0.55, z * 0.55, c) for (s, w, h, x, z, c) in face]), 0.0, FLOOR + 5.4)
    p.add("quad", 3.0, 1.0, 0.0, FLOOR + 3.0, "#8a5a3a")
    sofa(p, 0.0, FLOOR - 0.6, 9.0, "#8a6ac8")
    p.put(seated(GRANDMA, look=0.0), -2.6, FLOOR + 1.4, CS)
    p.put(seated("CH_M", mood="open", arm=(0.9, 0.0)), 1.2, FLOOR + 1.4, CS)
    p.put(pet("GR_W", "sit"), 4.2, FLOOR + 0.6, PS)


def c5_phone(p):
    salon_inside(p)
    desk(p, 0.6, FLOOR, 7.6)
    p.put(lena_on_phone(), 0.6, FLOOR + 0.6, HS)
    for x, z, s in ((-1.6, 6.2, 0.5), (-2.2, 5.2, 0.4), (2.4, 6.0, 0.5), (3.0, 5.0, 0.4)):
        p.add("star", s, s, x, FLOOR + z, "#ff6f6f")
    p.put(memo(0, 0), -2.4, FLOOR + 2.9)
    p.put(memo(0, 0, 1.3, 1.0), 3.4, FLOOR + 2.8)


def c5_queue(p):
    outside(p)
    cloud(p, p.left + 3.0, TOP - 1.4)
    salon_front(p, -4.9, FLOOR + 1.2, 0.85)
    for k, code in enumerate(("SX_W", "YA_M", "GR_W", "BI_M", "CH_W")):
        x = -1.4 + k * 2.3
        p.put(person(code, look=-1.0), x, FLOOR + 0.3 - (k % 2) * 0.3, CS * 0.85)
    p.put(pet("SX_W"), -0.2, FLOOR - 0.2, PS * 0.8)
    p.put(pet("YA_M"), 2.0, FLOOR - 0.4, PS * 0.8)
    p.put(hearts_row(0, 0, 3), -1.4, FLOOR + 5.8)


def c5_back(p):
    salon_inside(p)
    haircut_station(p, -3.8, FLOOR)
    p.put(pet("CH_W", "lie"), -3.8, FLOOR + 2.0, PS)
    p.put(heroine(arms=WORK), -6.4, FLOOR, HS)
    bath_tub(p, 3.2, FLOOR, 1.1, front=False)
    p.put(pet("YA_M", "sit"), 3.0, FLOOR + 0.6, PS * 0.9)
    bath_tub(p, 3.2, FLOOR, 1.1)
    p.put(staff(GIRLS[0], arms=[((-1.05, 5.4), (-0.1, 4.2)), ((1.05, 5.4), (1.25, 3.5))]), 0.4, FLOOR, HS)
    p.put(staff(LENA), 6.8, FLOOR, HS)
    p.put(bubbles([(2.6, FLOOR + 2.6, 0.5), (3.8, FLOOR + 3.0, 0.6)]), 0, 0)


def c6_call(p):
    salon_inside(p)
    p.add("quad", p.right, TOP - BOTTOM, p.right / 2 + 0.15, 0.0, "#f2e0c8")
    p.add("quad", p.right, FLOOR + 0.9 - BOTTOM, p.right / 2 + 0.15, (FLOOR + 0.9 + BOTTOM) / 2, "#a87a52")
    p.add("quad", 0.3, TOP - BOTTOM, 0.0, 0.0, INK)
    p.put(lena_on_phone(), -4.4, FLOOR, HS)
    p.put(person(GRANDMA, arm_up=(0.9, 0.0), mood="open") + [("quad", 0.35, 0.8, -1.4, 5.1, "#e83a6a")], 4.4, FLOOR, CS)
    p.put(bowl(0, 0), 7.4, FLOOR + 0.2)
    for x, z in ((-1.6, 6.2), (1.6, 6.4)):
        p.add("star", 0.5, 0.5, x, FLOOR + z, "#ff6f6f")


def c6_hiding(p):
    room(p, "#f2e0c8", "#ead2b4", "#a87a52")
    window(p, p.right - 2.4, 3.6)
    p.add("quad", 4.4, 0.3, -5.6, FLOOR + 6.2, "#8a5a3a")
    p.put(pet_of(*CATS[1], pose="lie"), -6.4, FLOOR + 6.35, PS * 0.7)
    sofa(p, -1.4, FLOOR - 0.4, 8.0, "#c86a8a")
    p.put(pet_of(*CATS[0], pose="sit"), -3.6, FLOOR + 1.6, PS * 0.9)
    cushion(p, -3.4, FLOOR + 2.3, 2.2, 1.8, "#ffd04a")
    p.put(pet_of(*CATS[2], pose="sit"), 0.4, FLOOR + 1.6, PS * 0.9)
    cushion(p, 0.2, FLOOR + 2.2, 2.2, 1.6, "#6ac0e8")
    p.add("disc", 0.3, 1.2, 1.6, FLOOR + 3.2, CATS[2][1])
    p.put(person(GRANDMA, arm_up=(0.6, 0.6), mood="open"), 5.6, FLOOR, CS)
    p.put(pet_of(*CATS[3], pose="sit"), -7.4, FLOOR - 0.2, PS * 0.8)


def c6_milk(p):
    room(p, "#f2e0c8", "#ead2b4", "#a87a52")
    p.put(clock(0, 0, 1.0, hour="right"), p.left + 2.2, FLOOR + 6.8)
    p.put(bowl(0, 0), -1.6, FLOOR + 0.5)
    p.put(bowl(0, 0), 1.2, FLOOR + 0.3)
    for x, z in ((-1.2, 2.0), (1.6, 2.2), (0.2, 2.8)):
        p.add("star", 0.45, 0.45, x, FLOOR + z, "#a8dcff")
    p.put(person(GRANDMA, arm_up=(0.0, 0.0), look=-1.0), 5.6, FLOOR, CS)


def c6_kitty(p):
    room(p, "#f2e0c8", "#ead2b4", "#a87a52")
    sofa(p, 3.4, FLOOR - 0.4, 7.0, "#c86a8a")
    cushion(p, 1.6, FLOOR + 2.3, 2.2, 1.8, "#ffd04a")
    p.add("disc", 0.32, 1.4, 2.6, FLOOR + 3.0, CATS[0][1]).add("disc", 0.3, 0.4, 2.64, FLOOR + 3.7, CATS[0][2])
    p.put(pet_of(*CATS[1], pose="sit"), 5.6, FLOOR + 1.8, PS * 0.8)
    cushion(p, 5.4, FLOOR + 2.2, 2.2, 1.6, "#6ac0e8")
    p.put(heroine(arms=POINT_RIGHT), -2.4, FLOOR, HS)
    p.put(person(GRANDMA, arm_up=(0.0, 0.3), look=1.0), -6.4, FLOOR, CS)
    p.put(bowl(0, 0), -4.4, FLOOR)


def office(p):
    room(p, "#dfe6f0", "#d2dae8", "#8a9ab0")
    p.add("quad", 5.6, 4.4, p.right - 3.4, 3.4, "#eef4fa").add("quad", 5.2, 4.0, p.right - 3.4, 3.4, "#8ec8f0")
    for k, (w, h) in enumerate(((1.0, 2.6), (1.2, 3.4), (0.9, 2.0), (1.1, 2.8))):
        p.add("quad", w, h, p.right - 5.4 + k * 1.3, 1.4 + h / 2, "#6a80a0")


def c7_lady(p):
    office(p)
    desk(p, -1.0, FLOOR, 6.0)
    p.add("quad", 1.2, 0.9, -2.4, FLOOR + 2.95, "#3a3a44")
    p.put(person(BOSS_LADY, arm_up=(0.0, 0.5)), 3.2, FLOOR, CS)
    p.put(pet(PIGGY, "style"), 6.0, FLOOR, PS)
    p.put(memo(0, 0), 0.2, FLOOR + 2.9)


def c7_mess(p):
    office(p)
    desk(p, -3.2, FLOOR, 5.4)
    p.add("quad", 1.6, 1.4, 2.6, FLOOR + 0.7, "#b08a5a").add("disc", 1.8, 0.5, 2.6, FLOOR + 1.4, "#8a6a4a")
    for x, z in ((-7.4, 0.2), (-4.6, 0.0), (-1.2, 0.3), (1.0, 0.1), (4.4, 0.2), (6.2, 0.5), (3.6, 1.8), (7.6, 0.0), (-6.0, 1.1)):
        p.put(acorn(x, FLOOR + z), 0, 0)
    for x, z in ((-5.4, 5.0), (-2.0, 6.0), (0.8, 4.6), (-6.8, 3.6)):
        p.put(memo(x, FLOOR + z, 1.3, 1.0), 0, 0)
    p.put(pet(PIGGY, "jump", 2), 0.0, FLOOR + 0.4, PS)


def c7_meeting(p):
    office(p)
    p.put(clock(0, 0, 1.1, hour="right"), -5.6, FLOOR + 6.6)
    desk(p, 3.4, FLOOR, 8.0, "#5a4a3a")
    p.put(seated("BI_M", look=-1.0), 1.4, FLOOR + 2.2, CS * 0.9)
    p.put(seated("TO_M", look=-1.0), 5.2, FLOOR + 2.2, CS * 0.9)
    p.put(person(BOSS_LADY, arm_up=(0.9, 0.0), mood="open"), -4.2, FLOOR, CS)
    p.put(pet(PIGGY), -7.2, FLOOR, PS * 0.9)


def c7_pile(p):
    office(p)
    for k in range(7):
        p.put(acorn(3.6 + (k % 4 - 1.5) * 0.7, FLOOR + 0.3 + (k // 4) * 0.6), 0, 0)
    p.put(pet(PIGGY, "style"), 6.6, FLOOR, PS)
    p.put(heroine(arms=BOTH_FRONT, held=[("disc", 2.2, 1.0, 0.0, 4.1, "#b08a5a")] + acorn(-0.4, 4.6, 0.8) + acorn(0.4, 4.6, 0.8)),
          -0.6, FLOOR, HS)
    for x, z in ((-5.4, 0.4), (-7.2, 1.0)):
        p.put(acorn(x, FLOOR + z), 0, 0)
    p.put(memo(-5.4, FLOOR + 0.55, 1.6, 1.0), 0, 0)
    p.put(person(BOSS_LADY, arm_up=(0.0, 0.6), mood="smile"), -4.8, FLOOR + 1.6, CS * 0.8)


def c8_invite(p):
    salon_inside(p)
    p.put(tv_set(0, 0, 4.2, 3.0, screen="#3a2a66", inside=[(s, w * 0.36, h * 0.36, x * 0.36, z * 0.36 - 1.2, c)
                                                               for (s, w, h, x, z, c) in host()]), 1.4, FLOOR + 7.3)
    p.put(heroine(arms=OFFER, held=envelope(2.5, 4.9, 1.5)), -3.6, FLOOR, HS)
    p.put(staff(LENA, mouth="open"), 5.4, FLOOR, HS)
    p.put(sparkles([(0.6, FLOOR + 5.6, 0.5), (1.4, FLOOR + 3.6, 0.4)]), 0, 0)


def c8_mirror(p):
    room(p, "#4a3a6a", "#54447a", "#3a2a4a")
    p.add("quad", 5.6, 5.6, 3.2, FLOOR + 4.4, "#e8c060").add("quad", 4.8, 4.8, 3.2, FLOOR + 4.4, "#cfeaff")
    for k in range(5):
        p.add("dot", 0.45, 0.45, 0.7 + k * 1.25, FLOOR + 7.4, "#fff6b0").add("dot", 0.45, 0.45, 0.7 + k * 1.25, FLOOR + 1.4, "#fff6b0")
    face = H.head(H.Model(), "F", 0.0, 0.0).parts
    p.put(face, 3.2, FLOOR + 4.6, 0.9)
    p.add("quad", 7.0, 0.5, 3.2, FLOOR + 0.9, "#8a5a3a")
    brush = [("quad", 0.25, 1.2, 2.7, 6.4, "#c86a8a"), ("disc", 0.6, 0.8, 2.7, 7.2, "#f0d0e0")]
    p.put(heroine(arms=[((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (2.7, 6.1))], held=brush), -3.2, FLOOR, HS)


def c8_shadows(p):
    studio(p, dim=True)
    for code, x in (("SX_W", -5.4), ("TO_M", 0.0), ("YA_W", 5.4)):
        p.put(tv_set(0, 0, 4.4, 3.6, screen="#e8e0c0"), x, FLOOR + 4.4)
        p.put(silhouette(pet(code, "sit")), x, FLOOR + 3.0, PS * 0.95)
    for x in (-5.4, 0.0, 5.4):
        p.add("disc", 1.0, 1.0, x, TOP - 0.8, "#fff2a8")


def c8_host(p):
    studio(p)
    spotlight(p, -4.6)
    spotlight(p, 4.4)
    p.put(host(), -4.6, FLOOR, CS)
    for code, x in (("SX_W", 0.6), ("YA_M", 4.0), ("CH_W", 7.4)):
        p.put(tv_set(0, 0, 3.0, 2.4, screen="#e8e0c0"), x, FLOOR + 6.4)
        p.put(silhouette(pet(code, "sit")), x, FLOOR + 5.4, PS * 0.6)
    p.add("quad", 2.4, 2.2, 4.4, FLOOR + 1.1, "#3a78d8").add("quad", 2.6, 0.3, 4.4, FLOOR + 2.3, "#f6c95a")
    p.put(heroine(arms=HIPS), 4.4, FLOOR + 0.8, HS * 0.8)


def c9_items(p):
    studio(p)
    ball = [("disc", 1.4, 1.4, 0, 0, "#e05a5a"), ("quad", 1.4, 0.25, 0, 0, "white")]
    yarn = [("disc", 1.4, 1.4, 0, 0, "#c88af0"), ("ring", 0.9, 0.9, 0, 0, "#a060d0"), ("ring", 0.5, 0.5, 0.1, 0.1, "#a060d0")]
    check = [("disc", 0.8, 0.8, 1.2, 0.9, "#40c060"), ("check", 0.6, 0.6, 1.2, 0.9, "white")]
    p.put(tv_set(0, 0, 3.6, 2.8, inside=ball + check), -2.6, FLOOR + 6.3)
    p.put(tv_set(0, 0, 3.6, 2.8, inside=yarn + check), 2.6, FLOOR + 6.3)
    p.put(pet("YA_M", "style"), -2.6, FLOOR, PS * 1.1)
    p.put(pet("SX_W", "style"), 2.6, FLOOR, PS * 1.1)


def c9_trophy(p):
    studio(p)
    confetti(p, 9, 16)
    spotlight(p, -1.2, w=6.0)
    p.put(host(arm_up=(0.0, 0.5), mood="smile"), 3.6, FLOOR, CS)
    p.put(heroine(arms=CHEER, held=trophy(0.0, 7.6, 1.4)), -1.6, FLOOR, HS)


def c9_party(p):
    salon_inside(p)
    for x, c in ((-4.6, "#ff5f8a"), (-1.4, "#ffd84a"), (1.8, "#5ad0f0"), (4.8, "#8ae060")):
        p.put(balloon(x, FLOOR + 7.4, c), 0, 0)
    p.put(staff(DOCTOR, arms=[((-1.05, 5.4), (-1.6, 7.0)), ((1.05, 5.4), (1.25, 3.5))]), -4.2, FLOOR, HS * 0.95)
    p.put(staff(LENA, mouth="open"), -1.4, FLOOR, HS * 0.95)
    p.put(staff(GIRLS[0]), 1.4, FLOOR, HS * 0.95)
    p.put(staff(GIRLS[2], arms=[((-1.05, 5.4), (-1.25, 3.5)), ((1.05, 5.4), (1.6, 7.0))]), 4.2, FLOOR, HS * 0.95)
    for x in (-4.2, -1.4, 1.4, 4.2):
        p.put(party_hat(x, FLOOR + 6.0, "#c88af0"), 0, 0)


def c9_guests(p):
    salon_inside(p)
    p.add("quad", 3.0, 0.3, 0.0, FLOOR + 2.0, "#8a5a3a").add("quad", 0.3, 2.0, 0.0, FLOOR + 1.0, "#8a5a3a")
    p.add("quad", 2.2, 1.0, 0.0, FLOOR + 2.7, "#fff0f4").add("quad", 2.2, 0.3, 0.0, FLOOR + 3.1, "#ff8fb4")
    p.add("dot", 0.3, 0.3, -0.5, FLOOR + 3.4, "#ff3030").add("quad", 0.1, 0.4, 0.3, FLOOR + 3.5, "#ffe27a")
    for k, (code, x) in enumerate((("GR_W", -7.0), ("BI_W", -3.6), ("YA_W", 3.6), ("CH_M", 7.0))):
        p.put(person(code, arm_up=(0.0, 0.6 if k % 2 else 0.0), mood="open" if k % 2 else "smile"), x, FLOOR, CS * 0.95)
    p.put(pet("GR_W", "sit"), -5.4, FLOOR, PS * 0.8)
    p.put(pet(PIGGY, "sit"), -1.8, FLOOR, PS * 0.8)
    p.put(pet_of(*REX, pose="sit"), 1.8, FLOOR, PS * 0.8)
    p.put(pet("CH_M", "sit"), 5.4, FLOOR, PS * 0.8)


def c9_thanks(p):
    salon_inside(p)
    for k, c in enumerate(("#ff5f8a", "#ffd84a", "#5ad0f0", "#8ae060", "#c88af0")):
        p.put(heart(-7.0 + k * 3.5, FLOOR + 7.8, 1.0, c), 0, 0)
    p.put(staff(LENA), -6.2, FLOOR + 0.4, HS * 0.9)
    p.put(staff(DOCTOR), 6.2, FLOOR + 0.4, HS * 0.9)
    p.put(heroine(arms=HOLD_UP, held=trophy(1.9, 6.4, 1.1)), 0.0, FLOOR, HS)
    for code, x in (("SX_W", -3.2), ("YA_M", 3.0)):
        p.put(pet(code, "sit"), x, FLOOR, PS)
    p.put(pet(PIGGY, "sit"), -4.4, FLOOR - 0.6, PS * 0.8)
    p.put(pet_of(*CATS[0], pose="sit"), 4.4, FLOOR - 0.6, PS * 0.8)


COMICS = [
    [c1_dream, c1_keys, c1_paint, c1_map, c1_open],
    [c2_morning, c2_first, c2_queue, c2_haircut, c2_pay],
    [c3_puddle, c3_muddy, c3_idea, c3_bath, c3_clean],
    [c4_student, c4_park, c4_lecture, c4_leave_it],
    [c5_cheer, c5_watch, c5_phone, c5_queue, c5_back],
    [c6_call, c6_hiding, c6_milk, c6_kitty],
    [c7_lady, c7_mess, c7_meeting, c7_pile],
    [c8_invite, c8_mirror, c8_shadows, c8_host],
    [c9_items, c9_trophy, c9_party, c9_guests, c9_thanks],
]


def start_of(x, z):
    """Where a page resting at (x, z) starts its flight: off the nearer side, turned a little."""
    if abs(x) < 1.0:
        return (x, z + 30.0), 0.0
    return (x + (34.0 if x > 0 else -34.0), z + 4.0), (-20.0 if x > 0 else 20.0)


def main(art_dir):
    out = ["# The pages of the nine comics: written by tools/artscripts/comics.py (change the script, not this file).",
           "# Komiks_NN.KYRM holds comic NN: page n is ObjectNN at rest and ObjectNN_copy where it flies in from.",
           "default tex=none"]
    strays = []
    for number, pages in enumerate(COMICS, start=1):
        file = f"Models/Interface/Komiks_{number:02d}.KYRM"
        out.append("")
        out.append(f"# Comic {number}: {len(pages)} pages.")
        for n, (draw, (x, z, width)) in enumerate(zip(pages, LAYOUTS[len(pages)]), start=1):
            page = Page(width)
            draw(page)
            strays += [f"comic {number} page {n}: {stray}" for stray in page.strays()]
            out += page.lines(file, f"Object{n:02d}", (x, z))
            (sx, sz), turn = start_of(x, z)
            out.append(f"model {file} Object{n:02d}_copy at={fmt(sx)},0,{fmt(sz)} rot=0,{fmt(turn)},0 "
                       f"shape=quad size=1,1 color=#00000000")
    if strays:
        sys.exit("Parts out of their pages:\n" + "\n".join(strays))
    with open(os.path.join(art_dir, "comics.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
