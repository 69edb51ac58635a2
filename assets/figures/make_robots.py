#!/usr/bin/env python3
"""Writes the two companion robots, robot_male.json and robot_female.json, next to this script.

Both share one skeleton and one set of animations; they differ in colour and in a few parts
(the female has a heart on her antenna, lashes and a rounder head). Run again after a change:
    python3 assets/figures/make_robots.py

Figure units have y growing downwards; rotations are degrees, clockwise on screen. "L" and "R"
are the screen's left and right. A raised arm turns outwards: positive on the left, negative
on the right.
"""

import json
import os

SIZE = [480, 720]
GROUND_Y = 690

PALETTES = {
    "male": {
        "body": "#5B7CFA", "light": "#8AA2FF", "dark": "#3D57C9", "limb": "#4F6EEE",
        "belly": "#EEF2FF", "hand": "#F6F8FF", "accent": "#FFC83D", "accentDark": "#E5A91E",
        "eye": "#8DF2FF", "blush": "#FFA3C4", "blushAlpha": 0.55,
    },
    "female": {
        "body": "#FF8FA3", "light": "#FFB3C1", "dark": "#E0657E", "limb": "#F7889D",
        "belly": "#FFF2F5", "hand": "#FFF8FA", "accent": "#FFC83D", "accentDark": "#E5A91E",
        "eye": "#8DF2FF", "blush": "#FF7A9C", "blushAlpha": 0.62,
    },
}
SCREEN_TOP = "#2B3060"
SCREEN_BOTTOM = "#1C1F45"
SPARKLE = "#FFC83D"
HEART = "#FF5C7A"
SHADOW = "#23264A"


def bone(name, parent, x, y, rotation=0):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    b.update({"x": x, "y": y})
    if rotation:
        b["rotation"] = rotation
    return b


def bones():
    return [
        bone("root", None, SIZE[0] / 2, GROUND_Y),
        bone("shadow", "root", 0, 0),
        bone("body", "root", 0, 0),
        bone("legL", "body", -40, -86),
        bone("legR", "body", 40, -86),
        bone("torso", "body", 0, -86),
        bone("heart", "torso", 180, -372),
        bone("head", "torso", 0, -148),
        bone("earL", "head", -150, -128),
        bone("earR", "head", 150, -128),
        bone("antenna", "head", 0, -246),
        bone("eyeL", "head", -50, -140),
        bone("eyeR", "head", 50, -140),
        bone("mouth", "head", 0, -88),
        bone("shoulderL", "torso", -88, -120),
        bone("armL", "shoulderL", 0, 0, 10),
        bone("foreL", "armL", 0, 54),
        bone("handL", "foreL", 0, 52),
        bone("shoulderR", "torso", 88, -120),
        bone("armR", "shoulderR", 0, 0, -10),
        bone("foreR", "armR", 0, 54),
        bone("handR", "foreR", 0, 52),
        bone("sparkle1", "root", -150, -500),
        bone("sparkle2", "root", 168, -450),
        bone("sparkle3", "root", 120, -590),
    ]


def shape(name, bone_name, kind, **fields):
    p = {"name": name, "bone": bone_name, "shape": kind}
    p.update(fields)
    return p


def rounded(name, bone_name, rect, radius, **fields):
    return shape(name, bone_name, "roundedRect", rect=rect, radius=radius, **fields)


def ellipse(name, bone_name, rect, **fields):
    return shape(name, bone_name, "ellipse", rect=rect, **fields)


def path(name, bone_name, d, **fields):
    return shape(name, bone_name, "path", path=d, **fields)


STAR = "M 0 -24 Q 4 -4 24 0 Q 4 4 0 24 Q -4 4 -24 0 Q -4 -4 0 -24 Z"
HEART_PATH = "M 0 14 C -34 -8 -20 -34 0 -18 C 20 -34 34 -8 0 14 Z"


