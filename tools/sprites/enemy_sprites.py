#!/usr/bin/env python3
"""Draws the enemy roster's sprites (tank hulls, turrets, guns, track strips; turret bunkers)
into assets_src/sprites/Enemy/. A one-off generator: the SVG files it writes are the sources
the build uses and may be edited by hand afterwards; rerun it only to redraw the whole set.

    python3 tools/sprites/enemy_sprites.py [assets_src/sprites]
"""
import os
import sys

# Palette of docs/art-direction.md (enemy rows).
STEEL = ("#8A8E94", "#5E6166", "#3D4044")          # light, base, dark
TRACK = ("#6A6661", "#4A4744", "#2F2D2B")
RED, RED_LIGHT = "#C8372D", "#E45A48"
SHADOW_BLUR = '<defs><filter id="soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="2"/></filter></defs>'

# Materials: light, base, dark, outline.
M = {
    "olive": ("#858B5C", "#6B7048", "#4F5335", "#33361F"),
    "enemy": ("#737965", "#5A5F4E", "#3C4034", "#262920"),
    "hound": ("#BE5443", "#9E3B30", "#74281F", "#4A1712"),
    "grey": ("#8A9096", "#6E7378", "#51555A", "#33363A"),
    "tan": ("#B8A67C", "#9C8A62", "#776845", "#4C422A"),
    "heavy": ("#5C614E", "#464A3C", "#33362B", "#1F211A"),
    "rime": ("#E6F1F7", "#C9DCE8", "#9FB9CB", "#5E7A8E"),
    "gunmetal": ("#78818B", "#5D656E", "#434A52", "#2A2F35"),
    "corroder": ("#789850", "#5E7A3A", "#455C28", "#2C3B18"),
    "brawler": ("#D38446", "#B8682E", "#8C4C1E", "#562E10"),
    "scorcher": ("#524548", "#3A3032", "#272022", "#171214"),
    "rust": ("#A9734A", "#8E5A34", "#6C4224", "#432713"),
    "glare": ("#F0EEE8", "#D8D6CF", "#B0AEA6", "#6E6C66"),
    "snow": ("#EEF3F6", "#D9E2E8", "#AEBDC8", "#5E6E7A"),
    "concrete": ("#C9C7BF", "#A8A69E", "#7F7D76", "#55534E"),
}
SNOW_PATCH = "#9FB0BC"
YELLOW = "#E2B93B"
FROST = "#A5D8F7"
ACID = ("#C4F060", "#86CC2E", "#5B9A1C")
GLOW = ("#FFD25A", "#F2782A", "#C84A1C")
LENS = ("#F5C6C2", "#E45A48", "#8E2A1F")
CRYSTAL = ("#E9D8FF", "#B38BEA", "#6E46B0")


