# Day 0, the arrival: the road to the prison gate, the outer wall with its gate house and
# towers, the bus waiting at the gate (the intro's own bus and gate stand where they are).
LAYOUT = {
    "place": "Arrival",
    "look": "dusk",
    "floors": [("Grass", (-40, -40, 40, 5.6)), ("Asphalt", (-4, -40, 4, 5.6)),
               ("Gravel", (-30, 6.4, 30, 30))],
    "walls": [
        ("Brick", (-30, 6), (-4, 6), 6, []), ("Brick", (4, 6), (30, 6), 6, []),
        ("Brick", (-30, 6), (-30, 30), 6, []), ("Brick", (30, 6), (30, 30), 6, []),
    ],
    "rooms": [
        ("TowerLeft", "BrickDark", (-7, 4, -4, 8), 8, {}),
        ("TowerRight", "BrickDark", (4, 4, 7, 8), 8, {}),
    ],
    "props": [
        ("watch_tower", (-22, 12), 0), ("watch_tower", (22, 12), 0),
        ("camera_mast", (-6, 2), 160), ("light_tower", (15, 1), 200),
        ("crate", (-9, -2), 20), ("crate", (-9.8, -0.6), 0, {"size": 0.8}),
        ("barrel", (8, 1), 0), ("barrel", (8.8, 2), 0),
    ],
    "fences": [((-30, -30), (-6, -30)), ((14, -30), (30, -30))],
    "lamps": [(-5, -20), (5, -26), (-5, -34)],
    "spots": {"Gate": (0, 6), "BusStop": (0, -6)},
}
LAYOUT["people"] = [("FigureGuardArmed", (-2.5, 4.5), 180), ("FigureGuard", (2.5, 4.5), 200),
                    ("FigureDario", (1.8, -2), 150), ("FigureGuardArmed", (-6, 0), 120)]