def parts(c, female):
    head_radius = 112 if female else 96
    stroke = {"stroke": c["dark"], "strokeWidth": 6}
    thin = {"stroke": c["dark"], "strokeWidth": 5}
    eye_line = {"stroke": c["eye"], "strokeWidth": 9}
    out = [
        ellipse("shadow", "shadow", [-118, -14, 236, 28], fill=SHADOW, alpha=0.13),
    ]
    for side in "LR":
        s = -1 if side == "L" else 1
        leg = "leg" + side
        out += [
            rounded(leg, leg, [-19, -10, 38, 76], 19, fill=c["limb"], **thin),
            rounded("foot" + side, leg, [-30 + s * 4, 56, 60, 34], [20, 20, 14, 14], fill=c["dark"]),
        ]
    out += [
        rounded("torso", "torso", [-90, -154, 180, 162], [60, 60, 70, 70], gradient=[c["light"], c["body"]], **stroke),
        rounded("belly", "torso", [-58, -120, 116, 92], 40, fill=c["belly"], alpha=0.95),
        ellipse("bellyLight", "torso", [-12, -104, 24, 24], fill=c["accent"]),
        rounded("neck", "head", [-34, -22, 68, 30], 12, fill=c["dark"]),
    ]
    for side in "LR":
        s = -1 if side == "L" else 1
        ear = "ear" + side
        out.append(rounded(ear, ear, [-17 + s * 8, -36, 34, 72], 17, fill=c["accent"], stroke=c["accentDark"],
                           strokeWidth=5))
    out += [
        rounded("antennaStalk", "antenna", [-5, -54, 10, 60], 5, fill=c["dark"]),
    ]
    if female:
        out.append(path("antennaTip", "antenna", "M 0 -44 C -40 -66 -26 -98 0 -80 C 26 -98 40 -66 0 -44 Z",
                        fill=c["accent"], stroke=c["accentDark"], strokeWidth=4))
    else:
        out.append(ellipse("antennaTip", "antenna", [-18, -86, 36, 36], fill=c["accent"], stroke=c["accentDark"],
                           strokeWidth=4))
    out += [
        rounded("head", "head", [-150, -252, 300, 240], head_radius, gradient=[c["light"], c["body"]], **stroke),
        rounded("screen", "head", [-116, -218, 232, 162], head_radius - 30, gradient=[SCREEN_TOP, SCREEN_BOTTOM]),
        path("glare", "head", "M -92 -160 Q -92 -200 -46 -204 L -10 -204 Q -70 -196 -80 -150 Z", fill="#FFFFFF",
             alpha=0.14),
    ]
    for side in "LR":
        s = -1 if side == "L" else 1
        out.append(ellipse("blush" + side, "head", [s * 82 - 17, -104, 34, 20], fill=c["blush"], alpha=c["blushAlpha"]))
    for side in "LR":
        s = -1 if side == "L" else 1
        eye = "eye" + side
        out += [
            rounded(eye, eye, [-17, -25, 34, 50], 17, fill=c["eye"]),
            ellipse(eye + "Shine", eye, [-9, -18, 12, 12], fill="#FFFFFF", alpha=0.85),
            path(eye + "Happy", eye, "M -20 8 Q 0 -22 20 8", alpha=0, **eye_line),
            path(eye + "Soft", eye, "M -20 -4 Q 0 16 20 -4", alpha=0, **eye_line),
            path(eye + "Brow", eye, f"M {-20 * s} -50 L {18 * s} -32", alpha=0, stroke=c["eye"], strokeWidth=7),
        ]
        if female:
            out.append(path(eye + "Lash", eye, f"M {13 * s} -20 L {26 * s} -30 M {17 * s} -8 L {30 * s} -12",
                            stroke=c["eye"], strokeWidth=5))
    out += [
        path("mouthSmile", "mouth", "M -24 -2 Q 0 18 24 -2", **eye_line),
        path("mouthOpen", "mouth", "M -28 -6 Q 0 38 28 -6 Q 0 2 -28 -6 Z", fill=c["eye"], alpha=0),
        path("mouthSad", "mouth", "M -20 10 Q 0 -6 20 10", alpha=0, **eye_line),
    ]
    for side in "LR":
        arm, fore, hand = "arm" + side, "fore" + side, "hand" + side
        out += [
            rounded(arm, arm, [-16, -14, 32, 74], 16, fill=c["limb"], **thin),
            rounded(fore, fore, [-15, -8, 30, 66], 15, fill=c["limb"], **thin),
            rounded("finger" + side, hand, [-8, 6, 16, 52], 8, fill=c["hand"], alpha=0, **thin),
            ellipse(hand, hand, [-23, -14, 46, 42], fill=c["hand"], **thin),
        ]
    out.append(path("heart", "heart", HEART_PATH, fill=HEART, stroke="#FFFFFF", strokeWidth=4, alpha=0))
    for i in (1, 2, 3):
        out.append(path(f"sparkle{i}", f"sparkle{i}", STAR, fill=SPARKLE, alpha=0))
    return out


