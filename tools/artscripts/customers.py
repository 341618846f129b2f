#!/usr/bin/env python3
"""Writes the customers' placeholder art manifest (customers.txt) and their scenario files (<code>.xml):
ten people, each with a pet, drawn from flat shapes in the style of the title screen's animals and people.
Every animation is a few frames that visibly move; the "L_" variants are the "R_" ones mirrored. The build
runs it: customers.py <manifest folder> <Data\\Info folder>."""
import os
import sys

CODES = ["SX_W", "TO_M", "YA_M", "YA_W", "CH_M", "BI_M", "SX_M", "CH_W", "GR_W", "BI_W"]
DARK = "#1a1a22"

# The people: skin, hair colour and style, top and bottom colours, dress or trousers, build, extras.
PEOPLE = {
    "SX_W": dict(skin="#f6d2b4", hair="#f2d36b", style="long", top="#ff5fa2", bottom="#ff5fa2", dress=True,
                 extras=["necklace"], shoes="#c0305a"),
    "TO_M": dict(skin="#f0c49a", hair="#6b4a2a", style="bald", top="#4f9a4a", bottom="#5a4a3a", width=1.3,
                 extras=["moustache"], shoes="#3a2a1a"),
    "YA_M": dict(skin="#e8b890", hair="#22222a", style="spiky", top="#3a78d8", bottom="#2a3a5a",
                 extras=[], shoes="#f0f0f0"),
    "YA_W": dict(skin="#f8dcc4", hair="#c8502a", style="ponytail", top="#ffd04a", bottom="#4a6ac0",
                 extras=[], shoes="#a03030"),
    "CH_M": dict(skin="#f6d2b4", hair="#8a5a2a", style="cap", top="#ff8a2a", bottom="#3a5ab0", scale=0.62,
                 extras=[], shoes="#d03030", cap="#e03a3a"),
    "BI_M": dict(skin="#f0c8a8", hair="#3a3a42", style="short", top="#2e3448", bottom="#2e3448",
                 extras=["tie"], shoes="#1a1a1a"),
    "SX_M": dict(skin="#8a5a3a", hair="#141418", style="short", top="#8a3ad0", bottom="#222230",
                 extras=["sunglasses"], shoes="#f0f0f0"),
    "CH_W": dict(skin="#f8dcc4", hair="#e8a040", style="pigtails", top="#4ad0a8", bottom="#4ad0a8", dress=True,
                 scale=0.62, extras=[], shoes="#ff6fa6"),
    "GR_W": dict(skin="#f0d0b8", hair="#d8d8e0", style="bun", top="#a88ad8", bottom="#6a5a8a", dress=True,
                 extras=["glasses"], shoes="#5a3a2a"),
    "BI_W": dict(skin="#f6d2b4", hair="#4a2a1a", style="long", top="#7a2a8a", bottom="#7a2a8a", dress=True,
                 extras=["fur", "necklace", "hat"], shoes="#e0b030", hat="#3a1a4a"),
}

# The pets: kind and colours.
PETS = {
    "SX_W": dict(kind="cat", fur="#fbfbfb", dark="#c8c8d0", eye="#3a9ad8"),
    "TO_M": dict(kind="pig", fur="#f7a8b8", dark="#e07a90", eye=DARK),
    "YA_M": dict(kind="dog", fur="#d9a05c", dark="#8a5226", eye="#7a4a20"),
    "YA_W": dict(kind="rabbit", fur="#d8d0c8", dark="#a89888", eye="#d04a6a"),
    "CH_M": dict(kind="duck", fur="#ffd84a", dark="#e8b820", eye=DARK),
    "BI_M": dict(kind="monkey", fur="#8a5a34", dark="#f0c9a0", eye=DARK),
    "SX_M": dict(kind="poodle", fur="#f8c8dc", dark="#e890b8", eye=DARK),
    "CH_W": dict(kind="hamster", fur="#f0b060", dark="#fff0d8", eye=DARK),
    "GR_W": dict(kind="cat", fur="#f09a3e", dark="#c86a1e", eye="#4ab04a"),
    "BI_W": dict(kind="chihuahua", fur="#e8c890", dark="#c09060", eye=DARK),
}

FRAMES = 4  # frames of every animation


