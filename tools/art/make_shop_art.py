#!/usr/bin/env python3
"""One-off generator of the shop and menu pictures under assets_src/sprites/ (TankShop/, UI/Menu/).

The SVG files it writes are the sources; edit them by hand afterwards if you like. Run from the
project folder: python3 tools/art/make_shop_art.py
"""
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets_src", "sprites")

# Body colours per tank (outline, dark, base, light), all from the palette's warm rows and mixes.
AMBER = ("#6E4612", "#B87B1E", "#E8A838", "#F6CB6A")
TANG = ("#6C3512", "#BC5F22", "#EC8A42", "#F8B07A")
SAND = ("#5C4A2E", "#8A6F45", "#B39664", "#CDB27E")
GOLD = ("#6E4612", "#A6761A", "#EDB72F", "#FFE27A")
RED = ("#561810", "#8E2A1F", "#C8402F", "#E0674F")
STEEL = ("#3D4044", "#5E6166", "#8A8E94", "#B4B3AC")
WOOD = ("#553517", "#8A5C2E", "#B9854A", "#D4A66A")
VIOLET = ("#2E1A4A", "#5A3290", "#8E5CD0", "#C29AF0")
TRACK = ("#2F2D2B", "#4A4744", "#6A6661")
LAMP = "#6FD0F0"
INK = "#F5EEDD"
PANEL = "#1F2A38"


