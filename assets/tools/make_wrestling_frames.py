#!/usr/bin/env python3
"""Writes the wrestling-match pictures (portraits and the 24 match frames).

The two wrestlers are built from one jointed figure so every frame shares
the same look: Lucia (red singlet, brown ponytail) always on the left facing
right, Sophie (blue singlet, blonde bob) always on the right facing left.

Frame plan:
  p01         neutral: both in stance, facing each other
  p02 - p08   sparring: lock-up, test of strength, Lucia's kick blocked,
              Sophie's kick blocked, circling, Sophie's swing ducked,
              Lucia's charge leap-frogged
  p09, p10    Lucia hits Sophie (dropkick, forearm smash)
  p11, p12    Sophie hits Lucia (dropkick, high kick); p12 is 3 px taller
  p13         Sophie down, Lucia wins the point
  p14         Lucia down, Sophie wins the point
  p15, p16    shared opening of both move chains: Sophie runs in and
              leaps onto Lucia's shoulders
  p17 - p20   Frankensteiner: Sophie arches back, flips Lucia over;
              p20 Lucia flat on the mat
  p21 - p24   the reversal: Lucia catches Sophie, lifts her and slams her
              down; p24 Sophie flat on the mat

Run:  python3 assets/tools/make_wrestling_frames.py  (writes assets/pictures)
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUTDIR = os.path.normpath(os.path.join(HERE, '..', 'pictures'))

OUT = '#3a2f2f'
SKIN = '#f6d2b0'
SKIN_SH = '#e8b894'
BLUSH = '#f4a0a0'
WHITE = '#ffffff'
YELLOW = '#f5d742'

LUCIA = dict(main='#d93030', far='#a82222', trim=YELLOW, hair='#8b5a2b',
             hair_dark='#6b4420', style='ponytail')
SOPHIE = dict(main='#3566c8', far='#274c99', trim=WHITE, hair=YELLOW,
              hair_dark='#d9b82a', style='bob')

HEADS = {}          # where each wrestler's head was last drawn
GROUND = 129          # y where the soles stand in the 208 x 149 frames


def f1(v):
    s = ('%.1f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def d(a):
    return math.radians(a)


def step(p, ang, length):
    """Point length px from p in direction ang (degrees from straight down,
    positive turns toward the figure's front, i.e. +x in local space)."""
    return (p[0] + math.sin(d(ang)) * length, p[1] + math.cos(d(ang)) * length)


def poly(points):
    return ' '.join('%s,%s' % (f1(x), f1(y)) for x, y in points)


def line_path(points):
    return 'M' + ' L'.join('%s %s' % (f1(x), f1(y)) for x, y in points)


def stroke(points, colour, width, cap='round'):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="%s" stroke-linejoin="round"/>'
            % (line_path(points), colour, f1(width), cap))


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


# ---------------------------------------------------------------- figure

class Pose:
    """Joint angles of one wrestler. Torso angle t: degrees from upright,
    positive leans the chest forward. Limb angles are relative to the torso
    (0 = along the body toward the feet, 90 = straight out in front)."""

    def __init__(self, hip=(0, 0), t=0, head=0, na=(20, 100), fa=(10, 110),
                 nl=(10, -5), fl=(-12, -12), face='normal', ground=None):
        self.hip, self.t, self.head = hip, t, head
        self.na, self.fa, self.nl, self.fl = na, fa, nl, fl
        self.face, self.ground = face, ground