class Model:
    """One object: its parts, each a flat shape at an offset; y only orders the layers."""

    def __init__(self):
        self.parts = []

    def add(self, shape, w, h, x, z, color):
        self.parts.append((shape, w, h, x, z, color))

    def mirrored(self):
        m = Model()
        m.parts = [(s, w, h, -x, z, c) for (s, w, h, x, z, c) in self.parts]
        return m

    def moved(self, dx, dz, scale=1.0):
        m = Model()
        m.parts = [(s, w * scale, h * scale, x * scale + dx, z * scale + dz, c) for (s, w, h, x, z, c) in self.parts]
        return m

    def lines(self, file, name):
        out = []
        for i, (s, w, h, x, z, c) in enumerate(self.parts):
            geo = "shape=%s size=%.3g,%.3g off=%.3f,%.3f,%.3f color=%s" % (s, w, h, x, i * 0.004, z, c)
            out.append(("model %s %s at=0,0,0 " % (file, name) if i == 0 else "part ") + geo)
        return out


def eyes(m, x, z, iris, size=1.0, look=0.0, closed=False):
    for side in (-1, 1):
        ex = x + side * 0.32 * size
        if closed:
            m.add("disc", 0.4 * size, 0.08 * size, ex, z, DARK)
            continue
        m.add("disc", 0.38 * size, 0.42 * size, ex, z, "white")
        m.add("disc", 0.24 * size, 0.26 * size, ex + look * 0.08 * size, z - 0.02, iris)
        m.add("disc", 0.12 * size, 0.13 * size, ex + look * 0.08 * size, z - 0.03, DARK)
        m.add("disc", 0.06 * size, 0.06 * size, ex + look * 0.08 * size - 0.04, z + 0.05, "white")


def head(m, p, x, z, look=0.0, mood="smile", closed=False):
    """A head centred at (x, z) with hair, face and extras."""
    hair, skin, style = p["hair"], p["skin"], p["style"]
    if style == "long":
        m.add("disc", 2.0, 2.6, x, z - 0.45, hair)
    if style == "ponytail":
        m.add("disc", 0.7, 1.5, x + 0.95, z - 0.2, hair)
    if style == "pigtails":
        for side in (-1, 1):
            m.add("disc", 0.6, 0.9, x + side * 0.95, z - 0.3, hair)
            m.add("disc", 0.25, 0.25, x + side * 0.8, z + 0.05, "#ff6fa6")
    m.add("quad", 0.45, 0.4, x, z - 0.9, skin)
    m.add("disc", 1.6, 1.75, x, z, skin)
    if style in ("long", "ponytail", "pigtails", "short", "bun"):
        m.add("disc", 1.7, 0.85, x, z + 0.6, hair)
    if style == "bun":
        m.add("disc", 0.8, 0.7, x, z + 1.05, hair)
    if style == "spiky":
        for dx in (-0.5, 0.0, 0.5):
            m.add("triangle", 0.6, 0.7, x + dx, z + 0.85, hair)
        m.add("disc", 1.6, 0.6, x, z + 0.65, hair)
    if style == "bald":
        m.add("disc", 0.5, 0.5, x - 0.78, z + 0.1, hair)
        m.add("disc", 0.5, 0.5, x + 0.78, z + 0.1, hair)
    if style == "cap":
        m.add("disc", 1.75, 0.9, x, z + 0.6, p["cap"])
        m.add("disc", 1.2, 0.3, x + 0.6, z + 0.3, p["cap"])
    if "hat" in p["extras"]:
        m.add("disc", 2.4, 0.45, x, z + 0.75, p["hat"])
        m.add("quad", 1.3, 0.8, x, z + 1.1, p["hat"])
        m.add("heart", 0.45, 0.4, x + 0.35, z + 1.05, "#ffd84a")
    eyes(m, x, z + 0.05, "#3a78d8", look=look, closed=closed)
    if "glasses" in p["extras"]:
        for side in (-1, 1):
            m.add("ring", 0.55, 0.55, x + side * 0.32, z + 0.05, "#6a4a8a")
    if "sunglasses" in p["extras"]:
        m.add("quad", 1.35, 0.38, x, z + 0.07, DARK)
    m.add("disc", 0.4, 0.22, x - 0.5, z - 0.35, "#ff9ab088")
    m.add("disc", 0.4, 0.22, x + 0.5, z - 0.35, "#ff9ab088")
    if "moustache" in p["extras"]:
        m.add("disc", 0.8, 0.22, x, z - 0.3, p["hair"])
    if mood == "smile":
        m.add("disc", 0.5, 0.2, x, z - 0.5, "#c8405a")
    elif mood == "open":
        m.add("disc", 0.36, 0.34, x, z - 0.5, "#8a2040")
    else:  # angry: a flat frown and red brows
        m.add("quad", 0.45, 0.08, x, z - 0.52, "#8a2040")
        for side in (-1, 1):
            m.add("quad", 0.34, 0.09, x + side * 0.32, z + 0.38, "#a02020")


