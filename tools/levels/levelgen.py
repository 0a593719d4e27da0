"""The level maker's drawing kit: a map in the making (ground, overlays, walls, objects) with
the operations the campaign's level plans use, and the writer of the Tiled map.

Coordinates are tiles, x to the right and y downwards from the top-left, as Tiled shows them.
"""
import json
import math
import os
import random
from collections import deque

import terrain

ROOT = terrain.ROOT
PX = terrain.PX
LEVELS = os.path.join(ROOT, "assets", "levels")
# Overlays draw in this order; a later one covers an earlier one.
OVERLAY_ORDER = ["farm", "sand", "dirt", "concrete", "snow", "metal", "ice", "water", "acid", "lava", "void"]
LIQUID = set(terrain.LIQUIDS)
ROAD_TEMPLATE = "Prefabs/AI/Road"
SAW_ROAD_TEMPLATE = "Prefabs/Trap/SawRoad"
HIDDEN = "__hidden"
COVER_SCALE = {}
COVER_SIZE = {}

THEMES = {
    # base ground tiles, decoration with weights, world-edge solid, cover solids
    "grass": (["grass_00", "grass_01", "grass_02"], ["tufts", "flowers", "pebbles", "leaves"], ["tree_oak"], ["rock", "tree_oak"]),
    "farm": (["grass_00", "grass_02"], ["tufts", "flowers", "leaves"], ["tree_oak", "hedge"], ["hedge", "tree_oak"]),
    "hills": (["grass_01", "grass_02"], ["pebbles", "tufts"], ["cliff", "rock"], ["rock", "wall_stone"]),
    "canyon": (["sand_00", "sand_01"], ["pebbles", "ruts", "scorch"], ["cliff"], ["cliff", "rock", "wreck"]),
    "base": (["concrete_00", "concrete_01"], ["crack", "oil", "stripe"], ["wall_concrete"], ["crates", "tank_trap", "wall_concrete"]),
    "fortress": (["concrete_01", "concrete_00"], ["crack", "scorch", "oil"], ["wall_stone"], ["wall_stone", "tank_trap", "wreck"]),
    "snow": (["snow_00", "snow_01"], ["drift", "pebbles"], ["tree_pine"], ["tree_pine", "snowbank", "ice_rock"]),
    "mill": (["snow_00", "snow_01"], ["drift", "leaves", "ruts"], ["tree_pine"], ["crates", "tree_pine", "snowbank"]),
    "chem": (["metal_00", "metal_01"], ["oil", "bolts", "stripe"], ["steel"], ["pipe_h", "pipe_v", "crates"]),
    "grid": (["metal_00", "metal_01"], ["bolts", "rivets", "stripe"], ["steel"], ["pylon", "steel", "crates"]),
    "factory": (["metal_01", "metal_00"], ["stripe", "oil", "rivets"], ["steel"], ["steel", "crates", "pipe_h"]),
    "refinery": (["concrete_00", "metal_00"], ["oil", "crack", "bolts"], ["steel"], ["pipe_h", "pipe_v", "crates", "wreck"]),
    "foundry": (["ash_00", "ash_01"], ["embers", "scorch"], ["lava_rock"], ["lava_rock", "steel", "wreck"]),
    "sky": (["metal_00", "metal_01"], ["rivets", "bolts", "stripe"], [], ["steel", "crates"]),
}


