#!/usr/bin/env python3
"""Writes assets/levels/level_1.tmj, the training ground, from a readable text plan.

The map stays editable in Tiled afterwards; this script is only how its first version was
made, kept so the layout can be regenerated after big changes. Plan legend:
  .  grass    ,  grass (variant)    :  dirt track    =  concrete pad
  #  stone wall    s  sandbag wall    ~  water
"""
import json
import os
import sys

PLAN = [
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
TILE = {".": 0, ",": 1, ":": 2, "=": 4, "#": 7, "s": 8, "~": 10}
GROUND_UNDER = {"#": 0, "s": 0, "~": 0}
PX = 80


def obj(oid, cls, name, x, y, props=None, rotation=0):
    """A one-tile rectangle object covering tile (x, y) (x right, y down from the top-left)."""
    o = {"id": oid, "name": name, "type": cls, "x": x * PX, "y": y * PX,
         "width": PX, "height": PX, "rotation": rotation, "visible": True}
    if props:
        o["properties"] = props
    return o


def point(oid, cls, name, x, y):
    return {"id": oid, "name": name, "type": cls, "x": (x + 0.5) * PX, "y": (y + 0.5) * PX, "width": 0,
            "height": 0, "point": True, "rotation": 0, "visible": True}


def main():
    height, width = len(PLAN), len(PLAN[0])
    assert all(len(r) == width for r in PLAN)
    ground, walls, water = [], [], []
    for row in PLAN:
        for c in row:
            gid = TILE[c] + 1
            if c in "#s":
                ground.append(GROUND_UNDER[c] + 1)
                walls.append(gid)
                water.append(0)
            elif c == "~":
                ground.append(GROUND_UNDER[c] + 1)
                walls.append(0)
                water.append(gid)
            else:
                ground.append(gid)
                walls.append(0)
                water.append(0)

    def tiles(lid, name, data):
        return {"id": lid, "name": name, "type": "tilelayer", "width": width, "height": height, "x": 0, "y": 0,
                "opacity": 1, "visible": True, "data": data}

    oid = iter(range(1, 1000))
    # Five Scouts that stand their ground: the first one 9-10 units from the spawn, inside the
    # player's auto-aim (10) and outside its own sight (7).
    stand = [{"name": "TankEnemyAI.m_state_tank", "type": "string", "value": "STAND"}]
    enemies = [obj(next(oid), "Prefabs/Enemy/Scout", "scout_%d" % i, x, y, stand)
               for i, (x, y) in enumerate([(12, 13), (22, 3), (30, 8), (22, 14), (33, 17)], 1)]
    buildings = [obj(next(oid), "Prefabs/Level/Depot", "depot", 24.5, 9.5)]
    props = [obj(next(oid), "Prefabs/Level/Crate", "", x, y) for x, y in [(6, 8), (6, 9), (20, 12), (27, 4)]]
    spawns = [obj(next(oid), "Prefabs/Level/PlayerSpawn_1", "spawn_pl1", 3, 15),
              obj(next(oid), "Prefabs/Level/PlayerSpawn_2", "spawn_pl2", 5, 15)]
    # A trail from the spawn (a mine, then the kit that patches it up), coins along the road.
    bonus = [obj(next(oid), "Prefabs/Bonus/MedicalKit", "medkit", 3, 12),
             obj(next(oid), "Prefabs/Bonus/ShieldKit", "shield", 14, 17)]
    coins = ([(x, 12, "Bronze") for x in (5, 7)] + [(9, 12, "Silver")] +
             [(x, 7, "Bronze") for x in (4, 7, 10, 13)] + [(17, 6, "Gold")] +
             [(x, 7, "Silver") for x in (22, 26, 30)] +
             [(17, y, "Bronze") for y in (16, 14, 10)] + [(18, 12, "Silver")] +
             [(32, y, "Bronze") for y in (10, 13, 16)])
    bonus += [obj(next(oid), "Prefabs/Bonus/Money/%sMoney" % metal, "", x, y) for x, y, metal in coins]
    obstacles = ([obj(next(oid), "Prefabs/Obstacle/Mine", "", x, y) for x, y in [(3, 13), (18, 4), (25, 7)]] +
                 [obj(next(oid), "Prefabs/Obstacle/Barrel", "", x, y) for x, y in [(21, 9), (21, 10), (22, 10), (28, 12)]])
    road = {"id": next(oid), "name": "road_main", "type": "", "x": 1.5 * PX, "y": 6.5 * PX, "width": 0, "height": 0,
            "rotation": 0, "visible": True,
            "polyline": [{"x": 0, "y": 0}, {"x": 31 * PX, "y": 0}, {"x": 31 * PX, "y": 11 * PX}]}

    def objects(lid, name, items, props=None):
        layer = {"id": lid, "name": name, "type": "objectgroup", "draworder": "topdown", "opacity": 1,
                 "visible": True, "x": 0, "y": 0, "objects": items}
        if props:
            layer["properties"] = props
        return layer

    level = {
        "compressionlevel": -1, "height": height, "width": width, "infinite": False,
        "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2",
        "tileheight": PX, "tilewidth": PX, "type": "map", "version": "1.8",
        "properties": [{"name": "mission", "type": "string", "value": "KILL_ALL_ENEMY"},
                       {"name": "title", "type": "string", "value": "Boot Camp"}],
        "tilesets": [{"firstgid": 1, "source": "tilesets/terrain.tsj"}],
        "layers": [
            tiles(1, "ground", ground), tiles(2, "walls", walls), tiles(3, "water", water),
            objects(4, "Enemy", enemies), objects(5, "Building", buildings), objects(6, "Props", props),
            objects(7, "Roads", [road]),
            objects(8, "Spawns", spawns, [{"name": "container", "type": "string", "value": "/Spawns"}]),
            objects(9, "Bonus", bonus), objects(10, "Obstacle", obstacles),
        ],
        "nextlayerid": 11, "nextobjectid": next(oid),
    }
    out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "levels", "level_1.tmj")
    with open(out if len(sys.argv) < 2 else sys.argv[1], "w") as f:
        json.dump(level, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
