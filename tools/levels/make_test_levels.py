#!/usr/bin/env python3
"""Writes the enemy test levels (assets/levels/test_*.tmj), one per behaviour, for the tests,
the benchmark and for watching the enemies at work. Not part of the campaign. Each keeps the
mission "kill all enemies", so it still works with briefings and results. The maps stay
editable in Tiled; rerun this only to redraw them.

    python3 tools/levels/make_test_levels.py
"""
import json
import math
import os

import levelgen
from levelgen import Level

T = "Prefabs/Tank/Enemy/"
TURRET = "Prefabs/Turret/"
PX = levelgen.PX


def start(lv, x, y):
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_1", x, y, "spawn_pl1")
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_2", x + 2, y, "spawn_pl2")
    lv.clear(x - 2, y - 2, 5, 5)


def write(lv, name, roads=None):
    """Writes the map, then gives its roads the road template (so patrols drive them) and the
    settings given for them by name."""
    path = os.path.join(levelgen.LEVELS, name + ".tmj")
    lv.write(path)
    with open(path) as f:
        level = json.load(f)
    level["properties"] = [p for p in level["properties"] if p["name"] not in ("number", "world")]
    level["properties"].append(levelgen.prop("title", name))
    level["properties"] = [p for i, p in enumerate(level["properties"])
                           if p["name"] != "title" or i == len(level["properties"]) - 1]
    for layer in level["layers"]:
        for o in layer.get("objects", []):
            if "polyline" in o:
                o["type"] = "Prefabs/AI/Road"
                settings = (roads or {}).get(o["name"], {})
                if settings:
                    o["properties"] = [levelgen.prop(k, json.dumps(v)) for k, v in settings.items()]
    with open(path, "w") as f:
        json.dump(level, f, indent=None, separators=(",", ":"))
        f.write("\n")
    print("wrote", path)


def roamers():
    # A pack of five Scouts roaming the open right half; some cover to roam around.
    lv = Level(0, "test_roamers", "KILL_ALL_ENEMY", 36, 18, "grass", "World1_Calm")
    lv.border()
    start(lv, 4, 9)
    lv.wall(18, 4, 18, 7, "rock")
    lv.wall(24, 11, 27, 11, "rock")
    for i, (x, y) in enumerate([(22, 5), (26, 8), (29, 5), (23, 13), (30, 12)], 1):
        lv.add("Enemy", T + "Scout", x, y, "roamer_%d" % i, {"TankEnemyAI.m_state_tank": "MOVE_RANDOM"})
    write(lv, "test_roamers")


def patrol():
    # Road A runs east along the top and turns south; road B runs along the bottom. Point 2 of
    # road A (its corner) bridges to the start of road B.
    lv = Level(0, "test_patrol", "KILL_ALL_ENEMY", 40, 20, "farm", "World1_Calm")
    lv.border()
    start(lv, 4, 16)
    lv.road([(6, 4), (20, 4), (34, 4), (34, 15)], 3, "dirt", "road_a")
    lv.road([(32, 15), (20, 15), (10, 15)], 3, "dirt", "road_b")
    lv.wall(14, 8, 26, 8, "hedge")
    for i, x in enumerate((7, 11, 15), 1):
        lv.add("Enemy", T + "Patrol", x, 4, "patrol_%d" % i)
    write(lv, "test_patrol", {"road_a": {"WayPoints.m_bridges": ["3 road_b 0"]}})


def hunters():
    # Three Hounds a few tiles east of the spawn: they close in once their search (1.5 s) and
    # the drive (a few seconds) are over, past the player's 2.5 s immunity.
    lv = Level(0, "test_hunters", "KILL_ALL_ENEMY", 34, 16, "hills", "World1_Battle")
    lv.border()
    start(lv, 5, 8)
    for i, (x, y) in enumerate([(11, 6), (12, 9), (11, 11)], 1):
        lv.add("Enemy", T + "Hound", x, y, "hound_%d" % i)
    write(lv, "test_hunters")


def turrets():
    # A row of turrets south of the spawn: two ungated Pillboxes (one behind a wall), then two
    # gated Bastions that engage at any distance while on screen.
    lv = Level(0, "test_turrets", "KILL_ALL_ENEMY", 40, 18, "base", "World1_Battle")
    lv.border()
    start(lv, 8, 4)
    lv.add("Enemy", TURRET + "Pillbox", 8, 10, "pillbox_open")
    lv.add("Enemy", TURRET + "Pillbox", 12, 10, "pillbox_walled")
    lv.wall(10, 8, 14, 8, "wall_concrete")
    lv.add("Enemy", TURRET + "Bastion", 26, 10, "bastion_1")
    lv.add("Enemy", TURRET + "Bastion", 34, 10, "bastion_2")
    write(lv, "test_turrets")


def crowd():
    # Sixty tanks round one player: roamers, hunters and a probing ring, all within sight.
    lv = Level(0, "test_crowd", "KILL_ALL_ENEMY", 60, 40, "grass", "World1_Battle")
    lv.border()
    start(lv, 30, 20)
    kinds = ["Scout", "Hound", "Twinner", "Chatter", "Patrol", "Dasher"]
    n = 0
    for ring, (radius, count) in enumerate(((6, 16), (9, 20), (12, 24))):
        for i in range(count):
            a = 2 * math.pi * (i + 0.5 * ring) / count
            x, y = 30 + radius * math.cos(a), 20 + radius * math.sin(a)
            kind = kinds[(i + ring) % len(kinds)]
            state = ("MOVE_RANDOM", "MOVE_TO_PLAYER", "MOVE_RANDOM")[ring]
            n += 1
            lv.objects.append(("Enemy", T + kind, round(x, 2), round(y, 2), "tank_%02d" % n,
                               {"TankEnemyAI.m_state_tank": state, "TankEnemyMoveToPoint.is_obstacle_avoidance": True}))
    assert n == 60
    write(lv, "test_crowd")


def boss_arena(name, boss, music, boss_props=None):
    # A walled arena, 32 x 18, with one gateway, six tiles wide, in its south wall; the player starts just outside
    # it, the entry strip and its gate sit in the gateway, the boss waits at the far end.
    lv = Level(0, name, "KILL_THE_BOSS", 36, 26, "fortress", music)
    lv.border()
    lv.box(2, 2, 32, 18, "wall_stone", gaps=(("s", 13, 6),))
    lv.rect(3, 3, 30, 16, "concrete")
    start(lv, 17, 22)
    lv.add("Enemy", boss, 17.5, 8, "boss", boss_props)
    lv.add("Traps", "Prefabs/Boss/BossActivator", 17.5, 17, "boss_gate")
    for x, y in ((5, 5), (30, 5), (5, 16), (30, 16)):
        lv.add("Bonus", "Prefabs/Bonus/ShieldKit", x, y, "")
    write(lv, name)


def boss_second():
    # The Overseer waits at its centre station, 12 tiles from either side station.
    boss_arena("test_boss_second", "Prefabs/Boss/Overseer", "Boss_2")


def boss_first():
    boss_arena("test_boss_first", "Prefabs/Boss/IronBeast", "Boss_1")
    # The same fight with a boss that a few shots finish, for the test of its death.
    boss_arena("test_boss_weak", "Prefabs/Boss/IronBeast", "Boss_1", {"BossStatsScript.m_health": 60})


if __name__ == "__main__":
    roamers()
    patrol()
    hunters()
    turrets()
    crowd()
    boss_first()
    boss_second()
