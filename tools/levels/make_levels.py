#!/usr/bin/env python3
"""Writes the campaign's level maps, assets/levels/level_1.tmj ... level_28.tmj.

Each level below is a short plan in the drawing kit of levelgen.py: terrain first (roads,
rivers, walls, cover), then its teaching beat near the start, its roster, buildings, traps and
pickups. The maps stay editable in Tiled afterwards; this script is how their first version was
made, kept so a layout can be regenerated after big changes (it overwrites the maps named on its
command line, or all of them).

Objects name templates through ROSTER; an entry whose template does not exist yet is left out
of the map and reported, so the maps always pass the checker.
"""
import json
import math
import os
import sys

import levelgen
from levelgen import Level

ROOT = levelgen.ROOT

# Roster and object keys -> template resource paths.
ROSTER = {
    "scout": "Prefabs/Tank/Enemy/Scout", "patrol": "Prefabs/Tank/Enemy/Patrol", "hound": "Prefabs/Tank/Enemy/Hound",
    "twinner": "Prefabs/Tank/Enemy/Twinner", "chatter": "Prefabs/Tank/Enemy/Chatter", "bulwark": "Prefabs/Tank/Enemy/Bulwark",
    "rime": "Prefabs/Tank/Enemy/Rime", "dasher": "Prefabs/Tank/Enemy/Dasher", "corroder": "Prefabs/Tank/Enemy/Corroder",
    "brawler": "Prefabs/Tank/Enemy/Brawler", "howler": "Prefabs/Tank/Enemy/Howler", "scorcher": "Prefabs/Tank/Enemy/Scorcher",
    "ripsaw": "Prefabs/Tank/Enemy/Ripsaw", "glare": "Prefabs/Tank/Enemy/Glare", "triad": "Prefabs/Tank/Enemy/Triad",
    "hound2": "Prefabs/Tank/Enemy/Hound_Mk2", "twinner2": "Prefabs/Tank/Enemy/Twinner_Mk2",
    "chatter2": "Prefabs/Tank/Enemy/Chatter_Mk2", "bulwark2": "Prefabs/Tank/Enemy/Bulwark_Mk2",
    "pillbox": "Prefabs/Turret/Pillbox", "bastion": "Prefabs/Turret/Bastion", "prism": "Prefabs/Turret/Prism",
    "stinger": "Prefabs/Turret/Stinger", "pillbox2": "Prefabs/Turret/Pillbox_Mk2", "bastion2": "Prefabs/Turret/Bastion_Mk2",
    "hangar": "Prefabs/Building/Hangar", "relay": "Prefabs/Building/Relay", "generator": "Prefabs/Building/Generator",
    "protector": "Prefabs/Building/Protector",
    "medkit": "Prefabs/Bonus/MedicalKit", "shield": "Prefabs/Bonus/ShieldKit",
    "crate": "Prefabs/Level/Crate", "barrel": "Prefabs/Obstacle/Barrel", "mine": "Prefabs/Obstacle/Mine",
    "speed": "Prefabs/Bonus/Effect/Speed2x", "damage2": "Prefabs/Bonus/Effect/Damage2x",
    "damage4": "Prefabs/Bonus/Effect/Damage4x", "heal5": "Prefabs/Bonus/Effect/Healt5",
    "heal10": "Prefabs/Bonus/Effect/Healt10", "rate": "Prefabs/Bonus/Effect/ShootingRate",
    "resist40": "Prefabs/Bonus/Effect/ResistAll40", "resist80": "Prefabs/Bonus/Effect/ResistAll80",
    "resist2x": "Prefabs/Bonus/Effect/ResistAll2x",
    "animator": "Prefabs/Level/TileAnimator",
    "boss1": "Prefabs/Boss/IronBeast", "boss2": "Prefabs/Boss/Overseer", "boss_gate": "Prefabs/Boss/BossActivator",
    "miniboss_gate": "Prefabs/MiniBoss/Activator", "miniboss_gate2": "Prefabs/MiniBoss/Activator_v2",
    "miniboss_gate3": "Prefabs/MiniBoss/Activator_v3", "saw": "Prefabs/Trap/Saw",
    "energy_gate": "Prefabs/Building/EnergyGate",
    "ambush": "Prefabs/Trap/Ambush", "teleporter": "Prefabs/Trap/Teleporter", "wave": "Prefabs/Trap/Wave",
    "linger_zone": "Prefabs/Trap/LingerZone", "spinner": "Prefabs/Trap/Spinner", "blade_spinner": "Prefabs/Trap/BladeSpinner",
    # Mini-bosses start hidden: their activator wakes them when a player drives into the arena.
    "warden": ("Prefabs/Tank/Enemy/Warden", {levelgen.HIDDEN: True}),
    "juggernaut": ("Prefabs/Tank/Enemy/Juggernaut", {levelgen.HIDDEN: True}),
    "glacier": ("Prefabs/Tank/Enemy/Glacier", {levelgen.HIDDEN: True}),
    "inferno": ("Prefabs/Tank/Enemy/Inferno", {levelgen.HIDDEN: True}),
}
LAYER_OF = {"medkit": "Bonus", "shield": "Bonus", "crate": "Props", "barrel": "Obstacle", "mine": "Obstacle",
            "hangar": "Building", "relay": "Building", "generator": "Building", "protector": "Building",
            "animator": "Props"}
LAYER_OF["energy_gate"] = "Gates"
for k in ("miniboss_gate", "miniboss_gate2", "miniboss_gate3", "boss_gate", "saw"):
    LAYER_OF[k] = "Traps"
for k in ("speed", "damage2", "damage4", "heal5", "heal10", "rate", "resist40", "resist80", "resist2x"):
    LAYER_OF[k] = "Bonus"

MISSING = set()
# What each level's hangars drive out (content plan's level table).
HANGAR_TANKS = {5: ["scout", "patrol"], 8: ["twinner", "scout"], 9: ["twinner", "scout"], 11: ["twinner", "hound"],
                12: ["chatter", "twinner"], 13: ["chatter", "twinner"], 18: ["dasher", "rime"], 20: ["corroder", "rime"],
                22: ["brawler", "dasher"], 24: ["scorcher", "corroder"], 26: ["glare", "scorcher"],
                27: ["triad", "corroder"]}
WORLD2_BUILDING_HP = {"hangar": 1200, "relay": 900, "generator": 700, "protector": 800}
HARD_ON_ARMOUR = {20, 22, 23, 24, 25}
# Play showed these levels too hard for a reasonable player (the automated player lost them on
# most seeds): nothing heals by itself, so a medkit waits after every second squad; two hunting
# hangars of three made a yard's door a place nobody comes back from, so they make two; turrets
# massed at the road's end beside the producers made one fight of two, so they stand apart.
FIGHT_KITS = {n: 2 for n in (11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27)}
HANGAR_CAP = {n: 2 for n in (11, 12, 18, 22, 24, 26, 27)}
# Laser Grid's Prisms and Checkpoint North's Dasher packs wear a tank down on every stretch of
# road while the hunters close in: one hunter per hangar and a medkit past every squad (over six
# draws of the map, level 20 went from about 1 win in 10 to 1 in 2, level 18 from 2 in 3 to 9 in 10).
for n in (18, 20):
    FIGHT_KITS[n] = 1
    HANGAR_CAP[n] = 1
# Which draw of scattered cover and squad offsets a level keeps (0: its first). Changing it
# re-rolls the small things only: roads, yards and the roster's order stay.
CORRIDOR_SAWS = {17}
CLEAR_OF_BUILDINGS = {20}
LAYOUT_DRAW = {17: 2, 20: 3, 21: 2, 23: 6, 24: 2, 25: 3, 27: 6}
TURRETS = {"pillbox", "bastion", "prism", "stinger", "pillbox2", "bastion2"}
SPREAD_TURRETS = {12, 13, 19, 20, 22, 23, 24, 25, 26, 27}
STAND = {"TankEnemyAI.m_state_tank": "STAND"}
STAND_INS = set()
# Until an enemy's own template exists, a counted stand-in holds its place, so the level keeps
# its mission; buildings get the depot.
ENEMY_STAND_IN = "Prefabs/Level/Target"
BUILDING_STAND_IN = "Prefabs/Level/Depot"


def exists(template):
    return os.path.exists(os.path.join(ROOT, "assets", template + ".json"))


