#!/usr/bin/env python3
"""Writes the heroine's and the staff's placeholder art manifest (data/art/heroine.txt) and their scenario
files (data/Data/Info/maxa*.xml and the staff's): the heroine of the title screen (brown hair with a
ponytail and a pink heart bow, blue eyes) in three outfits, seen from the front, the back and both sides,
with legs and arms that swing through the eight walk frames; every piece a white colour layer ("_a",
tinted by the outfit colour) under its outline and detail layer ("_k"). Her feet are at the model's
origin, z up the screen; the file's y only orders the parts. Then Lena, the doctor and the three worker
girls, the shadows and the shampoo bottle she carries. The build runs it:
heroine.py <manifest folder> <Data\\Info folder>."""
import math
import os
import sys

DARK = "#1a1a22"
SKIN = "#f6d2b4"
SKIN_FAR = "#deb290"
HAIR = "#7a3e1c"
HAIR_DARK = "#5e2e12"
PINK = "#ff6fa6"
BOW = "#ff3f8a"
WHITE = "white"
SHADE = "#00000030"
LINE = "#2a1a2a"

H_FILE = "Models/Game/maxa_head.KYRM"
SHADOW_FILE = "Models/Game/M_shadow.KYRM"
STAFF_FILE = "Models/Game/personal.KYRM"  # shared with the stations' work shadows

VIEWS = ["F", "B", "SL", "SR"]


class Model:
    """One object: flat shapes at offsets; parts later in the list lie above the earlier ones."""

    def __init__(self, base_y=0.0):
        self.parts = []
        self.base_y = base_y

    def add(self, shape, w, h, x, z, color):
        self.parts.append((shape, w, h, x, z, color))
        return self

    def lines(self, file, name, step=0.0008, at="0,0,0"):
        out = []
        for i, (s, w, h, x, z, c) in enumerate(self.parts):
            if s == "disc" and max(w, h) < 1.0:
                s = "dot"  # small spots need few corners: the files stay small and load fast
            geo = "shape=%s size=%.3f,%.3f off=%.3f,%.4f,%.3f color=%s tex=none" % (
                s, w, h, x, self.base_y + i * step, z, c)
            out.append(("model %s %s at=%s " % (file, name, at) if i == 0 else "part ") + geo)
        return out


def colour_layer():
    return Model(0.0)


def outline_layer():
    # Above every part of the colour layer drawn at the same place.
    return Model(0.005)


def limb(m, x0, z0, x1, z1, width, color, steps=None):
    """A straight limb from (x0, z0) to (x1, z1): a quad when it is upright, else a close row of
    overlapping discs (the shapes cannot be turned one by one)."""
    if abs(x1 - x0) < 0.02:
        m.add("quad", width, abs(z1 - z0), x0, (z0 + z1) / 2, color)
        m.add("disc", width, width, x1, z1, color)
        return
    length = math.hypot(x1 - x0, z1 - z0)
    steps = max(2, int(math.ceil(length / (width * 0.5))))
    for i in range(steps + 1):
        t = i / steps
        m.add("disc", width, width, x0 + (x1 - x0) * t, z0 + (z1 - z0) * t, color)


# ---- The heroine: legs ------------------------------------------------------------------------------------

# Outfit shapes: 1 the title screen's dress with bare legs, 2 long trousers with sneakers, 3 shorts with
# striped knee socks and boots.
SHOES = {1: "#c0303a", 2: WHITE, 3: "#5a3a2a"}


def swing(frame):
    """The walk phase of frame 0..7: -1..1."""
    return math.sin(frame / 8.0 * 2.0 * math.pi)


def leg_points(view, side, s):
    """Hip and foot of one leg (side -1 her right on screen left in the front view) at swing s."""
    if view in ("F", "B"):
        lift = max(0.0, s * side) * 0.7
        return (side * 0.42, 2.0), (side * 0.45, 0.25 + lift)
    d = 1 if view == "SR" else -1
    return (0.0, 2.0), (d * 0.75 * s * side, 0.25 + max(0.0, -s * side) * 0.2)


def legs_walk(costume, view, frame):
    """(colour layer, outline layer) of the walking legs."""
    a, k = colour_layer(), outline_layer()
    s = swing(frame)
    side_view = view in ("SL", "SR")
    for side in ((-1, 1) if not side_view else (1, -1)):
        (hx, hz), (fx, fz) = leg_points(view, side, s)
        # In the side views the far leg is a shade darker, so the two legs tell apart as they cross.
        skin = SKIN_FAR if side_view and side == 1 else SKIN
        if costume == 1:
            limb(k, hx, hz, fx, fz + 0.2, 0.42, skin)
        elif costume == 2:
            limb(a, hx, hz + 0.3, fx, fz + 0.3, 0.62, WHITE)
            k.add("quad", 0.5, 0.1, fx, fz + 0.12, "#00000040")
        else:
            limb(k, hx, hz, fx, fz + 0.2, 0.42, skin)
            limb(k, (hx + fx) / 2, (hz + fz) / 2 - 0.1, fx, fz + 0.3, 0.46, WHITE)
            k.add("quad", 0.46, 0.1, (hx + fx) / 2 * 0.6 + fx * 0.4, fz + 0.55, "#e04a6a")
        dx = 0.12 if view == "SR" else -0.12 if view == "SL" else 0.0
        k.add("disc", 0.7 if side_view else 0.62, 0.38, fx + dx, fz, SHOES[costume])
        k.add("disc", 0.3, 0.1, fx + dx - 0.1, fz + 0.08, "#ffffff60")
    hip(a, k, costume, view, s)
    return a, k