def write(rel, text):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def tracks(w, h):
    o, d, b = TRACK
    x = w / 2
    out = []
    for side in (-1, 1):
        cx = side * (x - 10)
        out.append(f'<rect x="{cx - 11}" y="{-h / 2}" width="22" height="{h}" rx="5" fill="{o}"/>')
        out.append(f'<rect x="{cx - 9}" y="{-h / 2 + 2}" width="18" height="{h - 4}" rx="4" fill="{d}"/>')
        for i in range(int(h // 12)):
            y = -h / 2 + 6 + i * 12
            out.append(f'<rect x="{cx - 8}" y="{y}" width="16" height="4" rx="1" fill="{b}"/>')
    return "\n  ".join(out)


def hull(c, w, h):
    o, d, b, l = c
    hw, hh = w / 2 - 16, h / 2 - 4
    return (f'<rect x="{-hw}" y="{-hh}" width="{2 * hw}" height="{2 * hh}" rx="9" fill="{o}"/>\n  '
            f'<rect x="{-hw + 3}" y="{-hh + 3}" width="{2 * hw - 6}" height="{2 * hh - 6}" rx="7" fill="{d}"/>\n  '
            f'<rect x="{-hw + 6}" y="{-hh + 5}" width="{2 * hw - 12}" height="{2 * hh - 12}" rx="6" fill="{b}"/>\n  '
            f'<rect x="{-hw + 6}" y="{-hh + 5}" width="{2 * hw - 12}" height="10" rx="5" fill="{l}"/>\n  '
            f'<circle cx="{-hw + 12}" cy="{-hh + 12}" r="4" fill="{LAMP}"/><circle cx="{hw - 12}" cy="{-hh + 12}" r="4" fill="{LAMP}"/>\n  '
            f'<path d="M{-hw + 14} {hh - 22}H{hw - 14}M{-hw + 14} {hh - 14}H{hw - 14}" stroke="{d}" stroke-width="3" stroke-linecap="round"/>')


def barrel(x, length, width, y0=-18):
    o, d, b, l = STEEL
    return (f'<rect x="{x - width / 2 - 2}" y="{y0 - length - 2}" width="{width + 4}" height="{length + 4}" rx="3" fill="{o}"/>'
            f'<rect x="{x - width / 2}" y="{y0 - length}" width="{width}" height="{length}" rx="2" fill="{b}"/>'
            f'<rect x="{x - width / 2 - 3}" y="{y0 - length - 3}" width="{width + 6}" height="8" rx="2" fill="{d}"/>')


def turret(c, r=30):
    o, d, b, l = c
    return (f'<circle r="{r + 3}" fill="{o}"/><circle r="{r}" fill="{d}"/><circle r="{r - 4}" fill="{b}"/>'
            f'<ellipse cx="-5" cy="-7" rx="{r * 0.5}" ry="{r * 0.4}" fill="{l}"/>'
            f'<circle cx="{r * 0.45}" cy="{r * 0.45}" r="6" fill="{o}"/><circle cx="{r * 0.45}" cy="{r * 0.45}" r="4" fill="{d}"/>')


def gun(kind):
    if kind == "single":
        return barrel(0, 70, 14)
    if kind == "double":
        return barrel(-12, 66, 12) + barrel(12, 66, 12)
    if kind == "burst":
        return barrel(0, 72, 16) + f'<rect x="-14" y="-62" width="28" height="10" rx="3" fill="{STEEL[1]}"/>'
    if kind == "shotgun":
        return (f'<path d="M-10 -18L-22 -84H22L10 -18Z" fill="{STEEL[0]}"/>'
                f'<path d="M-7 -20L-18 -80H18L7 -20Z" fill="{STEEL[2]}"/>'
                f'<rect x="-24" y="-88" width="48" height="10" rx="3" fill="{STEEL[1]}"/>')
    if kind == "triple":
        return barrel(-16, 58, 10) + barrel(0, 74, 12) + barrel(16, 58, 10)
    if kind == "saw":
        teeth = " ".join(f'M{0 + 24 * __import__("math").cos(a * 3.14159 / 6):.1f} {-70 + 24 * __import__("math").sin(a * 3.14159 / 6):.1f}'
                         f'L{0 + 30 * __import__("math").cos((a + 0.5) * 3.14159 / 6):.1f} {-70 + 30 * __import__("math").sin((a + 0.5) * 3.14159 / 6):.1f}'
                         f'L{0 + 24 * __import__("math").cos((a + 1) * 3.14159 / 6):.1f} {-70 + 24 * __import__("math").sin((a + 1) * 3.14159 / 6):.1f}Z'
                         for a in range(12))
        return (barrel(0, 40, 16) + f'<path d="{teeth}" fill="{STEEL[1]}"/>'
                f'<circle cx="0" cy="-70" r="25" fill="{STEEL[2]}" stroke="{STEEL[0]}" stroke-width="3"/>'
                f'<circle cx="0" cy="-70" r="7" fill="{STEEL[0]}"/>')
    if kind == "laser":
        return (barrel(0, 68, 12) + f'<circle cx="0" cy="-86" r="10" fill="#FFF8D6" stroke="#E0483A" stroke-width="4"/>'
                f'<rect x="-16" y="-50" width="32" height="8" rx="3" fill="#E0483A"/>')
    if kind == "rocket":
        pods = ""
        for x in (-22, 22):
            pods += (f'<rect x="{x - 10}" y="-56" width="20" height="40" rx="4" fill="{STEEL[0]}"/>'
                     f'<circle cx="{x - 4}" cy="-48" r="4" fill="#E0483A"/><circle cx="{x + 4}" cy="-48" r="4" fill="#E0483A"/>'
                     f'<circle cx="{x - 4}" cy="-36" r="4" fill="#E0483A"/><circle cx="{x + 4}" cy="-36" r="4" fill="#E0483A"/>')
        return barrel(0, 64, 14) + pods
    raise ValueError(kind)


def tank(name, colour, kind, w=150, h=180):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="-120 -120 240 240">
  <!-- Shop picture: {name}, seen from above; forward is up. -->
  <ellipse cx="0" cy="8" rx="{w / 2 + 8}" ry="{h / 2 + 6}" fill="#000" opacity="0.25"/>
  <g transform="translate(0 14)">
  {tracks(w, h)}
  {hull(colour, w, h)}
  <g transform="translate(0 6)">{gun(kind)}{turret(colour)}</g>
  </g>
</svg>
'''


TANKS = [
    ("tank_1", "Cub", AMBER, "single"),
    ("tank_2", "Twinfang", TANG, "double"),
    ("tank_3", "Rattler", SAND, "burst"),
    ("tank_4", "Scatter", WOOD, "shotgun"),
    ("tank_5", "Trident", GOLD, "triple"),
    ("tank_6", "Ripper", RED, "saw"),
    ("tank_7", "Lancer", STEEL, "laser"),
    ("tank_8", "Hydra", VIOLET, "rocket"),
]

for file, name, colour, kind in TANKS:
    write(f"TankShop/{file}.svg", tank(name, colour, kind))

# The two-tank screen's own pictures.
write("TankShop/Tank_1_avatar.svg", tank("Zaru1990", AMBER, "single"))
write("TankShop/Tank_2_avatar.svg", tank("MBT", STEEL, "double"))


def shell(name, body, tip, band):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="-48 -48 96 96">
  <!-- Weapon picture: {name}. -->
  <rect x="-40" y="-40" width="80" height="80" rx="14" fill="{PANEL}" stroke="#3A4A60" stroke-width="3"/>
  <path d="M-9 30V-12Q-9 -30 0 -36Q9 -30 9 -12V30Z" fill="{body[0]}" stroke="{body[1]}" stroke-width="3" stroke-linejoin="round"/>
  <path d="M-9 -12Q-9 -30 0 -36Q9 -30 9 -12Z" fill="{tip}"/>
  <rect x="-10" y="14" width="20" height="6" fill="{band}"/>
</svg>
'''


write("TankShop/Bullet_1_avatar.svg", shell("standard shell", ("#EDB72F", "#A6761A"), "#C97B3C", "#8A4E22"))
write("TankShop/Bullet_2_avatar.svg", shell("ice shell", ("#B6DEF0", "#2C6D9E"), "#E2F4FB", "#3E8DC0"))
write("TankShop/Bullet_3_avatar.svg", shell("fire shell", ("#FFB53B", "#B8391E"), "#F0642A", "#B8391E"))
write("TankShop/Bullet_4_avatar.svg", shell("heavy shell", ("#8A8E94", "#3D4044"), "#5E6166", "#3D4044"))
write("TankShop/Bullet_5_avatar.svg", shell("acid shell", ("#C4F060", "#5B9A1C"), "#86CC2E", "#5B9A1C"))
write("TankShop/Bullet_6_avatar.svg", shell("plasma shell", ("#C29AF0", "#5A3290"), "#8E5CD0", "#5A3290"))


def plus(name, colour, back):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="-48 -48 96 96">
  <!-- {name}. -->
  <rect x="-40" y="-40" width="80" height="80" rx="14" fill="{back}" stroke="#3A4A60" stroke-width="3"/>
  <path d="M-6 -24H6V-6H24V6H6V24H-6V6H-24V-6H-6Z" fill="{colour}" stroke="{PANEL}" stroke-width="2" stroke-linejoin="round"/>
</svg>
'''


write("TankShop/weapon_plus.svg", plus("Buy a weapon", "#6CC04A", PANEL))
write("TankShop/weapon_plus_disabled.svg", plus("A weapon that cannot be bought yet", "#4A5D78", "#151C26"))

# Step bars.
write("UI/Menu/step_on.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="40" height="32" viewBox="0 0 40 32">
  <!-- A bought upgrade step. -->
  <rect x="1.5" y="1.5" width="37" height="29" rx="6" fill="#2F6A22" stroke="#1F2A38" stroke-width="3"/>
  <rect x="5" y="5" width="30" height="22" rx="4" fill="#6CC04A"/>
  <rect x="7" y="7" width="26" height="6" rx="3" fill="#A6DF86"/>
</svg>
''')
write("UI/Menu/step_off.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="40" height="32" viewBox="0 0 40 32">
  <!-- An upgrade step still to buy. -->
  <rect x="1.5" y="1.5" width="37" height="29" rx="6" fill="#151C26" stroke="#3A4A60" stroke-width="3"/>
</svg>
''')

# Chest.
write("UI/Menu/chest.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="128" height="112" viewBox="0 0 128 112">
  <!-- The money chest. -->
  <ellipse cx="67" cy="104" rx="54" ry="7" fill="#000" opacity="0.3"/>
  <path d="M10 44Q10 8 64 8Q118 8 118 44Z" fill="#553517"/>
  <path d="M15 42Q15 13 64 13Q113 13 113 42Z" fill="#B9854A"/>
  <path d="M22 30Q30 18 64 18Q98 18 106 30" stroke="#D4A66A" stroke-width="5" fill="none" stroke-linecap="round"/>
  <rect x="10" y="42" width="108" height="58" rx="6" fill="#553517"/>
  <rect x="15" y="47" width="98" height="48" rx="4" fill="#8A5C2E"/>
  <rect x="15" y="47" width="98" height="10" fill="#B9854A"/>
  <rect x="28" y="8" width="12" height="92" fill="#A6761A"/><rect x="88" y="8" width="12" height="92" fill="#A6761A"/>
  <rect x="30" y="10" width="4" height="88" fill="#FFE27A"/><rect x="90" y="10" width="4" height="88" fill="#FFE27A"/>
  <rect x="52" y="36" width="24" height="30" rx="5" fill="#6E4612"/>
  <rect x="55" y="39" width="18" height="24" rx="3" fill="#EDB72F"/>
  <circle cx="64" cy="49" r="4" fill="#6E4612"/><rect x="62" y="50" width="4" height="8" fill="#6E4612"/>
</svg>
''')


def icon(name, paths):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="-32 -32 64 64">
  <!-- {name} icon. -->
  <g fill="{PANEL}" stroke="{PANEL}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{paths}</g>
  <g fill="{INK}">{paths}</g>
</svg>
'''


write("UI/Menu/arrow_left.svg", icon("Previous", '<path d="M10 -22L-14 0L10 22Z"/>'))
write("UI/Menu/arrow_right.svg", icon("Next", '<path d="M-10 -22L14 0L-10 22Z"/>'))
write("UI/Menu/plus.svg", icon("Add", '<path d="M-5 -20H5V-5H20V5H5V20H-5V5H-20V-5H-5Z"/>'))
write("UI/Menu/lock.svg", icon("Locked", '<rect x="-16" y="-4" width="32" height="24" rx="4"/><path d="M-10 -4V-12Q-10 -22 0 -22Q10 -22 10 -12V-4H5V-12Q5 -17 0 -17Q-5 -17 -5 -12V-4Z"/>'))
write("UI/Menu/gear.svg", icon("Settings", '<path d="M-4 -24H4L6 -16L13 -20L19 -14L15 -7L23 -4V4L15 7L19 14L13 20L6 16L4 24H-4L-6 16L-13 20L-19 14L-15 7L-23 4V-4L-15 -7L-19 -14L-13 -20L-6 -16ZM0 -8A8 8 0 1 0 0 8A8 8 0 1 0 0 -8Z" fill-rule="evenodd"/>'))
write("UI/Menu/power.svg", icon("Exit", '<path d="M-4 -24H4V2H-4Z"/><path d="M-12 -16L-7 -11Q-14 -5 -14 3Q-14 17 0 17Q14 17 14 3Q14 -5 7 -11L12 -16Q21 -8 21 3Q21 24 0 24Q-21 24 -21 3Q-21 -8 -12 -16Z"/>'))
write("UI/Menu/star.svg", icon("Rate", '<path d="M0 -24L7 -8L24 -7L11 4L15 21L0 12L-15 21L-11 4L-24 -7L-7 -8Z"/>'))
write("UI/Menu/globe.svg", icon("Web page", '<path d="M0 -22A22 22 0 1 0 0 22A22 22 0 1 0 0 -22ZM0 -17Q-7 -8 -7 0Q-7 8 0 17Q7 8 7 0Q7 -8 0 -17ZM-17 -3H17V3H-17Z" fill-rule="evenodd"/>'))
write("UI/Menu/chat.svg", icon("Social page", '<path d="M-22 -16Q-22 -20 -18 -20H18Q22 -20 22 -16V8Q22 12 18 12H-4L-14 22V12H-18Q-22 12 -22 8Z"/>'))
write("UI/Menu/store.svg", icon("Store page", '<path d="M-20 -8H20L16 22H-16Z"/><path d="M-10 -8V-14Q-10 -22 0 -22Q10 -22 10 -14V-8H5V-14Q5 -17 0 -17Q-5 -17 -5 -14V-8Z"/>'))
write("UI/Menu/key.svg", icon("Code", '<path d="M-8 -18A12 12 0 1 0 -8 6A12 12 0 1 0 -8 -18ZM-8 -10A4 4 0 1 1 -8 -2A4 4 0 1 1 -8 -10Z" fill-rule="evenodd"/><path d="M2 -8H24V-2H20V6H14V-2H2Z"/>'))
write("UI/Menu/shield.svg", icon("Privacy", '<path d="M0 -24L20 -16V0Q20 16 0 24Q-20 16 -20 0V-16Z"/>'))
write("UI/Menu/player_1.svg", icon("One player", '<circle cx="0" cy="-10" r="10"/><path d="M-18 22Q-18 4 0 4Q18 4 18 22Z"/>'))
write("UI/Menu/player_2.svg", icon("Two players", '<circle cx="-10" cy="-10" r="8"/><path d="M-24 20Q-24 4 -10 4Q4 4 4 20Z"/><circle cx="12" cy="-10" r="8"/><path d="M-2 20Q-2 4 12 4Q26 4 26 20Z"/>'))
write("UI/Menu/coin.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="-32 -32 64 64">
  <!-- Money. -->
  <circle r="26" fill="#A6761A"/><circle r="22" fill="#EDB72F"/><circle cx="-5" cy="-6" r="11" fill="#FFE27A"/>
  <path d="M-8 -12H8V-7H-3V-2H7V12H-8V7H3V2H-8Z" fill="#A6761A"/>
</svg>
''')

