"""The smallest pieces of the world: a named box, cylinder or sphere with a material, solid
or not, and groups of them. Everything the generator builds is made of these, so a scene
carries plain MeshRenderer and BoxCollider components the engine already knows.

Positions are centres in metres, sizes full extents; the primitive meshes are a unit box,
a sphere one unit across and a cylinder/capsule two units tall and one across (so a
cylinder of height h gets a Y scale of h / 2).
"""


def node(name, components=(), children=(), position=None, euler=None, scale=None,
         active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    transform = {}
    if position is not None:
        transform["position"] = [round(v, 4) for v in position]
    if euler is not None and any(euler):
        transform["eulerAngles"] = [round(v, 4) for v in euler]
    if scale is not None:
        transform["scale"] = [round(v, 4) for v in scale]
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def mesh(kind, material):
    fields = {"mesh": kind}
    if material:
        fields["sharedMaterial"] = material
    return {"type": "MeshRenderer", "fields": fields}


def box(name, center, size, material, solid=False, euler=None):
    components = [mesh("Box", material)]
    if solid:
        components.append({"type": "BoxCollider"})
    return node(name, components, position=center, euler=euler, scale=size)


def cylinder(name, center, diameter, height, material, solid=False, euler=None):
    components = [mesh("Cylinder", material)]
    if solid:
        components.append({"type": "BoxCollider"})
    return node(name, components, position=center, euler=euler,
                scale=(diameter, height / 2, diameter))


def sphere(name, center, diameter, material, scale=None):
    return node(name, [mesh("Sphere", material)], position=center,
                scale=scale or (diameter, diameter, diameter))


def group(name, children, position=(0, 0, 0), euler=None, active=True):
    return node(name, children=children, position=position, euler=euler, active=active)


def light(name, position, kind="Point", color=(1, 0.85, 0.6, 1), intensity=1.5, range_=10,
          spot_angle=60, euler=None, shadows=None):
    fields = {"type": kind, "color": list(color), "intensity": intensity}
    if kind != "Directional":
        fields["range"] = range_
    if kind == "Spot":
        fields["spotAngle"] = spot_angle
    if shadows:
        fields["shadows"] = shadows
    return node(name, [{"type": "Light", "fields": fields}], position=position, euler=euler)