def hip(a, k, costume, view, s):
    narrow = view in ("SL", "SR")
    w = 1.4 if narrow else 1.9
    if costume == 1:
        # The skirt of the dress: wide at the hem, under the bodice.
        flare = 0.1 * s if narrow else 0.0
        a.add("triangle", w * 1.55, 3.4, flare, 3.0, WHITE)
        a.add("quad", w * 1.4, 0.5, flare, 1.55, WHITE)
        k.add("quad", w * 1.4, 0.12, flare, 1.35, "#ffffff90")
        k.add("quad", w * 1.4, 0.06, flare, 1.3, LINE)
        for i in (-1, 0, 1):
            k.add("quad", 0.06, 1.1, flare + i * w * 0.4, 1.9, SHADE)
    elif costume == 2:
        a.add("quad", w * 0.95, 0.9, 0.0, 2.55, WHITE)
        k.add("quad", w * 0.95, 0.18, 0.0, 2.95, "#3a2a22")
        k.add("quad", 0.22, 0.16, 0.0, 2.95, "#e0c040")
        if not narrow:
            k.add("quad", 0.04, 0.8, 0.0, 2.4, SHADE)
    else:
        a.add("quad", w, 0.95, 0.0, 2.45, WHITE)
        a.add("quad", w * 0.5, 0.4, -w * 0.25, 1.85, WHITE)
        a.add("quad", w * 0.5, 0.4, w * 0.25, 1.85, WHITE)
        k.add("quad", w, 0.14, 0.0, 2.9, WHITE)
        k.add("quad", 0.05, 0.5, 0.0, 1.85, SHADE)


def legs_stand(costume, sway=0.0):
    a, k = legs_walk(costume, "F", 0)
    if sway:
        a.parts = [(sh, w, h, x + sway * (z / 3.0), z, c) for (sh, w, h, x, z, c) in a.parts]
        k.parts = [(sh, w, h, x + sway * (z / 3.0), z, c) for (sh, w, h, x, z, c) in k.parts]
    return a, k


def legs_work(costume):
    # Standing with her feet apart at a station.
    a, k = colour_layer(), outline_layer()
    for side in (-1, 1):
        if costume == 2:
            limb(a, side * 0.45, 2.3, side * 0.75, 0.55, 0.62, WHITE)
        else:
            limb(k, side * 0.42, 2.0, side * 0.75, 0.45, 0.42, SKIN)
        k.add("disc", 0.66, 0.38, side * 0.8, 0.25, SHOES[costume])
    hip(a, k, costume, "F", 0.0)
    return a, k


# ---- The heroine: body and hands ---------------------------------------------------------------------------

def torso(a, k, costume, view, bob=0.0, hold_pet=False):
    narrow = view in ("SL", "SR")
    w = 1.25 if narrow else 1.7
    z = 5.0 + bob
    if costume == 1:
        a.add("quad", w, 2.0, 0.0, z, WHITE)
        a.add("disc", w * 0.6, 0.5, -w * 0.35, z + 0.9, WHITE)
        a.add("disc", w * 0.6, 0.5, w * 0.35, z + 0.9, WHITE)
        if view == "F":
            k.add("quad", 1.3, 1.6, 0.0, z - 1.1, WHITE)
            k.add("heart", 0.55, 0.5, 0.0, z - 1.0, PINK)
            k.add("quad", w, 0.16, 0.0, z - 0.35, "#d84884")
        elif view == "B":
            k.add("quad", w, 0.16, 0.0, z - 0.35, WHITE)
            k.add("bow", 0.9, 0.5, 0.0, z - 0.35, WHITE)
        else:
            d = 1 if view == "SR" else -1
            k.add("quad", 0.3, 1.6, d * w * 0.45, z - 1.1, WHITE)
            k.add("quad", w, 0.16, 0.0, z - 0.35, "#d84884")
    elif costume == 2:
        a.add("quad", w, 2.2, 0.0, z - 0.1, WHITE)
        a.add("disc", w * 0.62, 0.55, -w * 0.35, z + 0.9, WHITE)
        a.add("disc", w * 0.62, 0.55, w * 0.35, z + 0.9, WHITE)
        if view == "F":
            k.add("triangle", 0.45, 0.4, -0.25, z + 0.8, WHITE)
            k.add("triangle", 0.45, 0.4, 0.25, z + 0.8, WHITE)
            for i in range(3):
                k.add("disc", 0.14, 0.14, 0.0, z + 0.3 - i * 0.5, "#3a3040")
            k.add("quad", 0.45, 0.35, 0.45, z + 0.2, SHADE)
        elif view == "B":
            k.add("quad", 0.05, 1.8, 0.0, z - 0.1, SHADE)
        k.add("quad", w, 0.08, 0.0, z - 1.2, LINE)
    else:
        a.add("disc", w * 1.15, 2.6, 0.0, z - 0.1, WHITE)
        a.add("quad", w * 1.05, 1.4, 0.0, z - 0.6, WHITE)
        if view == "F":
            k.add("quad", 0.06, 2.0, 0.0, z - 0.3, "#d8d8e0")
            k.add("quad", 1.2, 0.4, 0.0, z - 0.95, SHADE)
            k.add("disc", 0.1, 0.4, -0.2, z + 0.7, WHITE)
            k.add("disc", 0.1, 0.4, 0.2, z + 0.7, WHITE)
            k.add("quad", w * 1.05, 0.2, 0.0, z - 1.25, "#00000040")
        elif view == "B":
            k.add("disc", 1.3, 0.8, 0.0, z + 0.75, "#00000030")
            k.add("quad", w * 1.05, 0.2, 0.0, z - 1.25, "#00000040")
        else:
            k.add("disc", 0.9, 0.7, (-0.3 if view == "SR" else 0.3), z + 0.75, "#00000030")
            k.add("quad", w * 1.05, 0.2, 0.0, z - 1.25, "#00000040")
    k.add("quad", 0.45, 0.45, 0.0, z + 1.2, SKIN)