def put(lv, key, x, y, name="", props=None, layer=None):
    template = ROSTER.get(key, key)
    if isinstance(template, tuple):
        template, own = template
        props = dict(own, **(props or {}))
    layer = layer or LAYER_OF.get(key, "Enemy")
    # Kits grow with the worlds (level 1 keeps the template's own, which its tests know).
    if key == "medkit" and lv.number > 1:
        props = dict(props or {}, **{"MedicalKitBonus.m_health": 40 if lv.number <= 6 else 60 if lv.number <= 14 else 100})
    if key == "hangar":
        kinds = HANGAR_TANKS.get(lv.number)
        props = dict(props or {})
        props["HangarBuilding.m_max_tanks"] = HANGAR_CAP.get(lv.number, 2 if lv.number in (5, 8) else 3)
        props["HangarBuilding.m_state_tank"] = "MOVE_RANDOM" if lv.number <= 9 else "MOVE_TO_PLAYER"
        if kinds:
            props["HangarBuilding.m_list_create_tank"] = json.dumps([ROSTER[k] for k in kinds])
    if key in WORLD2_BUILDING_HP and lv.number > 14:
        props = dict(props or {}, **{"HealthStats.m_health": WORLD2_BUILDING_HP[key]})
    if key == "shield" and lv.number > 1:
        props = dict(props or {}, **{"ShieldKit.m_arrmor": 25 if lv.number <= 14 else 50})
    if not exists(template):
        stand_in = ENEMY_STAND_IN if layer == "Enemy" else BUILDING_STAND_IN if layer == "Building" else None
        if not stand_in:
            MISSING.add(template)
            return
        STAND_INS.add(template)
        template, props = stand_in, None
    lv.add(layer, template, x, y, name, props)


def saw(lv, name, points, looped=False):
    """A saw on its own road; open roads pause at both ends so a player can time the pass."""
    put(lv, "saw", points[0][0], points[0][1], name)
    if looped:
        settings = {"WayPointsManager_v2.m_state": "LOOPED"}
    else:
        kinds = ["WAIT_AND_MOVE_NEXT"] + ["MOVE_NEXT"] * (len(points) - 2) + ["WAIT_AND_MOVE_NEXT"]
        settings = {"WayPointsManager_v2.m_state": "NOTLOOPED", "WayPointsManager_v2.m_point_kinds": json.dumps(kinds),
                    "WayPointsManager_v2.m_point_waits": json.dumps([1.5] + [1] * (len(points) - 2) + [1.5])}
    lv.saw_roads.append((name + "_road", points, settings))
    for (x0, y0), (x1, y1) in zip(points, points[1:] + (points[:1] if looped else [])):
        lv.clear(min(x0, x1), min(y0, y1), abs(x1 - x0) + 1, abs(y1 - y0) + 1)  # nothing solid on its track


def energy_gate(lv, name, x, y, upright=False):
    """A 3-unit energy fence centred on tile (x, y), across a yard's opening."""
    put(lv, "energy_gate", x, y, name, {"rotation": 90} if upright else None)
    return "/Level/Gates/" + name


def powered(gates):
    """Generator settings: the gates it lights, which fall when it does."""
    return {"GeneratorBuilding.m_gate_lighting": json.dumps(gates)}


def protecting(*paths):
    """Protector settings: what it keeps immortal while it stands."""
    return {"ProtectorBuilding.m_list_protect_building": json.dumps(list(paths))}


def gates_prop(gates):
    """Activator settings for gates given as (dx, dy, rotation) from the activator."""
    props = {}
    for i, (dx, dy, rot) in enumerate(gates):
        props["Gates/gate_%d:position" % i] = json.dumps([dx, dy])
        props["Gates/gate_%d:rotation" % i] = rot
    return props


def spawn(lv, x, y):
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_1", x, y, "spawn_pl1")
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_2", x + 2, y, "spawn_pl2")
    lv.clear(x - 2, y - 2, 7, 5)


# Coins (what they pay, as the level report counts them: bronze 5, silver 10, gold 25) laid on
# top of a level's trail and secret, so a player who plays well takes home what the economy
# plan expects there. Where producers' tanks carry much of a level's income, or fights scatter
# drops a player cannot all pick up, the plan's figure is out of reach without them.
EXTRA_COINS = {5: 75, 7: 50, 8: 50, 9: 150, 10: 25, 11: 75, 12: 150, 13: 150, 15: 100, 16: 325, 17: 100,
               18: 175, 19: 50, 20: 450, 21: 425, 22: 300, 23: 50, 24: 375, 25: 300, 26: 525, 27: 850}


def cache_spot_ok(lv, x, y):
    for (layer, template, ox, oy, _, _) in lv.objects:
        if layer in ("Obstacle", "Traps", "Gates") and abs(ox - x) < 2 and abs(oy - y) < 2:
            return False
    for _, pts, _ in lv.saw_roads:
        for (ax, ay), (bx, by) in zip(pts, pts[1:] + pts[:1]):
            if min(ax, bx) - 1 <= x <= max(ax, bx) + 1 and min(ay, by) - 1 <= y <= max(ay, by) + 1:
                return False
    return True


def cache_near(lv, x, y, r=4):
    x, y = int(round(x)), int(round(y))
    for rad in range(r + 1):
        for dy in range(-rad, rad + 1):
            for dx in range(-rad, rad + 1):
                nx, ny = x + dx, y + dy
                if 2 < nx < lv.w - 3 and 2 < ny < lv.h - 3 and not lv.blocked(nx, ny) and cache_spot_ok(lv, nx, ny):
                    return nx, ny
    return None


