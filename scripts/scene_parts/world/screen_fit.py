"""Fits the interface to every phone shape: an element laid out on the 1920 x 1080
reference from the centre of a full-screen parent is anchored instead to the edge or
corner it sits near, at the same distance, so it keeps its place at 16:9 and stays on
screen, clear of its neighbours, at 19.5:9 and 4:3. Elements in the middle band stay
centred; elements inside a smaller container, or on a canvas that fits its whole reference
area to the screen, are left as they are."""

HALF = (960, 540)
EDGE_ZONE = (200, 240)  # an element's edge this close to the screen's edge is anchored to it


def _rect(o):
    for c in o.get("components", []):
        if c.get("type") == "RectTransform":
            return c.setdefault("fields", {})
    return None


def _full_screen(fields):
    return (fields is None or (fields.get("anchorMin") == [0, 0] and fields.get("anchorMax") == [1, 1]
                               and fields.get("sizeDelta", [0, 0]) == [0, 0]
                               and fields.get("anchoredPosition", [0, 0]) == [0, 0]))


def _is_canvas(o):
    return any(c.get("type") == "Canvas" for c in o.get("components", []))


def _anchor_axis(centre, size, axis):
    low = centre - size / 2 + HALF[axis]
    high = HALF[axis] - (centre + size / 2)
    if low < EDGE_ZONE[axis] <= high:
        return 0
    if high < EDGE_ZONE[axis] <= low:
        return 1
    return 0.5


def _fit(o):
    fields = _rect(o)
    if not fields or fields.get("anchorMin") != [0.5, 0.5] or fields.get("anchorMax") != [0.5, 0.5]:
        return
    x, y = fields.get("anchoredPosition", [0, 0])
    w, h = fields.get("sizeDelta", [100, 100])
    ax, ay = _anchor_axis(x, w, 0), _anchor_axis(y, h, 1)
    if (ax, ay) == (0.5, 0.5):
        return
    fields["anchorMin"] = fields["anchorMax"] = [ax, ay]
    fields["anchoredPosition"] = [x - (ax - 0.5) * 2 * HALF[0], y - (ay - 0.5) * 2 * HALF[1]]


def _keeps_reference_area(o):
    # A door puzzle's canvas fits the whole reference area to the screen itself, its labels
    # lined up with the puzzle's pieces.
    return any(c.get("type") == "PuzzleScreenFit" for c in o.get("components", []))


def _walk(o, parent_full):
    if not isinstance(o, dict) or _keeps_reference_area(o):
        return
    if parent_full:
        _fit(o)
    fields = _rect(o)
    full = _is_canvas(o) or (parent_full and _full_screen(fields))
    for child in o.get("children", []):
        _walk(child, full)


def fit(scene):
    for root in scene.get("objects", []):
        _walk(root, False)
    return scene
