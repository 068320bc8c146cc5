"""The canvas pieces of the scene format that the menu, the HUD and the timelines' panels are
built from: rectangles, texts, buttons, panels and the button bindings, with the game's
colours. Callers pick their own button size and font; the shapes are the same everywhere.
"""

from scene_parts.objects import obj

CANVAS = "Canvas"

PANEL_BG = [0.05, 0.06, 0.08, 0.92]
DIM_BG = [0.0, 0.0, 0.0, 0.6]
BUTTON = [0.22, 0.24, 0.28, 1]
BUTTON_GO = [0.16, 0.45, 0.22, 1]
BUTTON_STOP = [0.55, 0.16, 0.14, 1]
WHITE = [1, 1, 1, 1]


def path(*names):
    return "/".join(names)


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    """A rectangle of `size` canvas units centred at `pos` from an anchor point."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def stretch():
    """A rectangle that fills its parent."""
    return {"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def label(content, font, align="MiddleCenter", color=WHITE):
    """A text component that lets touches through to what lies under it."""
    return {"type": "Text", "fields": {"text": content, "fontSize": font, "alignment": align,
                                       "color": color, "raycastTarget": False}}


def text(name, content, pos=(0, 0), size=(800, 80), font=40, align="MiddleCenter",
         color=WHITE, active=True):
    return obj(name, [rect(pos, size), label(content, font, align, color)], active=active)


def call(target, action, *args, component=None):
    """One entry of a button's onClick list."""
    binding = {"target": target, "action": action}
    if component:
        binding["component"] = component
    if args:
        binding["args"] = list(args)
    return binding


def gui(action, *args):
    """A call on the flow manager of the scene's canvas."""
    return call(CANVAS, action, *args, component="Guimanager")


def button(name, caption, pos, on_click, size=(360, 90), color=BUTTON, font=36, active=True,
           extra=(), children=()):
    caption_obj = obj("Label", [stretch(), label(caption, font)])
    return obj(name, [rect(pos, size), {"type": "Image", "fields": {"color": color}},
                      {"type": "Button", "fields": {"onClick": list(on_click)}}] + list(extra),
               [caption_obj] + list(children), active=active)


def panel(name, children, active=False, color=PANEL_BG, extra=()):
    return obj(name, [stretch(), {"type": "Image", "fields": {"color": color}}] + list(extra),
               children, active=active)