# Keys: (time, value, ease) where value is an angle, an (x, y) pair, a colour or an alpha.
def keys(kind, *frames):
    out = []
    for frame in frames:
        t, v = frame[0], frame[1]
        k = {"time": t}
        if kind == "rotate":
            k["angle"] = v
        elif kind in ("translate", "scale"):
            k["x"], k["y"] = v
        elif kind == "color":
            k["color"] = v
        else:
            k["value"] = v
        if len(frame) > 2:
            k["ease"] = frame[2]
        out.append(k)
    return out


class Animation:
    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.parts = {}

    def bone(self, name, kind, *frames):
        self.bones.setdefault(name, {})[kind] = keys(kind, *frames)
        return self

    def part(self, name, kind, *frames):
        self.parts.setdefault(name, {})[kind] = keys(kind, *frames)
        return self

    def both(self, name, kind, *frames, mirror=False):
        """The same keys on the L and R bone, angles negated on R when mirrored."""
        self.bone(name + "L", kind, *frames)
        if mirror:
            frames = [(f[0], -f[1]) + tuple(f[2:]) for f in frames]
        return self.bone(name + "R", kind, *frames)

    def both_parts(self, name, kind, *frames):
        self.part(name.replace("*", "L"), kind, *frames)
        return self.part(name.replace("*", "R"), kind, *frames)

    def face(self, eyes, mouth, start, end, fade=0.08):
        """Swaps the open eyes and the smile for other ones between start and end."""
        on = ((0, 0), (start, 0, "OutQuad"), (start + fade, 1), (end - fade, 1, "InQuad"), (end, 0))
        off = ((0, 1), (start, 1, "OutQuad"), (start + fade, 0), (end - fade, 0, "InQuad"), (end, 1))
        if eyes:
            self.both_parts("eye*", "alpha", *off)
            self.both_parts("eye*Shine", "alpha", *((f[0], f[1] * 0.85) + tuple(f[2:]) for f in off))
            self.both_parts("eye*" + eyes, "alpha", *on)
        if mouth:
            self.part("mouthSmile", "alpha", *off)
            self.part("mouth" + mouth, "alpha", *on)
        return self

    def json(self):
        out = {"duration": self.duration, "bones": self.bones}
        if self.parts:
            out["parts"] = self.parts
        return out


def blink(anim, at):
    return anim.both("eye", "scale", (0, (1, 1)), (at, (1, 1), "InQuad"), (at + 0.08, (1, 0.1), "OutQuad"),
                     (at + 0.2, (1, 1)))


