#!/usr/bin/env python3
"""Writes assets/scenes/preview.json: the proving ground of the first-launch preview. A road runs
from the tank on the left to a fortress gate on the right; targets stand along it; the marked
zone before the gate calls in the barrage. Run from the project folder."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_kit import canvas, image_fade, obj  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "scenes", "preview.json")
W, H = 40, 24


def sprite(name, sprite, pos, size, layer="Ground", order=0, collider=False):
    comps = [{"type": "SpriteRenderer", "m_sprite": sprite, "m_draw_mode": "Tiled", "m_size": list(size),
              "m_sorting_layer": layer, "m_order_in_layer": order}]
    o = obj(name, comps, position=pos)
    if collider:
        o["components"].append({"type": "BoxCollider", "size": list(size)})
    return o


def wall(name, x, y, w, h):
    return sprite(name, "Sprites/Walls/stone", (x, y), (w, h), layer="Units", order=0, collider=True)


def enemies():
    """Along the road: four standing Scouts, two roaming Twinners and two Pillboxes, each one shot
    from the preview's cannon."""
    out = []
    for i, (x, y) in enumerate([(11, 9), (17, 15), (22, 9), (28, 14.5)]):
        out.append({"name": f"Scout{i}", "template": "Prefabs/Tank/Enemy/Scout", "position": [x, y], "rotation": 90,
                    "overrides": {"TankEnemyAI.m_state_tank": "STAND"}})
    for i, (x, y) in enumerate([(24, 18), (26, 6)]):
        out.append({"name": f"Twinner{i}", "template": "Prefabs/Tank/Enemy/Twinner", "position": [x, y],
                    "overrides": {"TankEnemyAI.m_state_tank": "MOVE_RANDOM"}})
    for i, (x, y) in enumerate([(19, 19), (30, 5)]):
        out.append({"name": f"Pillbox{i}", "template": "Prefabs/Turret/Pillbox", "position": [x, y]})
    return out


objects = [
    obj("TileMap", [{"type": "TiledMapStates", "m_position_map": [0, H, 0], "m_width_map": W, "m_heigth_map": H}]),
    sprite("Ground", "Sprites/Ground/grass_00", (W / 2, H / 2, 10), (W, H)),
    sprite("Road", "Sprites/Ground/dirt_00", (W / 2, H / 2, 9), (W, 3), order=1),
    sprite("Pad", "Sprites/Ground/concrete_00", (33, H / 2, 9), (4, 7), order=2),
    obj("Walls", [], [
        wall("North", W / 2, H - 0.5, W, 1), wall("South", W / 2, 0.5, W, 1),
        wall("West", 0.5, H / 2, 1, H), wall("East", W - 0.5, H / 2, 1, H),
        wall("FortNorth", 37, 17.5, 3, 11), wall("FortSouth", 37, 4.5, 3, 7),
        wall("Cover1", 12, 16, 4, 1), wall("Cover2", 20, 7, 1, 4), wall("Cover3", 26, 17, 3, 1),
    ]),
    obj("Level", [], [obj("Enemy", [], enemies()), obj("Building"), obj("Player")]),
    obj("Targets", [], [
        {"name": f"Crate{i}", "template": "Prefabs/Level/Crate", "position": list(p)}
        for i, p in enumerate([(9, 15), (15, 8)])
    ] + [
        {"name": f"Barrel{i}", "template": "Prefabs/Obstacle/Barrel", "position": list(p)}
        for i, p in enumerate([(16, 14.5), (16.8, 14.8), (24, 9), (30, 15)])
    ]),
    {"name": "PreviewTank", "template": "Prefabs/Preview/PreviewTank", "position": [4, H / 2], "rotation": -90},
    obj("Zone", [{"type": "BoxCollider", "is_trigger": True, "size": [3, 6]},
                 {"type": "PreviewOver", "m_rocket_attack": "/RocketLauncher"},
                 {"type": "SpriteRenderer", "m_sprite": "Sprites/Ground/concrete_01", "m_draw_mode": "Tiled",
                  "m_size": [3, 6], "m_sorting_layer": "Ground", "m_order_in_layer": 3, "m_color": [1, 0.55, 0.4, 0.8]}],
        position=(33, H / 2)),
    obj("RocketLauncher", [{"type": "PreviewRocketAttak", "Bullet": "Prefabs/Preview/PreviewRocket", "Damage": 1000,
                            "ShootingRate": 0.2}], position=(33, H / 2 + 18), ),
    {"name": "CameraRig_1", "template": "Prefabs/Camera/CameraRig"},
    {"name": "Controls", "template": "Prefabs/UI/MobileSingleStickControl"},
    canvas([image_fade()], sort_order=20),
    obj("Preview", [{"type": "PreviewManager"}]),
]
objects[-5]["rotation"] = 180  # the launcher faces down at the zone

with open(OUT, "w") as f:
    json.dump({"comment": "the first-launch preview: a strong tank, a few targets and the barrage zone", "objects": objects},
              f, ensure_ascii=False, indent=1)
    f.write("\n")
