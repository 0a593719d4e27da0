#!/usr/bin/env python3
"""Draws the sprites of enemy buildings, traps, hazards, gates and the mini-bosses into
assets_src/sprites/ (Building/, Trap/, Enemy/<mini-boss>/). A one-off generator like
enemy_sprites.py: the SVG files are the sources the build uses and may be edited by hand.

    python3 tools/sprites/building_sprites.py [assets_src/sprites]
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import enemy_sprites as es  # noqa: E402

# The enemy palette and the file helpers are the enemy generator's.
SOFT = es.SHADOW_BLUR
ENEMY = es.M["enemy"]
STEEL, RED, RED_LIGHT, YELLOW = es.STEEL, es.RED, es.RED_LIGHT, es.YELLOW
svg, write = es.svg, es.write
BLUE = ("#A5D8F7", "#4AA3E0", "#2A6EA8")
CORE = ("#FFF8D6", "#FFD24A", "#FF8A2A")
SOOT = "#2E2A27"


def shadow(shape):
    return f'  {SOFT}\n  <g transform="translate(3 4)" opacity="0.3" filter="url(#soft)" fill="#000">{shape}</g>\n'


def hazard_stripes(x, y, w, h, step=12):
    out = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{YELLOW}"/>']
    out.append(f'<clipPath id="c{x}{y}"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath><g clip-path="url(#c{x}{y})" fill="{SOOT}">')
    i = -h
    while i < w + h:
        out.append(f'<path d="M{x + i} {y + h}L{x + i + h} {y}H{x + i + h + step / 2}L{x + i + step / 2} {y + h}Z"/>')
        i += step
    out.append("</g>")
    return "".join(out)


def hangar():
    s = 200
    r = 92
    body = shadow(f'<rect x="{-r}" y="{-r}" width="{2 * r}" height="{2 * r}" rx="6"/>')
    light, base, dark, outline = ENEMY
    body += f'  <rect x="{-r}" y="{-r}" width="{2 * r}" height="{2 * r}" rx="6" fill="{outline}"/>\n'
    body += f'  <rect x="{-r + 3}" y="{-r + 3}" width="{2 * r - 6}" height="{2 * r - 6}" rx="4" fill="{dark}"/>\n'
    # The vaulted roof: ribs across, lighter towards the ridge.
    body += f'  <rect x="{-r + 8}" y="{-r + 8}" width="{2 * r - 16}" height="{2 * r - 40}" rx="3" fill="{base}"/>\n'
    body += f'  <rect x="-30" y="{-r + 8}" width="60" height="{2 * r - 40}" fill="{light}" opacity="0.7"/>\n'
    for i in range(7):
        y = -r + 20 + i * 21
        body += f'  <path d="M{-r + 8} {y}H{r - 8}" stroke="{outline}" stroke-width="2" opacity="0.7"/>\n'
    # Front apron with the gate frame and warning stripes.
    body += f'  <rect x="{-r + 8}" y="{r - 32}" width="{2 * r - 16}" height="24" fill="{STEEL[2]}"/>\n'
    body += "  " + hazard_stripes(-70, r - 30, 22, 20) + hazard_stripes(48, r - 30, 22, 20) + "\n"
    body += f'  <rect x="-44" y="{r - 34}" width="88" height="30" fill="{SOOT}" stroke="{outline}" stroke-width="2"/>\n'
    # Red markings and vents.
    body += f'  <path d="M-60 -62L-44 -40H-76Z" fill="{RED}" stroke="#561810" stroke-width="2"/>\n'
    body += f'  <path d="M60 -62L76 -40H44Z" fill="{RED}" stroke="#561810" stroke-width="2"/>\n'
    body += f'  <g fill="{STEEL[0]}" stroke="{STEEL[2]}" stroke-width="1.5"><rect x="-14" y="-78" width="28" height="10"/><rect x="-14" y="-60" width="28" height="10"/></g>\n'
    # Drawn with the apron at the bottom, then turned so that the gate faces forward (up), the
    # way its tanks drive out.
    head, rest = body.split("</g>\n", 1)
    body = head + "</g>\n" + f'  <g transform="scale(1 -1)">\n{rest}  </g>\n'
    return svg(s, s, body, "Enemy hangar from above: vaulted roof, gate in the front apron facing forward.")


def hangar_gate(frame):
    # The sliding door in the apron: closed, half open, open (a dark mouth).
    w, h = 88, 30
    opening = [0, 0.5, 1][frame]
    leaf = (w / 2) * (1 - opening)
    body = f'  <rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="{SOOT}"/>\n'
    if opening > 0:
        body += f'  <rect x="{-w / 2 + leaf}" y="{-h / 2 + 3}" width="{w - 2 * leaf}" height="{h - 6}" fill="#120F0E"/>\n'
        body += f'  <rect x="{-w / 2 + leaf}" y="{h / 2 - 8}" width="{w - 2 * leaf}" height="5" fill="{RED_LIGHT}" opacity="0.8"/>\n'
    for side in (-1, 1):
        x0 = -w / 2 if side < 0 else w / 2 - leaf
        if leaf > 0:
            body += f'  <rect x="{x0:g}" y="{-h / 2}" width="{leaf:g}" height="{h}" fill="{STEEL[1]}" stroke="{STEEL[2]}" stroke-width="2"/>\n'
            for k in range(1, 4):
                xx = x0 + leaf * k / 4
                body += f'  <path d="M{xx:g} {-h / 2 + 3}V{h / 2 - 3}" stroke="{STEEL[2]}" stroke-width="1.5"/>\n'
    return svg(w, h, body, f"Hangar gate, {['closed', 'half open', 'open'][frame]}.")


def relay():
    s = 160
    r = 72
    light, base, dark, outline = ("#8A9096", "#6E7378", "#51555A", "#33363A")
    body = shadow(f'<path d="M{-r} -40L-40 {-r}H40L{r} -40V40L40 {r}H-40L{-r} 40Z"/>')
    body += f'  <path d="M{-r} -40L-40 {-r}H40L{r} -40V40L40 {r}H-40L{-r} 40Z" fill="{outline}"/>\n'
    body += f'  <path d="M{-r + 4} -38L-38 {-r + 4}H38L{r - 4} -38V38L38 {r - 4}H-38L{-r + 4} 38Z" fill="{base}"/>\n'
    body += f'  <path d="M{-r + 4} -38L-38 {-r + 4}H38L34 {-r + 10}H-34L{-r + 10} -34V34L{-r + 4} 38Z" fill="{light}" opacity="0.6"/>\n'
    # The dish and its glowing emitter.
    body += f'  <circle r="40" fill="{dark}" stroke="{outline}" stroke-width="3"/>\n'
    body += f'  <circle r="32" fill="{STEEL[0]}"/>\n'
    for a in range(0, 360, 45):
        x, y = 32 * math.cos(math.radians(a)), 32 * math.sin(math.radians(a))
        body += f'  <path d="M0 0L{x:.1f} {y:.1f}" stroke="{STEEL[1]}" stroke-width="2"/>\n'
    body += f'  <circle r="14" fill="{BLUE[2]}"/><circle r="10" fill="{BLUE[1]}"/><circle r="5" fill="{BLUE[0]}"/>\n'
    body += f'  <g fill="{RED}"><rect x="-6" y="{-r + 6}" width="12" height="8"/><rect x="-6" y="{r - 14}" width="12" height="8"/></g>\n'
    return svg(s, s, body, "Calling station (relay) from above: a dish with a blue emitter; lit from the top left.")


def pad():
    s = 80
    body = f'  <circle r="36" fill="{STEEL[2]}" opacity="0.85"/>\n'
    body += f'  <circle r="30" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.9"/>\n'
    body += f'  <circle r="18" fill="none" stroke="#FFFFFF" stroke-width="2" stroke-dasharray="6 5" opacity="0.8"/>\n'
    for a in (0, 90, 180, 270):
        body += f'  <path d="M0 -33L6 -25H-6Z" fill="#FFFFFF" transform="rotate({a})"/>\n'
    return svg(s, s, body, "Teleport pad on the floor, drawn white so each trap tints it (blue relay, red ambush).")


def teleport(frame):
    s = 112
    t = frame / 3
    r = 16 + 34 * t
    body = f'  <circle r="{r:.1f}" fill="{BLUE[0]}" opacity="{0.25 + 0.25 * (1 - t):.2f}"/>\n'
    body += f'  <circle r="{r:.1f}" fill="none" stroke="{BLUE[1]}" stroke-width="{6 - 3 * t:.1f}"/>\n'
    body += f'  <circle r="{max(4, 18 - 10 * t):.1f}" fill="#FFFFFF" opacity="0.9"/>\n'
    for a in range(0, 360, 60):
        aa = math.radians(a + 20 * frame)
        x0, y0 = (r - 10) * math.cos(aa), (r - 10) * math.sin(aa)
        x1, y1 = (r + 6) * math.cos(aa), (r + 6) * math.sin(aa)
        body += f'  <path d="M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'
    return svg(s, s, body, f"Teleport flash, frame {frame}: a blue ring opening from a white core.")


def generator():
    s = 160
    r = 68
    light, base, dark, outline = ENEMY
    body = shadow(f'<rect x="{-r}" y="{-r}" width="{2 * r}" height="{2 * r}" rx="10"/>')
    body += f'  <rect x="{-r}" y="{-r}" width="{2 * r}" height="{2 * r}" rx="10" fill="{outline}"/>\n'
    body += f'  <rect x="{-r + 4}" y="{-r + 4}" width="{2 * r - 8}" height="{2 * r - 8}" rx="8" fill="{base}"/>\n'
    body += f'  <path d="M{-r + 4} {r - 12}V{-r + 12}Q{-r + 4} {-r + 4} {-r + 12} {-r + 4}H{r - 12}L{r - 20} {-r + 12}H{-r + 12}V{r - 20}Z" fill="{light}" opacity="0.6"/>\n'
    # Four coils round a glowing core.
    for x, y in ((-38, -38), (38, -38), (-38, 38), (38, 38)):
        body += f'  <circle cx="{x}" cy="{y}" r="18" fill="{STEEL[1]}" stroke="{STEEL[2]}" stroke-width="2"/>\n'
        body += f'  <circle cx="{x}" cy="{y}" r="11" fill="none" stroke="#B87B1E" stroke-width="3"/>\n'
        body += f'  <circle cx="{x}" cy="{y}" r="5" fill="{STEEL[0]}"/>\n'
    body += f'  <defs><radialGradient id="core"><stop offset="0%" stop-color="{CORE[0]}"/><stop offset="55%" stop-color="{CORE[1]}"/><stop offset="100%" stop-color="{CORE[2]}"/></radialGradient></defs>\n'
    body += f'  <circle r="26" fill="{SOOT}"/><circle r="21" fill="url(#core)"/>\n'
    body += f'  <path d="M-4 -14L6 -2H0L4 12L-6 0H0Z" fill="{SOOT}"/>\n'
    body += "  " + hazard_stripes(-20, -r + 8, 40, 10, 10) + hazard_stripes(-20, r - 18, 40, 10, 10) + "\n"
    return svg(s, s, body, "Generator from above: four coils round a glowing core; lit from the top left.")


def energy_gate(frame):
    # One unit of crackling fence, repeating along x; four frames of bolts.
    w, h = 80, 40
    body = f'  <rect x="-40" y="-5" width="80" height="10" fill="{BLUE[1]}" opacity="0.35"/>\n'
    import random
    rnd = random.Random(frame * 7 + 3)
    for k in range(2):
        pts = [(-40, 0)]
        for i in range(1, 8):
            pts.append((-40 + i * 10, rnd.uniform(-14, 14) * (0.6 if k else 1)))
        pts.append((40, 0))
        d = "M" + "L".join(f"{x:g} {y:.1f}" for x, y in pts)
        body += f'  <path d="{d}" fill="none" stroke="{BLUE[0]}" stroke-width="{5 if k == 0 else 3}" stroke-linejoin="round" opacity="0.8"/>\n'
        body += f'  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="{2 if k == 0 else 1.2}" stroke-linejoin="round"/>\n'
    return svg(w, h, body, f"Energy gate, frame {frame}: bolts between the posts; repeats along its length.", ' data-wrap="x"')


def gate_post():
    s = 40
    body = shadow('<rect x="-14" y="-14" width="28" height="28" rx="4"/>')
    body += f'  <rect x="-14" y="-14" width="28" height="28" rx="4" fill="{STEEL[2]}"/><rect x="-11" y="-11" width="22" height="22" rx="3" fill="{STEEL[1]}"/>\n'
    body += f'  <circle r="7" fill="{BLUE[1]}"/><circle r="3.5" fill="{BLUE[0]}"/>\n'
    return svg(s, s, body, "Energy gate post with its emitter.")


def protector():
    s = 140
    r = 60
    light, base, dark, outline = ENEMY
    body = shadow(f'<circle r="{r}"/>')
    body += f'  <circle r="{r}" fill="{outline}"/><circle r="{r - 4}" fill="{base}"/>\n'
    body += f'  <path d="M{-r + 10} 0A{r - 10} {r - 10} 0 0 1 0 {-r + 10}" fill="none" stroke="{light}" stroke-width="6" opacity="0.7"/>\n'
    for a in range(0, 360, 60):
        body += f'  <rect x="-7" y="{-r + 2}" width="14" height="12" fill="{dark}" transform="rotate({a})"/>\n'
    body += f'  <circle r="34" fill="{BLUE[2]}" stroke="{outline}" stroke-width="3"/>\n'
    body += f'  <path d="M0 -24L20 -14V4Q20 18 0 26Q-20 18 -20 4V-14Z" fill="{BLUE[1]}" stroke="{BLUE[0]}" stroke-width="3"/>\n'
    body += f'  <path d="M-8 -2L-2 6L10 -10" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>\n'
    return svg(s, s, body, "Protector from above: a shield emitter in a ring of vents; lit from the top left.")


def shield_mark():
    s = 40
    body = f'  <path d="M0 -17L14 -10V2Q14 12 0 18Q-14 12 -14 2V-10Z" fill="{BLUE[1]}" stroke="{BLUE[2]}" stroke-width="2.5"/>\n'
    body += f'  <path d="M0 -12L9 -7V1Q9 8 0 12Z" fill="{BLUE[0]}" opacity="0.8"/>\n'
    return svg(s, s, body, "Shield mark over a building a protector keeps immortal.")


def cable():
    w, h = 80, 16
    body = f'  <rect x="-40" y="-5" width="80" height="10" rx="5" fill="{BLUE[2]}"/>\n'
    body += f'  <rect x="-40" y="-2" width="80" height="3" fill="{BLUE[0]}"/>\n'
    return svg(w, h, body, "Protector's cable, stretched from the protector to what it protects.")


def tesla():
    s = 100
    body = shadow('<circle r="40"/>')
    body += f'  <circle r="40" fill="{STEEL[2]}"/><circle r="36" fill="{STEEL[1]}"/>\n'
    for r in (30, 22, 14):
        body += f'  <circle r="{r}" fill="none" stroke="#B87B1E" stroke-width="4"/>\n'
    body += f'  <circle r="8" fill="{BLUE[0]}"/><circle r="4" fill="#FFFFFF"/>\n'
    return svg(s, s, body, "Tesla tower from above: copper coil rings round a bright tip.")


def bolt(frame):
    w, h = 60, 120
    import random
    rnd = random.Random(frame * 13 + 1)
    pts = [(0, 50)]
    for i in range(1, 6):
        pts.append((rnd.uniform(-18, 18), 50 - i * 20))
    d = "M" + "L".join(f"{x:.1f} {y:g}" for x, y in pts)
    body = f'  <path d="{d}" fill="none" stroke="{BLUE[0]}" stroke-width="7" stroke-linejoin="round" opacity="0.7"/>\n'
    body += f'  <path d="{d}" fill="none" stroke="#FFFFFF" stroke-width="2.5" stroke-linejoin="round"/>\n'
    return svg(w, h, body, f"Tesla bolt, frame {frame}; starts at the bottom (the tower's tip).", ' data-pivot="0.5 0.08"')


def marker():
    s = 80
    body = f'  <circle r="26" fill="none" stroke="{RED}" stroke-width="3" stroke-dasharray="8 6" opacity="0.5"/>\n'
    body += f'  <path d="M0 -14V14M-14 0H14" stroke="{RED}" stroke-width="3" opacity="0.45"/>\n'
    return svg(s, s, body, "Spawn marker: a faint red crosshair painted on the ground.")


def saw():
    s = 80
    r = 36
    teeth = []
    for i in range(16):
        a = math.radians(i * 22.5)
        a2 = math.radians(i * 22.5 + 14)
        teeth.append(f"{r * math.cos(a):.1f} {r * math.sin(a):.1f}")
        teeth.append(f"{(r - 7) * math.cos(a2):.1f} {(r - 7) * math.sin(a2):.1f}")
    d = "M" + "L".join(teeth) + "Z"
    body = f'  <path d="{d}" fill="#55534E"/>\n'
    body += f'  <circle r="{r - 8}" fill="{STEEL[0]}"/><circle r="{r - 13}" fill="#B9C3CC"/>\n'
    body += f'  <path d="M-16 -12A20 20 0 0 1 12 -16" fill="none" stroke="#EEF2F6" stroke-width="4" stroke-linecap="round"/>\n'
    body += f'  <circle r="10" fill="{RED}" stroke="#561810" stroke-width="2"/><path d="M0 -6L5 4H-5Z" fill="{YELLOW}"/>\n'
    return svg(s, s, body, "Saw blade from above: steel disc, teeth, red hub with a warning sign; spins.")


def groove():
    body = f'  <rect x="-8" y="-8" width="16" height="16" fill="{SOOT}" opacity="0.55"/>\n'
    return svg(16, 16, body, "A saw's groove in the ground, stretched along its road.")


def spinner(bladed):
    w, h = 320, 48 if bladed else 32
    bh = 28
    body = shadow(f'<rect x="-156" y="{-bh / 2}" width="312" height="{bh}" rx="6"/>')
    if bladed:
        teeth = []
        for i in range(26):
            x = -150 + i * 12
            teeth.append(f'<path d="M{x} {-bh / 2}L{x + 6} {-bh / 2 - 9}L{x + 12} {-bh / 2}ZM{x} {bh / 2}L{x + 6} {bh / 2 + 9}L{x + 12} {bh / 2}Z"/>')
        body += f'  <g fill="#B9C3CC" stroke="#55534E" stroke-width="1.5">{"".join(teeth)}</g>\n'
    body += f'  <rect x="-156" y="{-bh / 2}" width="312" height="{bh}" rx="6" fill="{SOOT}"/>\n'
    body += "  " + hazard_stripes(-152, -bh / 2 + 4, 304, bh - 8, 16) + "\n"
    body += f'  <circle r="20" fill="{STEEL[1]}" stroke="{STEEL[2]}" stroke-width="3"/><circle r="7" fill="{STEEL[0]}"/>\n'
    kind = "Blade spinner" if bladed else "Spinner"
    return svg(w, h, body, f"{kind}: a striped bar turning about its hub" + ("; toothed edges cut" if bladed else "") + ".")


def barrier():
    w, h = 80, 32
    body = f'  <rect x="-40" y="-12" width="80" height="24" fill="{SOOT}"/>\n'
    body += "  " + hazard_stripes(-40, -8, 80, 16, 20).replace(YELLOW, RED) + "\n"
    body += f'  <rect x="-40" y="-12" width="80" height="3" fill="#8E2A1F"/><rect x="-40" y="9" width="80" height="3" fill="#561810"/>\n'
    return svg(w, h, body, "Steel barrier of an ambush or a mini-boss arena, red and black; repeats along its length.", ' data-wrap="x"')


def zone():
    s = 240
    body = f'  <circle r="112" fill="{RED}" opacity="0.16"/>\n'
    body += f'  <circle r="112" fill="none" stroke="{RED}" stroke-width="5" stroke-dasharray="18 12" opacity="0.6"/>\n'
    body += f'  <path d="M0 -34L32 24H-32Z" fill="{YELLOW}" stroke="{SOOT}" stroke-width="4" stroke-linejoin="round" opacity="0.85"/>\n'
    body += f'  <path d="M0 -14V6" stroke="{SOOT}" stroke-width="6" stroke-linecap="round"/><circle cy="15" r="3.5" fill="{SOOT}"/>\n'
    return svg(s, s, body, "Linger zone: a red dashed ring painted on the floor with a warning sign.")


MINI = {
    # name: base kind, colours (light, base, dark, outline)
    "Warden": ("Bulwark", ("#8C8A55", "#6E6C3D", "#504E2A", "#302F18")),
    "Juggernaut": ("Bulwark", ("#4A4B50", "#2F3034", "#1F2023", "#0F1012")),
    "Glacier": ("Rime", ("#C9ECFA", "#8CCBEB", "#5C9FC6", "#2F5F80")),
    "Inferno": ("Scorcher", ("#8E3A2A", "#6A261C", "#4A1812", "#260A06")),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets_src", "sprites")
    b, t = "Building", "Trap"
    write(root, f"{b}/hangar.svg", hangar())
    for i in range(3):
        write(root, f"{b}/hangar_gate_{i:02d}.svg", hangar_gate(i))
    write(root, f"{b}/relay.svg", relay())
    write(root, f"{b}/pad.svg", pad())
    for i in range(4):
        write(root, f"{b}/teleport_{i:02d}.svg", teleport(i))
        write(root, f"{b}/energy_gate_{i:02d}.svg", energy_gate(i))
        write(root, f"{b}/bolt_{i:02d}.svg", bolt(i))
    write(root, f"{b}/generator.svg", generator())
    write(root, f"{b}/gate_post.svg", gate_post())
    write(root, f"{b}/protector.svg", protector())
    write(root, f"{b}/cable.svg", cable())
    write(root, f"{b}/shield_mark.svg", shield_mark())
    write(root, f"{b}/tesla.svg", tesla())
    write(root, f"{b}/marker.svg", marker())
    write(root, f"{b}/barrier.svg", barrier())
    write(root, f"{t}/saw.svg", saw())
    write(root, f"{t}/groove.svg", groove())
    write(root, f"{t}/spinner.svg", spinner(False))
    write(root, f"{t}/blade_spinner.svg", spinner(True))
    write(root, f"{t}/zone.svg", zone())
    for name, (kind, m) in MINI.items():
        mat, (hw, hh), nose, feats, (tw, th, shape, tfeats), g, _ = es.TANKS[kind]
        write(root, f"Enemy/{name}/hull.svg", es.hull(f"Mini-boss {name}", hw, hh, m, nose, feats, decal=True))
        write(root, f"Enemy/{name}/turret.svg", es.turret(f"Mini-boss {name}", tw, th, m, shape, tfeats + ("red_dot",)))


if __name__ == "__main__":
    main()