def idle1():
    a = Animation(3.2)
    breathe = ((0, (1, 1), "InOutQuad"), (1.6, (1.015, 1.035), "InOutQuad"), (3.2, (1, 1)))
    a.bone("torso", "scale", *breathe)
    a.bone("head", "translate", (0, (0, 0), "InOutQuad"), (1.7, (0, -5), "InOutQuad"), (3.2, (0, 0)))
    a.both("arm", "rotate", (0, 0, "InOutQuad"), (1.6, 5, "InOutQuad"), (3.2, 0), mirror=True)
    a.both("fore", "rotate", (0, 0, "InOutQuad"), (1.8, -4, "InOutQuad"), (3.2, 0), mirror=True)
    a.bone("antenna", "rotate", (0, 0, "InOutQuad"), (0.8, 4, "InOutQuad"), (2.4, -4, "InOutQuad"), (3.2, 0))
    a.bone("shadow", "scale", (0, (1, 1), "InOutQuad"), (1.6, (1.03, 1), "InOutQuad"), (3.2, (1, 1)))
    return blink(a, 2.3)


def idle2():
    a = Animation(4.4)
    look = ((0, (0, 0), "InOutCubic"), (0.5, (-15, -2)), (1.7, (-15, -2), "InOutCubic"), (2.3, (15, -2)),
            (3.4, (15, -2), "InOutCubic"), (3.9, (0, 0)), (4.4, (0, 0)))
    a.both("eye", "translate", *look)
    a.bone("mouth", "translate", *((f[0], (f[1][0] * 0.5, 0)) + tuple(f[2:]) for f in look))
    a.bone("head", "rotate", (0, 0, "InOutCubic"), (0.55, -6), (1.7, -6, "InOutCubic"), (2.35, 6),
           (3.4, 6, "InOutCubic"), (3.95, 0), (4.4, 0))
    a.bone("antenna", "rotate", (0, 0, "OutQuad"), (0.6, 10, "InOutQuad"), (1.0, -4, "InOutQuad"),
           (1.5, 0, "InOutQuad"), (2.0, 0, "OutQuad"), (2.45, -10, "InOutQuad"), (2.85, 4, "InOutQuad"),
           (3.3, 0, "OutQuad"), (3.95, 6, "InOutQuad"), (4.4, 0))
    a.bone("torso", "scale", (0, (1, 1), "InOutQuad"), (2.2, (1.01, 1.025), "InOutQuad"), (4.4, (1, 1)))
    a.both("arm", "rotate", (0, 0, "InOutQuad"), (2.2, 4, "InOutQuad"), (4.4, 0), mirror=True)
    return blink(a, 1.95)


def hello():
    a = Animation(2.2)
    a.bone("armR", "rotate", (0, 0, "OutBack"), (0.4, -112), (1.75, -112, "InOutCubic"), (2.2, 0))
    a.bone("foreR", "rotate", (0, 0, "OutQuad"), (0.4, -40, "InOutQuad"), (0.6, -18, "InOutQuad"),
           (0.8, -62, "InOutQuad"), (1.0, -18, "InOutQuad"), (1.2, -62, "InOutQuad"), (1.4, -22, "InOutQuad"),
           (1.75, -30, "InOutCubic"), (2.2, 0))
    a.bone("handR", "rotate", (0, 0), (0.4, 0, "InOutQuad"), (0.6, 12, "InOutQuad"), (0.8, -12, "InOutQuad"),
           (1.0, 12, "InOutQuad"), (1.2, -12, "InOutQuad"), (1.4, 8, "InOutQuad"), (1.75, 0), (2.2, 0))
    a.bone("armL", "rotate", (0, 0, "InOutQuad"), (0.4, 8), (1.75, 8, "InOutQuad"), (2.2, 0))
    a.bone("head", "rotate", (0, 0, "OutBack"), (0.45, -6), (1.75, -6, "InOutCubic"), (2.2, 0))
    a.bone("torso", "scale", (0, (1, 1), "OutQuad"), (0.18, (1.03, 0.96), "InOutQuad"), (0.42, (0.99, 1.03), "InOutQuad"),
           (0.7, (1, 1)), (2.2, (1, 1)))
    a.bone("antenna", "rotate", (0, 0, "OutQuad"), (0.3, -12, "InOutQuad"), (0.6, 8, "InOutQuad"),
           (0.9, -4, "InOutQuad"), (1.2, 0), (2.2, 0))
    a.both("eye", "translate", (0, (0, 0), "OutQuad"), (0.4, (6, -3)), (1.75, (6, -3), "InOutQuad"), (2.2, (0, 0)))
    return a.face(None, "Open", 0.2, 1.9)


