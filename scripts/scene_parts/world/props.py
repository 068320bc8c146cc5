"""Props: the things of the prison built from boxes and cylinders, each a function that
returns one object tree standing on its own origin (floor at y = 0, front towards -Z).
The generator places them from the day layouts; the ones other parts of the game place
(doors, fence doors, chests, keys, cameras, light towers, fans, the acid mixer, the
laundry basket, control panels, the gallows) are also written as prefabs (`PREFABS`),
whose names and child names stay as they are: scenes and clips bind to them.
"""

from scene_parts.world.shapes import box, cylinder, group, light, node, sphere


def _posts(width, height, material, depth=0.2):
    half = width / 2
    return [box("PostLeft", (-half - 0.1, height / 2, 0), (0.2, height, depth), material, True),
            box("PostRight", (half + 0.1, height / 2, 0), (0.2, height, depth), material, True),
            box("Lintel", (0, height + 0.1, 0), (width + 0.4, 0.2, depth), material)]


def door(name="Door", width=1.6, height=2.6, leaf="SteelDark", frame="Steel"):
    """A door on a hinge: "Hinge" turns (clip DoorSwing), carrying the solid "Leaf" and
    its "Handle" on the -Z face. The frame stands round the opening."""
    half = width / 2
    hinge = node("Hinge", position=(-half, 0, 0), children=[
        box("Leaf", (half, height / 2, 0), (width, height, 0.12), leaf, True),
        box("Handle", (width - 0.2, 1.05, -0.1), (0.08, 0.08, 0.22), "Usable"),
        box("Plate", (width - 0.2, 1.05, -0.065), (0.14, 0.3, 0.02), "Steel"),
        box("Window", (half, height * 0.72, -0.065), (width * 0.4, 0.3, 0.02), "Glass"),
    ])
    return group(name, [hinge] + _posts(width, height, frame))


def fence_door(name="FenceDoor", width=1.6, height=2.6):
    """A barred gate in a fence: "Hinge" turns, "Leaf" carries the bars, "Lock" glows
    where the key goes."""
    half = width / 2
    bars = [box(f"Bar{i}", (0.1 + i * (width - 0.2) / 6, height / 2, 0), (0.05, height, 0.05),
                "Bars") for i in range(7)]
    hinge = node("Hinge", position=(-half, 0, 0), children=[
        node("Leaf", [{"type": "BoxCollider", "fields": {"size": [width, height, 0.1],
                                                        "center": [half, height / 2, 0]}}],
             children=bars + [
                 box("RailTop", (half, height - 0.1, 0), (width, 0.08, 0.08), "Bars"),
                 box("RailBottom", (half, 0.15, 0), (width, 0.08, 0.08), "Bars")]),
        box("Lock", (width - 0.2, 1.1, -0.06), (0.16, 0.22, 0.1), "Usable"),
    ])
    return group(name, [hinge] + _posts(width, height, "SteelDark", 0.12))


def chest(name="Chest"):
    """A loot chest: "Body" is solid, "Lid" opens about its back edge, bands on top."""
    return group(name, [
        box("Body", (0, 0.3, 0), (1.1, 0.6, 0.7), "Wood", True),
        node("Lid", position=(0, 0.6, 0.35), children=[
            box("Top", (0, 0.1, -0.35), (1.12, 0.2, 0.72), "WoodDark")]),
        box("BandLeft", (-0.35, 0.42, 0), (0.08, 0.86, 0.74), "Steel"),
        box("BandRight", (0.35, 0.42, 0), (0.08, 0.86, 0.74), "Steel"),
        box("Clasp", (0, 0.55, -0.37), (0.14, 0.18, 0.04), "Gold"),
    ])


def key(name="Key"):
    """A key lying at hand height, gold so it reads from far off; "Glow" lights it."""
    return group(name, [
        cylinder("Ring", (0, 0.9, 0), 0.16, 0.04, "Gold", euler=(90, 0, 0)),
        box("Shaft", (0.16, 0.9, 0), (0.22, 0.04, 0.03), "Gold"),
        box("Bit", (0.24, 0.85, 0), (0.05, 0.08, 0.03), "Gold"),
        light("Glow", (0, 1.3, 0), color=(1, 0.85, 0.4, 1), intensity=1.0, range_=3),
    ])


