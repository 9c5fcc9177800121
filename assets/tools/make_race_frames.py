#!/usr/bin/env python3
"""Writes the pictures of the race screen: the track ground, the five runner
portraits and the eight pictured frames of each runner.

Every runner shares the same eight poses; only the colours (vest, shorts,
hair, headband) differ.  Each pose is a small stick skeleton in pixel
coordinates of the 40x28 frame; the figure is built from round-capped
strokes with a 1px dark outline.  The frames are opaque: their background
is the track's ground colour so they sit cleanly on race_track.svg.

The output is committed; the build never runs this script.

    python3 assets/tools/make_race_frames.py      # from the repository root
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "pictures"))

GROUND = "#7cc36a"       # turf of the track (race_track.svg)
OUTLINE = "#3a2f2f"
SKIN = "#f6d2b0"
SKIN_SHADOW = "#e8b894"
SHOE = "#3a2f2f"
BLUSH = "#f4a0a0"
SWEAT = "#9fd3f5"

W, H = 40, 28

# Runner colours follow the usual racing post colours 1-5.
RUNNERS = {
    1: dict(vest="#ffffff", shorts="#d8d4cc", shorts_far="#b9b4aa",
            hair="#2b2222", band=None),
    2: dict(vest="#34343c", shorts="#202026", shorts_far="#151518",
            hair="#8b5a2b", band="#ffffff"),
    3: dict(vest="#d93030", shorts="#a82222", shorts_far="#861a1a",
            hair="#2b2222", band=None),
    4: dict(vest="#2f62d0", shorts="#1f3f94", shorts_far="#183276",
            hair="#2b2222", band="#f5d742"),
    5: dict(vest="#f5d742", shorts="#d0a820", shorts_far="#b08c18",
            hair="#8b5a2b", band=None),
}

LIMB = 1.9      # fill width of the legs
ARM = 1.7       # fill width of the arms
TORSO = 4.2     # fill width of the vest
EDGE = 1.3      # outline adds this much to a stroke's width
HEAD_R = 2.9

# Body lengths in pixels (about 26px tall when standing)
L_TORSO, L_NECK = 7.4, 3.4
L_THIGH, L_SHIN, L_FOOT = 5.6, 5.3, 2.3
L_UPPER, L_FORE = 3.9, 3.5
GROUND_Y = 25.7  # centre line of whatever touches the ground


def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def down(p, deg, length):
    """From p along an angle measured from straight down, positive = forward."""
    a = math.radians(deg)
    return (p[0] + length * math.sin(a), p[1] + length * math.cos(a))


def ik(a, target, l1, l2, bend):
    """Two-bone reach from a towards target; bend +1 puts the middle joint
    forward (elbow/knee to the right of the line), -1 behind it."""
    dx, dy = target[0] - a[0], target[1] - a[1]
    d = max(min(math.hypot(dx, dy), l1 + l2 - 1e-3), abs(l1 - l2) + 1e-3)
    base = math.atan2(dy, dx)
    off = math.acos((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d))
    ang = base - bend * off
    mid = (a[0] + l1 * math.cos(ang), a[1] + l1 * math.sin(ang))
    end = (a[0] + d * math.cos(base), a[1] + d * math.sin(base))
    return mid, end


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    def strokes(self, items):
        """items: (points, colour, width).  All outlines first, then all
        fills, so touching parts of one group show no seam."""
        for p, _c, w in items:
            self.add('<polyline points="%s" stroke="%s" stroke-width="%s"/>'
                     % (pts(p), OUTLINE, f(w + EDGE)))
        for p, c, w in items:
            self.add('<polyline points="%s" stroke="%s" stroke-width="%s"/>'
                     % (pts(p), c, f(w)))

    def text(self):
        body = "\n".join(self.parts)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (self.w, self.h, self.w, self.h, body))


def head(svg, c, face, col, mood="plain"):
    """Head at centre c, face turned by angle `face` (degrees, 0 = right,
    positive = downwards)."""
    cx, cy = c
    r = HEAD_R
    th = math.radians(face)

    def at(deg, rad):
        a = th + math.radians(deg)
        return (cx + rad * math.cos(a), cy + rad * math.sin(a))

    svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="1"/>'
            % (f(cx), f(cy), f(r), SKIN, OUTLINE))
    # hair: from the forehead over the crown to the nape
    p0, p1 = at(-62, r + 0.35), at(-196, r + 0.35)
    svg.add('<path d="M%s,%s A%s,%s 0 0 0 %s,%s Q%s,%s %s,%s Z" fill="%s" stroke="%s" '
            'stroke-width="1" stroke-linejoin="round"/>'
            % (f(p0[0]), f(p0[1]), f(r + 0.35), f(r + 0.35), f(p1[0]), f(p1[1]),
               f(at(-120, 0.6)[0]), f(at(-120, 0.6)[1]), f(p0[0]), f(p0[1]),
               col["hair"], OUTLINE))
    if col["band"]:
        b0, b1 = at(-38, r), at(-168, r)
        svg.add('<polyline points="%s" stroke="%s" stroke-width="1.4" stroke-linecap="butt"/>'
                % (pts([b0, b1]), col["band"]))
        t1, t2 = at(-168, r + 1.8), at(-150, r + 2.2)
        t0 = at(-172, r - 0.2)
        svg.add('<polyline points="%s" stroke="%s" stroke-width="0.9"/>'
                % (pts([t0, (t1[0], t1[1] + 0.6)]), col["band"]))
    e = at(-12, 1.6)
    svg.add('<circle cx="%s" cy="%s" r="0.55" fill="%s"/>' % (f(e[0]), f(e[1]), OUTLINE))
    bl = at(26, 1.4)
    svg.add('<circle cx="%s" cy="%s" r="0.55" fill="%s"/>' % (f(bl[0]), f(bl[1]), BLUSH))
    if mood == "shout":
        m = at(40, 1.9)
        svg.add('<circle cx="%s" cy="%s" r="0.7" fill="%s"/>' % (f(m[0]), f(m[1]), OUTLINE))
    elif mood == "puff":
        m = at(36, 2.1)
        svg.add('<circle cx="%s" cy="%s" r="0.5" fill="%s"/>' % (f(m[0]), f(m[1]), OUTLINE))
    else:
        m0, m1 = at(30, 2.1), at(46, 2.2)
        svg.add('<polyline points="%s" stroke="%s" stroke-width="0.7"/>'
                % (pts([m0, m1]), OUTLINE))


def leg_items(j, side, col, far):
    skin = SKIN_SHADOW if far else SKIN
    shorts = col["shorts_far"] if far else col["shorts"]
    hip, knee, ankle, toe = j["hip"], j[side + "knee"], j[side + "ankle"], j[side + "toe"]
    return [([hip, knee, ankle], skin, LIMB),
            ([ankle, toe], SHOE, LIMB + 0.3),
            ([hip, lerp(hip, knee, 0.42)], shorts, LIMB + 1.3)]


def figure(svg, j, col):
    """Draws one pose from its joints.  The far limbs go behind the body
    in a shade tone, the near ones in front."""
    svg.strokes([([j["sh"], j["far_elbow"], j["far_hand"]], SKIN_SHADOW, ARM)])
    svg.strokes(leg_items(j, "far_", col, True))
    body = [([j["neck"], j["hip"]], col["vest"], TORSO),
            ([lerp(j["neck"], j["hip"], 0.8), j["hip"]], col["shorts"], TORSO + 0.2)]
    svg.strokes(body + leg_items(j, "near_", col, False))
    head(svg, j["head"], j["face"], col, j["mood"])
    svg.strokes([([j["sh"], j["near_elbow"], j["near_hand"]], SKIN, ARM)])


def build(hip_x, lean, legs, arms, face=0, mood="plain", hip_y=None, tilt=0):
    """Forward kinematics for one pose.

    lean: torso angle from upright, positive = forward.
    legs: per side (thigh, shin, foot) angles from straight down.
    arms: per side (upper, fore) angles from straight down, or ("to", x, y)
          for a hand placed on a point (the elbow bends backwards).
    The figure is dropped onto the ground unless hip_y is given."""
    j = {"hip": (hip_x, 0.0), "face": face, "mood": mood}
    j["neck"] = down(j["hip"], 180 - lean, L_TORSO)
    j["sh"] = lerp(j["hip"], j["neck"], 0.9)
    j["head"] = down(j["neck"], 180 - lean - tilt, L_NECK)
    for side in ("near_", "far_"):
        th, sh, ft = legs[side]
        j[side + "knee"] = down(j["hip"], th, L_THIGH)
        j[side + "ankle"] = down(j[side + "knee"], sh, L_SHIN)
        j[side + "toe"] = down(j[side + "ankle"], ft, L_FOOT)
    lowest = max(p[1] for k, p in j.items() if k.endswith(("ankle", "toe", "knee")))
    if hip_y is None:
        shift = GROUND_Y - lowest
    else:
        shift = hip_y
    for side in ("near_", "far_"):
        a = arms[side]
        if a[0] == "to":
            continue
        j[side + "elbow"] = down(j["sh"], a[0], L_UPPER)
        j[side + "hand"] = down(j[side + "elbow"], a[1], L_FORE)
    for k in list(j):
        if isinstance(j[k], tuple):
            j[k] = (j[k][0], j[k][1] + shift)
    for side in ("near_", "far_"):
        a = arms[side]
        if a[0] == "to":
            j[side + "elbow"], j[side + "hand"] = ik(j["sh"], (a[1], a[2]), L_UPPER, L_FORE, a[3])
    return j


# Feet stand on y = 26 (the frame is 28 high and sits 8px below its lane line).
POSES = {
    # 1: on the marks, back knee on the ground, hands at the start line
    1: build(25.5, 70, {"near_": (78, -28, 100), "far_": (22, -92, 40)},
             {"near_": ("to", 35.6, GROUND_Y, 1), "far_": ("to", 34.6, GROUND_Y, 1)},
             face=45, tilt=10),
    # 2: set, hips raised above the shoulders
    2: build(24.5, 100, {"near_": (48, -40, 100), "far_": (-6, -48, 40)},
             {"near_": ("to", 35.6, GROUND_Y, 1), "far_": ("to", 34.6, GROUND_Y, 1)},
             face=40, tilt=15),
    # 3: stride A, near knee driven forward, far leg pushing off behind
    3: build(18.5, 16, {"near_": (66, 6, 100), "far_": (-30, -58, 15)},
             {"near_": (-58, 2), "far_": (48, 150)}, face=-2, mood="puff"),
    # 4: passing, upright with the legs together
    4: build(18.6, 13, {"near_": (16, -10, 95), "far_": (-2, -58, 45)},
             {"near_": (-6, 80), "far_": (6, 95)}, face=-2, mood="puff"),
    # 5: stride B, the other phase
    5: build(18.5, 16, {"far_": (66, 6, 100), "near_": (-30, -58, 15)},
             {"far_": (-58, 2), "near_": (48, 150)}, face=-2, mood="puff"),
    # 6: fallen flat on the face, arms thrown forward
    6: build(20, 92, {"near_": (-86, -92, 5), "far_": (-92, -98, 15)},
             {"near_": (70, 88), "far_": (110, 96)}, face=55, tilt=-20, mood="shout",
             hip_y=23.6),
    # 7: bent over with the hands on the knees, out of breath
    7: build(18, 62, {"near_": (18, -8, 95), "far_": (0, -14, 95)},
             {"near_": ("to", 22.6, 19.4, 1), "far_": ("to", 21.2, 19.6, 1)},
             face=45, tilt=20, mood="puff"),
    # 9: the winner, both arms raised
    9: build(19.5, 0, {"near_": (14, -4, 95), "far_": (-12, -4, 95)},
             {"near_": (128, 150), "far_": (-128, -150)}, face=-25, tilt=-8, mood="shout"),
}


def extras(svg, k):
    if k == 7:       # a couple of drops of sweat
        for x, y in ((31.6, 7.6), (29.6, 5.4)):
            svg.add('<path d="M%s,%s q1,1.6 0,2.2 q-1,-0.6 0,-2.2 Z" fill="%s" '
                    'stroke="%s" stroke-width="0.6"/>' % (f(x), f(y), SWEAT, OUTLINE))
    if k == 9:       # small sparkles round the winner
        for x, y in ((10.5, 8.5), (29.5, 6.5), (8.5, 16.5)):
            svg.add('<path d="M%s,%sh3M%s,%sv3" stroke="#f5d742" stroke-width="1"/>'
                    % (f(x - 1.5), f(y), f(x), f(y - 1.5)))
    if k == 6:       # a puff of dust by the feet
        for x, y, r in ((7.5, 23.5, 1.6), (5, 25, 1.2)):
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="#f8f6f0" stroke="%s" '
                    'stroke-width="0.6"/>' % (f(x), f(y), f(r), OUTLINE))


def frame(n, k):
    col = RUNNERS[n]
    svg = Svg(W, H)
    svg.add('<rect width="%d" height="%d" fill="%s"/>' % (W, H, GROUND))
    svg.add('<g fill="none" stroke-linecap="round" stroke-linejoin="round">')
    figure(svg, POSES[k], col)
    svg.add('</g>')
    extras(svg, k)
    return svg.text()


def track():
    """The track's ground: plain turf.  The lane, start and goal lines are
    drawn by the program on top of it."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="492" height="208" '
            'viewBox="0 0 492 208">\n<rect width="492" height="208" fill="%s"/>\n</svg>\n'
            % GROUND)


