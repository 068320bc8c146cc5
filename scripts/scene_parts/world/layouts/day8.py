# Day 8, the control room: the way in under its camera to door 7 and the dark control
# room behind it (x = 0), the password room with its terminal (x = 30), the data room with
# the prisoner records terminal (x = 60). The control room lights up once a puzzle is
# solved (Day8/ControlRoomLights, placed by the day's missions).
LAYOUT = {
    "place": "Control room",
    "look": "indoor",
    "floors": [("Concrete", (-6, -2, 6, 32)), ("TilesBlue", (-6, 32, 6, 46)),
               ("TilesBlue", (22, -2, 38, 36)), ("TilesBlue", (52, -2, 68, 36))],
    "rooms": [("ControlWay", "ConcreteDark", (-6, -2, 6, 46), 3.6, {}),
              ("PasswordRoom", "SteelDark", (22, -2, 38, 36), 4, {}),
              ("DataRoom", "SteelDark", (52, -2, 68, 36), 4, {})],
    "walls": [("SteelDark", (-6, 32), (6, 32), 3.6, [(0, 2.2)])],
    "props": [
        ("door", (0, 0, 32), 0, {"width": 2.2}), ("crate", (-5, 12), 0), ("crate", (5, 4), 30),
        ("control_panel", (0, 44.5), 0, {"screens": 6}), ("control_panel", (-5.5, 38), -90),
        ("control_panel", (5.5, 38), 90), ("shelf", (-5.3, 26), 90),
        ("control_panel", (30, 30), 0, {"screens": 5}), ("control_panel", (23, 16), -90),
        ("control_panel", (37, 16), 90), ("shelf", (24, 4), 90), ("table", (25, 8), 90),
        ("control_panel", (60, 30), 0, {"screens": 4}), ("control_panel", (53, 14), -90,
                                                           {"screens": 2}),
        ("control_panel", (67, 14), 90, {"screens": 2}), ("table", (60, 20), 0, {"length": 2.4}),
    ],
    # The control room itself has no lamp: it stays dark until its lights come on.
    # A desk faces -Z unturned: its keys and screens look at a player coming up the room.
    "lamps": [(0, 8), (0, 24), (30, 8), (30, 24), (60, 8), (60, 24)],
    "spots": {"Door7": (0, 32), "PasswordPanel": (30, 30), "PasswordNote": (25, 8),
              "PrisonerData": (60, 30)},
}