def person_standing(p, bob=0.0, arm_up=(0.0, 0.0), look=0.0, mood="smile", item=None, closed=False):
    m = Model()
    w = p.get("width", 1.0)
    for side in (-1, 1):
        m.add("disc", 0.8, 0.35, side * 0.45, 0.18, p["shoes"])
    for side in (-1, 1):
        m.add("quad", 0.5, 1.9, side * 0.42, 1.2, p["skin"] if p.get("dress") else p["bottom"])
    torso_z = 3.0 + bob
    if p.get("dress"):
        m.add("triangle", 2.4 * w, 2.2, 0, 2.3 + bob, p["bottom"])
    if "fur" in p["extras"]:
        m.add("disc", 2.6, 2.4, 0, torso_z + 0.2, "#f0e8e0")
    m.add("quad", 1.9 * w, 2.0, 0, torso_z, p["top"])
    if "tie" in p["extras"]:
        m.add("quad", 0.6, 1.5, 0, torso_z + 0.2, "white")
        m.add("diamond", 0.3, 1.3, 0, torso_z, "#d03030")
    if "necklace" in p["extras"]:
        m.add("ring", 0.9, 0.5, 0, torso_z + 0.85, "#ffd84a")
    for i, side in enumerate((-1, 1)):
        up = arm_up[i]
        ax = side * (0.95 * w + 0.25 + 0.25 * up)
        az = torso_z - 0.05 + 1.5 * up
        m.add("quad", 0.45, 1.9, ax, az, p["top"])
        hand_z = az - 0.95 + 1.9 * up
        m.add("disc", 0.5, 0.5, ax, hand_z, p["skin"])
        if item and i == 1:
            item(m, ax, hand_z)
    head(m, p, 0, 4.95 + bob, look=look, mood=mood, closed=closed)
    return m


def person_seated(p, bob=0.0, arm=(0.0, 0.0), look=0.0, mood="smile", item=None, reach=0.0, closed=False):
    """Seated on a chair's right-hand side, knees to +x; the seat is at z = 0."""
    m = Model()
    w = p.get("width", 1.0)
    m.add("quad", 1.7, 0.6, 0.65, -0.2, p["bottom"])
    m.add("quad", 0.5, 1.6, 1.3, -1.1, p["skin"] if p.get("dress") else p["bottom"])
    m.add("disc", 0.8, 0.35, 1.5, -1.9, p["shoes"])
    tz = 1.0 + bob
    if "fur" in p["extras"]:
        m.add("disc", 2.5, 2.3, 0, tz + 0.2, "#f0e8e0")
    m.add("quad", 1.8 * w, 1.9, 0, tz, p["top"])
    if "tie" in p["extras"]:
        m.add("quad", 0.55, 1.4, 0, tz + 0.2, "white")
        m.add("diamond", 0.28, 1.2, 0, tz, "#d03030")
    if "necklace" in p["extras"]:
        m.add("ring", 0.85, 0.5, 0, tz + 0.8, "#ffd84a")
    for i, side in enumerate((-1, 1)):
        lift = arm[i]
        ax = side * (0.9 * w + 0.22) + (reach * 0.9 if i == 1 else 0.0)
        az = tz - 0.05 + 1.0 * lift - reach * 0.8 * (i == 1)
        m.add("quad", 0.42, 1.7, ax, az, p["top"])
        hz = az - 0.85 + 1.4 * lift
        m.add("disc", 0.48, 0.48, ax, hz, p["skin"])
        if item and i == 1:
            item(m, ax, hz)
    head(m, p, 0, 2.95 + bob, look=look, mood=mood, closed=closed)
    return m


def cup(m, x, z):
    m.add("quad", 0.5, 0.55, x - 0.3, z + 0.1, "white")
    m.add("ring", 0.3, 0.3, x - 0.05, z + 0.1, "white")
    m.add("disc", 0.4, 0.12, x - 0.3, z + 0.35, "#7a4a26")