def figure(who, pose, facing, s=1.0, parts=None):
    """SVG for one wrestler. facing +1 looks right, -1 looks left."""
    c = who
    t = pose.t
    hx, hy = pose.hip
    hip = (0.0, 0.0)
    u = (math.sin(d(t)), -math.cos(d(t)))       # toward the head
    n = (math.cos(d(t)), math.sin(d(t)))        # toward the chest

    def add(p, v, k):
        return (p[0] + v[0] * k, p[1] + v[1] * k)

    TORSO, UA, FA, TH, SH, HR = 24 * s, 13 * s, 12 * s, 16 * s, 17 * s, 7.5 * s
    neck = add(hip, u, TORSO)
    shoulder = add(neck, u, -3 * s)
    head_c = add(neck, u, 1.5 * s + HR)

    def local(x, y):
        return ((x - hx) * facing, y - hy)

    def joint(base, aim, l1, l2, bend):
        """Angles (absolute) or ('to', x, y[, bend]) reaching a frame point."""
        if aim[0] != 'to':
            m = step(base, aim[0] - t, l1)
            return m, step(m, aim[1] - t, l2), aim[1] - t
        tx, ty = local(aim[1], aim[2])
        if len(aim) > 3:
            bend = aim[3]
        vx, vy = tx - base[0], ty - base[1]
        dist = min(math.hypot(vx, vy), l1 + l2 - 0.01)
        dist = max(dist, abs(l1 - l2) + 0.01)
        a0 = math.degrees(math.atan2(vx, vy))
        cosb = (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist)
        alpha = math.degrees(math.acos(max(-1, min(1, cosb))))
        m = step(base, a0 + bend * alpha, l1)
        end = step(base, a0, dist)
        ang = math.degrees(math.atan2(end[0] - m[0], end[1] - m[1]))
        return m, end, ang

    def arm(a):
        e, w, _ = joint(shoulder, a, UA, FA, -1)
        return shoulder, e, w

    def leg(l):
        k, a, ang = joint(hip, l, TH, SH, 1)
        return hip, k, a, ang

    if pose.ground is not None:
        legs = {'n': leg(pose.nl), 'f': leg(pose.fl)}
        low = max(max(legs['n'][2][1], legs['f'][2][1]) + 2.5 * s,
                  head_c[1] + HR)
        hy = pose.ground - low
    legs = {'n': leg(pose.nl), 'f': leg(pose.fl)}

    out = []

    def limb_arm(a, far):
        sh, e, w = arm(a)
        sk = SKIN_SH if far else SKIN
        out.append(stroke([sh, e, w], OUT, 5 * s + 2))
        out.append(stroke([sh, e, w], sk, 5 * s))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s"/>'
                   % (f1(w[0]), f1(w[1]), f1(2.9 * s), sk, OUT))

    def limb_leg(l, far):
        h, k, a, shin_ang = l
        sk = SKIN_SH if far else SKIN
        main = c['far'] if far else c['main']
        out.append(stroke([h, k, a], OUT, 6.5 * s + 2))
        out.append(stroke([h, k, a], sk, 6.5 * s))
        # shorts of the singlet
        out.append(stroke([h, lerp(h, k, 0.5)], main, 7 * s, 'butt'))
        # boot with sole
        b0 = lerp(k, a, 0.38)
        toe = step(a, shin_ang + 90, 5.5 * s)
        heel = step(a, shin_ang - 90, 1.5 * s)
        out.append(stroke([b0, a], OUT, 8 * s + 2, 'butt'))
        out.append(stroke([heel, toe], OUT, 5 * s + 2))
        out.append(stroke([b0, a], WHITE, 8 * s, 'butt'))
        out.append(stroke([heel, toe], WHITE, 5 * s))
        out.append(stroke([b0, lerp(b0, a, 0.22)], main, 8 * s, 'butt'))
        # knee pad
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s"/>'
                   % (f1(k[0]), f1(k[1]), f1(3.6 * s), main, OUT))

    def torso():
        hb, hf = add(hip, n, -6.5 * s), add(hip, n, 6 * s)
        sb = add(add(neck, n, -6 * s), u, -1.5 * s)
        sf = add(add(neck, n, 5.5 * s), u, -1.5 * s)
        chest = add(add(hip, u, 15 * s), n, 6.8 * s)
        back = add(add(hip, u, 12 * s), n, -6.8 * s)
        out.append('<polygon points="%s" fill="%s" stroke="%s" '
                   'stroke-linejoin="round"/>'
                   % (poly([hb, back, sb, sf, chest, hf]), c['main'], OUT))
        # neckline of the singlet
        nb, nf = add(neck, n, -3 * s), add(neck, n, 3.5 * s)
        dip = add(neck, u, -4.5 * s)
        out.append('<polygon points="%s" fill="%s"/>' % (poly([nb, dip, nf]),
                                                         SKIN))
        # side stripe
        out.append(stroke([add(add(hip, n, -1 * s), u, 1 * s),
                           add(add(neck, n, -1.5 * s), u, -3.5 * s)],
                          c['trim'], 1.6 * s, 'butt'))

    def head():
        cx, cy = head_c
        rot = t + pose.head
        g = ['<g transform="rotate(%s %s %s)">' % (f1(rot), f1(cx), f1(cy))]
        r = HR
        hair, dark = c['hair'], c['hair_dark']
        if c['style'] == 'ponytail':
            g.append('<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s" '
                     'stroke="%s"/>' % (
                         f1(cx - r * 0.8), f1(cy - r * 0.3),
                         f1(cx - r * 2.1), f1(cy - r * 0.2),
                         f1(cx - r * 1.7), f1(cy + r * 1.3),
                         f1(cx - r * 1.2), f1(cy + r * 0.2),
                         f1(cx - r * 0.7), f1(cy + r * 0.4),
                         dark, OUT))
        g.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s"/>'
                 % (f1(cx), f1(cy), f1(r), SKIN, OUT))
        if c['style'] == 'ponytail':
            # cap of hair with a fringe
            g.append('<path d="M%s %s A%s %s 0 0 1 %s %s L%s %s Q%s %s %s %s '
                     'Q%s %s %s %s Z" fill="%s" stroke="%s" '
                     'stroke-linejoin="round"/>' % (
                         f1(cx - r * 0.95), f1(cy + r * 0.45),
                         f1(r * 1.05), f1(r * 1.05),
                         f1(cx + r * 0.95), f1(cy - r * 0.35),
                         f1(cx + r * 0.55), f1(cy - r * 0.4),
                         f1(cx + r * 0.2), f1(cy - r * 0.2),
                         f1(cx - r * 0.05), f1(cy - r * 0.55),
                         f1(cx - r * 0.35), f1(cy + r * 0.1),
                         f1(cx - r * 0.55), f1(cy + r * 0.45),
                         hair, OUT))
            g.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s"/>'
                     % (f1(cx - r * 0.95), f1(cy - r * 0.1), f1(1.4 * s),
                        c['trim'], OUT))
        else:
            # blonde bob reaching the jaw, with a headband
            g.append('<path d="M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Q%s %s '
                     '%s %s Q%s %s %s %s L%s %s Z" fill="%s" stroke="%s" '
                     'stroke-linejoin="round"/>' % (
                         f1(cx - r * 0.3), f1(cy + r * 1.05),
                         f1(cx - r * 1.15), f1(cy + r * 1.0),
                         f1(r * 1.15), f1(r * 1.15),
                         f1(cx + r * 1.05), f1(cy - r * 0.3),
                         f1(cx + r * 0.9), f1(cy + r * 0.05),
                         f1(cx + r * 0.45), f1(cy - r * 0.35),
                         f1(cx + r * 0.05), f1(cy - r * 0.4),
                         f1(cx - r * 0.2), f1(cy + r * 0.2),
                         f1(cx - r * 0.05), f1(cy + r * 0.6),
                         f1(cx - r * 0.3), f1(cy + r * 1.05),
                         hair, OUT))
            g.append('<path d="M%s %s A%s %s 0 0 1 %s %s" fill="none" '
                     'stroke="%s" stroke-width="%s"/>' % (
                         f1(cx - r * 0.75), f1(cy - r * 0.75),
                         f1(r * 1.06), f1(r * 1.06),
                         f1(cx + r * 0.62), f1(cy - r * 0.88),
                         c['main'], f1(1.6 * s)))
        g.extend(face(cx, cy, r, pose.face, s))
        g.append('</g>')
        out.extend(g)

    parts = parts or ('fa', 'fl', 'torso', 'nl', 'head', 'na')
    for part in parts:
        if part == 'fa':
            limb_arm(pose.fa, True)
        elif part == 'fl':
            limb_leg(legs['f'], True)
        elif part == 'torso':
            torso()
        elif part == 'nl':
            limb_leg(legs['n'], False)
        elif part == 'head':
            head()
        elif part == 'na':
            limb_arm(pose.na, False)

    HEADS[id(c)] = (hx + head_c[0] * facing, hy + head_c[1])
    if facing > 0:
        tr = 'translate(%s %s)' % (f1(hx), f1(hy))
    else:
        tr = 'matrix(-1 0 0 1 %s %s)' % (f1(hx), f1(hy))
    return '<g transform="%s">%s</g>' % (tr, ''.join(out))


