"""The object dictionary of the scene format, shared by the parts that write scene content."""


def obj(name, components=(), children=(), active=True, tag=None, position=None,
        euler=None, scale=None, layer=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    transform = {}
    if position is not None:
        transform["position"] = list(position)
    if euler is not None:
        transform["eulerAngles"] = list(euler)
    if scale is not None:
        transform["scale"] = list(scale)
    if transform:
        o["transform"] = transform
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o