def body_walk(costume, view, frame):
    a, k = colour_layer(), outline_layer()
    torso(a, k, costume, view, bob=0.06 * abs(swing(frame)))
    return a, k


def body_with_pet(costume, view, frame):
    """Both arms round a pet held at her chest (the pet is drawn over them)."""
    a, k = body_walk(costume, view, frame)
    bob = 0.06 * abs(swing(frame))
    # Her arms reach down to hold the pet in front of her (the pet is drawn over her hands).
    for side in ((-1, 1) if view == "F" else (1,)):
        sx = side * 0.85 if view == "F" else (0.3 if view == "SR" else -0.3)
        hx = side * 0.6 if view == "F" else (1.0 if view == "SR" else -1.0)
        sleeve = costume != 1
        arm = a if sleeve else k
        limb(arm, sx, 5.7 + bob, hx, 2.6 + bob, 0.5, WHITE if sleeve else SKIN)
        k.add("disc", 0.5, 0.45, hx, 2.5 + bob, SKIN)
    return a, k


def arm_points(view, right, busy, s):
    """Shoulder and hand of one arm. The right arm is on the screen's left in the front view."""
    if view in ("F", "B"):
        side = -1 if (right == (view == "F")) else 1
        sw = s * (1 if right else -1)
        if busy:
            return (side * 1.0, 5.6), (side * 1.2, 3.45 + 0.1 * sw)
        return (side * 1.0, 5.6), (side * (1.2 + 0.15 * sw), 3.8 + 0.5 * sw)
    d = 1 if view == "SR" else -1
    near = right  # the near arm is the right-hand set in the side views
    sw = s * (1 if near else -1)
    if busy:
        return (0.0, 5.6), ((d * 0.9, 3.75) if not near else (d * 0.3, 2.8))
    return (0.0, 5.6), (d * (-0.75 * sw), 3.7 + 0.15 * abs(sw))


def hand(costume, view, right, busy, frame):
    a, k = colour_layer(), outline_layer()
    (sx, sz), (hx, hz) = arm_points(view, right, busy, swing(frame))
    sleeve = costume != 1
    if sleeve:
        limb(a, sx, sz, hx + (sx - hx) * 0.18, hz + (sz - hz) * 0.18, 0.52, WHITE)
        k.add("disc", 0.5, 0.2, hx + (sx - hx) * 0.18, hz + (sz - hz) * 0.18, "#00000040")
    else:
        limb(k, sx, sz, hx, hz, 0.4, SKIN)
    k.add("disc", 0.52, 0.52, hx, hz, SKIN)
    if busy:
        k.add("disc", 0.3, 0.2, hx, hz + 0.12, "#e8b898")
    return a, k


def body_pose(costume, arms=None, bob=0.0):
    """The standing figure's upper body with her head (the standing poses include both)."""
    a, k = colour_layer(), outline_layer()
    torso(a, k, costume, "F", bob=bob)
    arms = arms or [((-1.0, 5.6), (-1.2, 3.8)), ((1.0, 5.6), (1.2, 3.8))]
    for (sx, sz), (hx, hz) in arms:
        if costume != 1:
            limb(a, sx, sz + bob, hx, hz + bob, 0.5, WHITE)
        else:
            limb(k, sx, sz + bob, hx, hz + bob, 0.4, SKIN)
        k.add("disc", 0.52, 0.52, hx, hz + bob, SKIN)
    head(k, "F", 0.0, 6.9 + bob)
    return a, k


# ---- The heroine: head --------------------------------------------------------------------------------------