def camera_mast(name="CameraMast", height=4.5):
    """A security camera on a mast: "Head" pans (its forward is where it looks), with a
    red "Led" that shows it watches."""
    return group(name, [
        cylinder("Mast", (0, height / 2, 0), 0.16, height, "SteelDark", True),
        node("Head", position=(0, height, 0), children=[
            box("Housing", (0, 0, 0.15), (0.3, 0.28, 0.6), "Paint"),
            cylinder("Lens", (0, 0, 0.47), 0.18, 0.08, "Glass", euler=(90, 0, 0)),
            box("Led", (0.1, 0.1, 0.46), (0.05, 0.05, 0.02), "ScreenRed"),
            box("Hood", (0, 0.17, 0.2), (0.36, 0.04, 0.7), "SteelDark"),
        ]),
    ])


def light_tower(name="LightTower", height=7.0, lamp=True):
    """A lattice tower with a platform and a lamp; "SwitchPoint" is the panel at its foot
    (where a camera is switched off) and "Lamp" the spot light on top."""
    legs = [box(f"Leg{i}", (x, height / 2, z), (0.14, height, 0.14), "SteelDark", True)
            for i, (x, z) in enumerate([(-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7), (0.7, 0.7)])]
    braces = [box(f"Brace{i}", (0, h, 0), (1.5, 0.08, 1.5), "SteelDark")
              for i, h in enumerate([height * 0.33, height * 0.66])]
    children = legs + braces + [
        box("Platform", (0, height, 0), (2.2, 0.15, 2.2), "Steel"),
        box("Rail", (0, height + 0.5, 1.05), (2.2, 0.06, 0.06), "Hazard"),
        box("LampHousing", (0, height + 0.45, -0.6), (1.0, 0.6, 0.3), "SteelDark"),
        box("LampFace", (0, height + 0.45, -0.76), (0.85, 0.45, 0.02), "Lamp"),
        group("SwitchPoint", [
            box("Panel", (0, 1.2, -0.85), (0.5, 0.7, 0.15), "Paint"),
            box("Switch", (0, 1.25, -0.94), (0.12, 0.2, 0.05), "Usable"),
        ]),
    ]
    if lamp:
        children.append(light("Lamp", (0, height + 0.4, -0.9), kind="Spot",
                              color=(1, 0.92, 0.75, 1), intensity=2.2, range_=22,
                              spot_angle=70, euler=(50, 180, 0)))
    return group(name, children)


def fan(name="Fan"):
    """A wall fan: "Blades" turns about Z (clip FanSpin) inside its cage."""
    blades = [box(f"Blade{i}", (0, 0, 0), (0.25, 1.5, 0.03), "Steel", euler=(0, 0, 60 * i))
              for i in range(3)]
    return group(name, [
        box("Housing", (0, 1.5, 0.2), (1.9, 1.9, 0.3), "SteelDark", True),
        node("Blades", position=(0, 1.5, -0.05), children=blades + [
            cylinder("Hub", (0, 0, 0), 0.3, 0.1, "Hazard", euler=(90, 0, 0))]),
        box("GrilleH", (0, 1.5, -0.12), (1.8, 0.04, 0.03), "Bars"),
        box("GrilleV", (0, 1.5, -0.12), (0.04, 1.8, 0.03), "Bars"),
    ])


def acid_mixer(name="AcidMixer"):
    """A tank on legs with the acid showing at its top, pipes and a valve wheel."""
    return group(name, [
        cylinder("Tank", (0, 1.1, 0), 1.6, 1.8, "Steel", True),
        cylinder("Acid", (0, 2.02, 0), 1.4, 0.06, "Acid"),
        cylinder("Rim", (0, 2.0, 0), 1.7, 0.08, "SteelDark"),
        box("Pipe", (1.1, 0.6, 0), (0.7, 0.16, 0.16), "Hazard"),
        cylinder("Valve", (0.9, 1.3, -0.6), 0.4, 0.05, "Usable", euler=(90, 0, 0)),
        box("Stand", (0, 0.1, 0), (1.9, 0.2, 1.9), "ConcreteDark"),
        light("Glow", (0, 2.6, 0), color=(0.4, 1, 0.3, 1), intensity=0.8, range_=5),
    ])


def laundry_basket(name="LaundryBasket"):
    return group(name, [
        box("Basket", (0, 0.35, 0), (0.9, 0.7, 0.6), "Wood", True),
        box("Clothes", (0, 0.72, 0), (0.8, 0.12, 0.5), "Cloth"),
        box("Uniform", (0.1, 0.8, 0.05), (0.5, 0.06, 0.35), "GuardUniform"),
    ])