def coin(m, x, z):
    m.add("disc", 0.6, 0.6, x, z + 0.45, "#ffd84a")
    m.add("disc", 0.35, 0.35, x, z + 0.45, "#e8b820")


def menu_card(m, x, z):
    m.add("quad", 1.5, 1.2, x - 1.0, z + 0.35, "#fff4d8")
    for k in range(3):
        m.add("quad", 1.1, 0.08, x - 1.0, z + 0.65 - k * 0.25, "#b08a5a")


def anger_mark(m, x, z):
    m.add("star", 0.5, 0.5, x, z + 0.4, "#ff3030")


def pet(q, pose="stand", f=0):
    """A pet in front view, feet at z = 0, about 2.4 high; f is the frame (0..3)."""
    m = Model()
    kind, fur, dark, eye = q["kind"], q["fur"], q["dark"], q["eye"]
    wave = (0.0, 1.0, 0.0, -1.0)[f % 4]
    hop = (0.0, 0.25, 0.45, 0.25)[f % 4] if pose == "jump" else (0.0, 0.05, 0.1, 0.05)[f % 4]
    low = pose in ("sit", "lie")
    body_h = 1.3 if low else 1.6
    hz = (1.6 if low else 2.0) + hop
    eat = pose == "eat"
    if eat:
        hz -= 0.7
    # tail first, behind the body
    tx = 1.0 + 0.15 * wave
    if kind in ("cat",):
        m.add("disc", 0.32, 1.5, tx, 1.1 + hop, fur)
        m.add("disc", 0.3, 0.4, tx + 0.05, 1.8 + hop, dark)
    elif kind in ("dog", "chihuahua", "poodle"):
        m.add("disc", 0.3, 0.8, tx, 1.2 + hop, dark if kind != "poodle" else fur)
        if kind == "poodle":
            m.add("disc", 0.55, 0.55, tx, 1.6 + hop, fur)
    elif kind == "pig":
        m.add("ring", 0.45, 0.45, tx, 0.9 + hop, dark)
    elif kind == "monkey":
        m.add("ring", 0.9, 0.9, tx + 0.2, 1.2 + hop, fur)
    elif kind == "rabbit":
        m.add("disc", 0.55, 0.55, tx - 0.1, 0.6 + hop, "white")
    elif kind == "duck":
        m.add("triangle", 0.5, 0.5, tx - 0.2, 0.9 + hop, dark)
    # feet and body
    for side in (-1, 1):
        m.add("disc", 0.5, 0.3, side * 0.4, 0.15, "#ff9a2a" if kind == "duck" else dark)
    m.add("disc", 1.8 if kind != "hamster" else 2.1, body_h, 0, 0.85 + hop * 0.5, fur)
    if kind in ("hamster", "monkey", "rabbit"):
        m.add("disc", 1.0, body_h * 0.6, 0, 0.75 + hop * 0.5, dark if kind != "rabbit" else "white")
    if kind == "poodle":
        for side in (-1, 1):
            m.add("disc", 0.7, 0.7, side * 0.6, 1.3 + hop, fur)
    if kind == "duck":
        m.add("disc", 0.7, 0.9, -0.7 - 0.1 * wave, 1.0 + hop, dark)
    # ears behind the head
    ear = 0.08 * wave
    if kind in ("cat",):
        for side in (-1, 1):
            m.add("triangle", 0.55, 0.65, side * 0.48, hz + 0.65 + (ear if side > 0 else 0), fur)
            m.add("triangle", 0.3, 0.35, side * 0.48, hz + 0.6 + (ear if side > 0 else 0), "#ffb0c0")
    if kind == "chihuahua":
        for side in (-1, 1):
            m.add("triangle", 0.7, 0.9, side * 0.6, hz + 0.7, fur)
            m.add("triangle", 0.38, 0.5, side * 0.6, hz + 0.62, "#ffb0c0")
    if kind == "rabbit":
        for side in (-1, 1):
            m.add("disc", 0.38, 1.4, side * 0.3 + (ear if side > 0 else 0), hz + 1.05, fur)
            m.add("disc", 0.18, 1.0, side * 0.3 + (ear if side > 0 else 0), hz + 1.05, "#ffb0c0")
    if kind == "pig":
        for side in (-1, 1):
            m.add("triangle", 0.45, 0.45, side * 0.5, hz + 0.6, dark)
    if kind == "monkey":
        for side in (-1, 1):
            m.add("disc", 0.6, 0.6, side * 0.8, hz, fur)
            m.add("disc", 0.35, 0.35, side * 0.8, hz, dark)
    if kind == "hamster":
        for side in (-1, 1):
            m.add("disc", 0.4, 0.4, side * 0.55, hz + 0.6, dark)
    # head
    head_w = 1.5 if kind != "duck" else 1.3
    m.add("disc", head_w, 1.35, 0, hz, fur)
    if kind == "poodle":
        m.add("disc", 1.1, 0.7, 0, hz + 0.7, fur)
        for side in (-1, 1):
            m.add("disc", 0.6, 0.9, side * 0.8, hz - 0.1, dark)
    if kind == "dog":
        for side in (-1, 1):
            m.add("disc", 0.45, 1.0, side * (0.8 + (0.05 * wave if side > 0 else 0)), hz - 0.15, dark)
    if kind == "monkey":
        m.add("disc", 1.1, 0.95, 0, hz - 0.1, dark)
    closed = pose == "lie" and f % 4 == 2
    eyes(m, 0, hz + 0.1, eye, size=0.8, look=wave * 0.5, closed=closed or eat)
    if kind == "pig":
        m.add("disc", 0.7, 0.45, 0, hz - 0.3, dark)
        for side in (-1, 1):
            m.add("disc", 0.12, 0.16, side * 0.14, hz - 0.3, "#8a3a4a")
    elif kind == "duck":
        m.add("disc", 0.8, 0.35, 0, hz - 0.3, "#ff9a2a")
    else:
        m.add("disc", 0.7, 0.45, 0, hz - 0.3, "#f4dcb8" if kind in ("dog", "chihuahua") else fur)
        m.add("heart", 0.3, 0.22, 0, hz - 0.2, "#e8708a" if kind != "dog" else DARK)
        if kind == "cat":
            for side in (-1, 1):
                m.add("quad", 0.6, 0.04, side * 0.55, hz - 0.25, "#8a8a9a")
    if eat:
        m.add("disc", 1.6, 0.55, 0, 0.2, "#3a78d8")
        m.add("disc", 1.2, 0.25, 0, 0.35, "#c8803a")
    if pose == "style":
        m.add("heart", 0.6, 0.45, 0.45, hz + 0.7, "#ff3f8a")
    return m