def head(m, view, x, z, closed=False):
    """Her head centred at (x, z): the big hair behind, the face, the fringe, the heart bow."""
    if view == "B":
        m.add("disc", 2.7, 2.8, x, z + 0.1, HAIR)
        m.add("disc", 1.1, 2.3, x, z - 1.3, HAIR)
        m.add("disc", 0.5, 0.35, x, z - 0.3, BOW)
        m.add("quad", 0.05, 1.0, x, z + 0.9, HAIR_DARK)
        m.add("disc", 0.5, 1.6, x - 0.6, z - 0.1, "#8a4a24")
        m.add("disc", 0.5, 1.6, x + 0.6, z - 0.1, "#8a4a24")
        m.add("heart", 0.75, 0.6, x + 0.7, z + 1.25, BOW)
        return m
    if view in ("SL", "SR"):
        d = 1 if view == "SR" else -1
        m.add("disc", 2.4, 2.7, x - d * 0.4, z + 0.1, HAIR)
        m.add("disc", 0.9, 1.9, x - d * 1.2, z - 0.6, HAIR)
        m.add("disc", 1.9, 2.15, x + d * 0.15, z, SKIN)
        m.add("disc", 0.4, 0.35, x + d * 1.0, z - 0.15, SKIN)
        m.add("disc", 2.1, 0.9, x - d * 0.05, z + 0.85, HAIR)
        m.add("disc", 0.9, 1.1, x - d * 0.55, z + 0.3, HAIR)
        m.add("disc", 0.5, 0.55, x + d * 0.55, z, WHITE)
        m.add("disc", 0.3, 0.32, x + d * 0.62, z - 0.02, "#3a78d8")
        m.add("disc", 0.16, 0.17, x + d * 0.65, z - 0.03, DARK)
        m.add("disc", 0.45, 0.22, x + d * 0.35, z - 0.45, "#ff9ab088")
        m.add("disc", 0.35, 0.14, x + d * 0.75, z - 0.6, "#d8405a")
        m.add("heart", 0.75, 0.6, x - d * 0.3, z + 1.25, BOW)
        return m
    m.add("disc", 2.7, 2.8, x, z + 0.1, HAIR)
    m.add("disc", 1.0, 2.1, x + 1.45, z - 0.9, HAIR)
    m.add("disc", 2.05, 2.25, x, z, SKIN)
    m.add("disc", 2.15, 0.9, x - 0.1, z + 0.9, HAIR)
    m.add("disc", 0.8, 0.7, x + 0.75, z + 0.75, HAIR)
    for side in (-1, 1):
        ex = x + side * 0.43
        if closed:
            m.add("disc", 0.5, 0.1, ex, z - 0.05, DARK)
            continue
        m.add("disc", 0.48, 0.52, ex, z, WHITE)
        m.add("disc", 0.3, 0.32, ex, z - 0.03, "#3a78d8")
        m.add("disc", 0.16, 0.17, ex, z - 0.04, DARK)
        m.add("disc", 0.07, 0.07, ex - 0.05, z + 0.06, WHITE)
        m.add("disc", 0.4, 0.22, x + side * 0.68, z - 0.45, "#ff9ab088")
    m.add("disc", 0.45, 0.19, x, z - 0.65, "#d8405a")
    m.add("heart", 0.75, 0.6, x + 0.9, z + 1.25, BOW)
    m.add("disc", 0.25, 0.25, x + 0.9, z + 1.3, "#ffd0e0")
    return m


def closed_eyes():
    """The closed eyes over the standing pose's face: skin lids with a dark lash line."""
    m = Model(0.03)
    for side in (-1, 1):
        ex = side * 0.43
        m.add("disc", 0.56, 0.6, ex, 6.9, SKIN)
        m.add("disc", 0.52, 0.1, ex, 6.85, DARK)
    return m


# ---- Writing the heroine ---------------------------------------------------------------------------------

def write_pair(out, file, name, pair):
    a, k = pair
    if not a.parts:
        a.add("disc", 0.01, 0.01, 0.0, 0.0, "#ffffff00")
    out += a.lines(file, name + "_a")
    out += k.lines(file, name + "_k")


IDLE1 = [0.0, 0.12, 0.25, 0.35, 0.35, 0.25, 0.12, 0.0]  # a little wave of her right hand


def idle1_arms(i):
    t = IDLE1[i]
    return [((-1.0, 5.6), (-1.25 - t * 1.2, 3.8 + t * 6.0)), ((1.0, 5.6), (1.2, 3.8))]


def idle2_arms(i):
    # Hands on her hips, then a stretch up.
    t = math.sin(i / 11.0 * math.pi)
    return [((-1.0, 5.6), (-1.35 - 0.2 * t, 4.2 + 3.6 * t)), ((1.0, 5.6), (1.35 + 0.2 * t, 4.2 + 3.6 * t))]