def control_panel(name="ControlPanel", screens=3):
    """A desk of screens and buttons; "Screen0".. are the monitors (blue), "Keys" the
    part a player presses."""
    width = 0.9 * screens
    screen_row = [box(f"Screen{i}", (-width / 2 + 0.45 + 0.9 * i, 1.45, 0.25), (0.8, 0.5, 0.04),
                      "Screen") for i in range(screens)]
    return group(name, [
        box("Desk", (0, 0.45, 0), (width + 0.2, 0.9, 0.8), "SteelDark", True),
        box("Top", (0, 0.92, -0.05), (width + 0.2, 0.05, 0.7), "Steel"),
        box("Keys", (0, 0.96, -0.2), (width * 0.6, 0.04, 0.25), "Usable"),
        box("Back", (0, 1.4, 0.3), (width + 0.2, 0.8, 0.1), "SteelDark"),
    ] + screen_row)


def gallows(name="Gallows"):
    """The platform with steps, two posts, the beam, the rope and the trap door."""
    steps = [box(f"Step{i}", (-2.6 + 0.0, 0.2 + 0.4 * i, -2.0 + 0.5 * i), (1.2, 0.4, 0.5),
                 "WoodDark", True) for i in range(4)]
    return group(name, [
        box("Platform", (0, 0.9, 0), (4.4, 0.2, 3.4), "Wood", True),
        box("Skirt", (0, 0.4, 0), (4.2, 0.8, 3.2), "WoodDark", True),
        box("Trapdoor", (0.6, 1.01, 0), (1.2, 0.03, 1.2), "Dirt"),
        box("PostLeft", (-0.9, 3.3, 0.9), (0.3, 4.6, 0.3), "WoodDark", True),
        box("PostRight", (2.1, 3.3, 0.9), (0.3, 4.6, 0.3), "WoodDark", True),
        box("Beam", (0.6, 5.5, 0.9), (3.4, 0.3, 0.3), "WoodDark"),
        box("Rope", (0.6, 4.7, 0.9), (0.05, 1.3, 0.05), "Rope"),
        cylinder("Noose", (0.6, 3.95, 0.9), 0.35, 0.08, "Rope", euler=(90, 0, 0)),
    ] + [node("Steps", position=(0, 0, 0), euler=(0, -90, 0), children=steps)])


# --- scenery the layouts place ------------------------------------------------------
def bunk(name="Bunk"):
    return group(name, [
        box("Frame", (0, 0.45, 0), (0.9, 0.12, 2.0), "SteelDark", True),
        box("Mattress", (0, 0.55, 0), (0.85, 0.12, 1.9), "Blanket"),
        box("Pillow", (0, 0.65, 0.75), (0.6, 0.1, 0.3), "Cloth"),
        box("Upper", (0, 1.45, 0), (0.9, 0.12, 2.0), "SteelDark"),
        box("UpperMattress", (0, 1.55, 0), (0.85, 0.12, 1.9), "Blanket"),
    ] + [box(f"Leg{i}", (x, 0.85, z), (0.06, 1.7, 0.06), "SteelDark")
         for i, (x, z) in enumerate([(-0.42, -0.95), (0.42, -0.95), (-0.42, 0.95), (0.42, 0.95)])])


def table(name="Table", length=3.0):
    return group(name, [
        box("Top", (0, 0.75, 0), (length, 0.08, 0.9), "Steel", True),
        box("Legs", (0, 0.37, 0), (length - 0.3, 0.74, 0.1), "SteelDark"),
        box("BenchA", (0, 0.45, -0.75), (length, 0.06, 0.35), "Wood", True),
        box("BenchB", (0, 0.45, 0.75), (length, 0.06, 0.35), "Wood", True),
    ])


def crate(name="Crate", size=1.0):
    return group(name, [
        box("Box", (0, size / 2, 0), (size, size, size), "Wood", True),
        box("Band", (0, size / 2, 0), (size + 0.02, 0.12, size + 0.02), "WoodDark"),
    ])


def barrel(name="Barrel"):
    return group(name, [cylinder("Drum", (0, 0.5, 0), 0.6, 1.0, "Hazard", True),
                        cylinder("Lid", (0, 1.0, 0), 0.62, 0.04, "SteelDark")])


def lamp_post(name="LampPost", height=4.0, warm=True):
    return group(name, [
        cylinder("Pole", (0, height / 2, 0), 0.12, height, "SteelDark", True),
        box("Arm", (0, height, -0.4), (0.08, 0.08, 0.9), "SteelDark"),
        box("Shade", (0, height - 0.08, -0.8), (0.4, 0.12, 0.3), "Lamp" if warm else "LampCold"),
        light("Light", (0, height - 0.3, -0.8), color=(1, 0.8, 0.55, 1) if warm
              else (0.75, 0.85, 1, 1), intensity=2.2, range_=13),
    ])