def soft_ellipse(m, w, h, x, z):
    for k, alpha in enumerate(("22", "33", "44")):
        s = 1.0 - k * 0.22
        m.add("disc", w * s, h * s, x, z, "#000000" + alpha)


def frames_of(make):
    return [make(f) for f in range(FRAMES)]


BOB = (0.0, 0.1, 0.18, 0.1)
LOOK = (0.0, 1.0, 0.0, -1.0)
PET_SIDE = 2.5   # the pet stands on its owner's right
# and sits on the floor in front of the seat, at its owner's knees: close enough that the pets of two
# sofas standing side by side keep clear of each other.
PET_SEAT = (1.2, -2.2)


# Adults are drawn a little under their marker, so that the heart row and the bubble clear the head.
ADULT_SCALE = 0.85


def person_anims(p):
    """Animation name suffix -> (frames, mirrored) for one person."""
    s = p.get("scale", ADULT_SCALE)
    scaled = lambda m: m.moved(0, 0, s)
    return {
        "01": ([scaled(person_standing(p, bob=BOB[f], look=LOOK[f], arm_up=(0.2 * (f % 2), 0.2 * ((f + 1) % 2))))
                for f in range(FRAMES)], False),
        "03_no": ([scaled(person_standing(p, bob=0.15 * (f % 2), arm_up=(0.6 + 0.3 * (f % 2), 0.9 - 0.3 * (f % 2)),
                                          mood="angry", item=anger_mark)) for f in range(FRAMES)], False),
        "03_yes": ([scaled(person_standing(p, bob=BOB[f], arm_up=(0, (0.5, 0.9, 0.7, 1.0)[f]), item=coin, mood="open" if f % 2 else "smile"))
                    for f in range(FRAMES)], False),
        "02_sit": ([scaled(person_seated(p, bob=BOB[f], look=LOOK[f] * 0.5, closed=f == 2)) for f in range(FRAMES)], True),
        "02_play": ([scaled(person_seated(p, bob=BOB[f], reach=(0.3, 0.8, 1.0, 0.6)[f], mood="open" if f % 2 else "smile"))
                     for f in range(FRAMES)], True),
        "02_drink": ([scaled(person_seated(p, arm=(0, (0.2, 0.5, 0.9, 0.5)[f]), item=cup)) for f in range(FRAMES)], True),
        "02_say": ([scaled(person_seated(p, bob=BOB[f], arm=(0, (0.2, 0.6)[f % 2]), mood="open" if f % 2 else "smile"))
                    for f in range(FRAMES)], True),
        "02_read": ([scaled(person_seated(p, arm=(0, 0.35), item=menu_card, look=(-1.0, 0.0, 1.0, 0.0)[f])) for f in range(FRAMES)], True),
    }