def write_heroine(out):
    for view in VIEWS:
        out += head(Model(0.0), view, 0.0, 6.9).lines(H_FILE, "%s_head" % view)
    out += closed_eyes().lines(H_FILE, "F_head_clip")
    for c in (1, 2, 3):
        legs = "Models/Game/maxa_niz_%d.KYRM" % c
        body = "Models/Game/maxa_verx_%d.KYRM" % c
        for view in VIEWS:
            for f in range(8):
                write_pair(out, legs, "%s_foots_%d_%02d" % (view, c, f + 1), legs_walk(c, view, f))
                write_pair(out, body, "%s_body_%d_%02d" % (view, c, f + 1), body_walk(c, view, f))
                if view != "B":
                    write_pair(out, body, "%s_bodyJ_%d_%02d" % (view, c, f + 1), body_with_pet(c, view, f))
                for name, right, busy in (("hendPS", True, False), ("hendPZ", True, True),
                                          ("hendLS", False, False), ("hendLZ", False, True)):
                    a, k = hand(c, view, right, busy, f)
                    model = "%s_%s_%d_%02d" % (view, name, c, f + 1)
                    if c > 1:
                        write_pair(out, body, model, (a, k))
                    else:
                        out += k.lines(body, model + "_k")
        for i in range(8):
            write_pair(out, legs, "ST_01_foots_%d_%02d" % (c, i + 1), legs_stand(c))
            write_pair(out, body, "ST_01_body_%d_%02d" % (c, i + 1),
                       body_pose(c, arms=idle1_arms(i), bob=0.04 * IDLE1[i]))
        for i in range(12):
            t = math.sin(i / 11.0 * math.pi)
            write_pair(out, legs, "ST_02_foots_%d_%02d" % (c, i + 1), legs_stand(c))
            write_pair(out, body, "ST_02_body_%d_%02d" % (c, i + 1), body_pose(c, arms=idle2_arms(i), bob=0.15 * t))
        write_pair(out, legs, "Rab_foots_%d" % c, legs_work(c))
        for i in range(4):
            # Working at a station: both hands busy in front of her, moving up and down.
            t = [0.0, 0.3, 0.6, 0.3][i]
            arms = [((-1.0, 5.6), (-0.5, 4.0 + t)), ((1.0, 5.6), (0.5, 4.3 - t))]
            write_pair(out, body, "Rab_body_%d_%02d" % (c, i + 1), body_pose(c, arms=arms))
    out += Model().add("disc", 2.6, 0.9, 0, 0.1, "#00000050").lines(SHADOW_FILE, "m_shadow_f_b")
    out += Model().add("disc", 3.2, 0.9, 0, 0.1, "#00000050").lines(SHADOW_FILE, "M_shadow_L_R")
    out += Model().add("disc", 3.0, 1.0, 0, 0.1, "#00000050").lines(SHADOW_FILE, "M_shadow_st_noga")


# ---- Her portrait ---------------------------------------------------------------------------------------------

DRESS = "#e85a9a"
# Where the screens show her whole, cheering: the loading screen, the end of a level and the end-game
# salute. Each stands centred on its node (the effects scale and move her about it).
PORTRAITS = [("Models/Interface/QTX_Start_Main_screen.KYRM", "Start_varuv", "-11,6,3"),
             ("Models/Game/End_lvl.KYRM", "End_lvl_Varuv", "-7,0.6,0"),
             ("Models/Interface/end_game.kyrm", "End_game_Varuv", "0,49,-9.5")]
PORTRAIT_MIDDLE = 4.4  # half her height, bow included


def portrait():
    """The heroine in the title screen's dress, both arms up, as one model: her pieces in drawing order with
    the outfit's colour layers in the dress colour."""
    legs = legs_stand(1)
    body = body_pose(1, arms=idle2_arms(6))
    m = Model(0.0)
    for a, k in (legs, body):
        m.parts += [(sh, w, h, x, z - PORTRAIT_MIDDLE, DRESS if c == WHITE else c) for (sh, w, h, x, z, c) in a.parts]
        m.parts += [(sh, w, h, x, z - PORTRAIT_MIDDLE, c) for (sh, w, h, x, z, c) in k.parts]
    return m


def write_portraits(out):
    for file, name, at in PORTRAITS:
        out += portrait().lines(file, name, at=at)


# ---- The things she carries -------------------------------------------------------------------------------

def write_hand_items(out):
    # The goods she carries are the shelf goods of Tovary.KYRM (the rooms' art); the shampoo bottle is hers.
    m = Model(0.0)
    m.add("quad", 0.7, 1.1, 0, 0, "#4ac0e8").add("quad", 0.35, 0.3, 0, 0.7, WHITE)
    m.add("drop", 0.35, 0.4, 0, 0, WHITE)
    out += m.lines("Models/Game/Shampun.KYRM", "Shampun_in_hand")


# ---- The staff ----------------------------------------------------------------------------------------------

STAFF = {
    # name: skin, hair, hair style, top, bottom, extras
    "worker02": dict(skin="#f8dcc4", hair="#7a3ad0", style="bob", top="#2a2a34", bottom="#2a2a34",
                     apron=PINK, extra="comb"),
    "worker01": dict(skin="#f0c49a", hair="#d8d8e0", style="bald", top=WHITE, bottom="#3aa08a",
                     apron=None, extra="doctor"),
    "worker05": dict(skin="#f6d2b4", hair="#f2d36b", style="long", top="#4ad0c0", bottom="#4ad0c0",
                     apron=WHITE, extra=None),
    "worker04": dict(skin="#f8dcc4", hair="#22222a", style="bun", top="#ffb03a", bottom="#ffb03a",
                     apron=WHITE, extra=None),
    "worker03": dict(skin="#e0a87a", hair="#c8502a", style="pigtails", top="#8ac83a", bottom="#8ac83a",
                     apron=WHITE, extra=None),
}