def face(cx, cy, r, kind, s):
    ex1, ex2, ey = cx + r * 0.25, cx + r * 0.72, cy + r * 0.05
    er = max(0.8, 0.13 * r)
    lw = max(1.0, 0.12 * r)
    g = []
    if kind in ('normal', 'shout', 'grit'):
        for ex in (ex1, ex2):
            g.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                     % (f1(ex), f1(ey), f1(er), OUT))
        # brows, angled down toward the nose: fighting spirit
        for ex in (ex1, ex2):
            g.append(stroke([(ex - r * 0.16, ey - r * 0.36),
                             (ex + r * 0.14, ey - r * 0.26)], OUT, lw * 0.8,
                            'butt'))
    elif kind in ('hurt', 'dizzy'):
        for ex in (ex1, ex2):
            k = r * 0.15
            if kind == 'hurt':
                g.append(stroke([(ex - k, ey - k), (ex + k, ey),
                                 (ex - k, ey + k)], OUT, lw, 'round'))
            else:
                g.append('<circle cx="%s" cy="%s" r="%s" fill="none" '
                         'stroke="%s" stroke-width="%s"/>'
                         % (f1(ex), f1(ey), f1(r * 0.15), OUT, f1(lw * 0.8)))
    elif kind == 'happy':
        for ex in (ex1, ex2):
            k = r * 0.15
            g.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" '
                     'stroke-width="%s" stroke-linecap="round"/>'
                     % (f1(ex - k), f1(ey + k * 0.4), f1(ex), f1(ey - k * 1.3),
                        f1(ex + k), f1(ey + k * 0.4), OUT, f1(lw)))
    g.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
             % (f1(cx + r * 0.78), f1(cy + r * 0.42), f1(r * 0.17), BLUSH))
    mx, my = cx + r * 0.52, cy + r * 0.55
    if kind in ('shout', 'hurt', 'happy'):
        g.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                 % (f1(mx), f1(my), f1(r * 0.14), f1(r * 0.18), OUT))
    elif kind == 'grit':
        g.append(stroke([(mx - r * 0.18, my), (mx + r * 0.2, my)], OUT, lw,
                        'butt'))
    else:
        g.append(stroke([(mx - r * 0.12, my), (mx + r * 0.16, my - r * 0.04)],
                        OUT, lw * 0.9, 'round'))
    return g


# ---------------------------------------------------------------- stage

NAVY = '#14143c'
CROWD = '#262660'
MAT = '#ebe6da'
MAT_LINE = '#d8d4cc'
APRON = '#000099'
POST = '#8c8c9c'
PAD = '#d93030'
ROPES = ('#d93030', '#ffffff', '#6fa8dc')


