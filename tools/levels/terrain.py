#!/usr/bin/env python3
"""The campaign's terrain: writes the tile pictures (SVG, under assets_src/sprites/Terrain) and
the shared tileset assets/levels/tilesets/campaign.tsj that the level maps use.

Run it after changing a colour or a shape; the output is committed. The level maker imports
TILES (the tileset's order) and EDGE helpers from here, so a tile's id never drifts between
the two.

Ground overlays (dirt roads, concrete pads, snow, liquids...) meet the ground under them through
edge tiles: for a cell beside an overlay, the 4 side bits and the 4 corner bits of its
neighbours pick one of 47 fringe pictures, whose wavy border matches its neighbours' at every
tile side, so no square seam shows.
"""
import json
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets_src", "sprites")
TILESET = os.path.join(ROOT, "assets", "levels", "tilesets", "campaign.tsj")
PX = 80

# Overlay materials: fill, light, dark (the border line), and for liquids a bank colour.
MATERIALS = {
    "dirt": ("#9A7148", "#B48A5E", "#7B5837", None),
    "sand": ("#DCC28A", "#EAD7A4", "#C2A56C", None),
    "farm": ("#7B5837", "#9A7148", "#624629", None),
    "concrete": ("#9C9B94", "#B4B3AC", "#6B6A65", None),
    "snow": ("#E4ECF1", "#F7FAFC", "#C5D4DF", None),
    "metal": ("#7E848A", "#9AA1A8", "#555B61", None),
    "water": ("#3E8DC0", "#7EC3E6", "#2C6D9E", "#B49A6A"),
    "ice": ("#B6DEF0", "#E2F4FB", "#86BDD9", "#9CC3D6"),
    "acid": ("#86CC2E", "#C4F060", "#5B9A1C", "#5E6A3A"),
    "lava": ("#F2782A", "#FFD25A", "#C84A1C", "#4A2A22"),
    "void": ("#1C2340", "#3A4670", "#10142A", "#6C7683"),
}
LIQUIDS = ("water", "ice", "acid", "lava", "void")
ANIMATED = ("water", "acid", "lava", "void")
FRAMES = 8  # animation frames of a liquid; the level's TileAnimator steps through them


def stable(text):
    """A seed from a name that is the same in every run (str hashes are salted)."""
    return sum((i + 1) * ord(c) for i, c in enumerate(text))


def svg(body, wrap=False, comment=""):
    head = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="80" height="80" viewBox="0 0 80 80"%s>\n' % (' data-wrap="xy"' if wrap else ""))
    return head + ("  <!-- %s -->\n" % comment if comment else "") + body + "</svg>\n"


def tiled_group(inner):
    """Repeats a group at the 8 neighbouring offsets so shapes that cross a side wrap round."""
    out = '  <g id="d">\n' + inner + "  </g>\n"
    for dx in (-80, 0, 80):
        for dy in (-80, 0, 80):
            if dx or dy:
                out += '  <use xlink:href="#d" x="%d" y="%d"/>\n' % (dx, dy)
    return out