def staff_head(m, p, x, z, view="F", closed=False, mouth="smile"):
    hair, skin, style = p["hair"], p["skin"], p["style"]
    d = 1 if view == "R" else -1 if view == "L" else 0
    if style == "long":
        m.add("disc", 2.2, 2.9, x - d * 0.3, z - 0.4, hair)
    if style == "pigtails":
        for side in (-1, 1):
            m.add("disc", 0.7, 1.1, x + side * 1.1 - d * 0.3, z - 0.3, hair)
    if style == "bob":
        m.add("disc", 2.4, 2.4, x - d * 0.2, z - 0.1, hair)
    m.add("disc", 1.9, 2.05, x + d * 0.15, z, skin)
    if style == "bald":
        m.add("disc", 0.55, 0.6, x - 0.9 - d * 0.2, z + 0.1, hair)
        m.add("disc", 0.55, 0.6, x + 0.9 - d * 0.2, z + 0.1, hair)
    elif style == "bun":
        m.add("disc", 1.95, 0.9, x, z + 0.75, hair)
        m.add("disc", 0.9, 0.8, x - d * 0.5, z + 1.3, hair)
    else:
        m.add("disc", 2.0, 0.9, x, z + 0.8, hair)
    eyes = [x + d * 0.5] if d else [x - 0.4, x + 0.4]
    for ex in eyes:
        if closed:
            m.add("disc", 0.45, 0.09, ex, z - 0.05, DARK)
        else:
            m.add("disc", 0.42, 0.46, ex, z, WHITE)
            m.add("disc", 0.24, 0.26, ex + d * 0.06, z - 0.03, "#6a4a2a")
            m.add("disc", 0.12, 0.13, ex + d * 0.06, z - 0.04, DARK)
    if p["extra"] == "doctor":
        for ex in eyes:
            m.add("ring", 0.6, 0.6, ex, z, "#4a4a58")
        m.add("disc", 0.9, 0.3, x + d * 0.2, z - 0.55, "#b0b0b8")
    if mouth == "open":
        m.add("disc", 0.36, 0.32, x + d * 0.45, z - 0.6, "#8a2040")
    elif mouth == "zzz":
        m.add("disc", 0.25, 0.12, x + d * 0.45, z - 0.6, "#8a2040")
    else:
        m.add("disc", 0.45, 0.18, x + d * 0.45, z - 0.6, "#c8405a")
    m.add("disc", 0.38, 0.2, x - 0.6, z - 0.35, "#ff9ab088")
    m.add("disc", 0.38, 0.2, x + 0.6, z - 0.35, "#ff9ab088")
    return m


def staff_body(m, p, view="F", arms=None, bob=0.0, legs=True):
    d = 1 if view == "R" else -1 if view == "L" else 0
    w = 1.4 if d else 1.9
    if legs:
        for side in (-1, 1):
            m.add("quad", 0.42, 2.0, side * 0.42 * (0.5 if d else 1.0), 1.1, p["bottom"] if p["extra"] == "doctor" else p["skin"])
            m.add("disc", 0.68, 0.36, side * 0.45 * (0.5 if d else 1.0) + d * 0.15, 0.2, "#3a2a2a")
    m.add("quad", w, 2.8, 0.0, 4.2 + bob, p["top"])
    m.add("disc", w * 0.6, 0.6, -w * 0.3, 5.55 + bob, p["top"])
    m.add("disc", w * 0.6, 0.6, w * 0.3, 5.55 + bob, p["top"])
    if p["extra"] == "doctor":
        m.add("quad", 1.6 if not d else 1.1, 3.6, 0.0, 3.9 + bob, WHITE)
        m.add("triangle", 0.6, 0.7, -0.3 * (0 if d else 1), 5.3 + bob, "#3aa08a")
        m.add("ring", 0.7, 0.7, 0.3 + d * 0.2, 4.6 + bob, "#4a4a58")
        m.add("quad", 1.6 if not d else 1.1, 0.06, 0.0, 2.1 + bob, "#c8c8d0")
    if p["apron"]:
        m.add("quad", 1.3 if not d else 0.5, 2.2, d * 0.45, 3.5 + bob, p["apron"])
        m.add("heart", 0.45, 0.4, d * 0.45, 3.8 + bob, PINK if p["apron"] == WHITE else WHITE)
    m.add("quad", 0.45, 0.4, 0.0, 5.9 + bob, p["skin"])
    for (sx, sz), (hx, hz) in (arms or [((-1.05, 5.4), (-1.25, 3.5)), ((1.05, 5.4), (1.25, 3.5))]):
        limb(m, sx, sz + bob, hx, hz + bob, 0.5, p["top"] if p["extra"] != "doctor" else WHITE)
        m.add("disc", 0.5, 0.5, hx, hz + bob, p["skin"])
    return m


# The staff stand a little smaller than the heroine, so that behind their stations they keep clear of
# her and of the station behind theirs.
STAFF_SCALE = 0.9
# A worker girl at a station stands off its end, clear of the heroine who serves and helps behind it:
# the first girl ("L_") at the left end facing right, the second ("R_") at the right end facing left.
# The station puts both on its own position; the figures carry the offset.
WORKER_SIDE = 3.2
WORK_SIDES = (("L", -WORKER_SIDE, 1), ("R", WORKER_SIDE, -1))


