# Day 8, the control room: the way in to its door (x = 0, door 7), the password panel
# (x = 30), the prisoner data terminals (x = 60). The room lights up once a puzzle is
# solved (Day8/ControlRoomLights, placed by the level).
LAYOUT = {
    "place": "Control room",
    "look": "indoor",
    "floors": [("Concrete", (-6, -2, 6, 40)), ("TilesBlue", (22, -2, 38, 36)),
               ("TilesBlue", (52, -2, 68, 36))],
    "rooms": [("ControlWay", "ConcreteDark", (-6, -2, 6, 40), 3.6, {}),
              ("PasswordRoom", "SteelDark", (22, -2, 38, 36), 4, {}),
              ("DataRoom", "SteelDark", (52, -2, 68, 36), 4, {})],
    "props": [
        ("door", (0, 0, 32), 0, {"width": 2.2}), ("crate", (-5, 10), 0), ("camera_mast", (5, 20), 200),
        ("control_panel", (30, 30), 180, {"screens": 5}), ("control_panel", (23, 16), 90),
        ("control_panel", (37, 16), -90), ("shelf", (24, 4), 90),
        ("control_panel", (60, 30), 180, {"screens": 4}), ("control_panel", (53, 14), 90,
                                                           {"screens": 2}),
        ("control_panel", (67, 14), -90, {"screens": 2}), ("table", (60, 20), 0, {"length": 2.4}),
    ],
    "lamps": [(0, 8), (0, 24), (30, 8), (30, 24), (60, 8), (60, 24)],
    "spots": {"Door7": (0, 32), "PasswordPanel": (30, 30), "PrisonerData": (60, 30)},
}
