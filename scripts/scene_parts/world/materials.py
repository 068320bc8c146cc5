"""The world's materials: plain colours, some with a pattern the lit shader draws from
world position (so the repository carries no pictures). `_Pattern` picks it:
0 plain, 1 concrete, 2 tiles, 3 brick, 4 grass, 5 metal stripes, 6 wood planks,
7 gravel; `_PatternScale` is the size of one tile, brick or plank in metres. `_Emission`
lifts a material above its lighting (lamps, screens, things to interact with).

Colour code: guards wear slate blue, prisoners orange, the agent charcoal with a red
scarf; what the player can use glows warm yellow.
"""

PLAIN, CONCRETE, TILES, BRICK, GRASS, METAL, WOOD, GRAVEL = range(8)

# name: (colour, pattern, pattern scale, emission)
MATERIALS = {
    "Concrete": ((0.58, 0.58, 0.56, 1), CONCRETE, 1.0, 0),
    "ConcreteDark": ((0.36, 0.37, 0.38, 1), CONCRETE, 1.0, 0),
    "Brick": ((0.55, 0.30, 0.24, 1), BRICK, 0.5, 0),
    "BrickDark": ((0.38, 0.22, 0.19, 1), BRICK, 0.5, 0),
    "Tiles": ((0.70, 0.72, 0.70, 1), TILES, 1.0, 0),
    "TilesBlue": ((0.42, 0.52, 0.60, 1), TILES, 0.6, 0),
    "Grass": ((0.27, 0.42, 0.20, 1), GRASS, 1.0, 0),
    "Gravel": ((0.46, 0.44, 0.40, 1), GRAVEL, 1.0, 0),
    "Asphalt": ((0.22, 0.23, 0.24, 1), GRAVEL, 1.0, 0),
    "Steel": ((0.50, 0.53, 0.56, 1), METAL, 0.25, 0),
    "SteelDark": ((0.25, 0.27, 0.29, 1), METAL, 0.25, 0),
    "Bars": ((0.20, 0.21, 0.23, 1), PLAIN, 1.0, 0),
    "Wood": ((0.50, 0.34, 0.20, 1), WOOD, 0.25, 0),
    "WoodDark": ((0.32, 0.21, 0.13, 1), WOOD, 0.3, 0),
    "Roof": ((0.30, 0.27, 0.26, 1), METAL, 0.5, 0),
    "Paint": ((0.80, 0.78, 0.70, 1), PLAIN, 1.0, 0),
    "Hazard": ((0.85, 0.65, 0.10, 1), METAL, 0.4, 0),
    "Cloth": ((0.75, 0.75, 0.70, 1), PLAIN, 1.0, 0),
    "Blanket": ((0.30, 0.35, 0.28, 1), PLAIN, 1.0, 0),
    "Rope": ((0.62, 0.52, 0.34, 1), PLAIN, 1.0, 0),
    "Acid": ((0.35, 0.95, 0.25, 1), PLAIN, 1.0, 0.6),
    "Lamp": ((1.0, 0.88, 0.60, 1), PLAIN, 1.0, 1.0),
    "LampCold": ((0.72, 0.80, 0.88, 1), PLAIN, 1.0, 0.45),
    "Screen": ((0.30, 0.75, 0.95, 1), PLAIN, 1.0, 0.8),
    "ScreenRed": ((0.95, 0.25, 0.20, 1), PLAIN, 1.0, 0.8),
    "Usable": ((0.95, 0.75, 0.25, 1), PLAIN, 1.0, 0.35),
    "Gold": ((0.95, 0.78, 0.25, 1), METAL, 0.1, 0.45),
    "Bus": ((0.78, 0.62, 0.18, 1), METAL, 0.6, 0),
    "Glass": ((0.10, 0.14, 0.18, 1), PLAIN, 1.0, 0),
    "Water": ((0.20, 0.30, 0.34, 1), PLAIN, 1.0, 0),
    "Dirt": ((0.36, 0.29, 0.21, 1), GRAVEL, 1.0, 0),
    # people
    "Skin": ((0.86, 0.66, 0.52, 1), PLAIN, 1.0, 0),
    "SkinDark": ((0.55, 0.38, 0.27, 1), PLAIN, 1.0, 0),
    "AgentSuit": ((0.14, 0.15, 0.17, 1), PLAIN, 1.0, 0),
    "AgentScarf": ((0.75, 0.12, 0.10, 1), PLAIN, 1.0, 0),
    "GuardUniform": ((0.24, 0.33, 0.50, 1), PLAIN, 1.0, 0),
    "GuardCap": ((0.12, 0.16, 0.26, 1), PLAIN, 1.0, 0),
    "PrisonerSuit": ((0.93, 0.45, 0.12, 1), PLAIN, 1.0, 0),
    "DarioSuit": ((0.96, 0.56, 0.16, 1), PLAIN, 1.0, 0),
    "Hair": ((0.16, 0.12, 0.09, 1), PLAIN, 1.0, 0),
    "HairGrey": ((0.62, 0.62, 0.60, 1), PLAIN, 1.0, 0),
    "Boots": ((0.10, 0.09, 0.08, 1), PLAIN, 1.0, 0),
    "Gun": ((0.08, 0.08, 0.09, 1), METAL, 0.1, 0),
}


def assets():
    """The material files, by name."""
    out = {}
    for name, (color, pattern, scale, emission) in MATERIALS.items():
        floats = {"_Mode": 0, "_Glossiness": 0.2, "_Pattern": pattern,
                  "_PatternScale": scale}
        if emission:
            floats["_Emission"] = emission
        out[name] = {"shader": "Standard", "colors": {"_Color": list(color)}, "floats": floats}
    # The chain fences: see-through, drawn after the solid world.
    out["FenceMesh"] = {"shader": "Standard", "colors": {"_Color": [0.62, 0.66, 0.70, 0.35]},
                        "floats": {"_Mode": 2, "_Pattern": METAL, "_PatternScale": 0.08},
                        "renderQueue": 3000, "keywords": ["_ALPHABLEND_ON"],
                        "tags": {"RenderType": "Transparent"}}
    return out