def face_view(face):
    return "R" if face > 0 else "L"


def shifted(m, dx):
    moved = Model(m.base_y)
    moved.parts = [(s, w, h, x + dx, z, c) for (s, w, h, x, z, c) in m.parts]
    return moved


def staff_sized(m):
    sized = Model(m.base_y)
    k = STAFF_SCALE
    sized.parts = [(s, w * k, h * k, x * k, z * k, c) for (s, w, h, x, z, c) in m.parts]
    return sized


def staff_figure(p, arms=None, bob=0.0, closed=False, mouth="smile", held=None):
    m = Model(0.0)
    staff_body(m, p, arms=arms, bob=bob)
    staff_head(m, p, 0.0, 7.0 + bob, closed=closed, mouth=mouth)
    for part in held or []:
        m.add(*part)
    return staff_sized(m)


def write_staff(out):
    lena, doc = STAFF["worker02"], STAFF["worker01"]
    for i in range(4):
        t = [0.0, 0.4, 0.8, 0.4][i]
        # Lena at work: scissors snipping over the station.
        arms = [((-1.05, 5.4), (-0.6 - t * 0.4, 4.6 + t)), ((1.05, 5.4), (1.25, 3.5))]
        scissors = [("scissors", 0.8, 0.8, -0.6 - t * 0.4, 5.0 + t, "#c0c0d0")]
        out += staff_figure(lena, arms=arms, held=scissors).lines(STAFF_FILE, "worker02_work_%02d" % (i + 1))
        out += staff_figure(lena, bob=0.05 * t).lines(STAFF_FILE, "worker02_stay_%02d" % (i + 1))
        # The phone rises to her ear over the first frames; frames 3 and 4 are the call itself.
        up = min(1.0, i / 2.0)
        arms = [((-1.05, 5.4), (-1.25 + up * 0.4, 3.5 + up * 3.4)), ((1.05, 5.4), (1.25, 3.5))]
        phone = [("quad", 0.35, 0.8, -0.85 + up * 0.0, 3.9 + up * 3.3, "#e83a6a")]
        mouth = "open" if i == 3 else "smile"
        out += staff_figure(lena, arms=arms, held=phone, mouth=mouth).lines(STAFF_FILE, "worker02_tel_%02d" % (i + 1))
        # The doctor: listening with his stethoscope, standing, drinking coffee, sleeping.
        arms = [((-1.05, 5.4), (-0.3, 4.3 + t * 0.5)), ((1.05, 5.4), (1.25, 3.5))]
        out += staff_figure(doc, arms=arms).lines(STAFF_FILE, "worker01_work_%02d" % (i + 1))
        out += staff_figure(doc, bob=0.05 * t).lines(STAFF_FILE, "worker01_stay_%02d" % (i + 1))
        lift = [0.0, 0.5, 1.0, 1.0][i]
        arms = [((-1.05, 5.4), (-1.0 + lift * 0.6, 3.5 + lift * 2.5)), ((1.05, 5.4), (1.25, 3.5))]
        cup = [("cup", 0.7, 0.7, -0.4 + lift * 0.0, 3.7 + lift * 2.6, "#e8e0d0")]
        out += staff_figure(doc, arms=arms, held=cup).lines(STAFF_FILE, "worker01_drink_%02d" % (i + 1))
        sag = [0.0, 0.15, 0.3, 0.3][i]
        zz = [("disc", 0.3 + 0.1 * i, 0.3 + 0.1 * i, 1.2 + 0.3 * i, 8.3 + 0.3 * i, "#8ab0ff90")] if i >= 2 else []
        out += staff_figure(doc, bob=-sag, closed=i >= 1, mouth="zzz" if i >= 2 else "smile",
                            held=zz).lines(STAFF_FILE, "worker01_slip_%02d" % (i + 1))
    out += Model().add("disc", 3.2, 1.1, 0, 0.1, "#00000050").lines(STAFF_FILE, "shadow_worker02")
    out += Model().add("disc", 3.4, 1.1, 0, 0.1, "#00000050").lines(STAFF_FILE, "shadow_worker01")
    for name in ("worker05", "worker04", "worker03"):
        p = STAFF[name]
        stays = ["%s_stay_01" % name, "%s_stay_02" % name] if name == "worker05" else ["%s_stay" % name]
        for s_i, stay in enumerate(stays):
            for i in range(4):
                t = [0.0, 0.5, 1.0, 0.5][i]
                if s_i == 0:
                    arms = None
                    bob = 0.08 * t
                else:
                    arms = [((-1.05, 5.4), (-1.4, 3.7 + t * 0.8)), ((1.05, 5.4), (1.25, 3.5))]
                    bob = 0.0
                out += staff_figure(p, arms=arms, bob=bob).lines(STAFF_FILE, "%s_%02d" % (stay, i + 1))
        for side, at, face in WORK_SIDES:
            for i in range(4):
                head = staff_sized(staff_head(Model(0.02), p, face * 0.1, 7.0, view=face_view(face)))
                out += shifted(head, at).lines(STAFF_FILE, "%s_%s_head_%02d" % (side, name, i + 1))
        out += Model().add("disc", 3.0, 1.0, 0, 0.1, "#00000050").lines(STAFF_FILE, "shadow_%s" % name)
    # The shared work body of the girls, seen from the side at her end of the station, turned to it with
    # both hands busy over its edge.
    work = dict(STAFF["worker05"], top="#4a6ac0", apron=WHITE)
    for side, at, face in WORK_SIDES:
        for i in range(4):
            t = [0.0, 0.5, 1.0, 0.5][i]
            m = Model(0.0)
            arms = [((0.0, 5.4), (face * 1.3, 4.2 + t * 0.6)), ((0.0, 5.4), (face * 1.5, 4.6 - t * 0.6))]
            staff_body(m, work, view=face_view(face), arms=arms)
            out += shifted(staff_sized(m), at).lines(STAFF_FILE, "%s_worker_work_%02d" % (side, i + 1))
        out += Model().add("disc", 3.0, 1.0, at, 0.1, "#00000050").lines(STAFF_FILE, "shadow_%s_worker" % side)