def stage(w, h):
    g = ['<rect width="%d" height="%d" fill="%s"/>' % (w, h, NAVY)]
    # crowd silhouettes and lights behind the ring
    heads = []
    for row, (y, off) in enumerate(((30.5, 0), (22.5, 7))):
        for x in range(4 + off, w, 14):
            heads.append('M%s %s a4 4 0 0 1 8 0 v8 h-8 z' % (f1(x), f1(y)))
    g.append('<path d="%s" fill="%s"/>' % (' '.join(heads), CROWD))
    # lighting truss with three lamps
    g.append('<rect x="-1" y="0.5" width="%d" height="4" fill="%s" '
             'stroke="%s"/>' % (w + 2, CROWD, OUT))
    for x in (30, 104, 178):
        g.append('<rect x="%s" y="3.5" width="9" height="5" fill="%s" '
                 'stroke="%s"/>' % (f1(x - 4.5), POST, OUT))
        g.append('<ellipse cx="%d" cy="9.5" rx="3.5" ry="1.5" fill="%s"/>'
                 % (x, YELLOW))
    # mat (floor of the ring) and the apron in front
    g.append('<polygon points="0,104 %d,104 %d,%d 0,%d" fill="%s"/>'
             % (w, w, h - 10, h - 10, MAT))
    g.append('<path d="M0 104.5 H%d" stroke="%s"/>' % (w, MAT_LINE))
    g.append('<rect x="0" y="%d" width="%d" height="10" fill="%s"/>'
             % (h - 10, w, APRON))
    g.append('<rect x="0" y="%d" width="%d" height="2" fill="%s"/>'
             % (h - 10, w, PAD))
    # corner posts with pads and three ropes along the back
    for x in (10, w - 16):
        g.append('<rect x="%s" y="38.5" width="6" height="66" fill="%s" '
                 'stroke="%s"/>' % (f1(x + 0.5), POST, OUT))
    for i, (y, col) in enumerate(zip((47.5, 63.5, 79.5), ROPES)):
        g.append('<path d="M16 %s H%d" stroke="%s" stroke-width="3"/>'
                 % (f1(y), w - 16, OUT))
        g.append('<path d="M16 %s H%d" stroke="%s" stroke-width="1.6"/>'
                 % (f1(y), w - 16, col))
        for x in (9, w - 17):
            g.append('<rect x="%s" y="%s" width="8" height="6" rx="1.5" '
                     'fill="%s" stroke="%s"/>' % (f1(x + 0.5), f1(y - 3),
                                                  PAD, OUT))
    # side ropes running toward the viewer
    for y0 in (47.5, 63.5, 79.5):
        for x0, x1 in ((13, -30), (w - 13, w + 30)):
            g.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="2.4"/>'
                     % (f1(x0), f1(y0), f1(x1), f1(y0 + 70), OUT))
            g.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1"/>'
                     % (f1(x0), f1(y0), f1(x1), f1(y0 + 70), WHITE))
    return g


# ---------------------------------------------------------------- effects

def star(x, y, r, colour=YELLOW, points=5, inner=0.45, rot=0):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.pi * i / points + d(rot) - math.pi / 2
        pts.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    return ('<polygon points="%s" fill="%s" stroke="%s" '
            'stroke-linejoin="round"/>' % (poly(pts), colour, OUT))


def burst(x, y, r):
    """Impact flash where a blow lands."""
    return (star(x, y, r, YELLOW, 8, 0.5, 10) +
            star(x, y, r * 0.5, WHITE, 8, 0.55, 30))


def lines(segs, colour=WHITE, width=1.2):
    return ''.join(stroke([a, b], colour, width) for a, b in segs)


def speed(x, y, length, n=3, gap=5, dx=1):
    """Horizontal motion lines trailing behind a mover going dx (+1/-1)."""
    segs = []
    for i in range(n):
        yy = y + (i - (n - 1) / 2) * gap
        x0 = x - dx * (i % 2) * 3
        segs.append(((x0, yy), (x0 - dx * length, yy)))
    return lines(segs)


def dizzy(x, y):
    """Little stars circling over a dazed head."""
    return (star(x - 8, y + 2, 3.2) + star(x, y - 2, 3.6) +
            star(x + 8, y + 2, 3.2) +
            '<ellipse cx="%s" cy="%s" rx="11" ry="3.5" fill="none" '
            'stroke="%s" stroke-dasharray="2 2"/>' % (f1(x), f1(y + 1), WHITE))


def sweat(x, y):
    return ('<path d="M%s %s q2.5 3.5 0 5 q-2.5 -1.5 0 -5 z" fill="#9fd3f5" '
            'stroke="%s" stroke-width="0.8"/>' % (f1(x), f1(y), OUT))


def shadow(x, y, rx):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="2.5" fill="%s"/>'
            % (f1(x), f1(y), f1(rx), MAT_LINE))


# ---------------------------------------------------------------- output

def write(name, w, h, body, note):
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
           'viewBox="0 0 %d %d">\n<!-- %s -->\n%s\n</svg>\n'
           % (w, h, w, h, note, '\n'.join(body)))
    with open(os.path.join(OUTDIR, name), 'w') as fh:
        fh.write(svg)


def L(parts=None, **kw):
    return figure(LUCIA, Pose(**kw), +1, parts=parts)


def S(parts=None, **kw):
    return figure(SOPHIE, Pose(**kw), -1, parts=parts)


G = GROUND
FRAMES = {}


def frame(num, note):
    def deco(fn):
        FRAMES[num] = (fn, note)
        return fn
    return deco


@frame(1, 'Neutral: both wrestlers in stance, facing each other.')
def p01():
    return [shadow(70, G, 16), shadow(138, G, 16),
            L(hip=(70, 0), t=10, na=(45, 150), fa=(35, 160), nl=(35, 5),
              fl=(-10, 0), ground=G),
            S(hip=(138, 0), t=10, na=(45, 150), fa=(35, 160), nl=(35, 5),
              fl=(-10, 0), ground=G)]


@frame(2, 'Sparring: collar-and-elbow lock-up in the middle of the ring.')
def p02():
    return [shadow(84, G, 16), shadow(124, G, 16),
            L(hip=(78, 0), t=28, na=('to', 117, 79), fa=('to', 111, 86),
              nl=(45, 10), fl=(-5, 5), face='grit', ground=G),
            S(hip=(130, 0), t=28, na=('to', 97, 86), fa=('to', 91, 79),
              nl=(45, 10), fl=(-5, 5), face='grit', ground=G)]