def happy():
    a = Animation(1.5)
    a.bone("body", "translate", (0, (0, 0)), (0.2, (0, 0), "OutQuad"), (0.52, (0, -64), "InQuad"), (0.84, (0, 0)),
           (1.5, (0, 0)))
    a.bone("body", "scale", (0, (1, 1), "InOutQuad"), (0.2, (1.1, 0.88), "OutQuad"), (0.36, (0.94, 1.07), "InOutQuad"),
           (0.76, (1, 1), "OutQuad"), (0.9, (1.08, 0.92), "OutBack"), (1.15, (1, 1)), (1.5, (1, 1)))
    a.bone("shadow", "scale", (0, (1, 1)), (0.2, (1.08, 1), "OutQuad"), (0.52, (0.62, 0.7), "InQuad"),
           (0.84, (1.08, 1), "OutQuad"), (1.1, (1, 1)), (1.5, (1, 1)))
    a.both("leg", "rotate", (0, 0), (0.3, 0, "OutQuad"), (0.52, 10, "InQuad"), (0.84, 0), (1.5, 0), mirror=True)
    a.both("arm", "rotate", (0, 0, "OutBack"), (0.36, 128), (1.1, 128, "InOutCubic"), (1.5, 0), mirror=True)
    a.both("fore", "rotate", (0, 0, "OutQuad"), (0.36, 14, "InOutQuad"), (0.6, 26, "InOutQuad"), (0.85, 8, "InOutQuad"),
           (1.1, 14, "InOutCubic"), (1.5, 0), mirror=True)
    a.bone("antenna", "rotate", (0, 0), (0.52, 0, "OutQuad"), (0.7, 14, "InOutQuad"), (0.95, -10, "InOutQuad"),
           (1.2, 4, "InOutQuad"), (1.5, 0))
    for i, delay in ((1, 0.0), (2, 0.12), (3, 0.22)):
        t0 = 0.4 + delay
        a.bone(f"sparkle{i}", "scale", (0, (0, 0)), (t0, (0, 0), "OutBack"), (t0 + 0.25, (1.1, 1.1)),
               (t0 + 0.6, (1, 1), "InQuad"), (min(t0 + 0.85, 1.5), (0, 0)), (1.5, (0, 0)))
        a.bone(f"sparkle{i}", "rotate", (0, 0), (t0, 0), (min(t0 + 0.85, 1.5), 90), (1.5, 90))
        a.part(f"sparkle{i}", "alpha", (0, 0), (t0, 0), (t0 + 0.1, 1), (t0 + 0.6, 1), (min(t0 + 0.85, 1.5), 0),
               (1.5, 0))
    return a.face("Happy", "Open", 0.12, 1.35)


