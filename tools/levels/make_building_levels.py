#!/usr/bin/env python3
"""Writes the test levels of buildings, traps and mini-boss gates (assets/levels/test_*.tmj),
one per family, for the tests and for watching them work. Not part of the campaign. The maps
stay editable in Tiled; rerun this only to redraw them.

    python3 tools/levels/make_building_levels.py
"""
import json
import os

import levelgen
from levelgen import Level

PX = levelgen.PX
B = "Prefabs/Building/"
TR = "Prefabs/Trap/"
MB = "Prefabs/MiniBoss/"
E = "Prefabs/Tank/Enemy/"


def start(lv, x, y):
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_1", x, y, "spawn_pl1")
    lv.add("Spawns", "Prefabs/Level/PlayerSpawn_2", x, y + 2, "spawn_pl2")
    lv.clear(x - 2, y - 2, 5, 6)


def js(v):
    return json.dumps(v)


def write(lv, name, saw_roads=()):
    """Writes the map; saw roads are polylines of the saw road template, in world-cell
    coordinates like the objects, with their settings."""
    path = os.path.join(levelgen.LEVELS, name + ".tmj")
    lv.write(path)
    with open(path) as f:
        level = json.load(f)
    level["properties"] = [p for p in level["properties"] if p["name"] not in ("number", "world", "title")]
    level["properties"].append(levelgen.prop("title", name))
    if saw_roads:
        traps = next((l for l in level["layers"] if l.get("name") == "Traps"), None)
        if traps is None:
            traps = {"id": level["nextlayerid"], "name": "Traps", "type": "objectgroup", "draworder": "topdown",
                     "opacity": 1, "visible": True, "x": 0, "y": 0, "objects": []}
            level["nextlayerid"] += 1
            level["layers"].append(traps)
        for road_name, points, settings in saw_roads:
            x0, y0 = points[0]
            o = {"id": level["nextobjectid"], "name": road_name, "type": TR + "SawRoad", "x": (x0 + 0.5) * PX,
                 "y": (y0 + 0.5) * PX, "width": 0, "height": 0, "rotation": 0, "visible": True,
                 "polyline": [{"x": (x - x0) * PX, "y": (y - y0) * PX} for x, y in points]}
            if settings:
                o["properties"] = [levelgen.prop(k, v if isinstance(v, str) else js(v)) for k, v in settings.items()]
            level["nextobjectid"] += 1
            traps["objects"].append(o)
    with open(path, "w") as f:
        json.dump(level, f, indent=None, separators=(",", ":"))
        f.write("\n")
    print("wrote", path)


def producers():
    # From the spawn the player sees three producers: a hangar capped at two Scouts (low health,
    # in reach of the player's auto-aim), a hangar with room for many Patrols, and a relay with
    # its three pads. The map runs far east, so the player can drive out of their reach.
    lv = Level(0, "test_producers", "DESTROY_ENEMY_BUILDINGS", 64, 18, "base", "World1_Battle")
    lv.border()
    start(lv, 4, 8)
    stand = "STAND"
    lv.add("Building", B + "Hangar", 11, 3, "hangar_cap", {
        "HangarBuilding.m_max_tanks": 2, "HangarBuilding.m_state_tank": stand,
        "HangarBuilding.m_list_create_tank": js([E + "Scout"]), "HealthStats.m_health": 60})
    lv.add("Building", B + "Hangar", 11, 14, "hangar_many", {
        "HangarBuilding.m_max_tanks": 20, "HangarBuilding.m_state_tank": stand,
        "HangarBuilding.m_list_create_tank": js([E + "Patrol"])})
    lv.add("Building", B + "Relay", 20, 8, "relay", {
        "CallingBuilding.m_state_tank": stand, "CallingBuilding.m_list_create_tank": js([E + "Hound"])})
    lv.add("Props", B + "TeslaTower", 24, 4, "tesla_1")
    lv.add("Props", B + "TeslaTower", 24, 13, "tesla_2")
    write(lv, "test_producers")


def gates():
    # The player starts in a walled yard whose only way out is an energy gate; the generator
    # that powers it stands in the yard. Beyond, a protector guards a depot with its cable.
    lv = Level(0, "test_gates", "DESTROY_ENEMY_BUILDINGS", 40, 18, "base", "World1_Battle")
    lv.border()
    start(lv, 4, 8)
    lv.wall(12, 2, 12, 15, "wall_concrete")
    lv.clear(12, 7, 1, 3)
    lv.add("Gates", B + "EnergyGate", 12, 8, "gate_a", {"rotation": 90})
    lv.add("Building", B + "Generator", 8, 3, "generator", {
        "GeneratorBuilding.m_gate_lighting": js(["/Level/Gates/gate_a"]), "HealthStats.m_health": 40})
    lv.add("Building", "Prefabs/Level/Depot", 32, 4, "depot")
    lv.add("Building", B + "Protector", 30, 12, "protector", {
        "ProtectorBuilding.m_list_protect_building": js(["/Level/Building/depot"])})
    write(lv, "test_gates")