def ceiling_lamp(name="CeilingLamp", height=3.4):
    return group(name, [
        box("Shade", (0, height - 0.05, 0), (0.8, 0.1, 0.3), "LampCold"),
        light("Light", (0, height - 0.4, 0), color=(0.85, 0.9, 1, 1), intensity=0.9, range_=9),
    ])


def watch_tower(name="WatchTower", height=6.0):
    legs = [box(f"Leg{i}", (x, height / 2, z), (0.3, height, 0.3), "WoodDark", True)
            for i, (x, z) in enumerate([(-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)])]
    return group(name, legs + [
        box("Floor", (0, height, 0), (3.2, 0.2, 3.2), "Wood"),
        box("Wall", (0, height + 0.55, 1.55), (3.2, 0.9, 0.1), "Wood"),
        box("WallL", (-1.55, height + 0.55, 0), (0.1, 0.9, 3.2), "Wood"),
        box("WallR", (1.55, height + 0.55, 0), (0.1, 0.9, 3.2), "Wood"),
        box("Roof", (0, height + 2.3, 0), (3.8, 0.2, 3.8), "Roof"),
        box("RoofPost", (0, height + 1.2, 0), (0.15, 2.2, 0.15), "WoodDark"),
        box("Searchlight", (0, height + 1.2, -1.2), (0.5, 0.4, 0.5), "Lamp"),
    ])


def bars(name, width, height=2.6):
    """A row of cell bars across `width` along X, one collider for the lot."""
    count = max(2, int(width / 0.22))
    rods = [box(f"Rod{i}", (-width / 2 + (i + 0.5) * width / count, height / 2, 0),
                (0.05, height, 0.05), "Bars") for i in range(count)]
    return group(name, [node("Block", [{"type": "BoxCollider", "fields": {
        "size": [width, height, 0.12], "center": [0, height / 2, 0]}}])] + rods + [
        box("RailTop", (0, height - 0.05, 0), (width, 0.1, 0.1), "Bars"),
        box("RailMid", (0, 1.0, 0), (width, 0.06, 0.08), "Bars")])


def fence(name, length, height=3.0):
    """A chain fence along X: posts every 3 m and a see-through mesh between them."""
    posts = [box(f"Post{i}", (-length / 2 + i * length / max(1, round(length / 3)), height / 2, 0),
                 (0.1, height, 0.1), "SteelDark") for i in range(int(round(length / 3)) + 1)]
    return group(name, posts + [
        node("Mesh", [{"type": "MeshRenderer", "fields": {"mesh": "Box",
                                                         "sharedMaterial": "FenceMesh"}},
                      {"type": "BoxCollider"}],
             position=(0, height / 2, 0), scale=(length, height, 0.03)),
        box("Wire", (0, height + 0.15, 0), (length, 0.12, 0.12), "Bars"),
    ])


def shelf(name="Shelf", width=2.0):
    return group(name, [box("Frame", (0, 1.0, 0), (width, 2.0, 0.5), "SteelDark", True)] + [
        box(f"Board{i}", (0, 0.3 + 0.6 * i, -0.02), (width - 0.05, 0.05, 0.48), "Wood")
        for i in range(3)] + [box(f"Box{i}", (-0.5 + 0.5 * i, 0.5 + 0.6 * (i % 3), -0.02),
                                   (0.35, 0.3, 0.35), "Cloth") for i in range(3)])


def workbench(name="Workbench"):
    return group(name, [
        box("Top", (0, 0.9, 0), (2.4, 0.1, 1.0), "WoodDark", True),
        box("Body", (0, 0.42, 0), (2.3, 0.84, 0.9), "SteelDark", True),
        box("Vice", (0.8, 1.05, -0.2), (0.3, 0.2, 0.2), "Steel"),
        box("Tools", (-0.5, 0.98, 0.1), (0.8, 0.06, 0.3), "Hazard"),
    ])


def washer(name="Washer"):
    return group(name, [
        box("Body", (0, 0.6, 0), (1.0, 1.2, 0.9), "Paint", True),
        cylinder("Door", (0, 0.6, -0.46), 0.6, 0.04, "Glass", euler=(90, 0, 0)),
        box("Panel", (0, 1.1, -0.46), (0.8, 0.12, 0.02), "Screen"),
    ])


def stove(name="Stove"):
    return group(name, [
        box("Body", (0, 0.45, 0), (2.4, 0.9, 0.8), "Steel", True),
        box("Hob", (0, 0.92, 0), (2.3, 0.05, 0.7), "SteelDark"),
        box("Hood", (0, 2.3, 0.1), (2.4, 0.5, 0.7), "Steel"),
        cylinder("Pot", (-0.5, 1.1, 0), 0.4, 0.35, "SteelDark"),
    ])