def care(blush):
    a = Animation(2.6)
    hold = lambda v: ((0, 0, "InOutCubic"), (0.55, v), (2.05, v, "InOutCubic"), (2.6, 0))
    a.both("arm", "rotate", *hold(-32), mirror=True)
    a.both("fore", "rotate", *hold(-84), mirror=True)
    a.both("hand", "rotate", *hold(-20), mirror=True)
    a.bone("head", "rotate", *hold(-10))
    a.bone("head", "translate", (0, (0, 0), "InOutCubic"), (0.55, (-4, 4)), (2.05, (-4, 4), "InOutCubic"),
           (2.6, (0, 0)))
    a.bone("antenna", "rotate", (0, 0, "InOutQuad"), (0.7, 8, "InOutQuad"), (1.3, -3, "InOutQuad"),
           (2.05, 0), (2.6, 0))
    a.bone("torso", "scale", (0, (1, 1), "InOutQuad"), (1.3, (1.02, 1.03), "InOutQuad"), (2.6, (1, 1)))
    a.bone("heart", "scale", (0, (0.6, 0.6)), (0.4, (0.6, 0.6), "OutBack"), (0.75, (1.15, 1.15), "InOutQuad"),
           (1.1, (1, 1), "InOutQuad"), (1.45, (1.15, 1.15), "InOutQuad"), (1.8, (1, 1)), (2.6, (1, 1)))
    a.bone("heart", "translate", (0, (0, 40)), (0.4, (0, 40), "OutQuad"), (0.8, (0, 0)), (2.6, (0, -16)))
    a.part("heart", "alpha", (0, 0), (0.4, 0, "OutQuad"), (0.65, 1), (2.0, 1, "InQuad"), (2.35, 0), (2.6, 0))
    a.both_parts("blush*", "alpha", (0, blush, "InOutQuad"), (0.6, 0.85), (2.0, 0.85, "InOutQuad"), (2.6, blush))
    return a.face("Soft", None, 0.35, 2.2)


def sad(blush):
    a = Animation(2.8)
    a.bone("head", "translate", (0, (0, 0), "InOutCubic"), (0.7, (0, 16)), (1.4, (0, 18), "InOutQuad"),
           (2.1, (0, 16), "InOutCubic"), (2.8, (0, 0)))
    a.bone("head", "rotate", (0, 0, "InOutCubic"), (0.7, 7), (2.1, 7, "InOutCubic"), (2.8, 0))
    a.bone("antenna", "rotate", (0, 0, "InOutCubic"), (0.8, 38, "InOutQuad"), (1.3, 32, "InOutQuad"),
           (2.1, 36, "InOutCubic"), (2.8, 0))
    a.bone("torso", "scale", (0, (1, 1), "InOutCubic"), (0.7, (1.02, 0.95)), (1.4, (1.02, 0.94), "InOutQuad"),
           (2.1, (1.02, 0.95), "InOutCubic"), (2.8, (1, 1)))
    a.both("shoulder", "translate", (0, (0, 0), "InOutCubic"), (0.7, (0, 8)), (2.1, (0, 8), "InOutCubic"),
           (2.8, (0, 0)))
    a.both("arm", "rotate", (0, 0, "InOutCubic"), (0.7, -9), (2.1, -9, "InOutCubic"), (2.8, 0), mirror=True)
    a.both("eye", "scale", (0, (1, 1), "InOutCubic"), (0.7, (1, 0.62)), (2.1, (1, 0.62), "InOutCubic"), (2.8, (1, 1)))
    a.both("eye", "translate", (0, (0, 0), "InOutCubic"), (0.7, (0, 8)), (2.1, (0, 8), "InOutCubic"), (2.8, (0, 0)))
    dim = ((0, "#FFFFFF", "InOutCubic"), (0.7, "#9DB4E8"), (2.1, "#9DB4E8", "InOutCubic"), (2.8, "#FFFFFF"))
    grey = ((0, "#FFFFFF", "InOutCubic"), (0.7, "#D3D6E6"), (2.1, "#D3D6E6", "InOutCubic"), (2.8, "#FFFFFF"))
    for name in ("eyeL", "eyeR", "mouthSad", "eyeLBrow", "eyeRBrow"):
        a.part(name, "color", *dim)
    for name in ("head", "torso", "armL", "armR", "foreL", "foreR"):
        a.part(name, "color", *grey)
    a.both_parts("eye*Brow", "alpha", (0, 0, "InOutCubic"), (0.6, 1), (2.2, 1, "InOutCubic"), (2.8, 0))
    a.both_parts("blush*", "alpha", (0, blush, "InOutCubic"), (0.6, 0), (2.2, 0, "InOutCubic"), (2.8, blush))
    return a.face(None, "Sad", 0.25, 2.55, fade=0.2)