def pet_anims(q, with_play):
    side = lambda m: m.moved(PET_SIDE, 0)
    seat = lambda m: m.moved(*PET_SEAT)
    anims = {
        "01": ([side(pet(q, "stand", f)) for f in range(FRAMES)], False),
        "02_sit": ([seat(pet(q, "sit", f)) for f in range(FRAMES)], True),
        "03": ([pet(q, "eat", f) for f in range(FRAMES)], False),
        "02_servis": ([pet(q, "lie", f) for f in range(FRAMES)], False),
        "02_astil": ([pet(q, "style", f) for f in range(FRAMES)], False),
    }
    if with_play:
        anims["02_play"] = ([seat(pet(q, "jump", f)) for f in range(FRAMES)], True)
    return anims


def write_type(code, index, out):
    p, q = PEOPLE[code], PETS[code]
    s = p.get("scale", ADULT_SCALE)
    file = "Models/Game/%s.kyrm" % code
    pfile = "Models/Game/%sZ.kyrm" % code
    out.append("")
    out.append("# %s: the person, %s frames per animation, and the shadows." % (code, FRAMES))
    for suffix, (frames, mirrored) in person_anims(p).items():
        for f, m in enumerate(frames):
            name = "%s_%s_%02d" % (code, suffix, f + 1)
            if mirrored:
                out += m.lines(file, "R_" + name)
                out += m.mirrored().lines(file, "L_" + name)
            else:
                out += m.lines(file, name)
    shadow = Model()
    soft_ellipse(shadow, 3.4 * s, 1.1 * s, 0, 0.1)
    out += shadow.lines(file, "%s_shadow_stay" % code)
    chair = Model()
    soft_ellipse(chair, 2.6 * s, 0.9 * s, 0, -2.1 * s)
    legs = Model()
    soft_ellipse(legs, 1.6 * s, 0.6 * s, 1.5 * s, -2.05 * s)
    out += chair.lines(file, "R_%s_02_shadow1" % code)
    out += legs.lines(file, "R_%s_02_shadow2" % code)
    out += chair.mirrored().lines(file, "L_%s_02_shadow1" % code)
    out += legs.mirrored().lines(file, "L_%s_02_shadow2" % code)

    out.append("# %s: the pet (%s)." % (code, q["kind"]))
    for suffix, (frames, mirrored) in pet_anims(q, index not in (0, 1, 4)).items():
        for f, m in enumerate(frames):
            name = "%sZ_%s_%02d" % (code, suffix, f + 1)
            if mirrored:
                out += m.lines(pfile, "R_" + name)
                out += m.mirrored().lines(pfile, "L_" + name)
            else:
                out += m.lines(pfile, name)
    out += pet(q, "stand", 0).lines(pfile, "%sZ_02_stil_01" % code)
    out += pet(q, "stand", 1).moved(0, 0, 0.9).lines(pfile, "%sZ_04_f_01" % code)
    carried = pet(q, "sit", 1).moved(0, 0, 0.9)
    out += carried.lines(pfile, "R_%sZ_04_p_01" % code)
    out += carried.mirrored().lines(pfile, "L_%sZ_04_p_01" % code)
    for name, (w, h, x, z) in {"shadow_stay": (2.0, 0.7, PET_SIDE, 0.1), "R_shadow_sit": (2.0, 0.7, PET_SEAT[0], PET_SEAT[1] + 0.1),
                               "L_shadow_sit": (2.0, 0.7, -PET_SEAT[0], PET_SEAT[1] + 0.1),
                               "shadow_servis": (2.2, 0.8, 0, 0.1), "shadow_est": (2.4, 0.8, 0, 0.1),
                               "shadow_stil": (2.0, 0.7, 0, 0.1)}.items():
        sh = Model()
        soft_ellipse(sh, w, h, x, z)
        prefix = name[:2] if name[:2] in ("R_", "L_") else ""
        out += sh.lines(pfile, "%s%sZ_%s" % (prefix, code, name[len(prefix):]))

    out.append("# %s: pick meshes (queue, station, bowl)." % code)
    out.append("pick Models/Game/%s.kyrt T_%s_och shape=quad size=%.3g,%.3g off=%.3f,0,%.3f" %
               (code, code, 5.6 * s + 1.6, 6.6 * s, 0.9, 3.2 * s))
    out.append("pick Models/Game/%s.kyrt T_%sZ_servis shape=quad size=2.4,2.6 off=0,0,1.2" % (code, code))
    out.append("pick Models/Game/%s.kyrt T_%sZ_miska shape=quad size=2.4,2.2 off=0,0,1.0" % (code, code))