def blob(rng, cx, cy, r, fill, squash=1.0):
    pts = []
    n = 7
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * rng.uniform(0.75, 1.15)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * squash))
    d = "M%.1f %.1f" % pts[0]
    for i in range(1, n + 1):
        p, q = pts[i % n], pts[(i + 1) % n]
        d += "Q%.1f %.1f %.1f %.1f" % (p[0], p[1], (p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    return '    <path d="%sZ" fill="%s"/>\n' % (d, fill)


# ---------------------------------------------------------------------------- ground tiles

def ground_farm(variant):
    rng = random.Random(10 + variant)
    body = '  <rect width="80" height="80" fill="#7B5837"/>\n'
    for i in range(8):
        y = i * 10 + 5
        body += '  <rect x="0" y="%d" width="80" height="4" fill="#624629"/>\n' % (y - 2)
        for x in range(4 + variant, 80, 9):
            body += '  <circle cx="%d" cy="%d" r="%.1f" fill="%s"/>\n' % (
                x, y - 5, rng.uniform(1.6, 2.6), rng.choice(["#5A8A35", "#72A444", "#466E2A"]))
    return svg(body, True, "Ploughed field with seedling rows; tiles seamlessly.")


def ground_plates(base, light, dark, variant, comment, stripes=False):
    rng = random.Random(20 + variant)
    body = '  <rect width="80" height="80" fill="%s"/>\n' % base
    body += '  <path d="M0 0.5H80M0 40.5H80M0.5 0V80M40.5 0V80" stroke="%s" stroke-width="1.5"/>\n' % dark
    body += '  <path d="M1 2H39M41 2H79M1 42H39M41 42H79" stroke="%s" stroke-width="1"/>\n' % light
    for (x, y) in ((5, 5), (35, 5), (5, 35), (35, 35), (45, 45), (75, 45), (45, 75), (75, 75)):
        body += '  <circle cx="%d" cy="%d" r="1.6" fill="%s"/>\n' % (x, y, dark)
    if variant:
        for _ in range(3):
            x, y = rng.uniform(8, 72), rng.uniform(8, 72)
            body += '  <path d="M%.1f %.1fl%.1f %.1f" stroke="%s" stroke-width="1" opacity="0.6"/>\n' % (
                x, y, rng.uniform(-8, 8), rng.uniform(-8, 8), dark)
    if stripes:
        body += '  <path d="M44 44L56 44L44 56ZM60 44L72 44L44 72L44 60Z" fill="#D9B43A" opacity="0.7"/>\n'
    return svg(body, True, comment)


def ground_ash(variant):
    rng = random.Random(30 + variant)
    inner = ""
    for _ in range(7):
        inner += blob(rng, rng.uniform(0, 80), rng.uniform(0, 80), rng.uniform(5, 11),
                      rng.choice(["#463E3C", "#5A504C"]), 0.8)
    for _ in range(4):
        inner += '    <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#C84A1C" opacity="0.55"/>\n' % (
            rng.uniform(0, 80), rng.uniform(0, 80), rng.uniform(0.8, 1.6))
    return svg('  <rect width="80" height="80" fill="#4F4644"/>\n' + tiled_group(inner), True,
               "Volcanic ash ground with embers; tiles seamlessly.")


def liquid_frame(name, frame):
    base, light, dark, _ = MATERIALS[name]
    rng = random.Random(stable(name))
    phase = frame * 10.0  # the frames walk the pattern one tile along
    inner = ""
    spots = [(rng.uniform(0, 80), rng.uniform(0, 80), rng.uniform(6, 12)) for _ in range(5)]
    for (x, y, r) in spots:
        inner += blob(random.Random(int(x * 10)), x, y, r, dark if name != "void" else "#151A33", 0.6)
    if name == "void":
        for i in range(10):
            x, y = rng.uniform(0, 80), rng.uniform(0, 80)
            inner += '    <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#C9D4F0" opacity="%.2f"/>\n' % (
                x, y, rng.uniform(0.5, 1.2), 0.3 + 0.6 * abs(math.sin(i + frame * math.pi / 8)))
        for i in range(2):
            y = rng.uniform(10, 70)
            inner += blob(random.Random(i), (rng.uniform(0, 80) + phase) % 80, y, 14, "#2E3760", 0.35)
    else:
        for i in range(7):
            x, y = rng.uniform(0, 80), rng.uniform(0, 80)
            w = rng.uniform(8, 15)
            x = (x + phase) % 80
            inner += ('    <path d="M%.1f %.1fq%.1f -3.5 %.1f 0" stroke="%s" stroke-width="1.8" fill="none" '
                      'stroke-linecap="round"/>\n' % (x, y, w / 2, w, light))
        if name == "lava":
            for i in range(4):
                inner += blob(random.Random(50 + i), (rng.uniform(0, 80) - phase) % 80, rng.uniform(0, 80),
                              rng.uniform(4, 7), "#4A2A22", 0.7)
        if name == "acid":
            for i in range(5):
                r = 1.2 + 1.5 * ((i + frame) % 8) / 7
                inner += '    <circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="%s" stroke-width="1"/>\n' % (
                    rng.uniform(0, 80), rng.uniform(0, 80), r, light)
    return svg('  <rect width="80" height="80" fill="%s"/>\n' % base + tiled_group(inner), True,
               "%s, animation frame %d of 8; tiles seamlessly." % (name.capitalize(), frame))


# ---------------------------------------------------------------------------- edge tiles

def depth(t):
    """The overlay's reach into a neighbour cell along a side, periodic in 80 px."""
    return 13 + 3 * math.sin(2 * math.pi * t / 40) + 2 * math.sin(2 * math.pi * 3 * t / 80 + 1)


R_CORNER = depth(0)
N, E, S, W, NE, SE, SW, NW = 1, 2, 4, 8, 16, 32, 64, 128


def edge_masks():
    """The 47 neighbour patterns that look different (a corner only counts with both sides clear)."""
    out = []
    for m in range(256):
        ok = True
        for c, a, b in ((NE, N, E), (SE, S, E), (SW, S, W), (NW, N, W)):
            if m & c and (m & a or m & b):
                ok = False
        if ok and m:
            out.append(m)
    return out


def mask_of(is_overlay, x, y):
    """Pattern for cell (x, y) (rows downward) given is_overlay(x, y) for the neighbours."""
    m = 0
    n, e, s, w = is_overlay(x, y - 1), is_overlay(x + 1, y), is_overlay(x, y + 1), is_overlay(x - 1, y)
    m |= N if n else 0
    m |= E if e else 0
    m |= S if s else 0
    m |= W if w else 0
    if not n and not e and is_overlay(x + 1, y - 1):
        m |= NE
    if not s and not e and is_overlay(x + 1, y + 1):
        m |= SE
    if not s and not w and is_overlay(x - 1, y + 1):
        m |= SW
    if not n and not w and is_overlay(x - 1, y - 1):
        m |= NW
    return m


def band(side):
    pts = [(t, depth(t)) for t in range(-10, 91, 5)]
    if side == N:
        path = [(-10, -10)] + [(t, d) for t, d in pts] + [(90, -10)]
    elif side == S:
        path = [(-10, 90)] + [(t, 80 - d) for t, d in pts] + [(90, 90)]
    elif side == W:
        path = [(-10, -10)] + [(d, t) for t, d in pts] + [(-10, 90)]
    else:
        path = [(90, -10)] + [(80 - d, t) for t, d in pts] + [(90, 90)]
    return "M" + "L".join("%.1f %.1f" % p for p in path) + "Z"


def corner(c):
    cx, cy = {NE: (80, 0), SE: (80, 80), SW: (0, 80), NW: (0, 0)}[c]
    return "M%.1f %.1fm-%.2f 0a%.2f %.2f 0 1 0 %.2f 0a%.2f %.2f 0 1 0 -%.2f 0Z" % (
        cx, cy, R_CORNER, R_CORNER, R_CORNER, 2 * R_CORNER, R_CORNER, R_CORNER, 2 * R_CORNER)


def edge_tile(material, mask):
    base, light, dark, bank = MATERIALS[material]
    parts = [band(s) for s in (N, E, S, W) if mask & s] + [corner(c) for c in (NE, SE, SW, NW) if mask & c]
    d = "".join(parts)
    body = ""
    if bank:
        body += '  <path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linejoin="round"/>\n' % (d, bank)
        body += '  <path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (d, base, light)
    else:
        body += '  <path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n' % (d, dark)
        body += '  <path d="%s" fill="%s"/>\n' % (d, base)
    return svg(body, False, "Edge of %s into the next cell (pattern %d)." % (material, mask))


# ---------------------------------------------------------------------------- solid tiles

def shadowed(shape, comment):
    return svg('  <g transform="translate(4 5)" opacity="0.3">%s</g>\n  %s\n' % (
        shape.replace('fill="', 'data-f="').replace("<path", '<path fill="#000"').replace("<circle", '<circle fill="#000"')
        .replace("<rect", '<rect fill="#000"'), shape), False, comment)


def tree(kind):
    if kind == "oak":
        c = [("#2C5219", 36), ("#3E7024", 33), ("#5E9A36", 20), ("#7DB548", 8)]
        lobes = [(0, 0), (-14, -10), (13, -12), (14, 10), (-10, 14)]
        s = ""
        for col, r in c:
            k = r / 36
            s += "".join('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (40 + x * k - (36 - r) * 0.2,
                                                                              40 + y * k - (36 - r) * 0.2, r * 0.62, col)
                         for x, y in lobes)
        return shadowed(s, "Broadleaf tree from above; blocks driving and shots.")
    if kind == "pine":
        s = ""
        for i, (col, r) in enumerate([("#1E3B2A", 34), ("#2F5A3E", 27), ("#E4ECF1", 18), ("#3F7352", 12), ("#F7FAFC", 5)]):
            pts = []
            for k in range(16):
                a = 2 * math.pi * k / 16
                rr = r if k % 2 == 0 else r * 0.72
                pts.append((40 + rr * math.cos(a), 40 + rr * math.sin(a)))
            s += '<path d="M%sZ" fill="%s"/>' % ("L".join("%.1f %.1f" % p for p in pts), col)
        return shadowed(s, "Snowy pine from above; blocks driving and shots.")
    if kind == "hedge":
        rng = random.Random(5)
        s = '<rect x="2" y="6" width="76" height="68" rx="14" fill="#3E7024"/>'
        for _ in range(9):
            s += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (rng.uniform(14, 66), rng.uniform(16, 62),
                                                                         rng.uniform(7, 12), rng.choice(["#447A27", "#5A8A35"]))
        return shadowed(s, "Hedge block; blocks driving and shots.")
    raise ValueError(kind)


def rock(colors, comment, seed):
    rng = random.Random(seed)
    base, light, dark, outline = colors
    pts = []
    for k in range(9):
        a = 2 * math.pi * k / 9
        r = rng.uniform(29, 37)
        pts.append((40 + r * math.cos(a), 40 + r * math.sin(a)))
    d = "M" + "L".join("%.1f %.1f" % p for p in pts) + "Z"
    s = '<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (d, base, outline)
    s += '<path d="M20 30L34 18L50 22L44 36L28 40Z" fill="%s"/>' % light
    s += '<path d="M46 50L62 44L66 58L52 66Z" fill="%s"/>' % dark
    return shadowed(s, comment)


def steel_wall():
    body = ('  <rect width="80" height="80" fill="#4A5056"/>\n  <rect x="4" y="4" width="72" height="72" fill="#6A7178"/>\n'
            '  <path d="M4 4L76 76M76 4L4 76" stroke="#555B61" stroke-width="6"/>\n'
            '  <rect x="4" y="4" width="72" height="72" fill="none" stroke="#8A9299" stroke-width="3"/>\n')
    for x, y in ((9, 9), (71, 9), (9, 71), (71, 71)):
        body += '  <circle cx="%d" cy="%d" r="2.5" fill="#A3ABB2"/>\n' % (x, y)
    return svg(body, True, "Steel bulkhead wall; tiles with itself.")


def pipes(vertical):
    s = ('<rect x="0" y="20" width="80" height="16" fill="#8A6F45"/><rect x="0" y="22" width="80" height="4" fill="#CDB27E"/>'
         '<rect x="0" y="44" width="80" height="16" fill="#6A7178"/><rect x="0" y="46" width="80" height="4" fill="#A3ABB2"/>'
         '<rect x="36" y="16" width="8" height="48" fill="#3A3F44"/>')
    g = '<g transform="rotate(90 40 40)">%s</g>' % s if vertical else s
    return svg('  <g transform="translate(3 4)" opacity="0.3" fill="#000"><rect x="0" y="18" width="80" height="44"/></g>\n  %s\n' % g
               if not vertical else '  %s\n' % g, False, "Pipe run; blocks driving and shots.")


def crates():
    s = ""
    for x, y, w in ((6, 6, 34), (42, 8, 32), (10, 42, 30), (44, 44, 30)):
        s += ('<rect x="%d" y="%d" width="%d" height="%d" fill="#B07A3E" stroke="#6E4A22" stroke-width="2.5"/>'
              '<path d="M%d %dL%d %dM%d %dL%d %d" stroke="#8A5C2C" stroke-width="3"/>') % (
            x, y, w, w, x + 3, y + 3, x + w - 3, y + w - 3, x + w - 3, y + 3, x + 3, y + w - 3)
    return shadowed(s, "Stacked supply crates; block driving and shots.")


def pylon():
    s = ('<rect x="14" y="14" width="52" height="52" fill="none" stroke="#55534E" stroke-width="6"/>'
         '<path d="M14 14L66 66M66 14L14 66" stroke="#7F7D76" stroke-width="4"/>'
         '<rect x="32" y="32" width="16" height="16" fill="#C9C7BF" stroke="#55534E" stroke-width="2"/>'
         '<path d="M0 40H80" stroke="#2A2A2A" stroke-width="1.5" opacity="0.6"/>')
    return shadowed(s, "Power pylon from above; blocks driving and shots.")


def wreck():
    s = ('<rect x="16" y="12" width="48" height="58" rx="6" fill="#4B4740" stroke="#2E2B27" stroke-width="3" transform="rotate(18 40 40)"/>'
         '<circle cx="42" cy="40" r="13" fill="#3A3733" stroke="#2E2B27" stroke-width="2"/>'
         '<path d="M44 40L70 20" stroke="#2E2B27" stroke-width="6" stroke-linecap="round"/>'
         '<circle cx="30" cy="58" r="6" fill="#1E1C1A" opacity="0.8"/><circle cx="54" cy="30" r="4" fill="#C84A1C" opacity="0.5"/>')
    return shadowed(s, "Burnt-out tank wreck; blocks driving and shots.")


def snowbank():
    rng = random.Random(8)
    s = '<rect x="4" y="8" width="72" height="64" rx="20" fill="#C5D4DF"/>'
    for _ in range(6):
        s += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (rng.uniform(18, 62), rng.uniform(18, 60),
                                                                     rng.uniform(10, 16), rng.choice(["#E4ECF1", "#F7FAFC"]))
    return shadowed(s, "Snow bank; blocks driving and shots.")


def tank_trap():
    s = ('<path d="M40 10L46 40L40 70L34 40Z" fill="#6C6A64" stroke="#47453F" stroke-width="2"/>'
         '<path d="M10 40L40 34L70 40L40 46Z" fill="#8F8C85" stroke="#47453F" stroke-width="2"/>')
    return shadowed(s, "Steel tank trap; blocks driving and shots.")


# ---------------------------------------------------------------------------- decoration

def decor(kind):
    rng = random.Random(stable(kind))
    b = ""
    if kind == "tufts":
        for _ in range(4):
            x, y = rng.uniform(10, 70), rng.uniform(14, 70)
            b += ('  <path d="M%.1f %.1fl-2.5 -6M%.1f %.1fl0.5 -7M%.1f %.1fl3 -5.5" stroke="#466E2A" stroke-width="1.8" '
                  'stroke-linecap="round"/>\n') % (x, y, x, y, x, y)
    elif kind == "flowers":
        for _ in range(5):
            x, y = rng.uniform(10, 70), rng.uniform(10, 70)
            col = rng.choice(["#F4E36A", "#F7FAFC", "#E58AB8"])
            for a in range(5):
                b += '  <circle cx="%.1f" cy="%.1f" r="1.8" fill="%s"/>\n' % (x + 2.6 * math.cos(a * 1.256),
                                                                          y + 2.6 * math.sin(a * 1.256), col)
            b += '  <circle cx="%.1f" cy="%.1f" r="1.4" fill="#E8A838"/>\n' % (x, y)
    elif kind == "pebbles":
        for _ in range(6):
            b += '  <ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s" stroke="#47453F" stroke-width="0.8"/>\n' % (
                rng.uniform(10, 70), rng.uniform(10, 70), rng.uniform(2, 4), rng.uniform(1.5, 3),
                rng.choice(["#8F8C85", "#B0ADA5", "#6C6A64"]))
    elif kind == "ruts":
        b += '  <path d="M0 28C25 24 55 34 80 30M0 50C25 46 55 56 80 52" stroke="#7B5837" stroke-width="3" opacity="0.45" fill="none"/>\n'
    elif kind == "crack":
        x, y = rng.uniform(20, 60), rng.uniform(20, 60)
        b += '  <path d="M%.1f %.1fl8 6l4 12M%.1f %.1fl-10 4l-6 -8M%.1f %.1fl2 -14" stroke="#55534E" stroke-width="1.4" fill="none"/>\n' % (x, y, x, y, x, y)
    elif kind == "oil":
        b += blob(rng, 40, 42, 16, "#2A2A2E", 0.7).replace('fill="#2A2A2E"', 'fill="#2A2A2E" opacity="0.45"')
    elif kind == "bolts":
        b += '  <rect x="22" y="22" width="36" height="36" fill="#3A3F44" opacity="0.6"/>\n'
        for i in range(5):
            b += '  <path d="M%d 24V56" stroke="#22262A" stroke-width="2.5"/>\n' % (26 + i * 7)
    elif kind == "drift":
        b += blob(rng, 40, 40, 18, "#F7FAFC", 0.45) + blob(rng, 48, 36, 10, "#FFFFFF", 0.5)
    elif kind == "leaves":
        for _ in range(6):
            x, y = rng.uniform(10, 70), rng.uniform(10, 70)
            b += '  <ellipse cx="%.1f" cy="%.1f" rx="3" ry="1.6" transform="rotate(%d %.1f %.1f)" fill="%s"/>\n' % (
                x, y, rng.randint(0, 180), x, y, rng.choice(["#B87B1E", "#C8A23A", "#8A6F45"]))
    elif kind == "puddle":
        b += blob(rng, 40, 40, 14, "#5C88A8", 0.6).replace('fill="#5C88A8"', 'fill="#5C88A8" opacity="0.7"')
    elif kind == "scorch":
        b += blob(rng, 40, 40, 20, "#2A2522", 0.9).replace('fill="#2A2522"', 'fill="#2A2522" opacity="0.4"')
    elif kind == "stripe":
        b += '  <path d="M8 34H72V46H8Z" fill="#D9B43A" opacity="0.75"/>\n'
        for x in range(8, 72, 12):
            b += '  <path d="M%d 46L%d 34H%dL%d 46Z" fill="#2A2A2A" opacity="0.75"/>\n' % (x, x + 6, x + 11, x + 5)
    elif kind == "embers":
        for _ in range(6):
            b += '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFB347"/>\n' % (rng.uniform(10, 70), rng.uniform(10, 70),
                                                                              rng.uniform(1, 2.2))
    elif kind == "rivets":
        for x in range(10, 80, 20):
            b += '  <circle cx="%d" cy="10" r="2" fill="#A3ABB2"/><circle cx="%d" cy="70" r="2" fill="#A3ABB2"/>\n' % (x, x)
    return svg(b, False, "Ground decoration: %s (no collision)." % kind)


# ---------------------------------------------------------------------------- tileset

DECOR = ["tufts", "flowers", "pebbles", "ruts", "crack", "oil", "bolts", "drift", "leaves", "puddle", "scorch",
         "stripe", "embers", "rivets"]
SOLIDS = ["tree_oak", "tree_pine", "hedge", "rock", "cliff", "steel", "pipe_h", "pipe_v", "crates", "pylon",
          "wreck", "snowbank", "tank_trap", "lava_rock", "ice_rock"]


def build_tiles():
    """(name, sprite file under assets_src/sprites, mark, svg text or None for an existing file)."""
    tiles = []
    for name in ["grass_00", "grass_01", "grass_02", "dirt_00", "dirt_01", "sand_00", "sand_01", "concrete_00",
                 "concrete_01", "snow_00", "snow_01"]:
        tiles.append((name, "Ground/%s.svg" % name, None, None))
    for v in range(2):
        tiles.append(("farm_%02d" % v, "Terrain/Ground/farm_%02d.svg" % v, None, ground_farm(v)))
        tiles.append(("metal_%02d" % v, "Terrain/Ground/metal_%02d.svg" % v, None,
                      ground_plates("#7E848A", "#9AA1A8", "#555B61", v, "Steel floor plates; tiles seamlessly.")))
        tiles.append(("ash_%02d" % v, "Terrain/Ground/ash_%02d.svg" % v, None, ground_ash(v)))
    tiles.append(("road_00", "Terrain/Ground/road_00.svg", None,
                  ground_plates("#8C8A80", "#A3A198", "#6B6A65", 1, "Packed gravel road; tiles seamlessly.")))
    tiles.append(("ice", "Water/ice.svg", "water", None))
    for liquid in ANIMATED:
        for f in range(FRAMES):
            tiles.append(("%s_f%d" % (liquid, f), "Terrain/Liquid/%s_f%d.svg" % (liquid, f), "water", liquid_frame(liquid, f)))
    for name in ["stone", "concrete", "sandbag"]:
        tiles.append(("wall_" + name, "Walls/%s.svg" % name, "solid", None))
    art = {"tree_oak": tree("oak"), "tree_pine": tree("pine"), "hedge": tree("hedge"),
           "rock": rock(("#8F8C85", "#B0ADA5", "#6C6A64", "#47453F"), "Boulder; blocks driving and shots.", 1),
           "cliff": rock(("#A8714A", "#C98E5E", "#7F4F30", "#4F2F1C"), "Canyon rock; blocks driving and shots.", 2),
           "steel": steel_wall(), "pipe_h": pipes(False), "pipe_v": pipes(True), "crates": crates(), "pylon": pylon(),
           "wreck": wreck(), "snowbank": snowbank(), "tank_trap": tank_trap(),
           "lava_rock": rock(("#3A3331", "#4F4644", "#2A2422", "#1A1514"), "Cooled lava rock; blocks driving and shots.", 3),
           "ice_rock": rock(("#9CC3D6", "#E2F4FB", "#86BDD9", "#5C8AA3"), "Ice boulder; blocks driving and shots.", 4)}
    for name in SOLIDS:
        tiles.append((name, "Terrain/Solid/%s.svg" % name, "solid", art[name]))
    for name in DECOR:
        tiles.append(("decor_" + name, "Terrain/Decor/%s.svg" % name, None, decor(name)))
    for material in MATERIALS:
        for m in edge_masks():
            tiles.append(("edge_%s_%d" % (material, m), "Terrain/Edge/%s/%03d.svg" % (material, m), None,
                          edge_tile(material, m)))
    return tiles


# The colour a tile shows in a level's picture (the minimap of the level buttons).
PICTURE_COLOR = {"grass": "#72A444", "dirt": "#9A7148", "sand": "#DCC28A", "concrete": "#9C9B94", "snow": "#E4ECF1",
                 "farm": "#7B5837", "metal": "#7E848A", "ash": "#4F4644", "road": "#8C8A80", "ice": "#B6DEF0",
                 "water": "#3E8DC0", "acid": "#86CC2E", "lava": "#F2782A", "void": "#1C2340",
                 "wall_stone": "#6C6A64", "wall_concrete": "#C9C7BF", "wall_sandbag": "#B39664", "tree_oak": "#2C5219",
                 "tree_pine": "#1E3B2A", "hedge": "#3E7024", "rock": "#6C6A64", "cliff": "#7F4F30", "steel": "#4A5056",
                 "pipe_h": "#6A7178", "pipe_v": "#6A7178", "crates": "#B07A3E", "pylon": "#55534E", "wreck": "#3A3733",
                 "snowbank": "#C5D4DF", "tank_trap": "#6C6A64", "lava_rock": "#2A2422", "ice_rock": "#86BDD9"}


def picture_color(name):
    if name.startswith("edge_") or name.startswith("decor_"):
        return None
    if name in PICTURE_COLOR:
        return PICTURE_COLOR[name]
    return PICTURE_COLOR.get(name.split("_")[0])


TILES = build_tiles()
TILE_ID = {t[0]: i for i, t in enumerate(TILES)}


def write():
    for name, rel, mark, text in TILES:
        if text is None:
            continue
        path = os.path.join(SPRITES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    tiles = []
    for i, (name, rel, mark, _) in enumerate(TILES):
        t = {"id": i, "image": "../../../assets_src/sprites/" + rel, "imagewidth": PX, "imageheight": PX}
        props = [{"name": "name", "type": "string", "value": name}]
        if mark:
            props.append({"name": mark, "type": "bool", "value": True})
        if picture_color(name):
            props.append({"name": "picture_color", "type": "color", "value": "#ff" + picture_color(name)[1:].lower()})
        t["properties"] = props
        tiles.append(t)
    ts = {"columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1}, "margin": 0,
          "name": "campaign", "spacing": 0, "tilecount": len(tiles), "tiledversion": "1.8.2", "tileheight": PX,
          "tilewidth": PX, "tiles": tiles, "type": "tileset", "version": "1.8"}
    with open(TILESET, "w") as f:
        json.dump(ts, f, indent=1)
        f.write("\n")
    print("%d tiles" % len(tiles))


if __name__ == "__main__":
    write()