@frame(3, 'Sparring: test of strength, hands locked high.')
def p03():
    return [shadow(74, G, 16), shadow(134, G, 16),
            S(hip=(134, 0), t=12, fa=('to', 106, 52), na=('to', 106, 60),
              nl=(40, 10), fl=(-15, 0), face='grit', ground=G),
            L(hip=(74, 0), t=12, fa=('to', 102, 52), na=('to', 102, 60),
              nl=(40, 10), fl=(-15, 0), face='grit', ground=G),
            sweat(64, 44), sweat(144, 44)]


def blocked(x, y, facing):
    """Short white strokes where a kick meets a guard."""
    def X(v):
        return x + v * facing
    return lines([((X(3), y - 8), (X(8), y - 14)), ((X(5), y + 9),
                                                     (X(11), y + 13)),
                  ((X(-3), y - 11), (X(-2), y - 18))], WHITE, 1.4)


@frame(4, 'Sparring: Lucia kicks, Sophie blocks with both arms.')
def p04():
    return [shadow(64, G, 14), shadow(140, G, 16),
            S(hip=(142, 0), t=-5, na=('to', 124, 78), fa=('to', 126, 70),
              nl=(25, 0), fl=(-20, -5), face='grit', ground=G),
            L(hip=(72, 95), t=-22, na=(50, 140), fa=(-50, 20),
              nl=('to', 118, 84, -1), fl=('to', 62, G - 2.5),
              face='shout'),
            blocked(118, 80, 1)]


@frame(5, 'Sparring: Sophie kicks high, Lucia blocks.')
def p05():
    return [shadow(68, G, 16), shadow(144, G, 14),
            L(hip=(66, 0), t=-5, na=('to', 84, 68), fa=('to', 82, 78),
              nl=(25, 0), fl=(-20, -5), face='grit', ground=G),
            S(hip=(136, 93), t=-25, na=(50, 140), fa=(-50, 20),
              nl=('to', 88, 70, -1), fl=('to', 142, G - 2.5),
              face='shout'),
            blocked(88, 66, -1)]


@frame(6, 'Sparring: both crouch low and circle, looking for an opening.')
def p06():
    return [shadow(56, G, 18), shadow(152, G, 18),
            L(hip=(56, 0), t=38, na=(80, 120), fa=(60, 100), nl=(80, -5),
              fl=(-5, -35), face='normal', ground=G),
            S(hip=(152, 0), t=38, na=(80, 120), fa=(60, 100), nl=(80, -5),
              fl=(-5, -35), face='normal', ground=G),
            sweat(50, 62), sweat(160, 62)]


@frame(7, 'Sparring: Sophie swings a forearm, Lucia ducks under it.')
def p07():
    return [shadow(80, G, 18), shadow(136, G, 16),
            L(hip=(76, 0), t=50, head=-35, na=(60, 150), fa=(40, 160),
              nl=(145, 45), fl=(80, -30), face='normal', ground=G),
            S(hip=(138, 0), t=5, na=('to', 96, 62), fa=(20, 130),
              nl=(25, 0), fl=(-20, -5), face='shout', ground=G),
            '<path d="M126 50 Q108 44 90 56" fill="none" stroke="#ffffff" '
            'stroke-width="1.4" stroke-dasharray="3 2"/>',
            sweat(70, 70)]


@frame(8, 'Sparring: Lucia charges, Sophie leap-frogs over her.')
def p08():
    return [shadow(84, G, 18), shadow(122, G, 12),
            L(hip=(78, 0), t=55, head=-30, na=(-40, 60), fa=(-60, 40),
              nl=(100, 10), fl=(-10, -40), face='grit', ground=G),
            S(hip=(124, 46), t=15, na=(120, 160), fa=(140, 170),
              nl=(100, 0), fl=(80, -20), face='normal'),
            speed(50, 92, 16, 3, 6, 1),
            '<path d="M152 96 Q146 54 132 34" fill="none" stroke="#ffffff" '
            'stroke-width="1.2" stroke-dasharray="3 2"/>']


def dropkick(attacker, victim, facing):
    """Attacker flies in feet first, victim is knocked back (hit frames)."""
    def X(x):
        return x if facing > 0 else 208 - x
    fig_a = figure(attacker, Pose(hip=(X(96), 92), t=-72, head=20,
                                  na=(130, 150), fa=(100, 120),
                                  nl=('to', X(136), 80, -1),
                                  fl=('to', X(134), 90, -1), face='grit'),
                   facing)
    fig_v = figure(victim, Pose(hip=(X(150), 0), t=-28, head=-10,
                                na=(120, 150), fa=(90, 120), nl=(40, 0),
                                fl=(-5, 0), face='hurt', ground=G), -facing)
    return [shadow(X(96), G, 20), shadow(X(150), G, 14), fig_v, fig_a,
            burst(X(138), 80, 10),
            speed(X(48), 90, 14, 3, 6, facing)]


@frame(9, 'Hit: Lucia\'s dropkick lands on Sophie.')
def p09():
    return dropkick(LUCIA, SOPHIE, +1)


@frame(10, 'Hit: Lucia\'s forearm smash knocks Sophie back.')
def p10():
    return [shadow(82, G, 16), shadow(140, G, 14),
            S(hip=(142, 0), t=-30, head=-10, na=(120, 150), fa=(90, 120),
              nl=(45, 5), fl=(0, 10), face='hurt', ground=G),
            L(hip=(84, 0), t=20, na=('to', 128, 66), fa=(-40, 10),
              nl=(40, 5), fl=(-25, -15), face='shout', ground=G),
            burst(128, 66, 10),
            speed(62, 76, 12, 3, 5, 1)]