def suggest():
    a = Animation(2.4)
    a.bone("armR", "rotate", (0, 0, "OutBack"), (0.45, -96), (1.95, -96, "InOutCubic"), (2.4, 0))
    a.bone("foreR", "rotate", (0, 0, "OutQuad"), (0.45, -12, "InOutQuad"), (0.7, -2, "InOutQuad"),
           (0.95, -12), (1.95, -12, "InOutCubic"), (2.4, 0))
    a.bone("handR", "rotate", (0, 0, "InOutQuad"), (0.45, -4), (1.95, -4, "InOutQuad"), (2.4, 0))
    a.part("fingerR", "alpha", (0, 0), (0.25, 0, "OutQuad"), (0.4, 1), (2.0, 1, "InQuad"), (2.2, 0), (2.4, 0))
    a.bone("armL", "rotate", (0, 0, "InOutQuad"), (0.45, -14), (1.95, -14, "InOutQuad"), (2.4, 0))
    a.bone("foreL", "rotate", (0, 0, "InOutQuad"), (0.45, -60), (1.95, -60, "InOutQuad"), (2.4, 0))
    a.bone("head", "rotate", (0, 0, "OutBack"), (0.5, 10), (1.95, 10, "InOutCubic"), (2.4, 0))
    a.both("eye", "translate", (0, (0, 0), "OutQuad"), (0.45, (13, -5)), (1.95, (13, -5), "InOutQuad"), (2.4, (0, 0)))
    a.bone("mouth", "translate", (0, (0, 0), "OutQuad"), (0.45, (7, 0)), (1.95, (7, 0), "InOutQuad"), (2.4, (0, 0)))
    a.bone("antenna", "rotate", (0, 0, "OutQuad"), (0.35, -14, "InOutQuad"), (0.65, 8, "InOutQuad"),
           (0.95, -3, "InOutQuad"), (1.3, 0), (2.4, 0))
    a.bone("torso", "scale", (0, (1, 1), "InOutQuad"), (1.2, (1.01, 1.025), "InOutQuad"), (2.4, (1, 1)))
    return blink(a, 1.4)


def figure(gender):
    c = PALETTES[gender]
    return {
        "name": "robot_" + gender,
        "size": SIZE,
        "mix": 0.25,
        "bones": bones(),
        "parts": parts(c, gender == "female"),
        "animations": {
            "Idle1": idle1().json(),
            "Idle2": idle2().json(),
            "Hello": hello().json(),
            "Happy": happy().json(),
            "Care": care(c["blushAlpha"]).json(),
            "Sad": sad(c["blushAlpha"]).json(),
            "Suggest": suggest().json(),
        },
    }


def rounded_numbers(value):
    if isinstance(value, float):
        r = round(value, 4)
        return int(r) if r == int(r) else r
    if isinstance(value, list):
        return [rounded_numbers(v) for v in value]
    if isinstance(value, dict):
        return {k: rounded_numbers(v) for k, v in value.items()}
    return value


def dump(value, indent=0):
    """JSON with one bone, part or key per line."""
    flat = json.dumps(value, ensure_ascii=False)
    leaf = not any(isinstance(v, (dict, list)) and any(isinstance(w, (dict, list)) for w in
                                                         (v.values() if isinstance(v, dict) else v))
                   for v in (value.values() if isinstance(value, dict) else value)) if isinstance(value, (dict, list)) else True
    if not isinstance(value, (dict, list)) or (leaf and len(flat) <= 200 and not (
            isinstance(value, list) and value and isinstance(value[0], dict))):
        return flat
    pad = "  " * (indent + 1)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {dump(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * indent + "}"
    items = [pad + dump(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + "  " * indent + "]"


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for gender in PALETTES:
        text = dump(rounded_numbers(figure(gender))) + "\n"
        with open(os.path.join(folder, f"robot_{gender}.json"), "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    main()
