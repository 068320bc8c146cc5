# Day 9, the tunnels: the long tunnel under the yard with its falling debris and the
# breached wall at z = 40 (x = 0), the hall of the big door "mainholeBigdoor" (x = 30,
# door 8; the day's mission builds the door itself, its wheel turns before it lifts), the
# vault fence "prison10" with the vault behind it (x = 60).
LAYOUT = {
    "place": "Tunnels",
    "look": "night",
    "floors": [("Dirt", (-3, -2, 3, 70)), ("ConcreteDark", (25, -2, 35, 44)),
               ("ConcreteDark", (55, -2, 65, 40))],
    "rooms": [("Tunnel", "ConcreteDark", (-3, -2, 3, 70), 3.2, {}),
              ("BigDoorHall", "ConcreteDark", (25, -2, 35, 44), 5, {}),
              ("VaultWay", "BrickDark", (55, -2, 65, 40), 3.6, {})],
    "walls": [("SteelDark", (25, 36), (35, 36), 5, [(30, 4)])],
    # The rubble keeps to the tunnel's sides, clear of the breach at z = 40.
    "props": [("debris", (-2.2 + 4.4 * (i % 2), 8 + 6 * i), 20 * i) for i in range(5)] + [
        ("debris", (-2.2, 50), 40), ("debris", (2.2, 56), 80),
        ("barrel", (2.3, 62), 0), ("crate", (-2.3, 66), 0),
        ("debris", (27, 16), 0), ("crate", (33.5, 8), 0), ("barrel", (26.5, 24), 0),
        ("fence_door", (60, 0, 32), 0, {"width": 2.4}),
        ("crate", (56, 10), 0), ("debris", (63, 20), 0), ("crate", (63.5, 38.5), 0),
    ],
    "fences": [((55, 32), (58.8, 32)), ((61.2, 32), (65, 32))],
    # Lamp posts stand by the walls, out of the way along the middle.
    "lamps": [(-2.5, 4), (2.5, 18), (2.5, 32), (-2.5, 46), (2.5, 58), (26, 10), (34, 28),
              (56.5, 14), (63.5, 26)],
    "spots": {"Debris": (0, 30), "Breach": (0, 40), "BigDoor": (30, 36), "Prison10": (60, 32),
              "Vault": (60, 37)},
}