@frame(11, 'Hit: Sophie\'s dropkick lands on Lucia.')
def p11():
    return dropkick(SOPHIE, LUCIA, -1)


@frame(12, 'Hit: Sophie\'s high kick catches Lucia on the shoulder.')
def p12():
    return [shadow(72, G, 14), shadow(130, G, 14),
            L(hip=(70, 0), t=-22, head=-25, na=(40, 150), fa=(-110, -80),
              nl=(40, 5), fl=(0, 10), face='hurt', ground=G),
            S(hip=(124, 93), t=-30, na=(50, 140), fa=(-50, 20),
              nl=('to', 92, 78, -1), fl=('to', 134, G - 2.5),
              face='shout'),
            burst(88, 76, 10), speed(150, 96, 10, 3, 5, -1)]


def over_head(who, dy=-13):
    x, y = HEADS[id(who)]
    return dizzy(x, y + dy)


def downed_sitting(victim, facing, x):
    """Dazed wrestler sitting on the mat, leaning back on her hands."""
    def X(v):
        return x + v * facing
    fig = figure(victim, Pose(hip=(X(0), G - 7), t=-35, head=15,
                              na=('to', X(-18), G - 3),
                              fa=('to', X(-14), G - 4),
                              nl=(75, 25), fl=(55, 55), face='dizzy'),
                 facing)
    return [shadow(X(6), G, 24), fig, over_head(victim)]


def winner_pose(who, facing, x):
    return figure(who, Pose(hip=(x, 0), t=0, head=-8, na=(122, 172),
                            fa=(25, 10), nl=(20, 0), fl=(-15, 0),
                            face='happy', ground=G), facing)


@frame(13, 'Result: Sophie is down and dazed, Lucia raises her fist.')
def p13():
    return [shadow(66, G, 14), winner_pose(LUCIA, +1, 66)] + \
        downed_sitting(SOPHIE, -1, 150)


@frame(14, 'Result: Lucia is down and dazed, Sophie raises her fist.')
def p14():
    return [shadow(142, G, 14), winner_pose(SOPHIE, -1, 142)] + \
        downed_sitting(LUCIA, +1, 58)


@frame(15, 'Move chains, opening: Sophie dashes in at Lucia.')
def p15():
    return [shadow(70, G, 16), shadow(136, G, 16),
            L(hip=(70, 0), t=5, na=(45, 150), fa=(35, 160), nl=(30, 5),
              fl=(-10, 0), face='normal', ground=G),
            S(hip=(136, 0), t=22, na=(-50, 40), fa=(60, 150), nl=(80, -10),
              fl=(-40, -80), face='grit', ground=G),
            speed(168, 80, 18, 3, 7, -1)]


@frame(16, 'Move chains, opening: Sophie springs up at Lucia\'s shoulders.')
def p16():
    return [shadow(72, G, 16), shadow(118, G, 12),
            L(hip=(70, 0), t=-8, head=-8, na=(110, 150), fa=(120, 160),
              nl=(15, 0), fl=(-15, 0), face='shout', ground=G),
            S(hip=(120, 50), t=-40, head=15, na=(-30, 60), fa=(-60, 20),
              nl=('to', 90, 48, -1), fl=('to', 94, 56, -1), face='grit'),
            speed(146, 58, 14, 3, 6, -1)]


@frame(17, 'Frankensteiner: Sophie arches back, pulling Lucia forward.')
def p17():
    sophie = dict(hip=(103, 80), t=-140, head=-10, na=(215, 195),
                  fa=(175, 180), nl=(-45, -120), fl=(-38, -112), face='grit')
    return [shadow(92, G, 22), S(**sophie),
            L(hip=(72, 0), t=28, head=15, na=(70, 110), fa=(40, 80),
              nl=(60, 20), fl=(-5, -20), face='hurt', ground=G),
            S(parts=('nl',), **sophie),
            '<path d="M118 62 Q138 70 142 94" fill="none" stroke="#ffffff" '
            'stroke-width="1.2" stroke-dasharray="3 2"/>',
            '<path d="M58 84 Q56 66 66 54" fill="none" stroke="#ffffff" '
            'stroke-width="1.2" stroke-dasharray="3 2"/>']


@frame(18, 'Frankensteiner: Sophie\'s hands reach the mat, Lucia is pulled over.')
def p18():
    return [shadow(104, G, 26),
            S(hip=(116, 86), t=-165, head=10, na=('to', 112, G - 1),
              fa=('to', 138, G - 1), nl=(-25, -115),
              fl=(-20, -105), face='grit'),
            L(hip=(86, 66), t=125, head=10, na=(60, 90), fa=(40, 80),
              nl=(-10, -30), fl=(-40, -50), face='hurt'),
            '<path d="M54 74 Q58 40 92 32" fill="none" stroke="#ffffff" '
            'stroke-width="1.2" stroke-dasharray="3 2"/>']


@frame(19, 'Frankensteiner: Lucia flips over in the air.')
def p19():
    return [shadow(108, G, 26),
            S(hip=(128, G - 12), t=-105, head=20, na=(120, 150),
              fa=(100, 140), nl=('to', 104, 106, 1), fl=('to', 108, 110, 1),
              face='grit'),
            L(hip=(96, 56), t=200, head=0, na=(50, 90), fa=(70, 110),
              nl=(10, 30), fl=(-20, 10), face='hurt'),
            '<path d="M74 80 Q72 40 100 32" fill="none" stroke="#ffffff" '
            'stroke-width="1.4" stroke-dasharray="3 2"/>',
            '<path d="M126 44 Q140 56 136 80" fill="none" stroke="#ffffff" '
            'stroke-width="1.4" stroke-dasharray="3 2"/>']


