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
}
LAYER_OF = {"medkit": "Bonus", "shield": "Bonus", "crate": "Props", "barrel": "Obstacle", "mine": "Obstacle",
            "hangar": "Building", "relay": "Building", "generator": "Building", "protector": "Building",
            "animator": "Props"}
for k in ("speed", "damage2", "damage4", "heal5", "heal10", "rate", "resist40", "resist80", "resist2x"):
    LAYER_OF[k] = "Bonus"

MISSING = set()


def exists(template):
    return os.path.exists(os.path.join(ROOT, "assets", template + ".json"))


def put(lv, key, x, y, name="", props=None, layer=None):
    template = ROSTER.get(key, key)
    if not exists(template):
        MISSING.add(template)
        return
    lv.add(layer or LAYER_OF.get(key, "Enemy"), template, x, y, name, props)


def spawn(lv, x, y):
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_1", x, y, "spawn_pl1")
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_2", x + 2, y, "spawn_pl2")
    lv.clear(x - 2, y - 2, 7, 5)


def finish(lv, start):
    put(lv, "animator", 1, 1)
    lv.ensure_reachable(*start)
    return lv.write()


MUSIC_W1 = {n: ("World1_Calm" if n <= 7 else "World1_Battle") for n in range(1, 14)}


# ------------------------------------------------------------------------------ world 1

def level_1():
    lv = Level(1, "Boot Camp", "KILL_ALL_ENEMY", 36, 20, "grass", "World1_Calm")
    lv.border()
    lv.road([(4, 16), (14, 16), (17, 12), (17, 6), (32, 6)], 3, "dirt")
    lv.road([(17, 12), (31, 14)], 2, "dirt")
    lv.rect(24, 10, 4, 2, "concrete")
    lv.ellipse(29, 16, 3, 1.6, "water")
    # The start lane: walls either side, one Scout ahead in auto-aim reach but out of its sight.
    lv.wall(2, 14, 11, 14, "wall_sandbag")
    lv.wall(2, 18, 11, 18, "wall_sandbag")
    spawn(lv, 3, 16)
    put(lv, "scout", 13, 16, "scout_1")
    put(lv, "scout", 22, 4, "scout_2")
    put(lv, "scout", 26, 8, "scout_3")
    lv.wall(23, 13, 25, 13, "wall_sandbag")
    put(lv, "scout", 24, 15, "scout_4")
    lv.wall(30, 9, 30, 11, "wall_sandbag")
    put(lv, "scout", 32, 10, "scout_5")
    lv.coins(8, 16, "BBS")
    lv.coins(17, 9, "BSB")
    lv.coins(28, 6, "SBG")
    lv.coins(4, 4, "GGS")  # a secret corner behind the trees
    lv.forest(3, 3, 6, 4, 0.35)
    lv.clear(4, 4, 2, 1)
    put(lv, "medkit", 15, 13)
    put(lv, "mine", 20, 11)
    put(lv, "barrel", 21, 8)
    put(lv, "barrel", 22, 8)
    lv.cover(6)
    return finish(lv, (3, 16))


LEVELS = {1: level_1}


def main(argv):
    wanted = [int(a) for a in argv] or sorted(LEVELS)
    for n in wanted:
        path = LEVELS[n]()
        print("wrote", os.path.relpath(path, ROOT))
    if MISSING:
        print("left out (no template yet):", ", ".join(sorted(MISSING)))


if __name__ == "__main__":
    main(sys.argv[1:])