# Portrait hair: (back part drawn behind the head, front part over it).
HAIR = {
    # short, parted at the side
    1: ('<path d="M5.5,12.5 Q5,4.5 12,4.5 Q19,4.5 18.5,12.5 Z"/>',
        '<path d="M6,11 Q6.5,5 12,5 Q17.5,5 18,10 Q15,7.6 10,8.6 Q7.5,9 6,11 Z"/>'),
    # tousled, with a headband
    2: ('<path d="M5.5,13 Q4.5,4 12,4 Q19.5,4 18.5,13 Z"/>',
        '<path d="M6,10.5 L6.5,6.5 L8.5,5 L10.5,4 L13.5,4 L16,5 L17.5,6.5 L18,10.5 '
        'L16.5,8.5 L14.5,9.2 L12.5,8 L10.5,9.2 L8.5,8 Z"/>'),
    # spiky crop
    3: ('<path d="M5.5,12 Q5.5,5 12,5 Q18.5,5 18.5,12 Z"/>',
        '<path d="M6,10 L5.5,6 L7.5,6.5 L8,3.5 L10,5 L12,2.5 L13.5,5 L16,3.5 L16.5,6.5 '
        'L18.5,6 L18,10 Q12,7.5 6,10 Z"/>'),
    # neat, with a headband
    4: ('<path d="M5.5,12.5 Q5,4.5 12,4.5 Q19,4.5 18.5,12.5 Z"/>',
        '<path d="M6,10 Q6,5 12,5 Q18,5 18,10 Q12,8 6,10 Z"/>'),
    # longer fringe swept to the side
    5: ('<path d="M5,14.5 Q3.5,4 12,4 Q20.5,4 19,14.5 Q18,13 18,11 L6,11 Q6,13 5,14.5 Z"/>',
        '<path d="M6,11.5 Q5.5,4.5 12,4.5 Q18.5,4.5 18,11 Q16,8 14,10.5 Q13,8 10,9.5 '
        'Q8,9.5 6,11.5 Z"/>'),
}
BAND_Y = {2: 8.2, 4: 8.0}