SCENARIOS = [
    # element, model suffix, cycle, runs (first, last, pause)
    ("BuyerQueue", True, [(0, 3, 0.18, 0.3), (2, 1, 0.18, 0.3)]),
    ("BuyerSit", False, [(0, 3, 0.25, 0.45), (2, 0, 0.2, 0.35)]),
    ("BuyerAngry", False, [(0, 3, 0.12, 0.16), (2, 1, 0.12, 0.16), (0, 3, 0.12, 0.16)]),
    ("BuyerPay", False, [(0, 3, 0.1, 0.14)]),
    ("BuyerPlay", False, [(0, 3, 0.15, 0.25), (2, 0, 0.15, 0.25)]),
    ("BuyerDrink", True, [(0, 3, 0.25, 0.4), (2, 1, 0.25, 0.4)]),
    ("BuyerTalk", False, [(0, 3, 0.12, 0.2), (2, 0, 0.12, 0.2)]),
    ("BuyerRead", False, [(0, 3, 0.3, 0.5), (2, 0, 0.3, 0.5)]),
    ("AnimalQueue", True, [(0, 3, 0.12, 0.2), (2, 1, 0.12, 0.2)]),
    ("AnimalSit", False, [(0, 3, 0.2, 0.35), (2, 0, 0.2, 0.35)]),
    ("AnimalPlay", False, [(0, 3, 0.1, 0.16), (2, 0, 0.1, 0.16)]),
    ("AnimalEat", True, [(0, 3, 0.15, 0.25)]),
    ("AnimalService", True, [(0, 3, 0.3, 0.5), (2, 1, 0.3, 0.5)]),
]


def write_info(code):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- The flip books of the %s customers and their pets: every element plays the %d frames of its"
             " models. -->" % (code, FRAMES),
             "<GroupType>"]
    for element, cycle, runs in SCENARIOS:
        lines.append('  <%s cycle="%d" frames="%d">' % (element, 1 if cycle else 0, FRAMES))
        for first, last, lo, hi in runs:
            lines.append('    <AnimItem first="%d" last="%d" pause_min="%g" pause_max="%g"/>' % (first, last, lo, hi))
        lines.append("  </%s>" % element)
    lines.append("</GroupType>")
    return "\n".join(lines) + "\n"


def main(art_dir, info_dir):
    out = ["# The customers and their pets (written by tools/artscripts/customers.py; change the script, not",
           "# this file). One model file per person (\"<code>.kyrm\") and per pet (\"<code>Z.kyrm\"), the pick",
           "# meshes in \"<code>.kyrt\". Figures are flat shapes facing the camera: x to the right, z up the",
           "# screen, the position at the feet (standing) or on the seat (seated). Pets stand on their owner's",
           "# right and sit at their knees in front of the seat; the \"L_\" objects mirror the \"R_\" ones.",
           "default tex=none"]
    for index, code in enumerate(CODES):
        write_type(code, index, out)
    with open(os.path.join(art_dir, "customers.txt"), "w") as f:
        f.write("\n".join(out) + "\n")
    for code in CODES:
        with open(os.path.join(info_dir, code + ".xml"), "w") as f:
            f.write(write_info(code))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