def flat_out(who, facing, x):
    """Wrestler flat on her back after a two-point move."""
    return figure(who, Pose(hip=(x, G - 7), t=-88, head=-5, na=(20, 5),
                            fa=(190, 185), nl=(20, -15), fl=(0, 2),
                            face='dizzy'), facing)


def impact(x, y):
    return lines([((x - 16, y - 2), (x - 24, y - 8)),
                  ((x - 4, y - 10), (x - 6, y - 18)),
                  ((x + 10, y - 9), (x + 13, y - 17)),
                  ((x + 22, y - 3), (x + 30, y - 9))], WHITE, 1.4)


@frame(20, 'Result of the Frankensteiner: Lucia flat on the mat, Sophie up.')
def p20():
    lucia = flat_out(LUCIA, -1, 62)
    return [shadow(80, G, 34), shadow(150, G, 14), lucia,
            winner_pose(SOPHIE, -1, 150), over_head(LUCIA, -17),
            impact(78, G - 14)]


@frame(21, 'Reversal: Lucia plants her feet and catches Sophie round the waist.')
def p21():
    return [shadow(84, G, 20),
            S(hip=(100, 60), t=-140, head=10, na=(95, 130), fa=(200, 215),
              nl=('to', 76, 64, 1), fl=('to', 80, 70, 1), face='shout'),
            L(hip=(76, 0), t=8, head=10, na=('to', 104, 68),
              fa=('to', 100, 64), nl=(40, 10), fl=(-20, -10), face='grit',
              ground=G),
            sweat(66, 42)]


@frame(22, 'Reversal: Lucia hoists Sophie high above her head.')
def p22():
    return [shadow(88, G, 18),
            S(hip=(92, 40), t=-95, head=-10, na=(100, 140), fa=(80, 120),
              nl=(-10, -70), fl=(-25, -80), face='shout'),
            L(hip=(84, 0), t=-5, head=-20, na=('to', 94, 48),
              fa=('to', 108, 46), nl=(25, 5), fl=(-25, 0), face='grit',
              ground=G)]


@frame(23, 'Reversal: Lucia slams Sophie down onto the mat.')
def p23():
    return [shadow(100, G, 34),
            S(hip=(104, 104), t=-122, head=0, na=(95, 120), fa=(80, 110),
              nl=(55, 80), fl=(45, 70), face='hurt'),
            L(hip=(62, 0), t=35, head=-10, na=('to', 102, 104),
              fa=('to', 98, 100), nl=(125, 35), fl=(35, -55), face='grit',
              ground=G),
            burst(146, G - 3, 9), impact(140, G - 12)]


@frame(24, 'Result of the reversal: Sophie flat on the mat, Lucia up.')
def p24():
    sophie = flat_out(SOPHIE, +1, 146)
    return [shadow(58, G, 14), shadow(128, G, 34), sophie,
            winner_pose(LUCIA, +1, 58), over_head(SOPHIE, -17),
            impact(130, G - 14)]


# ------------------------------------------------------------ portraits