def traps():
    # Left to right: an ambush bowl just north of the spawn (two Scouts), a wave set off in the
    # middle lane, a linger zone in the south-east and a teleporter running from the start in
    # the east.
    lv = Level(0, "test_traps", "KILL_ALL_ENEMY", 48, 20, "base", "World1_Battle")
    lv.border()
    start(lv, 5, 13)
    # The ambush arena: walls round a bowl whose south side is the ambush's gate.
    lv.box(2, 2, 8, 7, "wall_concrete", gaps=(("s", 1, 6),))
    lv.add("Traps", TR + "Ambush", 5, 5, "ambush", {
        "Trap_1.m_max_tanks": 2, "Trap_1.m_state_tank": "STAND", "Trap_1.m_list_create_tank": js([E + "Scout"]),
        "Gate:position": js([0.5, -3]), "Gate:BoxCollider.size": js([6, 0.5]), "Gate:SpriteRenderer.m_size": js([6, 0.4]), "Positions/pad_0:position": js([-2, 1]),
        "Positions/pad_1:position": js([2, 1]), "Positions/pad_2:position": js([0, 2])})
    lv.add("Traps", TR + "Wave", 22, 9, "wave", {
        "Trap_2.m_state_tank": "MOVE_RANDOM", "Trap_2.m_list_create_tank": js([E + "Scout", E + "Patrol", E + "Scout"])})
    lv.add("Traps", TR + "LingerZone", 34, 15, "zone", {"TrapBoss_1.m_list_create_tank": js([E + "Hound"])})
    lv.add("Traps", TR + "Teleporter", 40, 6, "teleporter", {
        "SimpleTeleportTank.m_max_tanks": 4, "SimpleTeleportTank.m_list_create_tank": js([E + "Patrol"]),
        "SimpleTeleportTank.m_state_tank": "STAND"})
    lv.add("Enemy", E + "Scout", 44, 16, "scout", {"TankEnemyAI.m_state_tank": "STAND"})
    write(lv, "test_traps")


def saws():
    # A saw on a looped square road right beside the spawn, a saw on an open corridor road
    # with a waiting end, and two spinners, one of them bladed.
    lv = Level(0, "test_saws", "KILL_ALL_ENEMY", 40, 18, "factory", "World2_Industry")
    lv.border()
    start(lv, 4, 8)
    lv.add("Traps", TR + "Saw", 7, 5, "saw_loop")
    lv.add("Traps", TR + "Saw", 16, 14, "saw_line")
    lv.add("Traps", TR + "Spinner", 26, 5, "spinner")
    lv.add("Traps", TR + "BladeSpinner", 30, 12, "blade_spinner")
    lv.add("Enemy", E + "Scout", 36, 8, "scout", {"TankEnemyAI.m_state_tank": "STAND"})
    write(lv, "test_saws", saw_roads=[
        ("saw_road_loop", [(7, 5), (7, 11), (11, 11), (11, 5)], {"WayPointsManager_v2.m_state": "LOOPED"}),
        ("saw_road_line", [(15, 14), (22, 14), (22, 10)], {
            "WayPointsManager_v2.m_state": "NOTLOOPED",
            "WayPointsManager_v2.m_point_kinds": ["WAIT_AND_MOVE_NEXT", "MOVE_NEXT", "WAIT_AND_MOVE_NEXT"],
            "WayPointsManager_v2.m_point_waits": [1.5, 1, 1.5]}),
    ])


def miniboss():
    # East of the spawn an arena with one gate (the Warden, weakened for the test) and, further
    # on, an arena with two gates (the Juggernaut). Each activator zone lies just inside its gate.
    lv = Level(0, "test_miniboss", "KILL_ALL_ENEMY", 56, 18, "grass", "World1_Battle")
    lv.border()
    start(lv, 4, 8)
    lv.box(10, 3, 14, 12, "wall_stone", gaps=(("w", 1, 10),))
    lv.add("Traps", MB + "Activator", 13, 8, "gate_warden", {
        "MiniBossActovator.m_object": "/Level/Enemy/warden", "Gate:position": js([-3, -0.5]), "Gate:rotation": 90,
        "Gate:BoxCollider.size": js([10, 0.5]), "Gate:SpriteRenderer.m_size": js([10, 0.4])})
    lv.add("Enemy", E + "Warden", 20, 8, "warden", {"EnemyStatsScript.m_health": 40, "TankEnemyAI.m_state_tank": "STAND"})
    lv.box(32, 3, 16, 12, "wall_stone", gaps=(("w", 1, 10), ("e", 1, 10)))
    lv.add("Traps", MB + "Activator_v2", 35, 8, "gates_juggernaut", {
        "MiniBossActovator_v2.m_object": "/Level/Enemy/juggernaut",
        "Gates/gate_0:position": js([-3, -0.5]), "Gates/gate_0:rotation": 90,
        "Gates/gate_1:position": js([12, -0.5]), "Gates/gate_1:rotation": 90,
        "Gates/gate_0:BoxCollider.size": js([10, 0.5]), "Gates/gate_0:SpriteRenderer.m_size": js([10, 0.4]),
        "Gates/gate_1:BoxCollider.size": js([10, 0.5]), "Gates/gate_1:SpriteRenderer.m_size": js([10, 0.4])})
    lv.add("Enemy", E + "Juggernaut", 41, 8, "juggernaut", {"TankEnemyAI.m_state_tank": "STAND"})
    write(lv, "test_miniboss")


if __name__ == "__main__":
    producers()
    gates()
    traps()
    saws()
    miniboss()