def bus(name="PrisonBus"):
    wheels = [cylinder(f"Wheel{i}", (x, 0.45, z), 0.9, 0.3, "Boots", euler=(0, 0, 90))
              for i, (x, z) in enumerate([(-1.2, -3), (1.2, -3), (-1.2, 3), (1.2, 3)])]
    windows = [box(f"Window{i}", (s * 1.26, 2.1, -3 + 1.3 * (i // 2)), (0.02, 0.6, 1.0), "Glass")
               for i, s in zip(range(10), [-1, 1] * 5)]
    return group(name, [
        box("Body", (0, 1.75, 0), (2.5, 2.5, 9.0), "Bus", True),
        box("Stripe", (0, 1.3, 0), (2.52, 0.2, 9.02), "AgentSuit"),
        box("Windscreen", (0, 2.2, -4.51), (2.2, 0.9, 0.02), "Glass"),
        box("Bars", (0, 2.2, -4.53), (2.0, 0.7, 0.02), "Bars"),
        box("LampL", (-0.9, 1.0, -4.52), (0.3, 0.2, 0.02), "Lamp"),
        box("LampR", (0.9, 1.0, -4.52), (0.3, 0.2, 0.02), "Lamp"),
    ] + wheels + windows)


def debris(name="Debris"):
    return group(name, [box(f"Rock{i}", (0.5 * (i % 3) - 0.5, 0.2 + 0.1 * (i % 2), 0.4 * (i // 3)),
                            (0.5, 0.4, 0.45), "ConcreteDark", True, euler=(0, 25 * i, 8 * i))
                        for i in range(5)])


def map_board(name="MapBoard"):
    return group(name, [
        box("Board", (0, 1.6, 0), (2.0, 1.3, 0.06), "Paint", True),
        box("Yard", (-0.4, 1.7, -0.04), (0.8, 0.6, 0.01), "Grass"),
        box("Route", (0.3, 1.5, -0.04), (1.0, 0.06, 0.01), "ScreenRed"),
    ])


def cage(name="Cage", size=2.0, height=2.4):
    """A barred cage a prisoner waits in; "Front" is its barred door."""
    half = size / 2
    return group(name, [
        bars_at("Back", (0, 0, half), size, height),
        bars_at("Left", (-half, 0, 0), size, height, 90),
        bars_at("Right", (half, 0, 0), size, height, 90),
        box("Top", (0, height, 0), (size, 0.08, size), "Bars"),
        group("Front", [fence_door("Door", width=size - 0.4, height=height - 0.2)],
              position=(0, 0, -half)),
    ])


def bars_at(name, position, width, height, turn=0):
    o = bars(name, width, height)
    o["transform"] = {"position": list(position)}
    if turn:
        o["transform"]["eulerAngles"] = [0, turn, 0]
    return o


PIECES = {
    "door": door, "fence_door": fence_door, "chest": chest, "key": key,
    "camera_mast": camera_mast, "light_tower": light_tower, "fan": fan,
    "acid_mixer": acid_mixer, "laundry_basket": laundry_basket,
    "control_panel": control_panel, "gallows": gallows, "bunk": bunk, "table": table,
    "crate": crate, "barrel": barrel, "lamp_post": lamp_post, "ceiling_lamp": ceiling_lamp,
    "watch_tower": watch_tower, "shelf": shelf, "workbench": workbench, "washer": washer,
    "stove": stove, "bus": bus, "debris": debris, "map_board": map_board, "cage": cage,
}

# The props other parts of the game place, as prefabs; their names are their contract.
PREFABS = {
    "Door": door, "FenceDoor": fence_door, "Chest": chest, "Key": key,
    "CameraMast": camera_mast, "LightTower": light_tower, "Fan": fan,
    "AcidMixer": acid_mixer, "LaundryBasket": laundry_basket,
    "ControlPanel": control_panel, "Gallows": gallows,
}


def place(kind, name, position, turn=0, **options):
    """One prop of `kind` named `name` at `position` (x, z or x, y, z), turned `turn`
    degrees about Y."""
    o = PIECES[kind](name, **options)
    if len(position) == 2:
        position = (position[0], 0, position[1])
    o["transform"] = {"position": [round(v, 4) for v in position]}
    if turn:
        o["transform"]["eulerAngles"] = [0, turn, 0]
    return o


def place_tree(o, position, turn=0):
    o["transform"] = {"position": [round(v, 4) for v in position]}
    if turn:
        o["transform"]["eulerAngles"] = [0, turn, 0]
    return o