# ---- Scenarios ----------------------------------------------------------------------------------------------

def scenario(tag, cycle, frames, runs):
    items = "".join('    <AnimItem first="%d" last="%d" pause_min="%.2f" pause_max="%.2f"/>\n' % r for r in runs)
    return '  <%s cycle="%d" frames="%d">\n%s  </%s>\n' % (tag, cycle, frames, items, tag)


def write_xml(info_dir, name, comment, body):
    with open(os.path.join(info_dir, name), "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<!-- %s -->\n%s' % (comment, body))


def write_scenarios(info_dir):
    wrap = lambda root, inner: "<%s>\n%s</%s>\n" % (root, inner, root)
    write_xml(info_dir, "maxa1.xml", "The heroine's first idle animation: she waves.",
              wrap("Seller", scenario("Idle1", 0, 8, [(0, 7, 0.08, 0.1), (6, 0, 0.08, 0.1)])))
    write_xml(info_dir, "maxa2.xml", "The heroine's second idle animation: hands on her hips, then a stretch.",
              wrap("Seller", scenario("Idle2", 0, 12, [(0, 11, 0.09, 0.12), (11, 11, 0.4, 0.5), (10, 0, 0.06, 0.08)])))
    write_xml(info_dir, "maxawork.xml", "The heroine helping at a station.",
              wrap("Seller", scenario("Work", 1, 4, [(0, 3, 0.1, 0.12)])))
    staff = [
        ("work_lena.xml", "Work", 1, [(0, 3, 0.12, 0.16)]),
        ("stay_lena.xml", "Stay", 1, [(0, 3, 0.3, 0.45), (2, 1, 0.3, 0.45)]),
        ("talkin_lena.xml", "TalkIn", 0, [(0, 2, 0.12, 0.15)]),
        ("talk_lena.xml", "Talk", 1, [(2, 3, 0.25, 0.4)]),
        ("talkout_lena.xml", "TalkOut", 0, [(2, 0, 0.12, 0.15)]),
        ("work_doc.xml", "Work", 0, [(0, 3, 0.2, 0.3), (2, 1, 0.2, 0.3)]),
        ("stay_doc.xml", "Stay", 0, [(0, 3, 0.3, 0.5), (2, 1, 0.3, 0.5)]),
        ("drink_doc.xml", "Drink", 0, [(0, 3, 0.2, 0.25), (3, 3, 0.8, 1.0), (2, 0, 0.15, 0.2)]),
        ("sleepin_doc.xml", "SleepIn", 0, [(0, 2, 0.2, 0.25)]),
        ("sleep_doc.xml", "Sleep", 1, [(2, 3, 0.5, 0.7)]),
        ("sleepout_doc.xml", "SleepOut", 0, [(2, 0, 0.15, 0.2)]),
        ("work_girls.xml", "Work", 1, [(0, 3, 0.1, 0.14)]),
        ("stay_sveta1.xml", "Stay", 1, [(0, 3, 0.25, 0.4), (2, 1, 0.25, 0.4)]),
        ("stay_sveta2.xml", "Stay", 0, [(0, 3, 0.2, 0.3), (2, 0, 0.2, 0.3)]),
        ("stay_snezhana.xml", "Stay", 1, [(0, 3, 0.3, 0.5), (2, 1, 0.3, 0.5)]),
        ("stay_lera.xml", "Stay", 1, [(0, 3, 0.2, 0.35), (2, 1, 0.2, 0.35)]),
    ]
    for name, tag, cycle, runs in staff:
        write_xml(info_dir, name, "A staff flip book of 4 frames.", scenario(tag, cycle, 4, runs))


def main(art_dir, info_dir):
    out = ["# The heroine in her three outfits, her shadows and the shampoo bottle she carries, and the salon's staff",
           "# (Lena, the doctor, the three worker girls). Written by tools/artscripts/heroine.py: change the",
           "# script and run it again rather than editing this file.", ""]
    write_heroine(out)
    write_portraits(out)
    write_hand_items(out)
    write_staff(out)
    with open(os.path.join(art_dir, "heroine.txt"), "w") as f:
        f.write("\n".join(out) + "\n")
    write_scenarios(info_dir)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