def heap(lv, spot, kinds):
    # Laid on free ground without clearing the cover around it.
    for i, k in enumerate(kinds):
        metal = {"B": "Bronze", "S": "Silver", "G": "Gold"}[k]
        lv.objects.append(("Bonus", "Prefabs/Bonus/Money/%sMoney" % metal, spot[0] + (i % 2) * 0.6 - 0.3,
                           spot[1] + (i // 2) * 0.6 - 0.3, "", {}))


def purse(lv, value):
    """Heaps of up to four gold coins: most beside the roads a player drives, the rest in front
    of the buildings the player comes to raze."""
    heaps = []
    while value > 0:
        take = min(100, value)
        kinds = "G" * (take // 25) + "S" * (take % 25 // 10) + "B" * (take % 25 % 10 // 5)
        heaps.append(kinds)
        value -= take
    points = [p for _, pts, _ in lv.roads for p in pts]
    route = [p for _, pts, _ in lv.roads[:1] for p in pts]
    buildings = [(x, y) for (layer, _, x, y, _, _) in lv.objects if layer == "Building"]
    by_buildings = heaps[:len(heaps) // 4] if buildings else []
    along = heaps[len(by_buildings):]
    for i, kinds in enumerate(along):
        x, y, (nx, ny) = point_along(route, 0.1 + 0.85 * (i + 0.5) / len(along))
        off = 2.5 if i % 2 else -2.5
        spot = cache_near(lv, x + nx * off, y + ny * off)
        if spot:
            heap(lv, spot, kinds)
    for i, kinds in enumerate(by_buildings):
        bx, by = buildings[i % len(buildings)]
        # The side that faces the nearest road point: where the player comes from.
        px, py = min(points, key=lambda p: (p[0] - bx) ** 2 + (p[1] - by) ** 2) if points else (bx, by + 3)
        d = max(1.0, ((px - bx) ** 2 + (py - by) ** 2) ** 0.5)
        spot = cache_near(lv, bx + (px - bx) / d * 3, by + (py - by) / d * 3, 3)
        if spot:
            heap(lv, spot, kinds)


def finish(lv, start):
    purse(lv, EXTRA_COINS.get(lv.number, 0))
    put(lv, "animator", 1, 1)
    lv.ensure_reachable(*start)
    for note in lv.notes:
        print("level %d: %s" % (lv.number, note))
    return lv.write()


MUSIC_W1 = {n: ("World1_Calm" if n <= 7 else "World1_Battle") for n in range(1, 14)}


# ------------------------------------------------------------------------------ world 1

LEVEL_1_PLAN = [
    "####################################",
    "#,..,...........::::.........~~~~..#",
    "#...............::::.........~~~~..#",
    "#..sss..........::::....ss...~~~~..#",
    "#...............::::.........~~~...#",
    "#,..............::::...............#",
    "#::::::::::::::::::::::::::::::::..#",
    "#::::::::::::::::::::::::::::::::..#",
    "#.......ss......::::.........,.....#",
    "#.......ss......::::....====.......#",
    "#...............::::....====..sss..#",
    "#######..#######::::...............#",
    "#..............#::::.......,.......#",
    "#..==..........#::::...............#",
    "#..==..........#::::....ss.........#",
    "#..............#::::.......~~~.....#",
    "#,.....,.......#::::......~~~~~....#",
    "#..............::::::.....~~~~.....#",
    "#..............::::::..............#",
    "####################################",
]


def level_1():
    # The training ground keeps the layout the first tests and recorded inputs know.
    lv = Level(1, "Boot Camp", "KILL_ALL_ENEMY", 36, 20, "grass", "World1_Calm")
    # Five Scouts that stand their ground: the first one 9-10 units from the spawn, inside the
    # player's auto-aim (10) and outside its own sight (7).
    for i, (x, y) in enumerate([(12, 13), (22, 3), (30, 8), (22, 14), (33, 17)], 1):
        put(lv, "scout", x, y, "scout_%d" % i, STAND)
    lv.objects.append(("Building", "Prefabs/Level/Depot", 24.5, 9.5, "depot", {}))
    for x, y in [(6, 8), (6, 9), (20, 12), (27, 4)]:
        put(lv, "crate", x, y)
    lv.objects.append(("Spawns", "Prefabs/Level/PlayerSpawn_1", 3, 15, "spawn_pl1", {}))
    lv.objects.append(("Spawns", "Prefabs/Level/PlayerSpawn_2", 5, 15, "spawn_pl2", {}))
    # A trail from the spawn (the kit first), coins along the road. No mines: they are taught
    # later in the campaign, and one in reach of the spawn went off inside the immunity.
    put(lv, "medkit", 3, 12, "medkit")
    put(lv, "shield", 14, 17, "shield")
    coins = ([(x, 12, "Bronze") for x in (5, 7)] + [(9, 12, "Silver")] +
             [(x, 7, "Bronze") for x in (4, 7, 10, 13)] + [(17, 6, "Gold")] +
             [(x, 7, "Silver") for x in (22, 26, 30)] +
             [(17, y, "Bronze") for y in (16, 14, 10)] + [(18, 12, "Silver")] +
             [(32, y, "Bronze") for y in (10, 13, 16)])
    for x, y, metal in coins:
        lv.objects.append(("Bonus", "Prefabs/Bonus/Money/%sMoney" % metal, x, y, "", {}))
    for x, y in [(21, 9), (21, 10), (22, 10), (28, 12)]:
        put(lv, "barrel", x, y)
    lv.roads.append(("road_main", [(1.5 - 0.5, 6.5 - 0.5), (32.5 - 0.5, 6.5 - 0.5), (32.5 - 0.5, 17.5 - 0.5)], []))
    # The plan is painted last, so placing objects cleared none of its walls.
    for y, row in enumerate(LEVEL_1_PLAN):
        for x, c in enumerate(row):
            if c == ":":
                lv.paint(x, y, "dirt")
            elif c == "=":
                lv.paint(x, y, "concrete")
            elif c == "~":
                lv.paint(x, y, "water")
            elif c == "s":
                lv.solid[y][x] = "wall_sandbag"
            elif c == "#":
                edge = x in (0, lv.w - 1) or y in (0, lv.h - 1)
                lv.solid[y][x] = "tree_oak" if edge else "wall_stone"
    put(lv, "animator", 1, 1)
    return lv.write()


# ------------------------------------------------------------------------------ helpers

def point_along(route, t):
    """The point at share t of the route's length."""
    seg = [((ax, ay), (bx, by), ((bx - ax) ** 2 + (by - ay) ** 2) ** 0.5) for (ax, ay), (bx, by) in zip(route, route[1:])]
    total = sum(l for _, _, l in seg)
    d = t * total
    for (a, b, l) in seg:
        if d <= l or (a, b, l) == seg[-1]:
            k = 0 if l == 0 else min(1.0, d / l)
            nx, ny = (b[0] - a[0]) / (l or 1), (b[1] - a[1]) / (l or 1)
            return a[0] + (b[0] - a[0]) * k, a[1] + (b[1] - a[1]) * k, (-ny, nx)
        d -= l
    return route[-1][0], route[-1][1], (0, 1)


def free_near(lv, x, y, r=4):
    x, y = int(round(x)), int(round(y))
    for rad in range(r + 1):
        for dy in range(-rad, rad + 1):
            for dx in range(-rad, rad + 1):
                nx, ny = x + dx, y + dy
                if 2 < nx < lv.w - 3 and 2 < ny < lv.h - 3 and not lv.blocked(nx, ny):
                    return nx, ny
    return min(max(x, 3), lv.w - 4), min(max(y, 3), lv.h - 4)


def army(lv, route, entries, start=0.2, end=0.95, side=(3, 7), prefix="e", squad=None):
    """Places the roster along the route in squads of up to three, with room between squads to
    recover: kinds in the given order (the new kind first), squads on alternating sides."""
    units = [k for k, n in entries for _ in range(n)]
    squad = squad or (3 if lv.number <= 14 else 2)  # world 2's tanks hit hard: smaller squads
    # The first one comes alone (the teaching beat), then pairs, then full squads.
    spread = lv.number in SPREAD_TURRETS
    turrets = [k for k in units[1:] if k in TURRETS] if spread else []
    if spread:
        units = units[:1] + [k for k in units[1:] if k not in TURRETS]
    squads, i, size = [], 0, 1
    while i < len(units):
        squads.append(units[i:i + size])
        i += size
        size = min(squad, size + 1)
    # Turrets stand alone between the squads, not massed at the road's end beside the producers.
    for k, key in enumerate(turrets):
        squads.insert(min(len(squads), 1 + (k * 2 + 1) * len(squads) // (2 * len(turrets)) + k), [key])
    n = 0
    for j, members in enumerate(squads):
        t = start + (end - start) * (j + 0.5) / max(1, len(squads))
        x, y, (nx, ny) = point_along(route, t)
        off = lv.rng.uniform(*side) * (1 if j % 2 else -1)
        cx, cy = x + nx * off, y + ny * off
        if lv.number in CLEAR_OF_BUILDINGS:
            # A squad never stands at a building: the player fights one, then the other.
            near = lambda px, py: any((bx - px) ** 2 + (by - py) ** 2 < 7 ** 2
                                      for (layer, _, bx, by, _, _) in lv.objects if layer == "Building")
            for k in (-1, 2, -2, 3, -3):
                if not near(cx, cy):
                    break
                cx, cy = x + nx * off * k, y + ny * off * k
        for k, key in enumerate(members):
            a = 2 * 3.14159 * k / max(1, len(members))
            fx, fy = free_near(lv, cx + 1.8 * math.cos(a), cy + 1.8 * math.sin(a))
            n += 1
            put(lv, key, fx, fy, "%s_%s_%d" % (prefix, key, n))
        if lv.number in FIGHT_KITS and j % FIGHT_KITS[lv.number] == FIGHT_KITS[lv.number] - 1:
            # A medkit on the road just past the fight, where the player comes out of it.
            kx, ky, _ = point_along(route, min(end, t + 0.5 * (end - start) / max(1, len(squads))))
            put(lv, "medkit", *free_near(lv, kx, ky, 3))


def kits(lv, route, entries, start=0.15, end=0.9):
    # World 2's tanks hit hard and nothing heals by itself: three more medkits along the way.
    entries = list(entries) + ([("medkit", 3)] if lv.number > 14 else [])
    # The turret and rocket levels wear a tank down most: two more of each kit there.
    if lv.number in HARD_ON_ARMOUR:
        entries += [("medkit", 2), ("shield", 2)]
    items = [k for k, n in entries for _ in range(n)]
    for i, key in enumerate(items):
        t = start + (end - start) * (i + 0.5) / max(1, len(items))
        x, y, (nx, ny) = point_along(route, t)
        fx, fy = free_near(lv, x + nx * 1.5, y + ny * 1.5, 3)
        put(lv, key, fx, fy)


def coin_trail(lv, route, count=6, start=0.05, end=0.95):
    for i in range(count):
        x, y, _ = point_along(route, start + (end - start) * i / max(1, count - 1))
        fx, fy = free_near(lv, x, y, 2)
        lv.coins(fx, fy, "BS" if i % 3 else "BSG")


def secret(lv, x, y, kind=None):
    """A pocket walled on three sides with gold in it: coins for the curious."""
    k = kind or (levelgen.THEMES[lv.theme][3][0])
    # Its opening faces the map's middle, never the world edge.
    lv.box(x - 2, y - 2, 5, 5, k, gaps=(("s" if y < lv.h / 2 else "n", 2, 1),))
    lv.clear(x - 1, y - 1, 3, 3)
    lv.coins(x, y - 0.5, "GGS")


def compound(lv, x, y, w, h, kind, gate):
    """A walled yard with one opening (side, offset, width)."""
    lv.box(x, y, w, h, kind, gaps=(gate,))
    lv.clear(x + 1, y + 1, w - 2, h - 2)


def start_area(lv, x, y):
    spawn(lv, x, y)


def base_level(n, title, mission, w, h, theme, music, route, road="dirt", road_width=3, cover=None):
    lv = Level(n, title, mission, w, h, theme, music, seed=n * 7919 + LAYOUT_DRAW.get(n, 0))
    lv.border()
    lv.road(route, road_width, road, "road_main")
    return lv


# ------------------------------------------------------------------------------ world 1

def level_2():
    route = [(5, 19), (14, 18), (20, 12), (30, 12), (36, 6)]
    lv = base_level(2, "Open Fields", "KILL_ALL_ENEMY", 40, 24, "farm", "World1_Calm", route)
    for fx, fy, fw, fh in ((4, 4, 9, 6), (22, 16, 10, 5), (26, 3, 7, 5)):
        lv.rect(fx, fy, fw, fh, "farm")
    lv.wall(15, 4, 15, 9, "hedge")
    lv.wall(21, 15, 33, 15, "hedge")
    lv.clear(26, 15, 3, 1)
    start_area(lv, 4, 19)
    # Four standing Scouts near the start as a warm-up; the roamers are kept in the far half.
    for i, (x, y) in enumerate([(14, 15), (17, 21), (20, 9), (24, 14)]):
        put(lv, "scout", x, y, "scout_%d" % (i + 1), STAND)
    for i, (x, y) in enumerate([(30, 8), (34, 16), (35, 4), (28, 19)]):
        put(lv, "scout", x, y, "roamer_%d" % (i + 1), {"TankEnemyAI.m_state_tank": "MOVE_RANDOM"})
    put(lv, "medkit", 31, 10)
    put(lv, "medkit", 22, 20)
    coin_trail(lv, route, 5)
    secret(lv, 6, 6)
    lv.cover(8)
    return finish(lv, (4, 19))


def level_3():
    road_a = [(6, 22), (6, 6), (22, 6), (22, 14), (22, 22)]
    road_b = [(22, 14), (40, 14), (40, 4), (44, 4)]
    lv = base_level(3, "Farm Roads", "KILL_ALL_ENEMY", 48, 28, "farm", "World1_Calm", road_a)
    lv.roads.clear()  # the two named roads below are the patrols' roads
    lv.road(road_a, 3, "dirt", "road_a", ["3 road_b 0"])
    lv.road(road_b, 3, "dirt", "road_b")
    lv.line([(31, 3), (31, 25)], 3, "water")
    lv.road([(28, 14), (34, 14)], 3, "concrete")  # the bridge that links the roads
    for fx, fy, fw, fh in ((10, 10, 8, 8), (26, 18, 4, 6), (35, 17, 8, 7)):
        lv.rect(fx, fy, fw, fh, "farm")
    start_area(lv, 3, 23)
    put(lv, "scout", 10, 21, "scout_1")
    put(lv, "scout", 16, 3, "scout_2")
    put(lv, "scout", 38, 20, "scout_3")
    put(lv, "scout", 44, 10, "scout_4")
    for i, (x, y) in enumerate([(6, 12), (14, 6), (22, 10), (40, 9), (36, 14), (22, 18)]):
        put(lv, "patrol", x, y, "patrol_%d" % (i + 1), {"TankEnemyAI.m_state_tank": "MOVE_WAYPOINTS"})
    for x, y in ((8, 8), (9, 8), (8, 9), (20, 8), (21, 8), (20, 9)):
        put(lv, "barrel", x, y)
    put(lv, "medkit", 18, 12)
    put(lv, "medkit", 42, 6)
    coin_trail(lv, road_a, 5)
    secret(lv, 44, 24)
    lv.cover(10)
    return finish(lv, (3, 23))


def level_4():
    route = [(5, 27), (14, 24), (24, 18), (34, 12), (43, 5)]
    lv = base_level(4, "Pillbox Ridge", "KILL_ALL_ENEMY", 48, 32, "hills", "World1_Calm", route)
    # The first pillbox faces a wall the player can hide behind.
    lv.wall(10, 19, 16, 19, "wall_stone")
    start_area(lv, 4, 27)
    put(lv, "pillbox", 13, 13, "pillbox_1")
    army(lv, route, [("scout", 4), ("patrol", 4)], 0.3, 0.95)
    for i, (x, y) in enumerate([(26, 13), (32, 22), (38, 6), (41, 15)]):
        put(lv, "pillbox", x, y, "pillbox_%d" % (i + 2))
        lv.wall(x - 2, y + 3, x + 2, y + 3, "wall_stone")
    for x, y in ((20, 22), (21, 22), (36, 10), (36, 11)):
        put(lv, "barrel", x, y)
    kits(lv, route, [("medkit", 2)], 0.4, 0.8)
    coin_trail(lv, route, 6)
    secret(lv, 43, 27)
    lv.forest(30, 24, 8, 4, 0.4, "rock")
    lv.cover(14)
    return finish(lv, (4, 27))


def level_5():
    route = [(5, 26), (16, 22), (26, 16), (38, 12), (47, 6)]
    lv = base_level(5, "Tank Depot", "DESTROY_ENEMY_BUILDINGS", 52, 32, "grass", "World1_Calm", route)
    lv.rect(18, 8, 10, 8, "concrete")
    lv.rect(38, 17, 10, 9, "concrete")
    lv.rect(40, 3, 9, 6, "concrete")
    start_area(lv, 4, 26)
    # The first hangar is in sight of the start, its gate facing the player.
    put(lv, "hangar", 22, 11, "hangar_1")
    put(lv, "hangar", 43, 21, "hangar_2")
    for i, (x, y) in enumerate([(12, 20), (30, 18), (36, 8)]):
        put(lv, "scout", x, y, "guard_%d" % (i + 1))
    put(lv, "pillbox", 27, 9, "pillbox_1")
    put(lv, "pillbox", 39, 24, "pillbox_2")
    for x, y in ((9, 23), (14, 19), (20, 18), (33, 14)):
        put(lv, "crate", x, y)
    kits(lv, route, [("medkit", 2)], 0.3, 0.8)
    coin_trail(lv, route, 6)
    secret(lv, 46, 5)
    lv.cover(14)
    return finish(lv, (4, 26))


def level_6():
    route = [(5, 30), (14, 28), (22, 20), (34, 18), (44, 10), (51, 5)]
    lv = base_level(6, "River Crossing", "KILL_ALL_ENEMY", 56, 36, "grass", "World1_Calm", route)
    river = [(28, 2), (27, 10), (29, 18), (27, 26), (28, 34)]
    lv.line(river, 4, "water")
    lv.road([(22, 20), (34, 18)], 3, "concrete")  # bridge 1
    lv.road([(20, 8), (36, 7)], 3, "concrete")    # bridge 2
    start_area(lv, 4, 30)
    # Hounds first seen across the river, where they cannot reach the player.
    for i, (x, y) in enumerate([(33, 28), (34, 31)]):
        put(lv, "hound", x, y, "hound_%d" % (i + 1))
    put(lv, "hound", 30, 18, "hound_3")
    army(lv, route, [("scout", 4), ("patrol", 4), ("hound", 2), ("pillbox", 2)], 0.15, 0.98)
    put(lv, "shield", 22, 10)
    put(lv, "shield", 40, 12)
    kits(lv, route, [("medkit", 2)], 0.35, 0.85)
    coin_trail(lv, route, 7)
    secret(lv, 8, 6)
    lv.cover(16)
    return finish(lv, (4, 30))


def level_7():
    route = [(5, 34), (16, 30), (24, 22), (30, 14), (40, 10)]
    lv = base_level(7, "The Warden", "KILL_ALL_ENEMY", 56, 40, "grass", "World1_Calm", route)
    lv.forest(3, 3, 50, 34, 0.22)
    lv.road(route, 3, "dirt")
    # The clearing: one entry; pickups inside, kits outside.
    lv.ellipse(44, 24, 8, 7, "dirt")
    compound(lv, 35, 16, 18, 16, "hedge", ("n", 4, 3))
    lv.road([(40, 10), (41, 17)], 3, "dirt")
    start_area(lv, 4, 34)
    put(lv, "warden", 46, 26, "warden", {levelgen.HIDDEN: True})
    # The clearing's one entry (x 39-41 on row 16) shuts behind a player who drives in.
    put(lv, "miniboss_gate", 40, 19, "gate", {"MiniBossActovator.m_object": "/Level/Enemy/warden", "Gate:position": "[0, 3]"})
    put(lv, "speed", 40, 22)
    put(lv, "damage2", 48, 22)
    army(lv, route, [("patrol", 5), ("hound", 4), ("scout", 3), ("pillbox", 3)], 0.12, 0.98)
    put(lv, "medkit", 38, 12)
    put(lv, "medkit", 20, 26)
    put(lv, "shield", 44, 12)
    put(lv, "shield", 28, 18)
    coin_trail(lv, route, 6)
    secret(lv, 8, 6)
    return finish(lv, (4, 34))


def level_8():
    route = [(5, 30), (18, 26), (30, 18), (44, 16), (55, 8)]
    lv = base_level(8, "Twin Valley", "KILL_ENEMY_AND_DESTROY_BUILDINGS", 60, 36, "farm", "World1_Battle", route)
    for fx, fy, fw, fh in ((6, 5, 10, 8), (22, 24, 12, 7), (40, 22, 10, 8)):
        lv.rect(fx, fy, fw, fh, "farm")
    lv.forest(3, 14, 10, 6, 0.3)
    start_area(lv, 4, 30)
    put(lv, "twinner", 16, 26, "twinner_1")
    army(lv, route, [("twinner", 4), ("patrol", 4), ("hound", 3), ("pillbox", 3)], 0.3, 0.9)
    lv.rect(50, 4, 7, 6, "concrete")
    put(lv, "hangar", 53, 7, "hangar_1")
    for x, y in ((28, 14), (29, 14), (42, 12), (42, 13)):
        put(lv, "barrel", x, y)
    kits(lv, route, [("medkit", 2), ("shield", 2)], 0.2, 0.85)
    coin_trail(lv, route, 7)
    secret(lv, 8, 8)
    lv.cover(18)
    return finish(lv, (4, 30))


def level_9():
    route = [(5, 34), (18, 30), (30, 22), (42, 18), (55, 8)]
    lv = base_level(9, "Power Lines", "DESTROY_ENEMY_BUILDINGS", 60, 40, "grass", "World1_Battle", route)
    for x in range(8, 56, 8):
        lv.solid[12][x] = "pylon"
        lv.solid[27][x + 3] = "pylon"
    start_area(lv, 4, 34)
    compound(lv, 44, 3, 12, 10, "wall_concrete", ("s", 5, 3))
    compound(lv, 44, 26, 12, 10, "wall_concrete", ("n", 5, 3))
    lv.rect(45, 4, 10, 8, "concrete")
    lv.rect(45, 27, 10, 8, "concrete")
    put(lv, "hangar", 50, 7, "hangar_1")
    put(lv, "hangar", 50, 31, "hangar_2")
    # Each hangar yard's opening is an energy fence; its generator stands outside, in sight,
    # behind a minefield with a clear lane.
    north = energy_gate(lv, "gate_north", 50, 12)
    south = energy_gate(lv, "gate_south", 50, 26)
    put(lv, "generator", 30, 8, "generator_1", powered([north]))
    put(lv, "generator", 32, 32, "generator_2", powered([south]))
    # Two minefields with a clear lane.
    for x, y in ((24, 6), (24, 8), (24, 10), (26, 5), (26, 11), (28, 34), (28, 36), (28, 30), (36, 31), (36, 33)):
        put(lv, "mine", x, y)
    army(lv, route, [("twinner", 3), ("pillbox", 4)], 0.3, 0.95)
    for x, y in ((12, 26), (20, 24), (38, 22)):
        put(lv, "crate", x, y)
    put(lv, "heal5", 22, 18)
    kits(lv, route, [("medkit", 2), ("shield", 2)], 0.2, 0.85)
    coin_trail(lv, route, 7)
    secret(lv, 8, 6)
    lv.cover(14)
    return finish(lv, (4, 34))


def level_10():
    route = [(5, 34), (16, 30), (28, 24), (40, 18), (52, 12), (59, 6)]
    lv = base_level(10, "Ambush Valley", "KILL_ALL_ENEMY", 64, 40, "canyon", "World1_Battle", route)
    lv.forest(3, 3, 58, 10, 0.45, "cliff")
    lv.forest(3, 28, 20, 10, 0.2, "cliff")
    lv.road(route, 3, "dirt")
    # A dead-end bowl with a medkit on its floor: the first ambush.
    compound(lv, 12, 14, 10, 9, "cliff", ("e", 3, 3))
    lv.road([(21, 18), (28, 24)], 3, "dirt")
    start_area(lv, 4, 34)
    put(lv, "medkit", 15, 18)
    put(lv, "ambush", 16, 18, "ambush_1", layer="Traps")
    put(lv, "ambush", 44, 17, "ambush_2", layer="Traps")
    army(lv, route, [("twinner", 4), ("hound", 4), ("patrol", 4), ("pillbox", 3)], 0.15, 0.98)
    for x, y in ((33, 24), (34, 24), (48, 13)):
        put(lv, "barrel", x, y)
    put(lv, "rate", 30, 28)
    kits(lv, route, [("medkit", 2), ("shield", 2)], 0.25, 0.9)
    coin_trail(lv, route, 7)
    secret(lv, 58, 34, "cliff")
    lv.cover(12)
    return finish(lv, (4, 34))


def level_11():
    route = [(5, 38), (18, 34), (30, 26), (40, 20), (52, 12), (59, 6)]
    lv = base_level(11, "Shield Wall", "DESTROY_ENEMY_BUILDINGS", 64, 44, "base", "World1_Battle", route, "concrete")
    compound(lv, 26, 6, 14, 10, "wall_concrete", ("s", 6, 3))  # the generator's gates enclose the protector here
    compound(lv, 46, 4, 12, 9, "wall_concrete", ("w", 3, 3))
    compound(lv, 46, 28, 12, 9, "wall_concrete", ("n", 5, 3))
    start_area(lv, 4, 38)
    put(lv, "energy_gate", 33, 15, "gate_a")
    put(lv, "generator", 20, 24, "generator_1", {"GeneratorBuilding.m_gate_lighting": json.dumps(["/Level/Gates/gate_a"])})
    # It guards both hangars and both Bastions (cables show which) until it falls.
    put(lv, "protector", 33, 10, "protector_1", protecting("/Level/Building/hangar_1", "/Level/Building/hangar_2",
                                                           "/Level/Enemy/bastion_1", "/Level/Enemy/bastion_2"))
    put(lv, "hangar", 52, 8, "hangar_1")
    put(lv, "hangar", 52, 32, "hangar_2")
    put(lv, "bastion", 44, 16, "bastion_1")
    put(lv, "bastion", 44, 26, "bastion_2")
    army(lv, route, [("twinner", 3), ("hound", 3), ("pillbox", 3)], 0.2, 0.95)
    put(lv, "damage2", 14, 30)
    kits(lv, route, [("medkit", 3), ("shield", 2)], 0.2, 0.9)
    coin_trail(lv, route, 7)
    secret(lv, 8, 6)
    lv.cover(18)
    return finish(lv, (4, 38))


def level_12():
    route = [(5, 38), (30, 36), (36, 26), (40, 14), (62, 8)]
    lv = base_level(12, "Burst Canyon", "KILL_ENEMY_AND_DESTROY_BUILDINGS", 68, 44, "canyon", "World1_Battle", route)
    lv.forest(3, 3, 30, 28, 0.32, "cliff")
    lv.forest(44, 16, 20, 24, 0.25, "cliff")
    lv.road(route, 3, "dirt")
    start_area(lv, 4, 38)
    # Chatters first as a pair on the long straight.
    put(lv, "chatter", 22, 34, "chatter_1")
    put(lv, "chatter", 24, 38, "chatter_2")
    army(lv, route, [("chatter", 3), ("twinner", 4), ("hound", 4), ("patrol", 3), ("bastion", 2), ("pillbox", 2)], 0.4, 0.98)
    lv.rect(52, 3, 10, 7, "concrete")
    put(lv, "hangar", 55, 6, "hangar_1")
    put(lv, "hangar", 60, 20, "hangar_2")
    put(lv, "ambush", 38, 22, "ambush_1", layer="Traps")
    for x, y in ((30, 30), (32, 28), (34, 30), (44, 12), (46, 10), (48, 12)):
        put(lv, "mine", x, y)
    put(lv, "damage2", 36, 32)
    kits(lv, route, [("medkit", 3), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 62, 38, "cliff")
    return finish(lv, (4, 38))


def level_13():
    route = [(5, 42), (20, 38), (34, 30), (46, 22), (60, 14), (66, 6)]
    lv = base_level(13, "Iron Gates", "KILL_ENEMY_AND_DESTROY_BUILDINGS", 72, 48, "fortress", "World1_Battle", route, "concrete")
    lv.wall(30, 3, 30, 20, "wall_stone")
    lv.wall(40, 26, 40, 45, "wall_stone")
    # The Juggernaut's yard: a front and a back gate.
    compound(lv, 8, 6, 16, 14, "wall_stone", ("s", 7, 3))
    lv.clear(23, 11, 1, 3)
    start_area(lv, 4, 42)
    put(lv, "juggernaut", 16, 10, "juggernaut")
    # Its zone lies just inside the front gate; both gates shut behind whoever drives in.
    put(lv, "miniboss_gate2", 16, 15, "gates", dict(gates_prop([(0, -4, 0), (7, 3, 90)]),
                                                    **{"MiniBossActovator_v2.m_object": "/Level/Enemy/juggernaut"}))
    put(lv, "damage4", 12, 9)
    put(lv, "bulwark", 20, 38, "bulwark_1")
    army(lv, route, [("bulwark", 2), ("chatter", 4), ("twinner", 4), ("hound", 4), ("bastion", 3), ("pillbox", 2)], 0.3, 0.98)
    put(lv, "protector", 58, 30, "protector_1", protecting("/Level/Building/hangar_1", "/Level/Building/hangar_2"))
    put(lv, "generator", 50, 36, "generator_1")
    put(lv, "hangar", 62, 8, "hangar_1")
    put(lv, "hangar", 64, 24, "hangar_2")
    for x, y in ((36, 36), (37, 38), (38, 34), (44, 18), (45, 20), (46, 16), (52, 14), (53, 16)):
        put(lv, "mine", x, y)
    for x, y in ((26, 36), (28, 34), (48, 26), (56, 18)):
        put(lv, "crate", x, y)
    put(lv, "heal5", 30, 26)
    kits(lv, route, [("medkit", 3), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 66, 42)
    lv.cover(16)
    return finish(lv, (4, 42))


def level_14():
    lv = Level(14, "The Iron Beast", "KILL_THE_BOSS", 44, 60, "fortress", "Boss_1")
    lv.border()
    approach = [(22, 56), (22, 40), (22, 30)]
    lv.road(approach, 4, "concrete")
    # The arena, 32 x 24, with one gate facing the approach. It fills the far end of the map, so
    # no blind lane runs round behind it.
    for y in range(2, 28):
        for x in list(range(2, 6)) + list(range(38, 42)):
            lv.solid[y][x] = "wall_stone"
    for x in range(2, 42):
        for y in (2, 3):
            lv.solid[y][x] = "wall_stone"
    compound(lv, 6, 4, 32, 24, "wall_stone", ("s", 14, 4))
    lv.rect(7, 5, 30, 22, "concrete")
    start_area(lv, 21, 55)
    army(lv, approach, [("patrol", 4), ("twinner", 3), ("pillbox", 2)], 0.1, 0.7)
    put(lv, "boss1", 22, 12, "boss")
    put(lv, "boss_gate", 22, 26, "boss_gate")
    for x, y in ((10, 8), (34, 8), (10, 24), (34, 24)):
        put(lv, "shield", x, y)
    for x, y in ((10, 16), (34, 16), (16, 6), (28, 6)):
        put(lv, "medkit", x, y)
    for x, y in ((16, 16), (28, 16), (16, 22), (28, 22)):
        put(lv, "barrel", x, y)
    coin_trail(lv, approach, 4)
    secret(lv, 6, 52)
    lv.cover(6, (3, 30, 38, 26))
    return finish(lv, (21, 55))


# ------------------------------------------------------------------------------ world 2

def level_15():
    route = [(5, 34), (18, 30), (32, 22), (44, 18), (58, 8)]
    lv = base_level(15, "Frostbite", "KILL_ALL_ENEMY", 64, 40, "snow", "World2_Snow", route, "dirt")
    lv.ellipse(22, 12, 8, 5, "ice", 0.15)
    lv.ellipse(46, 30, 9, 5, "ice", 0.15)
    lv.ellipse(52, 10, 5, 3, "ice", 0.15)
    start_area(lv, 4, 34)
    # The first Rime across the frozen lake, with the resistance pickup right there.
    put(lv, "rime", 22, 4, "rime_1")
    put(lv, "resist40", 16, 20)
    army(lv, route, [("rime", 5), ("twinner2", 4), ("hound2", 4), ("chatter2", 2), ("bastion2", 2)], 0.25, 0.98)
    put(lv, "resist40", 42, 12)
    kits(lv, route, [("medkit", 3), ("shield", 2)], 0.2, 0.9)
    coin_trail(lv, route, 7)
    secret(lv, 58, 34)
    lv.cover(18)
    return finish(lv, (4, 34))


def level_16():
    route = [(5, 38), (20, 34), (34, 24), (48, 18), (62, 8)]
    lv = base_level(16, "Relay Station", "DESTROY_ENEMY_BUILDINGS", 68, 44, "snow", "World2_Snow", route, "concrete")
    for cx, cy in ((22, 12), (46, 34), (58, 10)):
        lv.rect(cx - 4, cy - 3, 9, 7, "concrete")
    compound(lv, 52, 4, 13, 13, "steel", ("w", 5, 3))
    start_area(lv, 4, 38)
    put(lv, "relay", 22, 12, "relay_1")
    put(lv, "relay", 46, 34, "relay_2")
    put(lv, "relay", 58, 10, "relay_3")
    # The far relay's yard is fenced by the generator's gate.
    put(lv, "generator", 44, 14, "generator_1", powered([energy_gate(lv, "gate_a", 52, 10, upright=True)]))
    army(lv, route, [("rime", 3), ("chatter2", 3), ("bastion2", 3)], 0.2, 0.8)  # the relay yard holds only its relay
    kits(lv, route, [("medkit", 3), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 7)
    secret(lv, 8, 6)
    lv.cover(18)
    return finish(lv, (4, 38))


def level_17():
    route = [(5, 38), (22, 34), (36, 22), (50, 18), (66, 8)]
    lv = base_level(17, "Saw Mill", "KILL_ALL_ENEMY", 72, 44, "mill", "World2_Snow", route, "dirt")
    lv.rect(30, 6, 14, 10, "dirt")
    lv.rect(52, 26, 14, 12, "dirt")
    for x in range(32, 43, 3):
        lv.solid[9][x] = "crates"
    start_area(lv, 4, 38)
    army(lv, route, [("rime", 4), ("chatter2", 4), ("hound2", 4), ("bulwark2", 2), ("bastion2", 2), ("pillbox2", 2)], 0.2, 0.98)
    put(lv, "speed", 24, 30)
    kits(lv, route, [("medkit", 3), ("shield", 2)], 0.2, 0.9)
    coin_trail(lv, route, 7)
    secret(lv, 66, 38)
    lv.forest(3, 3, 25, 12, 0.3, "tree_pine")
    lv.cover(18)
    # The first saw loops in open ground beside the road, with room to stop and watch it.
    saw(lv, "saw_1", [(14, 24), (14, 28), (20, 28), (20, 24)], looped=True)
    if lv.number in CORRIDOR_SAWS:
        # Then the mill's saw corridors: a blade runs between two walls, a medkit waits past it,
        # and the open ground round each corridor is always a way by.
        for name, (x0, y0), (x1, y1), kit in (("saw_2", (31, 12), (42, 12), (45, 12)),
                                              ("saw_3", (59, 27), (59, 36), (59, 24)),
                                              ("saw_4", (8, 33), (19, 33), (22, 33))):
            if y0 == y1:
                lv.wall(x0, y0 - 1, x1, y0 - 1, "crates", structure=True)
                lv.wall(x0, y0 + 1, x1, y0 + 1, "crates", structure=True)
            else:
                lv.wall(x0 - 1, y0, x0 - 1, y1, "crates", structure=True)
                lv.wall(x0 + 1, y0, x0 + 1, y1, "crates", structure=True)
            saw(lv, name, [(x0, y0), (x1, y1)])
            put(lv, "medkit", *kit)
    return finish(lv, (4, 38))


def level_18():
    route = [(5, 42), (20, 38), (36, 28), (50, 20), (66, 8)]
    lv = base_level(18, "Checkpoint North", "KILL_ENEMY_AND_DESTROY_BUILDINGS", 72, 48, "mill", "World2_Snow", route, "concrete")
    lv.rect(40, 3, 29, 20, "metal")  # snow gives way to industry
    start_area(lv, 4, 42)
    put(lv, "rime", 16, 34, "rime_1")
    put(lv, "relay", 30, 18, "relay_1")
    put(lv, "hangar", 56, 8, "hangar_1")
    put(lv, "hangar", 62, 30, "hangar_2")
    army(lv, route, [("rime", 3), ("dasher", 6), ("twinner2", 3), ("hound2", 3), ("bulwark2", 2), ("bastion2", 2)], 0.3, 0.98)
    put(lv, "resist40", 20, 30)
    kits(lv, route, [("medkit", 3), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 8, 6)
    lv.cover(18)
    # One short saw corridor, out of the way, to re-show saws to players arriving by the code.
    saw(lv, "saw_1", [(44, 10), (49, 10)])
    saw(lv, "saw_2", [(49, 14), (44, 14)])
    return finish(lv, (4, 42))


def level_19():
    route = [(5, 42), (20, 38), (34, 28), (50, 22), (66, 8)]
    lv = base_level(19, "Toxic Works", "KILL_ALL_ENEMY", 72, 48, "chem", "World2_Industry", route, "concrete")
    for cx, cy, rx, ry in ((18, 16, 6, 4), (44, 36, 7, 4), (56, 14, 5, 4), (34, 12, 3, 2)):
        lv.ellipse(cx, cy, rx, ry, "acid", 0.1)
    start_area(lv, 4, 42)
    put(lv, "corroder", 20, 30, "corroder_1")
    put(lv, "heal10", 14, 36)
    put(lv, "resist40", 16, 32)
    army(lv, route, [("corroder", 5), ("rime", 3), ("dasher", 3), ("chatter2", 4), ("bulwark2", 2), ("bastion2", 3)], 0.3, 0.98)
    kits(lv, route, [("medkit", 3), ("shield", 2)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 66, 42)
    lv.cover(20)
    return finish(lv, (4, 42))


def level_20():
    route = [(5, 42), (22, 38), (38, 28), (52, 20), (70, 8)]
    lv = base_level(20, "Laser Grid", "DESTROY_ENEMY_BUILDINGS", 76, 48, "grid", "World2_Industry", route, "concrete")
    # The first Prism in a courtyard with pillars.
    compound(lv, 12, 22, 12, 10, "steel", ("s", 5, 3))
    for x, y in ((15, 25), (20, 25), (15, 29), (20, 29)):
        lv.solid[y][x] = "pylon"
    start_area(lv, 4, 42)
    put(lv, "prism", 18, 24, "prism_1")
    compound(lv, 50, 32, 16, 12, "steel", ("w", 5, 3))  # the Glacier's side arena
    put(lv, "glacier", 58, 38, "glacier", {levelgen.HIDDEN: True})
    # The side arena's entry (column 50, rows 37-39) shuts behind a player who drives in.
    put(lv, "miniboss_gate", 52, 38, "gate", {"MiniBossActovator.m_object": "/Level/Enemy/glacier",
                                              "Gate:position": "[-2, 0]", "Gate:BoxCollider.size": "[0.5, 3]",
                                              "Gate:SpriteRenderer.m_size": "[0.4, 3]"})
    # The protector's yard has two ways in, each fenced by one generator's gate.
    lv.box(50, 8, 9, 9, "steel", gaps=(("w", 3, 3), ("s", 3, 3)))
    lv.clear(51, 9, 7, 7)
    put(lv, "generator", 34, 14, "generator_1", powered([energy_gate(lv, "gate_west", 50, 12, upright=True)]))
    put(lv, "generator", 44, 36, "generator_2", powered([energy_gate(lv, "gate_south", 54, 16)]))
    put(lv, "protector", 54, 12, "protector_1", protecting("/Level/Building/hangar_1", "/Level/Building/hangar_2"))
    put(lv, "hangar", 66, 8, "hangar_1")
    put(lv, "hangar", 68, 22, "hangar_2")
    put(lv, "relay", 40, 22, "relay_1")
    army(lv, route, [("corroder", 3), ("rime", 3), ("bulwark2", 2)], 0.3, 0.98)
    # Prisms fire at anything on their screen: one per stretch of road, never two in one view.
    army(lv, route, [("prism", 5)], 0.25, 0.98, side=(5, 8), prefix="p", squad=1)
    put(lv, "heal10", 26, 34)
    put(lv, "resist40", 30, 30)
    kits(lv, route, [("medkit", 3), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 8, 6)
    lv.cover(18)
    return finish(lv, (4, 42))


def level_21():
    route = [(5, 46), (22, 40), (38, 30), (54, 20), (70, 8)]
    lv = base_level(21, "Teleport Yard", "KILL_ALL_ENEMY", 76, 52, "grid", "World2_Industry", route, "metal")
    for cx, cy in ((24, 14), (52, 38)):
        lv.rect(cx - 4, cy - 4, 9, 9, "concrete")
    start_area(lv, 4, 46)
    put(lv, "teleporter", 24, 14, "teleporter_1", layer="Traps")
    put(lv, "teleporter", 52, 38, "teleporter_2", layer="Traps")
    army(lv, route, [("chatter2", 4), ("corroder", 3), ("bulwark2", 3), ("prism", 2), ("bastion2", 2)], 0.2, 0.98)
    put(lv, "rate", 30, 36)
    kits(lv, route, [("medkit", 4), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 70, 46)
    lv.cover(22)
    return finish(lv, (4, 46))


def level_22():
    route = [(5, 46), (24, 42), (40, 30), (56, 22), (74, 8)]
    lv = base_level(22, "Blade Works", "KILL_ENEMY_AND_DESTROY_BUILDINGS", 80, 52, "factory", "World2_Industry", route, "concrete")
    for x in range(10, 64, 12):  # bays along the north wall, clear of the road's last leg
        lv.wall(x, 4, x, 14, "steel")
    start_area(lv, 4, 46)
    for i, (x, y) in enumerate([(16, 38), (30, 34), (44, 24), (50, 30), (62, 16), (66, 26)]):
        put(lv, "spinner", x, y, "spinner_%d" % (i + 1), layer="Traps")
    army(lv, route, [("brawler", 5), ("corroder", 3), ("rime", 3), ("dasher", 3), ("chatter2", 3), ("bulwark2", 4), ("prism", 2)], 0.2, 0.98)
    put(lv, "hangar", 70, 10, "hangar_1")
    put(lv, "hangar", 72, 30, "hangar_2")
    put(lv, "damage2", 28, 40)
    kits(lv, route, [("medkit", 3), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 74, 46)
    lv.cover(20)
    saw(lv, "saw_1", [(28, 5), (28, 13)])  # saws sweep two of the bays
    saw(lv, "saw_2", [(52, 13), (52, 5)])
    return finish(lv, (4, 46))


def level_23():
    route = [(5, 46), (40, 44), (44, 26), (74, 22), (76, 6)]
    lv = base_level(23, "Rocket Alley", "KILL_ALL_ENEMY", 80, 52, "refinery", "World2_Industry", route, "concrete")
    lv.wall(3, 38, 36, 38, "pipe_h")
    lv.wall(48, 30, 76, 30, "pipe_h")
    lv.wall(48, 16, 70, 16, "pipe_h")
    start_area(lv, 4, 46)
    army(lv, route[:3], [("stinger", 5)], 0.2, 0.95, prefix="a")
    army(lv, route[2:], [("howler", 5)], 0.1, 0.95, prefix="b")
    army(lv, route, [("bulwark2", 3), ("chatter2", 4), ("brawler", 3), ("dasher", 4), ("corroder", 3)], 0.2, 0.98)
    for x, y in ((20, 42), (21, 42), (60, 26), (61, 26)):
        put(lv, "barrel", x, y)
    kits(lv, route, [("shield", 5), ("medkit", 3)], 0.1, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 8, 6)
    lv.cover(20)
    return finish(lv, (4, 46))


def level_24():
    route = [(5, 50), (24, 46), (40, 34), (58, 24), (78, 8)]
    lv = base_level(24, "Furnace Gate", "KILL_ENEMY_AND_DESTROY_BUILDINGS", 84, 56, "foundry", "World2_Furnace", route, "metal")
    lv.line([(20, 2), (24, 20), (18, 36), (22, 54)], 3, "lava")
    lv.road([(14, 46), (30, 46)], 3, "metal")
    lv.line([(50, 3), (56, 16), (70, 20), (82, 22)], 3, "lava")
    lv.road([(56, 28), (58, 12)], 3, "metal")
    lv.box(60, 34, 18, 14, "steel", gaps=(("w", 5, 3), ("n", 8, 3), ("e", 5, 3)))  # the Inferno's three-gate arena
    lv.clear(61, 35, 16, 12)
    start_area(lv, 4, 50)
    put(lv, "scorcher", 32, 44, "scorcher_1")
    put(lv, "resist80", 54, 40)
    put(lv, "resist80", 30, 38)
    put(lv, "inferno", 73, 44, "inferno")
    # The zone is the arena's middle, so whichever way a player comes in, all three gates shut.
    put(lv, "miniboss_gate3", 68, 40, "gates", dict(gates_prop([(-8, 0, 90), (1, 6, 0), (9, 0, 90)]),
                                                    **{"MiniBossActovator_v2.m_object": "/Level/Enemy/inferno"}))
    army(lv, route, [("scorcher", 5), ("corroder", 3), ("howler", 2), ("bulwark2", 3), ("prism", 3), ("stinger", 2)], 0.35, 0.98)
    put(lv, "hangar", 74, 8, "hangar_1")
    put(lv, "hangar", 44, 10, "hangar_2")
    put(lv, "protector", 66, 14, "protector_1", protecting("/Level/Building/hangar_1", "/Level/Building/hangar_2"))
    put(lv, "generator", 48, 28, "generator_1")
    put(lv, "heal10", 36, 30)
    put(lv, "heal10", 52, 22)
    kits(lv, route, [("medkit", 3), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 8, 6)
    lv.cover(20)
    return finish(lv, (4, 50))


def level_25():
    route = [(5, 50), (28, 46), (42, 30), (60, 24), (78, 8)]
    lv = base_level(25, "Ricochet Refinery", "KILL_ALL_ENEMY", 84, 56, "refinery", "World2_Furnace", route, "concrete")
    lv.rect(24, 30, 16, 12, "metal")  # the open hall for the first Ripsaw
    lv.wall(44, 3, 44, 22, "pipe_v")
    lv.wall(60, 34, 60, 53, "pipe_v")
    start_area(lv, 4, 50)
    put(lv, "ripsaw", 32, 34, "ripsaw_1")
    put(lv, "wave", 42, 30, "wave_1", layer="Traps")
    put(lv, "wave", 62, 24, "wave_2", layer="Traps")
    put(lv, "blade_spinner", 72, 12, "blade_1", layer="Traps")
    put(lv, "blade_spinner", 76, 18, "blade_2", layer="Traps")
    army(lv, route, [("ripsaw", 4), ("bulwark2", 3), ("scorcher", 4), ("brawler", 4), ("howler", 4), ("bastion2", 3), ("prism", 2)], 0.3, 0.98)
    for i, (x, y) in enumerate([(50, 26), (51, 28), (52, 24), (54, 27), (66, 20), (67, 22), (68, 18), (70, 21)]):
        put(lv, "mine", x, y)
    kits(lv, route, [("medkit", 4), ("shield", 3)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    secret(lv, 78, 50)
    lv.cover(22)
    return finish(lv, (4, 50))


def level_26():
    route = [(5, 50), (26, 46), (44, 34), (62, 24), (82, 8)]
    lv = base_level(26, "Laser Lancers", "DESTROY_ENEMY_BUILDINGS", 88, 56, "foundry", "World2_Furnace", route, "metal")
    lv.ellipse(30, 20, 7, 5, "lava", 0.1)
    lv.ellipse(64, 42, 8, 5, "lava", 0.1)
    # Raised sniper nests with a medkit: stay too long and a Brawler comes.
    compound(lv, 8, 8, 7, 7, "steel", ("s", 3, 1))
    compound(lv, 74, 36, 7, 7, "steel", ("n", 3, 1))
    put(lv, "medkit", 11, 11)
    put(lv, "medkit", 77, 39)
    put(lv, "linger_zone", 11, 11, "zone_1", layer="Traps")
    put(lv, "linger_zone", 77, 39, "zone_2", layer="Traps")
    start_area(lv, 4, 50)
    put(lv, "glare", 24, 44, "glare_1")
    army(lv, route, [("glare", 5), ("scorcher", 3), ("corroder", 3), ("prism", 4), ("stinger", 2)], 0.3, 0.98)
    for key, (x, y) in zip(["relay", "relay", "hangar", "hangar", "protector", "generator"],
                           [(40, 14), (56, 46), (80, 10), (70, 26), (52, 14), (36, 30)]):
        guards = protecting("/Level/Building/hangar_80_10", "/Level/Building/hangar_70_26") if key == "protector" else None
        put(lv, key, x, y, "%s_%d_%d" % (key, x, y), guards)
    put(lv, "resist2x", 18, 40)
    put(lv, "resist80", 46, 40)
    kits(lv, route, [("medkit", 2), ("shield", 4)], 0.2, 0.9)
    coin_trail(lv, route, 8)
    lv.cover(22)
    return finish(lv, (4, 50))


def level_27():
    route = [(5, 54), (30, 50), (46, 38), (66, 28), (90, 8)]
    lv = base_level(27, "Last Line", "KILL_ENEMY_AND_DESTROY_BUILDINGS", 96, 60, "fortress", "World2_Furnace", route, "concrete")
    lv.line([(50, 3), (52, 20)], 3, "lava")
    lv.ellipse(76, 46, 8, 5, "acid", 0.1)
    start_area(lv, 4, 54)
    put(lv, "triad", 26, 48, "triad_1")
    army(lv, route, [("triad", 5), ("glare", 3), ("howler", 2), ("ripsaw", 3), ("bulwark2", 3), ("scorcher", 3),
                     ("rime", 3), ("corroder", 3), ("dasher", 4), ("prism", 2), ("stinger", 2)], 0.25, 0.98)
    for key, (x, y) in zip(["hangar", "hangar", "relay", "relay", "protector", "generator", "generator"],
                           [(86, 12), (80, 34), (40, 20), (60, 48), (70, 16), (56, 30), (34, 40)]):
        guards = protecting("/Level/Building/hangar_86_12", "/Level/Building/hangar_80_34") if key == "protector" else None
        put(lv, key, x, y, "%s_%d_%d" % (key, x, y), guards)
    put(lv, "ambush", 20, 20, "ambush_1", layer="Traps")
    put(lv, "teleporter", 84, 50, "teleporter_1", layer="Traps")
    for x, y in ((44, 44), (45, 46), (62, 36), (63, 34)):
        put(lv, "mine", x, y)
    for key, (x, y) in zip(["heal10", "resist80", "damage2", "rate", "speed"], [(16, 46), (38, 44), (54, 36), (70, 30), (80, 20)]):
        put(lv, key, x, y)
    kits(lv, route, [("medkit", 4), ("shield", 4)], 0.2, 0.9)
    coin_trail(lv, route, 9)
    secret(lv, 8, 6)
    lv.cover(26)
    saw(lv, "saw_1", [(24, 30), (34, 30)])
    saw(lv, "saw_2", [(72, 40), (82, 40)])
    return finish(lv, (4, 54))


def level_28():
    # The Overseer carries its stations with it and its hover sways with the distance from the world
    # origin: the arena (tiles 6-41 x 6-29) is centred on the origin and the boss hovers 3 units
    # above it, 12 tiles clear of either side wall.
    lv = Level(28, "The Overseer", "KILL_THE_BOSS", 48, 64, "sky", "Boss_2")
    lv.origin = (24, 18)
    lv.border(3)
    approach = [(24, 60), (24, 44)]
    lv.road(approach, 4, "concrete")
    # The arena fills the far end of the deck: no blind ledge runs round behind it.
    for y in range(3, 30):
        for x in range(3, 48):
            if not 6 <= x <= 41 or y < 6:
                lv.paint(x, y, "void")
    compound(lv, 6, 6, 36, 24, "steel", ("s", 16, 4))
    # Its beams burn straight down to the first solid thing: short bulkheads near the bottom are
    # the only shelter from them, below the band a player fights in and clear of the pickups.
    for x in (11, 20, 26, 36):
        lv.wall(x, 25, x + 1, 25, "steel")
    start_area(lv, 23, 59)
    army(lv, approach, [("triad", 2), ("glare", 2)], 0.2, 0.9)
    put(lv, "boss2", 24, 15, "boss")
    if exists(ROSTER.get("boss2", "boss2")):  # no gate to shut behind a stand-in
        put(lv, "boss_gate", 24, 28, "boss_gate")
    put(lv, "linger_zone", 9, 26, "zone_1", layer="Traps")
    put(lv, "linger_zone", 39, 26, "zone_2", layer="Traps")
    # Kits one tile in from the side walls (a kit clears the cells round it, so never beside a wall).
    for y in (10, 16, 22):
        put(lv, "shield", 8, y)
        put(lv, "shield", 39, y)
    for x, y in ((8, 13), (39, 13), (8, 19), (39, 19)):
        put(lv, "medkit", x, y)
    put(lv, "resist80", 14, 26)
    put(lv, "resist80", 34, 26)
    put(lv, "heal10", 18, 26)
    put(lv, "heal10", 30, 26)
    kits(lv, approach, [], 0.3, 0.95)  # world 2's medkits on the way in
    coin_trail(lv, approach, 4)
    lv.cover(6, (4, 32, 40, 28))
    return finish(lv, (23, 59))


LEVELS = {n: globals()["level_%d" % n] for n in range(1, 29)}



def main(argv):
    wanted = [int(a) for a in argv] or sorted(LEVELS)
    for n in wanted:
        path = LEVELS[n]()
        print("wrote", os.path.relpath(path, ROOT))
    if STAND_INS:
        print("stand-ins for:", ", ".join(sorted(STAND_INS)))
    if MISSING:
        print("left out (no template yet):", ", ".join(sorted(MISSING)))


if __name__ == "__main__":
    main(sys.argv[1:])