def svg(w, h, body, comment, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{-w / 2:g} {-h / 2:g} {w} {h}"{extra}>\n  <!-- {comment} -->\n' + body + "</svg>\n")


def chamfer(w, h, c, inset=0.0, nose=None):
    """A chamfered rectangle centred on 0, as path data; nose 'wedge' points the front."""
    x, y = w / 2 - inset, h / 2 - inset
    c = max(c - inset * 0.4, 1)
    if nose == "wedge":
        n = h * 0.22
        return (f"M0 {-y:g}L{x:g} {-y + n:g}V{y - c:g}L{x - c:g} {y:g}H{-x + c:g}L{-x:g} {y - c:g}V{-y + n:g}Z")
    if nose == "round":
        return (f"M{-x + c * 2:g} {-y:g}H{x - c * 2:g}Q{x:g} {-y:g} {x:g} {-y + c * 2:g}V{y - c:g}L{x - c:g} {y:g}"
                f"H{-x + c:g}L{-x:g} {y - c:g}V{-y + c * 2:g}Q{-x:g} {-y:g} {-x + c * 2:g} {-y:g}Z")
    return (f"M{-x + c:g} {-y:g}H{x - c:g}L{x:g} {-y + c:g}V{y - c:g}L{x - c:g} {y:g}"
            f"H{-x + c:g}L{-x:g} {y - c:g}V{-y + c:g}Z")


def hull(kind, w, h, m, nose=None, features=(), decal=False, camo=False):
    light, base, dark, outline = m
    c = min(w, h) * 0.16
    out = [f'  <path d="{chamfer(w, h, c, 0, nose)}" fill="{outline}"/>',
           f'  <path d="{chamfer(w, h, c, 1.5, nose)}" fill="{dark}"/>',
           f'  <path d="{chamfer(w, h, c, 4, nose)}" fill="{base}"/>']
    # The raised front deck is lighter (shaded by height).
    x, y = w / 2 - 6, h / 2 - 6
    if nose == "wedge":
        out.append(f'  <path d="M0 {-y + 2:g}L{x * 0.8:g} {-y + h * 0.2:g}H{-x * 0.8:g}Z" fill="{light}"/>')
    else:
        out.append(f'  <rect x="{-x + 2:g}" y="{-y + 1:g}" width="{2 * x - 4:g}" height="{h * 0.12:g}" rx="1.5" fill="{light}"/>')
    if camo:
        out.append(f'  <path d="M{-x + 2:g} {-h * 0.05:g}q{w * 0.2:g} -6 {w * 0.32:g} 3t{w * 0.2:g} 8v{h * 0.14:g}'
                   f'q-{w * 0.25:g} 4 -{w * 0.5:g} -4Z" fill="{SNOW_PATCH}"/>')
        out.append(f'  <path d="M{x * 0.2:g} {h * 0.22:g}q{w * 0.15:g} -5 {x * 0.75:g} 2v{h * 0.1:g}'
                   f'q-{w * 0.2:g} 3 -{x * 0.75:g} -3Z" fill="{SNOW_PATCH}"/>')
    # Engine deck at the rear.
    gy = h / 2 - 14
    lines = "".join(f"M{-w * 0.22:g} {gy + i * 3.5:g}H{w * 0.22:g}" for i in range(3))
    out.append(f'  <path d="{lines}" stroke="{dark}" stroke-width="1.5" stroke-linecap="round"/>')
    for f in features:
        if f == "stripe":
            out.append(f'  <rect x="{-x:g}" y="{h * 0.2:g}" width="{2 * x:g}" height="7" fill="{YELLOW}"/>'
                       f'<rect x="{-x:g}" y="{h * 0.2 + 5.5:g}" width="{2 * x:g}" height="1.5" fill="#A6761A"/>')
        elif f == "aerial":
            out.append(f'  <path d="M{-x + 5:g} {y - 6:g}L{-x - 4:g} {y + 5:g}" stroke="#1F211A" stroke-width="2" stroke-linecap="round"/>'
                       f'<circle cx="{-x + 5:g}" cy="{y - 6:g}" r="3" fill="{STEEL[1]}" stroke="#1F211A" stroke-width="1"/><circle cx="{-x - 4:g}" cy="{y + 5:g}" r="1.8" fill="{RED_LIGHT}"/>')
        elif f == "skirts":
            for sx in (-1, 1):
                px = sx * (w / 2 - 4) - (4 if sx > 0 else 0)
                out.append(f'  <rect x="{px:g}" y="{-h * 0.3:g}" width="4" height="{h * 0.62:g}" fill="{outline}"/>')
                for i in range(4):
                    out.append(f'  <rect x="{px + 1:g}" y="{-h * 0.28 + i * h * 0.155:g}" width="2" height="{h * 0.12:g}" fill="{dark}"/>')
        elif f == "frost":
            for i in (-1, 0, 1):
                out.append(f'  <rect x="{i * w * 0.22 - 2:g}" y="{h * 0.02:g}" width="4" height="{h * 0.16:g}" rx="2" fill="{FROST}" stroke="{m[3]}" stroke-width="1"/>')
        elif f == "glow":
            for i in (-1, 1):
                out.append(f'  <rect x="{i * w * 0.3 - 3:g}" y="{h * 0.06:g}" width="6" height="{h * 0.2:g}" rx="2" fill="{GLOW[2]}"/>'
                           f'<rect x="{i * w * 0.3 - 1.5:g}" y="{h * 0.08:g}" width="3" height="{h * 0.16:g}" rx="1.5" fill="{GLOW[0]}"/>')
        elif f == "chem":
            for i in (-1, 1):
                cx = i * w * 0.2
                out.append(f'  <rect x="{cx - 6:g}" y="{h * 0.14:g}" width="12" height="{h * 0.2:g}" rx="6" fill="{ACID[2]}" stroke="{m[3]}" stroke-width="1.5"/>'
                           f'<rect x="{cx - 3.5:g}" y="{h * 0.16:g}" width="5" height="{h * 0.16:g}" rx="2.5" fill="{ACID[0]}"/>')
        elif f == "pod":
            px = w / 2 - 13
            out.append(f'  <rect x="{px:g}" y="{-h * 0.18:g}" width="14" height="{h * 0.36:g}" rx="2" fill="{STEEL[2]}" stroke="{m[3]}" stroke-width="1.5"/>')
            for i in range(3):
                out.append(f'  <circle cx="{px + 7:g}" cy="{-h * 0.12 + i * h * 0.1:g}" r="3" fill="{STEEL[1]}"/><circle cx="{px + 7:g}" cy="{-h * 0.12 + i * h * 0.1:g}" r="1.5" fill="{RED}"/>')
        elif f == "wheels_arches":
            for sx in (-1, 1):
                for wy in (-0.28, 0.28):
                    out.append(f'  <rect x="{sx * (w / 2 - 3) - 3:g}" y="{wy * h - 7:g}" width="6" height="14" rx="2" fill="{outline}"/>')
        elif f == "drum_box":
            out.append(f'  <rect x="{-w * 0.32:g}" y="{h * 0.12:g}" width="{w * 0.64:g}" height="{h * 0.1:g}" fill="{dark}"/>')
    # Red marking of the enemy side: a chevron on the front deck.
    out.append(f'  <path d="M{-7:g} {-h / 2 + 9 + (h * 0.1 if nose == "wedge" else 0):g}l7 5l7 -5v4l-7 5l-7 -5Z" fill="{RED}" stroke="{m[3]}" stroke-width="1"/>')
    if decal:
        # The Mk2 decal: a red star on the rear deck.
        cy = h / 2 - 22
        pts = []
        import math
        for i in range(10):
            r = 6 if i % 2 == 0 else 2.6
            a = math.pi / 2 + i * math.pi / 5
            pts.append(f"{r * math.cos(a):.1f} {cy - r * math.sin(a):.1f}")
        out.append(f'  <path d="M{"L".join(pts)}Z" fill="{RED}" stroke="{m[3]}" stroke-width="1"/>')
    return svg(w, h, "\n".join(out) + "\n", f"{kind}, hull (the \"body\" child); forward is up.")


def turret(kind, w, h, m, shape="round", features=(), camo=False):
    light, base, dark, outline = m
    out = []
    if shape == "round":
        r = min(w, h) * 0.3
        out += [f'  <rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w}" height="{h}" rx="{r + 2:g}" fill="{outline}"/>',
                f'  <rect x="{-w / 2 + 2:g}" y="{-h / 2 + 2:g}" width="{w - 4}" height="{h - 4}" rx="{r:g}" fill="{dark}"/>',
                f'  <rect x="{-w / 2 + 4:g}" y="{-h / 2 + 4:g}" width="{w - 8}" height="{h - 8}" rx="{r - 1:g}" fill="{base}"/>',
                f'  <ellipse cx="0" cy="{-h * 0.08:g}" rx="{w * 0.24:g}" ry="{h * 0.2:g}" fill="{light}"/>']
    elif shape == "box":
        out += [f'  <rect x="{-w / 2:g}" y="{-h / 2:g}" width="{w}" height="{h}" rx="3" fill="{outline}"/>',
                f'  <rect x="{-w / 2 + 2:g}" y="{-h / 2 + 2:g}" width="{w - 4}" height="{h - 4}" rx="2" fill="{dark}"/>',
                f'  <rect x="{-w / 2 + 4:g}" y="{-h / 2 + 4:g}" width="{w - 8}" height="{h - 8}" rx="1.5" fill="{base}"/>',
                f'  <rect x="{-w / 2 + 6:g}" y="{-h / 2 + 6:g}" width="{w - 12}" height="{h * 0.3:g}" rx="1" fill="{light}"/>']
    elif shape == "dome":
        out += [f'  <circle r="{w / 2:g}" fill="{outline}"/>', f'  <circle r="{w / 2 - 2:g}" fill="{dark}"/>',
                f'  <circle r="{w / 2 - 4:g}" fill="{base}"/>', f'  <circle cx="-3" cy="-4" r="{w * 0.22:g}" fill="{light}"/>']
    if camo:
        out.append(f'  <path d="M{-w * 0.3:g} {h * 0.05:g}q{w * 0.2:g} -5 {w * 0.35:g} 2v{h * 0.15:g}q-{w * 0.15:g} 3 -{w * 0.35:g} -2Z" fill="{SNOW_PATCH}"/>')
    for f in features:
        if f == "hatch":
            out.append(f'  <circle cx="{w * 0.15:g}" cy="{h * 0.18:g}" r="{min(w, h) * 0.12:g}" fill="{outline}"/><circle cx="{w * 0.15:g}" cy="{h * 0.18:g}" r="{min(w, h) * 0.08:g}" fill="{dark}"/>')
        elif f == "drum":
            out.append(f'  <circle cx="{-w / 2 + 2:g}" cy="{h * 0.1:g}" r="{h * 0.26:g}" fill="{STEEL[2]}" stroke="{outline}" stroke-width="1.5"/>'
                       f'<circle cx="{-w / 2 + 2:g}" cy="{h * 0.1:g}" r="{h * 0.14:g}" fill="{STEEL[1]}"/><circle cx="{-w / 2 + 2:g}" cy="{h * 0.1:g}" r="2" fill="{STEEL[0]}"/>')
        elif f == "lens":
            out.append(f'  <circle cy="{-h * 0.05:g}" r="{w * 0.26:g}" fill="{outline}"/><circle cy="{-h * 0.05:g}" r="{w * 0.21:g}" fill="{LENS[2]}"/>'
                       f'<circle cy="{-h * 0.05:g}" r="{w * 0.15:g}" fill="{LENS[1]}"/><circle cx="-2" cy="{-h * 0.05 - 2:g}" r="{w * 0.06:g}" fill="{LENS[0]}"/>')
        elif f == "red_dot":
            out.append(f'  <circle cx="{-w * 0.2:g}" cy="{h * 0.2:g}" r="2.5" fill="{RED}" stroke="{outline}" stroke-width="1"/>')
    return svg(w, h, "\n".join(out) + "\n", f"{kind}, turret; turns about its centre.")


def barrel(x, bw, length, top, thick_tip=True):
    """One barrel from y=top down `length` px, centred at x."""
    l, b, d = STEEL
    s = [f'<rect x="{x - bw / 2:g}" y="{top + 4:g}" width="{bw}" height="{length - 4}" fill="{d}"/>',
         f'<rect x="{x - bw / 2 + 1:g}" y="{top + 4:g}" width="{bw - 2}" height="{length - 4}" fill="{b}"/>',
         f'<rect x="{x - 0.75:g}" y="{top + 4:g}" width="1.5" height="{length - 4}" fill="{l}"/>']
    if thick_tip:
        s += [f'<rect x="{x - bw / 2 - 1.5:g}" y="{top:g}" width="{bw + 3}" height="6" rx="1" fill="{d}"/>',
              f'<rect x="{x - bw / 2 - 0.5:g}" y="{top + 1:g}" width="{bw + 1}" height="4" fill="{b}"/>']
    return "".join(s)


def gun(kind, bw, length, count=1, spacing=0, style="plain"):
    """The barrels; the sprite's top edge is the muzzle line, so it has no margin there."""
    if style == "wide":  # a shotgun's flared muzzle
        w = bw + 8
        body = (f'  <path d="M{-bw / 2 + 3:g} {-length / 2 + 8:g}L{-w / 2:g} {-length / 2:g}H{w / 2:g}L{bw / 2 - 3:g} {-length / 2 + 8:g}Z" fill="{STEEL[2]}"/>'
                f'<rect x="{-bw / 2 + 3:g}" y="{-length / 2 + 7:g}" width="{bw - 6}" height="{length - 7}" fill="{STEEL[2]}"/>'
                f'<rect x="{-bw / 2 + 4:g}" y="{-length / 2 + 7:g}" width="{bw - 8}" height="{length - 7}" fill="{STEEL[1]}"/>'
                f'<rect x="{-w / 2 + 2:g}" y="{-length / 2 + 1:g}" width="{w - 4}" height="2" fill="{STEEL[0]}"/>\n')
        return svg(w, length, body, f"{kind}, wide-mouthed gun; the top edge is the muzzle line.")
    if style == "disc":  # a saw-disc launcher: a flat slot
        w = bw
        body = (f'  <rect x="{-w / 2:g}" y="{-length / 2:g}" width="{w}" height="{length}" rx="3" fill="{STEEL[2]}"/>'
                f'<rect x="{-w / 2 + 2:g}" y="{-length / 2:g}" width="{w - 4}" height="{length - 2}" rx="2" fill="{STEEL[1]}"/>'
                f'<rect x="{-w / 2 + 4:g}" y="{-length / 2:g}" width="{w - 8}" height="5" fill="#1B1C1E"/>'
                f'<circle cy="{length * 0.1:g}" r="{w * 0.28:g}" fill="#8E5A34" stroke="#432713" stroke-width="1.5"/><circle cy="{length * 0.1:g}" r="2" fill="{STEEL[2]}"/>\n')
        return svg(w, length, body, f"{kind}, disc launcher; the top edge is the muzzle line.")
    if style == "lens":  # a laser emitter
        w = bw + 4
        body = (f'  <rect x="{-bw / 2:g}" y="{-length / 2 + 5:g}" width="{bw}" height="{length - 5}" fill="{STEEL[2]}"/>'
                f'<rect x="{-bw / 2 + 1:g}" y="{-length / 2 + 5:g}" width="{bw - 2}" height="{length - 5}" fill="{STEEL[1]}"/>'
                f'<rect x="{-w / 2:g}" y="{-length / 2:g}" width="{w}" height="7" rx="2" fill="{LENS[2]}"/>'
                f'<rect x="{-w / 2 + 2:g}" y="{-length / 2 + 1:g}" width="{w - 4}" height="4" rx="1" fill="{LENS[1]}"/>\n')
        return svg(w, length, body, f"{kind}, laser emitter; the top edge is the beam's start.")
    if style == "tubes":  # rocket tubes
        w = spacing * 2 + bw + 4
        parts = []
        for i in (-1, 1):
            x = i * spacing
            parts.append(f'<rect x="{x - bw / 2:g}" y="{-length / 2:g}" width="{bw}" height="{length}" rx="2" fill="{STEEL[2]}"/>'
                         f'<rect x="{x - bw / 2 + 1.5:g}" y="{-length / 2 + 3:g}" width="{bw - 3}" height="{length - 5}" rx="1.5" fill="{STEEL[1]}"/>'
                         f'<circle cx="{x:g}" cy="{-length / 2 + 4:g}" r="{bw / 2 - 2:g}" fill="#1B1C1E"/><circle cx="{x:g}" cy="{-length / 2 + 4:g}" r="1.5" fill="{RED}"/>')
        return svg(w, length, "  " + "".join(parts) + "\n", f"{kind}, twin rocket tubes; the top edge is the muzzle line.")
    w = int(2 * spacing + bw + 4) if count > 1 else int(bw + 4)
    xs = [0] if count == 1 else ([-spacing, spacing] if count == 2 else [-spacing, 0, spacing])
    parts = [barrel(x, bw, length, -length / 2) for x in xs]
    return svg(w, length, "  " + "".join(parts) + "\n", f"{kind}, gun barrel{'s' if count > 1 else ''}; the top edge is the muzzle line, so it has no margin.")


def track(name, w, wheels=False, left=True):
    l, b, d = TRACK
    h = 80
    out = [f'  <rect x="{-w / 2:g}" y="-40" width="{w}" height="80" fill="{d}"/>']
    if wheels:
        for i in range(2):
            cy = -20 + i * 40
            out.append(f'  <rect x="{-w / 2 + 1:g}" y="{cy - 14:g}" width="{w - 2}" height="28" rx="{w / 2 - 1:g}" fill="{b}"/>'
                       f'<rect x="{-w / 2 + 3:g}" y="{cy - 10:g}" width="{w - 6}" height="3" fill="{l}"/><rect x="{-w / 2 + 3:g}" y="{cy - 2:g}" width="{w - 6}" height="3" fill="{l}"/><rect x="{-w / 2 + 3:g}" y="{cy + 6:g}" width="{w - 6}" height="3" fill="{l}"/>')
    else:
        for i in range(8):
            y = -38 + i * 10
            out.append(f'  <rect x="{-w / 2 + 2:g}" y="{y}" width="{w - 4}" height="6" rx="1" fill="{b}"/>'
                       f'<rect x="{-w / 2 + 3:g}" y="{y + 1.5:g}" width="{w - 6}" height="1.6" fill="{l}"/>')
    edge = -w / 2 if left else w / 2 - 2.5
    out.append(f'  <rect x="{edge:g}" y="-40" width="2.5" height="80" fill="#242220"/>')
    return svg(w, h, "\n".join(out) + "\n", f"Enemy {name} strip, {'left' if left else 'right'}; repeats every 80 pixels so its texture can scroll.", ' data-wrap="y"')


def bunker_base(kind, size, m, shape):
    """A turret's fixed base: never turns, so lit from the top left with an offset drop shadow."""
    light, base, dark, outline = m
    s = size / 2 - 5
    out = [SHADOW_BLUR]
    if shape == "round":
        geo = lambda inset: f'<circle r="{s - inset:g}"'
    elif shape == "octagon":
        def geo(inset):
            r = s - inset
            c = r * 0.41
            return f'<path d="M{-c:g} {-r:g}H{c:g}L{r:g} {-c:g}V{c:g}L{c:g} {r:g}H{-c:g}L{-r:g} {c:g}V{-c:g}Z"'
    elif shape == "square":
        geo = lambda inset: f'<rect x="{-s + inset:g}" y="{-s + inset:g}" width="{2 * (s - inset):g}" height="{2 * (s - inset):g}" rx="4"'
    else:  # tripod: three legs and a hub
        legs = []
        import math
        for i in range(3):
            a = math.radians(90 + i * 120)
            x, y = s * math.cos(a), -s * math.sin(a)
            legs.append(f'<path d="M0 0L{x:.1f} {y:.1f}" stroke="{outline}" stroke-width="9" stroke-linecap="round"/>'
                        f'<path d="M0 0L{x:.1f} {y:.1f}" stroke="{base}" stroke-width="5" stroke-linecap="round"/>'
                        f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="{dark}" stroke="{outline}" stroke-width="2"/>')
        shadow = f'<g transform="translate(3 4)" opacity="0.3" filter="url(#soft)"><circle r="{s * 0.55:g}" fill="#000"/></g>'
        hub = (f'<circle r="{s * 0.42:g}" fill="{outline}"/><circle r="{s * 0.42 - 2:g}" fill="{dark}"/>'
               f'<circle r="{s * 0.42 - 4:g}" fill="{base}"/><circle cx="-3" cy="-3" r="{s * 0.2:g}" fill="{light}"/>')
        return svg(size, size, "  " + SHADOW_BLUR + shadow + "".join(legs) + hub + "\n", f"{kind}, fixed base (a tripod); lit from the top left.")
    out.append(f'<g transform="translate(3 4)" opacity="0.3" filter="url(#soft)" fill="#000">{geo(0)}/></g>')
    out.append(f'{geo(0)} fill="{outline}"/>')
    out.append(f'{geo(2)} fill="{dark}"/>')
    out.append(f'<g transform="translate(-1.5 -1.5)">{geo(4)} fill="{base}"/></g>')
    out.append(f'<g transform="translate(-3 -3)" opacity="0.55">{geo(s * 0.45)} fill="{light}"/></g>')
    # Bolts and a red warning mark: an enemy emplacement.
    out.append(f'<circle cx="{s * 0.55:g}" cy="{s * 0.55:g}" r="3" fill="{RED}" stroke="{outline}" stroke-width="1"/>')
    return svg(size, size, "  " + "".join(out) + "\n", f"{kind}, fixed base; lit from the top left.")


TANKS = {
    # name: (material, hull w h, nose, hull features, turret w h shape, turret features, gun spec, track)
    "Scout": ("olive", (42, 58), None, (), (30, 32, "round", ("hatch",)), dict(bw=7, length=38), "narrow"),
    "Patrol": ("olive", (44, 60), None, ("stripe", "aerial"), (30, 32, "round", ("hatch",)), dict(bw=7, length=40), "narrow"),
    "Hound": ("hound", (38, 66), "wedge", (), (26, 30, "round", ()), dict(bw=6, length=46), "narrow"),
    "Twinner": ("grey", (52, 70), None, (), (44, 36, "box", ("hatch",)), dict(bw=6, length=42, count=2, spacing=12), "wide"),
    "Chatter": ("tan", (52, 66), None, ("drum_box",), (38, 36, "box", ("drum",)), dict(bw=8, length=44), "wide"),
    "Bulwark": ("heavy", (64, 84), None, ("skirts",), (48, 46, "round", ("hatch", "red_dot")), dict(bw=12, length=52, style="thick"), "wide"),
    "Rime": ("rime", (50, 70), None, ("frost",), (38, 36, "round", ("hatch",)), dict(bw=7, length=46), "wide"),
    "Dasher": ("gunmetal", (46, 76), "round", ("wheels_arches",), (24, 24, "dome", ()), dict(bw=5, length=36), "wheels"),
    "Corroder": ("corroder", (52, 72), None, ("chem",), (38, 36, "round", ()), dict(bw=6, length=40, count=2, spacing=9), "wide"),
    "Brawler": ("brawler", (60, 62), None, (), (44, 40, "box", ("hatch",)), dict(bw=16, length=38, style="wide"), "wide"),
    "Howler": ("enemy", (50, 86), None, ("pod",), (36, 38, "round", ("hatch",)), dict(bw=9, length=50, style="thick"), "wide"),
    "Scorcher": ("scorcher", (54, 72), None, ("glow",), (40, 38, "round", ("red_dot",)), dict(bw=8, length=44), "wide"),
    "Ripsaw": ("rust", (54, 72), None, (), (42, 40, "box", ()), dict(bw=22, length=36, style="disc"), "wide"),
    "Glare": ("glare", (52, 70), None, (), (36, 36, "dome", ("lens",)), dict(bw=8, length=40, style="lens"), "wide"),
    "Triad": ("gunmetal", (70, 90), None, ("skirts",), (56, 48, "box", ("hatch", "red_dot")), dict(bw=7, length=50, count=3, spacing=14), "wide"),
}
MK2 = ("Hound", "Twinner", "Chatter", "Bulwark")

TURRETS = {
    # name: (base material, base shape, head material, head w h shape, head features, gun spec)
    "Pillbox": ("enemy", "round", "concrete", (44, 44, "dome", ("hatch",)), dict(bw=8, length=34)),
    "Bastion": ("heavy", "octagon", "heavy", (54, 50, "dome", ("hatch", "red_dot")), dict(bw=7, length=42, count=2, spacing=11)),
    "Prism": ("gunmetal", "tripod", "gunmetal", (40, 40, "dome", ("lens",)), dict(bw=8, length=32, style="lens")),
    "Stinger": ("enemy", "square", "enemy", (48, 44, "box", ("red_dot",)), dict(bw=12, length=38, count=2, spacing=8, style="tubes")),
}
TURRET_MK2 = ("Pillbox", "Bastion")


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets_src", "sprites")
    e = "Enemy"
    for name, w, wheels in (("track", 18, False), ("track_wide", 22, False), ("wheels", 16, True)):
        write(root, f"{e}/Parts/{name}_left.svg", track(name.replace("_", " "), w, wheels, True))
        write(root, f"{e}/Parts/{name}_right.svg", track(name.replace("_", " "), w, wheels, False))
    for kind, (mat, (hw, hh), nose, feats, (tw, th, shape, tfeats), g, _) in TANKS.items():
        write(root, f"{e}/{kind}/hull.svg", hull(f"Enemy {kind}", hw, hh, M[mat], nose, feats))
        write(root, f"{e}/{kind}/turret.svg", turret(f"Enemy {kind}", tw, th, M[mat], shape, tfeats))
        write(root, f"{e}/{kind}/gun.svg", gun(f"Enemy {kind}", **g))
        if kind in MK2:
            write(root, f"{e}/{kind}Mk2/hull.svg", hull(f"Enemy {kind} Mk2", hw, hh, M["snow"], nose, feats, decal=True, camo=True))
            write(root, f"{e}/{kind}Mk2/turret.svg", turret(f"Enemy {kind} Mk2", tw, th, M["snow"], shape, tfeats, camo=True))
    for kind, (bmat, bshape, hmat, (tw, th, shape, tfeats), g) in TURRETS.items():
        write(root, f"{e}/{kind}/base.svg", bunker_base(f"{kind} turret", 88 if kind == "Bastion" else 80, M[bmat], bshape))
        write(root, f"{e}/{kind}/head.svg", turret(f"{kind} turret", tw, th, M[hmat], shape, tfeats))
        write(root, f"{e}/{kind}/gun.svg", gun(f"{kind} turret", **g))
        if kind in TURRET_MK2:
            write(root, f"{e}/{kind}Mk2/base.svg", bunker_base(f"{kind} Mk2 turret", 88 if kind == "Bastion" else 80, M["snow"], bshape))
            write(root, f"{e}/{kind}Mk2/head.svg", turret(f"{kind} Mk2 turret", tw, th, M["snow"], shape, tfeats, camo=True))


if __name__ == "__main__":
    main()
