# Day 2, the main entrance: the gate yard with the gate guard's booth (x = 0), the
# camera yard with its light tower (x = 30), the main entrance building and its door
# (x = 60, door 2).
LAYOUT = {
    "place": "Main entrance",
    "look": "night",
    "floors": [("Asphalt", (-8, -4, 8, 44)), ("Gravel", (22, -4, 40, 46)),
               ("Concrete", (52, -4, 68, 44)), ("Tiles", (54, 32, 66, 44))],
    "rooms": [
        ("GateYard", "Brick", (-8, -4, 8, 44), 4, {"N": [(0, 3)]}),
        ("CameraYard", "Concrete", (22, -4, 40, 46), 4, {}),
        ("EntranceCourt", "Brick", (52, -4, 68, 32), 4, {"N": [(60, 2.4)]}),
        ("EntranceHall", "BrickDark", (52, 32, 68, 44), 6, {"S": [(60, 2.4)]}),
        ("GuardBooth", "Paint", (3, 18, 7, 22), 3, {"S": [(5, 1.8)]}),
    ],
    "fences": [((22, 20), (31, 20)), ((34, 20), (40, 20))],
    "props": [
        ("camera_mast", (-6.5, 30), 140), ("barrel", (-6.8, 6), 0), ("crate", (-6.6, 12), 0),
        ("crate", (6.2, 36), 20), ("door", (0, 0, 44), 0, {"width": 2.4}),
        ("light_tower", (36, 28), 180), ("camera_mast", (24, 38), 120),
        ("light_tower", (24.5, 3.6), 180, {"height": 4.5, "lamp": False}),
        ("crate", (27, 9), 0), ("crate", (27.8, 10), 30), ("barrel", (38.5, 4), 0),
        ("door", (60, 0, 32), 0, {"width": 2.2}),
        ("crate", (53.5, 10), 0), ("barrel", (66.5, 20), 0), ("bus", (61, 8), 0),
    ],
    "lamps": [(-7.6, 14), (7.6, 30), (23, 12), (39, 36), (53, 24), (67, 24)],
    "spots": {"GateGuardPost": (0, 24), "CameraTower": (36, 28), "YardCamera": (24, 38),
              "Door2": (60, 32)},
}