def portrait(n):
    col = RUNNERS[n]
    back, front = HAIR[n]
    o = 'stroke="%s" stroke-width="1" stroke-linejoin="round"' % OUTLINE
    s = ['<svg xmlns="http://www.w3.org/2000/svg" width="24" height="32" viewBox="0 0 24 32">',
         '<rect width="24" height="32" fill="#9fd3f5"/>',
         # shoulders and arms
         '<path d="M0.5,32 L0.5,27.5 Q1,23.5 6,22.5 L18,22.5 Q23,23.5 23.5,27.5 L23.5,32 Z" '
         'fill="%s" %s/>' % (SKIN, o),
         # vest with its straps
         '<path d="M4.5,32 L5,26.5 Q6.5,25 7,22.5 L9.5,22.5 Q12,25.5 14.5,22.5 L17,22.5 '
         'Q17.5,25 19,26.5 L19.5,32 Z" fill="%s" %s/>' % (col["vest"], o),
         # neck
         '<path d="M9.5,17.5 L9.5,22.5 Q12,25 14.5,22.5 L14.5,17.5 Z" fill="%s" %s/>'
         % (SKIN_SHADOW, o),
         '<g fill="%s" %s>%s</g>' % (col["hair"], o, back),
         # ears and face
         '<circle cx="5.8" cy="13" r="1.6" fill="%s" %s/>' % (SKIN, o),
         '<circle cx="18.2" cy="13" r="1.6" fill="%s" %s/>' % (SKIN, o),
         '<ellipse cx="12" cy="12.5" rx="6" ry="6.8" fill="%s" %s/>' % (SKIN, o),
         '<g fill="%s" %s>%s</g>' % (col["hair"], o, front)]
    if col["band"]:
        y = BAND_Y[n]
        s.append('<path d="M5.9,%s Q12,%s 18.1,%s L18.2,%s Q12,%s 5.8,%s Z" fill="%s" %s/>'
                 % (f(y), f(y - 2), f(y), f(y + 1.8), f(y - 0.2), f(y + 1.8), col["band"], o))
    s += ['<circle cx="9.5" cy="13" r="0.9" fill="%s"/>' % OUTLINE,
          '<circle cx="14.5" cy="13" r="0.9" fill="%s"/>' % OUTLINE,
          '<circle cx="8" cy="15.5" r="0.8" fill="%s"/>' % BLUSH,
          '<circle cx="16" cy="15.5" r="0.8" fill="%s"/>' % BLUSH,
          '<path d="M10.5,16.5 Q12,17.7 13.5,16.5" fill="none" stroke="%s" stroke-width="0.9" '
          'stroke-linecap="round"/>' % OUTLINE,
          '</svg>', '']
    return "\n".join(s)


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8") as fh:
        fh.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("race_track.svg", track())
    for n in RUNNERS:
        write("race_portrait%d.svg" % n, portrait(n))
        for k in POSES:
            write("race_r%d_f%d.svg" % (n, k), frame(n, k))


if __name__ == "__main__":
    main()