class Level:
    def __init__(self, number, title, mission, width, height, theme, music, seed=None):
        self.number, self.title, self.mission = number, title, mission
        self.w, self.h, self.theme, self.music = width, height, theme, music
        self.rng = random.Random(seed if seed is not None else number * 7919)
        self.material = [[None] * width for _ in range(height)]  # overlay per cell
        self.solid = [[None] * width for _ in range(height)]     # wall tile per cell
        self.keep_clear = [[False] * width for _ in range(height)]
        self.structure = [[False] * width for _ in range(height)]  # yard and arena walls: objects never clear them
        self.objects = []  # (layer, template, x, y, name, props)
        self.roads = []    # (name, points)
        self.saw_roads = []  # (name, points, settings)
        self.notes = []
        self.origin = None  # (x, y) grid corner that lands on world (0, 0); None keeps the bottom-left

    # ------------------------------------------------------------------ painting
    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def paint(self, x, y, material):
        if self.inside(x, y):
            self.material[y][x] = material
            if material in LIQUID:
                self.solid[y][x] = None

    def rect(self, x0, y0, w, h, material):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                self.paint(x, y, material)

    def ellipse(self, cx, cy, rx, ry, material, ragged=0.0):
        for y in range(int(cy - ry - 1), int(cy + ry + 2)):
            for x in range(int(cx - rx - 1), int(cx + rx + 2)):
                d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                if d <= 1.0 + (self.rng.uniform(-ragged, ragged) if ragged else 0):
                    self.paint(x, y, material)

    def line(self, points, width, material, clear=True):
        """A band of the material along a polyline (roads, rivers)."""
        r = width / 2.0
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            steps = int(max(abs(bx - ax), abs(by - ay)) * 3) + 1
            for i in range(steps + 1):
                t = i / steps
                px, py = ax + (bx - ax) * t, ay + (by - ay) * t
                for y in range(int(py - r - 1), int(py + r + 2)):
                    for x in range(int(px - r - 1), int(px + r + 2)):
                        if (x + 0.5 - px) ** 2 + (y + 0.5 - py) ** 2 <= r * r:
                            self.paint(x, y, material)
                            if clear and material not in LIQUID:
                                self.solid[y][x] = None if self.inside(x, y) else None
                                if self.inside(x, y):
                                    self.keep_clear[y][x] = True

    def road(self, points, width=3, material="dirt", name=None, bridges=None):
        """Roads run along the grid: a slanted leg becomes an L, which reads as a road, not a staircase."""
        square = [points[0]]
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            if ax != bx and ay != by:
                square.append((bx, ay))
            square.append((bx, by))
        points = square
        self.line(points, width, material)
        if name:
            self.roads.append((name, [(x, y) for x, y in points], bridges or []))

    def wall(self, x0, y0, x1, y1, kind="wall_stone", structure=False):
        n = max(abs(x1 - x0), abs(y1 - y0))
        for i in range(n + 1):
            x = round(x0 + (x1 - x0) * i / max(1, n))
            y = round(y0 + (y1 - y0) * i / max(1, n))
            if self.inside(x, y) and self.material[y][x] not in LIQUID:
                self.solid[y][x] = kind
                self.structure[y][x] = self.structure[y][x] or structure

    def box(self, x0, y0, w, h, kind="wall_stone", gaps=()):
        """A walled rectangle; gaps are (side, offset, width) with side in 'nesw'."""
        for x in range(x0, x0 + w):
            for y in (y0, y0 + h - 1):
                self.solid[y][x] = kind
                self.structure[y][x] = True
        for y in range(y0, y0 + h):
            for x in (x0, x0 + w - 1):
                self.solid[y][x] = kind
                self.structure[y][x] = True
        for side, off, gw in gaps:
            for k in range(gw):
                if side == "n":
                    x, y = x0 + off + k, y0
                elif side == "s":
                    x, y = x0 + off + k, y0 + h - 1
                elif side == "w":
                    x, y = x0, y0 + off + k
                else:
                    x, y = x0 + w - 1, y0 + off + k
                self.solid[y][x] = None
                self.structure[y][x] = False
                self.keep_clear[y][x] = True

    def clear(self, x0, y0, w, h):
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                if self.inside(x, y):
                    self.solid[y][x] = None
                    self.structure[y][x] = False
                    self.keep_clear[y][x] = True

    def border(self, thickness=2):
        edge = THEMES[self.theme][2]
        for y in range(self.h):
            for x in range(self.w):
                d = min(x, y, self.w - 1 - x, self.h - 1 - y)
                extra = 1 if self.rng.random() < 0.35 else 0
                if d < thickness + (extra if d == thickness else 0):
                    if edge:
                        self.solid[y][x] = self.rng.choice(edge)
                    else:
                        self.paint(x, y, "void")

    def cover(self, count, region=None, kinds=None, size=(1, 3)):
        """Small clusters of cover off the roads."""
        kinds = kinds or THEMES[self.theme][3]
        x0, y0, w, h = region or (3, 3, self.w - 6, self.h - 6)
        count = int(count * COVER_SCALE.get(self.number, 1))
        size = COVER_SIZE.get(self.number, size)
        placed = 0
        tries = 0
        while placed < count and tries < count * 30:
            tries += 1
            x, y = self.rng.randrange(x0, x0 + w), self.rng.randrange(y0, y0 + h)
            kind = self.rng.choice(kinds)
            n = self.rng.randint(*size)
            cells = [(x, y)]
            for _ in range(n - 1):
                cx, cy = cells[-1]
                dx, dy = self.rng.choice([(1, 0), (0, 1), (-1, 0), (0, -1)])
                cells.append((cx + dx, cy + dy))
            if all(self.free_for_cover(cx, cy) for cx, cy in cells):
                for cx, cy in cells:
                    self.solid[cy][cx] = kind
                placed += 1

    def free_for_cover(self, x, y):
        if not (2 < x < self.w - 3 and 2 < y < self.h - 3):
            return False
        for yy in range(y - 1, y + 2):
            for xx in range(x - 1, x + 2):
                if self.keep_clear[yy][xx] or self.material[yy][xx] in LIQUID:
                    return False
        for (_, _, ox, oy, _, _) in self.objects:
            if abs(ox - x) <= 2 and abs(oy - y) <= 2:
                return False
        return True

    def forest(self, x0, y0, w, h, density=0.6, kind=None):
        kind = kind or THEMES[self.theme][2][0] if THEMES[self.theme][2] else "steel"
        for y in range(y0, y0 + h):
            for x in range(x0, x0 + w):
                if self.inside(x, y) and not self.keep_clear[y][x] and self.rng.random() < density:
                    if self.material[y][x] not in LIQUID:
                        self.solid[y][x] = kind

    # ------------------------------------------------------------------ objects
    def add(self, layer, template, x, y, name="", props=None):
        """An object centred on tile (x, y); keeps its cell and neighbours free of walls."""
        self.objects.append((layer, template, x, y, name, props or {}))
        for yy in range(int(y) - 1, int(y) + 2):
            for xx in range(int(x) - 1, int(x) + 2):
                if self.inside(xx, yy) and self.solid[yy][xx] and 1 < xx < self.w - 2 and 1 < yy < self.h - 2 \
                        and not self.structure[yy][xx]:
                    self.solid[yy][xx] = None

    def coins(self, x, y, kinds="BBSG", spread=1):
        for i, k in enumerate(kinds):
            metal = {"B": "Bronze", "S": "Silver", "G": "Gold"}[k]
            dx = (i % 3 - 1) * spread
            dy = (i // 3) * spread
            self.add("Bonus", "Prefabs/Bonus/Money/%sMoney" % metal, x + dx * 0.8, y + dy * 0.8)

    # ------------------------------------------------------------------ checks
    def blocked(self, x, y):
        return not self.inside(x, y) or self.solid[y][x] is not None or self.material[y][x] in LIQUID

    def reach(self, sx, sy):
        seen = [[False] * self.w for _ in range(self.h)]
        q = deque([(sx, sy)])
        seen[sy][sx] = True
        while q:
            x, y = q.popleft()
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if not self.blocked(nx, ny) and not seen[ny][nx]:
                    seen[ny][nx] = True
                    q.append((nx, ny))
        return seen

    def ensure_reachable(self, sx, sy):
        """Carves through cover (never the world edge or liquids) until every object's cell is reachable."""
        for _ in range(60):
            seen = self.reach(sx, sy)
            stuck = [(int(ox), int(oy)) for (_, t, ox, oy, _, _) in self.objects
                     if self.inside(int(ox), int(oy)) and not seen[int(oy)][int(ox)] and not self.blocked(int(ox), int(oy))]
            if not stuck:
                return
            tx, ty = stuck[0]
            # The shortest way to a reached cell through cover (never walls of structure, the world
            # edge or liquids), cleared.
            prev = {(tx, ty): None}
            q = deque([(tx, ty)])
            goal = None
            while q and goal is None:
                x, y = q.popleft()
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + dx, y + dy
                    if (nx, ny) in prev or not (1 < nx < self.w - 2 and 1 < ny < self.h - 2):
                        continue
                    if self.structure[ny][nx] or self.material[ny][nx] in LIQUID:
                        continue
                    prev[(nx, ny)] = (x, y)
                    if seen[ny][nx]:
                        goal = (nx, ny)
                        break
                    q.append((nx, ny))
            if goal is None:
                break
            cell = goal
            while cell is not None:
                self.solid[cell[1]][cell[0]] = None
                cell = prev[cell]
        seen = self.reach(sx, sy)
        self.notes.append("unreachable: " + ", ".join("%s at %d,%d" % (t.split("/")[-1], ox, oy)
                                                       for (_, t, ox, oy, _, _) in self.objects
                                                       if self.inside(int(ox), int(oy)) and not seen[int(oy)][int(ox)]
                                                       and not self.blocked(int(ox), int(oy))))

    # ------------------------------------------------------------------ output
    def write(self, path=None):
        path = path or os.path.join(LEVELS, "level_%d.tmj" % self.number)
        base_tiles, decor_kinds = THEMES[self.theme][0], THEMES[self.theme][1]
        tid = terrain.TILE_ID
        gid = lambda name: tid[name] + 1
        ground = []
        for y in range(self.h):
            for x in range(self.w):
                r = self.rng.random()
                ground.append(gid(base_tiles[0] if r < 0.6 else self.rng.choice(base_tiles)))
        layers = [("ground", ground, None)]
        used = [m for m in OVERLAY_ORDER if any(m in row for row in self.material)]
        for m in used:
            order = OVERLAY_ORDER.index(m)
            data = []
            is_m = lambda x, y: self.inside(x, y) and self.material[y][x] == m
            frame = 0
            for y in range(self.h):
                for x in range(self.w):
                    own = self.material[y][x]
                    if own == m:
                        data.append(gid(self.full_tile(m, x, y)))
                    elif own is not None and OVERLAY_ORDER.index(own) > order:
                        data.append(0)
                    else:
                        mask = terrain.mask_of(is_m, x, y)
                        data.append(gid("edge_%s_%d" % (m, mask)) if mask and ("edge_%s_%d" % (m, mask)) in tid else 0)
            layers.append(("ground/" + m, data, None))
        decor = []
        for y in range(self.h):
            for x in range(self.w):
                own = self.material[y][x]
                if self.solid[y][x] is None and own not in LIQUID and self.rng.random() < self.decor_density():
                    kinds = decor_kinds if own is None else {"dirt": ["ruts", "pebbles"], "concrete": ["crack", "oil"],
                                                             "metal": ["bolts", "rivets"], "snow": ["drift"],
                                                             "sand": ["pebbles", "ruts"], "farm": ["leaves"]}.get(own, decor_kinds)
                    decor.append(gid("decor_" + self.rng.choice(kinds)))
                else:
                    decor.append(0)
        layers.append(("decor", decor, None))
        walls = [gid(self.solid[y][x]) if self.solid[y][x] else 0 for y in range(self.h) for x in range(self.w)]
        layers.append(("walls", walls, None))

        out_layers = []
        lid = 1
        for name, data, props in layers:
            out_layers.append({"id": lid, "name": name, "type": "tilelayer", "width": self.w, "height": self.h,
                               "x": 0, "y": 0, "opacity": 1, "visible": True, "data": data})
            lid += 1
        oid = 1
        groups = {}
        for layer, template, x, y, name, props in self.objects:
            props = dict(props)
            hidden = props.pop(HIDDEN, False)  # hidden in the editor: starts inactive (a mini-boss until woken)
            o = {"id": oid, "name": name, "type": template, "x": (x + 0.5) * PX - PX / 2, "y": (y + 0.5) * PX - PX / 2,
                 "width": PX, "height": PX, "rotation": 0, "visible": not hidden}
            if props:
                o["properties"] = [prop(k, v) for k, v in props.items()]
            groups.setdefault(layer, []).append(o)
            oid += 1
        roads = []
        for name, pts, bridges in self.roads:
            x0, y0 = pts[0]
            # Patrols drive roads: polylines of the road template (bridges link a point to another road's).
            road = {"id": oid, "name": name, "type": ROAD_TEMPLATE, "x": (x0 + 0.5) * PX, "y": (y0 + 0.5) * PX,
                    "width": 0, "height": 0, "rotation": 0, "visible": True,
                    "polyline": [{"x": (x - x0) * PX, "y": (y - y0) * PX} for x, y in pts]}
            if bridges:
                road["properties"] = [prop("WayPoints.m_bridges", json.dumps(bridges))]
            roads.append(road)
            oid += 1
        if roads:
            groups["Roads"] = roads
        for name, pts, settings in self.saw_roads:
            x0, y0 = pts[0]
            # A saw road is a polyline of the saw road template; its saw finds it by distance.
            road = {"id": oid, "name": name, "type": SAW_ROAD_TEMPLATE, "x": (x0 + 0.5) * PX, "y": (y0 + 0.5) * PX,
                    "width": 0, "height": 0, "rotation": 0, "visible": True,
                    "polyline": [{"x": (x - x0) * PX, "y": (y - y0) * PX} for x, y in pts]}
            if settings:
                road["properties"] = [prop(k, v) for k, v in settings.items()]
            groups.setdefault("Traps", []).append(road)
            oid += 1
        for layer in ["Spawns", "Enemy", "Building", "Props", "Roads", "Bonus", "Obstacle", "Traps"] + \
                sorted(k for k in groups if k not in ("Spawns", "Enemy", "Building", "Props", "Roads", "Bonus", "Obstacle", "Traps")):
            if layer not in groups:
                continue
            g = {"id": lid, "name": layer, "type": "objectgroup", "draworder": "topdown", "opacity": 1, "visible": True,
                 "x": 0, "y": 0, "objects": groups[layer]}
            if layer == "Spawns":
                g["properties"] = [prop("container", "/Spawns")]
            out_layers.append(g)
            lid += 1
        props = [prop("mission", self.mission), prop("title", self.title), prop("music", self.music),
                 prop("world", 1 if self.number <= 14 else 2), prop("number", self.number)]
        if self.origin:
            props.append(prop("origin", "%d,%d" % self.origin))
        level = {"compressionlevel": -1, "height": self.h, "width": self.w, "infinite": False,
                 "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2",
                 "tileheight": PX, "tilewidth": PX, "type": "map", "version": "1.8", "properties": props,
                 "tilesets": [{"firstgid": 1, "source": "tilesets/campaign.tsj"}],
                 "layers": out_layers, "nextlayerid": lid, "nextobjectid": oid}
        with open(path, "w") as f:
            json.dump(level, f, indent=None, separators=(",", ":"))
            f.write("\n")
        return path

    def decor_density(self):
        return 0.06 if self.theme in ("chem", "grid", "factory", "refinery", "sky", "base", "fortress") else 0.13

    def full_tile(self, m, x, y):
        if m in terrain.ANIMATED:
            return "%s_f0" % m
        if m == "ice":
            return "ice"
        names = {"dirt": ["dirt_00", "dirt_01"], "sand": ["sand_00", "sand_01"], "concrete": ["concrete_00", "concrete_01"],
                 "snow": ["snow_00", "snow_01"], "metal": ["metal_00", "metal_01"], "farm": ["farm_00", "farm_01"]}[m]
        return names[0] if (x * 7 + y * 13) % 5 else names[1]


def prop(name, value):
    if isinstance(value, bool):
        return {"name": name, "type": "bool", "value": value}
    if isinstance(value, int):
        return {"name": name, "type": "int", "value": value}
    if isinstance(value, float):
        return {"name": name, "type": "float", "value": value}
    return {"name": name, "type": "string", "value": value}