def portrait(c, fist_x):
    """95 x 100 front-view bust above each girl's betting button."""
    g = ['<rect width="95" height="100" fill="%s"/>' % NAVY,
         '<circle cx="47.5" cy="44" r="40" fill="%s"/>' % CROWD]
    for y, col in zip((24.5, 46.5, 68.5), ROPES):
        g.append('<path d="M0 %s H95" stroke="%s" stroke-width="3"/>'
                 % (f1(y), OUT))
        g.append('<path d="M0 %s H95" stroke="%s" stroke-width="1.6"/>'
                 % (f1(y), col))
    hair, dark, main, trim = c['hair'], c['hair_dark'], c['main'], c['trim']
    if c['style'] == 'ponytail':
        # ponytail swinging out behind the head, with its tie
        g.append('<path d="M58 20 Q80 16 82 34 Q83 48 74 58 Q76 42 68 34 '
                 'Q64 30 58 30 Z" fill="%s" stroke="%s" '
                 'stroke-linejoin="round"/>' % (dark, OUT))
    else:
        # the bob falls behind the face down to the jaw
        g.append('<path d="M27 52 Q24 34 29 24 Q36 12 47.5 12 Q59 12 66 24 '
                 'Q71 34 68 52 Q62 55 57 50 L38 50 Q33 55 27 52 Z" '
                 'fill="%s" stroke="%s" stroke-linejoin="round"/>'
                 % (dark, OUT))
    # shoulders and arms, then the singlet with its straps
    g.append('<path d="M6 100 L7 82 Q9 67 26 64 L69 64 Q86 67 88 82 L89 100 '
             'Z" fill="%s" stroke="%s"/>' % (SKIN, OUT))
    g.append('<path d="M20.5 80 L21.5 100 M74.5 80 L73.5 100" fill="none" '
             'stroke="%s"/>' % OUT)
    g.append('<path d="M24 100 L23.5 72 Q24 64 31 63.5 L37 63.5 Q39 75 47.5 '
             '75 Q56 75 58 63.5 L64 63.5 Q71 64 71.5 72 L71 100 Z" '
             'fill="%s" stroke="%s" stroke-linejoin="round"/>' % (main, OUT))
    g.append('<path d="M37.5 64.5 Q40 73.5 47.5 73.5 Q55 73.5 57.5 64.5" '
             'fill="none" stroke="%s" stroke-width="2"/>' % trim)
    g.append('<path d="M27 76 L27.5 100 M68 76 L67.5 100" fill="none" '
             'stroke="%s" stroke-width="2"/>' % trim)
    # neck
    g.append('<path d="M40.5 50 L40.5 64.5 Q47.5 69 54.5 64.5 L54.5 50 Z" '
             'fill="%s" stroke="%s"/>' % (SKIN, OUT))
    g.append('<path d="M41 54 Q47.5 59 54 54 L54 52 L41 52 Z" fill="%s"/>'
             % SKIN_SH)
    # ears and face
    for x in (30.5, 64.5):
        g.append('<circle cx="%s" cy="38" r="3.5" fill="%s" stroke="%s"/>'
                 % (x, SKIN, OUT))
    g.append('<path d="M31 33 Q31 19 47.5 19 Q64 19 64 33 Q64 49 47.5 53 '
             'Q31 49 31 33 Z" fill="%s" stroke="%s"/>' % (SKIN, OUT))
    if c['style'] == 'ponytail':
        g.append('<path d="M30 36 Q27 16 47.5 14 Q68 16 65 36 Q63 28 58 25 '
                 'Q56 30 50 30 Q52 27 51 25 Q45 31 36 30 Q38 28 38 26 '
                 'Q32 29 30 36 Z" fill="%s" stroke="%s" '
                 'stroke-linejoin="round"/>' % (hair, OUT))
        g.append('<circle cx="63" cy="21" r="2.5" fill="%s" stroke="%s"/>'
                 % (trim, OUT))
    else:
        g.append('<path d="M30 40 Q26 14 47.5 13 Q69 14 65 40 Q63 30 60 27 '
                 'Q52 30 41 26 Q44 29 43 31 Q36 30 33 28 Q31 33 30 40 Z" '
                 'fill="%s" stroke="%s" stroke-linejoin="round"/>'
                 % (hair, OUT))
        g.append('<path d="M31.5 24 Q47.5 12 63.5 24" fill="none" '
                 'stroke="%s" stroke-width="3.5"/>' % OUT)
        g.append('<path d="M31.5 24 Q47.5 12 63.5 24" fill="none" '
                 'stroke="%s" stroke-width="2"/>' % main)
    # determined, cheerful face
    g.append('<path d="M37 34.5 L43 35.5 M58 34.5 L52 35.5" stroke="%s" '
             'stroke-width="1.5" stroke-linecap="round"/>' % OUT)
    for x in (40.5, 54.5):
        g.append('<ellipse cx="%s" cy="39.5" rx="2" ry="2.6" fill="%s"/>'
                 % (x, OUT))
        g.append('<circle cx="%s" cy="38.5" r="0.8" fill="%s"/>'
                 % (x + 0.6, WHITE))
    for x in (36.5, 58.5):
        g.append('<ellipse cx="%s" cy="44" rx="2.6" ry="1.6" fill="%s"/>'
                 % (x, BLUSH))
    g.append('<path d="M47.5 41.5 L47 44" stroke="%s" stroke-linecap="round"/>'
             % SKIN_SH)
    g.append('<path d="M43.5 46.5 Q47.5 50.5 51.5 46.5 Z" fill="%s" '
             'stroke="%s" stroke-linejoin="round"/>' % ('#b83a3a', OUT))
    # a fist raised in front of the shoulder
    x = fist_x
    g.append('<path d="M%s 100 L%s 84" stroke="%s" stroke-width="11" '
             'stroke-linecap="round"/>' % (f1(x - 2), f1(x), OUT))
    g.append('<path d="M%s 100 L%s 84" stroke="%s" stroke-width="9" '
             'stroke-linecap="round"/>' % (f1(x - 2), f1(x), SKIN))
    g.append('<rect x="%s" y="84.5" width="12" height="4" fill="%s" '
             'stroke="%s"/>' % (f1(x - 6.5), trim, OUT))
    g.append('<rect x="%s" y="71.5" width="14" height="13" rx="4" fill="%s" '
             'stroke="%s"/>' % (f1(x - 7.5), SKIN, OUT))
    g.append('<path d="M%s 75.5 h9 M%s 79.5 h9" stroke="%s" '
             'stroke-linecap="round"/>' % (f1(x - 4.5), f1(x - 4.5), SKIN_SH))
    # the ring's apron along the bottom, padded as in the match frames: its
    # flat blue runs on in the picture box below the picture
    g.append('<rect x="0" y="94" width="95" height="6" fill="%s"/>' % APRON)
    g.append('<rect x="0" y="94" width="95" height="2" fill="%s"/>' % PAD)
    return g


# ------------------------------------------------------------ main

if __name__ == '__main__':
    os.makedirs(OUTDIR, exist_ok=True)
    for num, (fn, note) in sorted(FRAMES.items()):
        h = 152 if num == 12 else 149
        write('wrestling_p%02d.svg' % num, 208, h, stage(208, h) + fn(), note)
    write('wrestling_lucia.svg', 95, 100, portrait(LUCIA, 16),
          'Lucia: red singlet, brown ponytail.')
    write('wrestling_sophie.svg', 95, 100, portrait(SOPHIE, 79),
          'Sophie: blue singlet, blonde bob with a headband.')