# Level buttons and the world pages' pictures.
write("UI/Menu/level_button.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120" data-slice="24 24 24 24">
  <!-- A level button. -->
  <rect x="1.5" y="1.5" width="117" height="117" rx="22" fill="#1F2A38"/>
  <rect x="5" y="5" width="110" height="110" rx="19" fill="#285A8E"/>
  <rect x="5" y="5" width="110" height="102" rx="19" fill="#3D7FC1"/>
  <rect x="14" y="10" width="92" height="14" rx="7" fill="#62A0DB" opacity="0.8"/>
</svg>
''')
write("UI/Menu/level_button_locked.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120" data-slice="24 24 24 24">
  <!-- A level not open yet. -->
  <rect x="1.5" y="1.5" width="117" height="117" rx="22" fill="#151C26" stroke="#3A4A60" stroke-width="3"/>
  <g transform="translate(60 62)" fill="#4A5D78"><rect x="-16" y="-4" width="32" height="24" rx="4"/><path d="M-10 -4V-12Q-10 -22 0 -22Q10 -22 10 -12V-4H5V-12Q5 -17 0 -17Q-5 -17 -5 -12V-4Z"/></g>
</svg>
''')
write("UI/Menu/button_green.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80" viewBox="0 0 240 80" data-slice="24 24 24 24">
  <!-- The main action of a screen, at rest. -->
  <rect x="1.5" y="1.5" width="237" height="77.0" rx="18" fill="#1F2A38"/>
  <rect x="4.5" y="4.5" width="231" height="71.0" rx="15" fill="#2F6A22"/>
  <rect x="4.5" y="4.5" width="231" height="64.0" rx="15" fill="#5AAE3A"/>
  <rect x="12" y="8.5" width="216" height="12" rx="6" fill="#8ED06A" opacity="0.8"/>
</svg>
''')
write("UI/Menu/button_green_pressed.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80" viewBox="0 0 240 80" data-slice="24 24 24 24">
  <!-- The main action of a screen, pressed. -->
  <rect x="1.5" y="1.5" width="237" height="77.0" rx="18" fill="#1F2A38"/>
  <rect x="4.5" y="10.5" width="231" height="65.0" rx="15" fill="#3E8A2C"/>
  <rect x="12" y="14.5" width="216" height="10" rx="5" fill="#6CC04A" opacity="0.8"/>
</svg>
''')
write("UI/Menu/focus_frame.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96" data-slice="28 28 28 28">
  <!-- Drawn round the widget that keyboard and gamepad focus is on. -->
  <rect x="3" y="3" width="90" height="90" rx="24" fill="none" stroke="#F2B33D" stroke-width="6"/>
</svg>
''')


def world(name, ground, far, accent):
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="640" height="360" viewBox="0 0 640 360">
  <!-- Backdrop of the {name} world page: a map seen from above. -->
  <rect width="640" height="360" fill="{ground[0]}"/>
  <path d="M0 250Q160 200 320 240T640 220V360H0Z" fill="{ground[1]}"/>
  <path d="M0 90Q120 60 260 100T640 80V0H0Z" fill="{far}"/>
  <path d="M-10 300Q200 150 330 180T650 60" stroke="{ground[2]}" stroke-width="26" fill="none" stroke-linecap="round"/>
  <path d="M-10 300Q200 150 330 180T650 60" stroke="{accent}" stroke-width="3" stroke-dasharray="14 14" fill="none"/>
</svg>
'''


write("UI/Menu/world_1.svg", world("first", ("#72A444", "#5A8A35", "#9A7148"), "#466E2A", "#B48A5E"))
write("UI/Menu/world_2.svg", world("second", ("#E4ECF1", "#C5D4DF", "#7E7D77"), "#9C9B94", "#F2B33D"))

write("UI/Menu/button_disabled.svg", '''<svg xmlns="http://www.w3.org/2000/svg" width="240" height="80" viewBox="0 0 240 80" data-slice="24 24 24 24">
  <!-- A button that cannot be pressed now. -->
  <rect x="1.5" y="1.5" width="237" height="77.0" rx="18" fill="#1F2A38"/>
  <rect x="4.5" y="4.5" width="231" height="71.0" rx="15" fill="#2E3A4C"/>
  <rect x="4.5" y="4.5" width="231" height="64.0" rx="15" fill="#4A5D78"/>
</svg>
''')
