"""The tutorial's course (scene "Tutorial"): a walled lane of about a hundred metres that a
new player walks in two minutes, meeting one idea at each station:

    z = 0   start: the hint box, the swipe-to-look hint (the look pad swaps it for the
            joystick hints after the first drag)
    z = 6   the camera-move hint (CameraenterTutorial)
    z = 14  crouch step (tutorialTriggers: reveals the crouch button), its explanation
            (ForTutorial) at z = 17, and the bar at z = 20 that only a crouched player
            passes under
    z = 26  sprint step, then a 30 m stretch with markers (TUtorialTriggerCheck)
    z = 60  pick-up step; the key at z = 64 (an item pick-up zone)
    z = 70  lock-on step; the training dummy at (2, 76), tagged "Enemy"
    z = 90  the finish: walking into it ends the tutorial (Guimanager.TutorialDone sets
            "TutorialDone" and loads the menu)

A step volume is a box that fires the arrival and switches itself off, with a capsule
across the lane inside it that stays on, so the step still hears the player leave (a
switched-off collider sends no leave event) and shows its effect then.

`install(scene)` adds the course under "Level" and the tutorial's panels to the canvas.
"""

CANVAS = "Canvas"
HUD = "HudPanel"
TUTORIAL_UI = "Tutorial"
LANE_HALF_WIDTH = 4
LANE_END = 96
BAR_Z = 20.5
BAR_UNDERSIDE = 1.5  # standing (1.8 m) does not fit; crouched (1.1 m) does
DUMMY = (2, 76)
KEY = (0, 64)
FINISH_Z = 90

FLOOR = "CourseFloor"
WALL = "CourseWall"
MARK = "CourseMark"
GLOW = "CourseGlow"
MATERIALS = {
    FLOOR: [0.42, 0.42, 0.40, 1],
    WALL: [0.55, 0.52, 0.48, 1],
    MARK: [0.95, 0.75, 0.2, 1],
    GLOW: [0.3, 0.9, 0.45, 1],
}
PANEL_BG = [0.05, 0.06, 0.08, 1]  # opaque: a newer box covers an older one
WHITE = [1, 1, 1, 1]


def _path(*names):
    return "/".join(names)


def _at(o, position):
    o["transform"] = {"position": list(position)}
    return o


def _obj(name, components=(), children=(), active=True, tag=None):
    o = {"name": name, "components": list(components), "children": list(children)}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    return o


def _mesh(material, mesh="Box"):
    return {"type": "MeshRenderer", "fields": {"mesh": mesh, "sharedMaterial": material}}


def _block(name, center, size, material=WALL, solid=True):
    components = [_mesh(material)]
    if solid:
        components.append({"type": "BoxCollider"})
    o = _obj(name, components)
    o["transform"] = {"position": list(center), "scale": list(size)}
    return o


def _trigger_box(size):
    return {"type": "BoxCollider", "fields": {"size": list(size), "isTrigger": True}}


def _across_lane():
    """A capsule lying across the lane: whoever walks the lane passes through it."""
    return {"type": "CapsuleCollider", "fields": {
        "radius": 0.6, "height": 2 * LANE_HALF_WIDTH, "direction": 0, "isTrigger": True}}


def _call(target, component, action, *args):
    return {"target": target, "component": component, "action": action, "args": list(args)}


# --- the lane ----------------------------------------------------------------------------
def _lane():
    length = LANE_END + 6
    middle = (LANE_END - 6) / 2
    w = LANE_HALF_WIDTH
    return [
        _block("Floor", (0, -0.5, middle), (2 * w + 1, 1, length), FLOOR),
        _block("WallLeft", (-w - 0.25, 1.5, middle), (0.5, 3, length)),
        _block("WallRight", (w + 0.25, 1.5, middle), (0.5, 3, length)),
        _block("WallBack", (0, 1.5, -6.25), (2 * w + 1, 3, 0.5)),
        _block("WallEnd", (0, 1.5, LANE_END + 0.25), (2 * w + 1, 3, 0.5)),
    ]


def _arrow(z):
    """The floor arrow a step switches off on arrival (its first child)."""
    return _block("Arrow", (0, 0.02, z - 1.2), (0.6, 0.04, 1.2), MARK, solid=False)


def _step(name, z, button, panel, fx):
    o = _obj(name, [_trigger_box((2 * LANE_HALF_WIDTH, 2.5, 2)), _across_lane(),
                    {"type": "tutorialTriggers", "fields": {
                        "Button1": button, "PAnelStop": panel, "fx": fx,
                        "CrouchButton": _path(CANVAS, HUD, "CrouchButton")}}],
             [_arrow(0)])
    return _at(o, (0, 1.25, z))


def _fx(name, z):
    """A glow beside the lane that lights up once the player has passed a step."""
    o = _block(name, (LANE_HALF_WIDTH - 0.3, 2.6, z), (0.3, 0.3, 0.3), GLOW, solid=False)
    o["active"] = False
    return o


def _marker(name, z):
    ring = _block("Ring", (0, 0, 0), (2 * LANE_HALF_WIDTH - 0.5, 0.08, 0.3), MARK, solid=False)
    o = _obj(name, [_trigger_box((2 * LANE_HALF_WIDTH, 2.5, 1)), {"type": "TUtorialTriggerCheck"}],
             [ring])
    return _at(o, (0, 1.25, z))


def course():
    ui = _path(CANVAS, HUD, TUTORIAL_UI)
    hud = _path(CANVAS, HUD)
    parts = _lane() + [
        _at(_obj("LookZone", [_trigger_box((2 * LANE_HALF_WIDTH, 2.5, 2)),
                              {"type": "CameraenterTutorial", "fields": {
                                  "CameraPanel": _path(ui, "CameraHint")}}]), (0, 1.25, 6)),
        _step("CrouchStep", 14, _path(hud, "CrouchButton"), _path(ui, "CrouchPanel"),
              _path("Level", "Course", "CrouchFx")),
        _fx("CrouchFx", 14),
        _at(_obj("CrouchExplain", [_trigger_box((2 * LANE_HALF_WIDTH, 2.5, 1.5)),
                                   {"type": "ForTutorial", "fields": {
                                       "NewpanelCronch": _path(ui, "CrouchExplainPanel")}}]),
            (0, 1.25, 17)),
        _block("Bar", (0, BAR_UNDERSIDE + 0.25, BAR_Z), (2 * LANE_HALF_WIDTH, 0.5, 1), MARK),
        _block("BarWall", (0, 2.5, BAR_Z), (2 * LANE_HALF_WIDTH, 1, 0.4)),
        _step("SprintStep", 26, _path(hud, "SprintButton"), _path(ui, "SprintPanel"),
              _path("Level", "Course", "SprintFx")),
        _fx("SprintFx", 26),
        _marker("Marker1", 34), _marker("Marker2", 42), _marker("Marker3", 50),
        _step("PickUpStep", 60, _path(hud, "HandsButton"), _path(ui, "PickUpPanel"),
              _path("Level", "Course", "PickUpFx")),
        _fx("PickUpFx", 60),
        _at(_obj("KeyZone", [_trigger_box((2.5, 2.5, 2.5)),
                             {"type": "ItemPickup", "fields": {
                                 "item": _path("Level", "Course", "KeyZone", "Key"),
                                 "onPickUp": [_call("SoundManager", "SoundManager",
                                                    "PickUpSoundPlay")]}}],
                 [_block("Key", (0, -0.6, 0), (0.25, 0.1, 0.5), MARK, solid=False)]),
            (KEY[0], 1.25, KEY[1])),
        _step("LockStep", 70, _path(hud, "LockOnButton"), _path(ui, "LockPanel"),
              _path("Level", "Course", "LockFx")),
        _fx("LockFx", 70),
        _at(_obj("Dummy", [_mesh(WALL, "Capsule"),
                           {"type": "CapsuleCollider", "fields": {"radius": 0.35, "height": 1.8}},
                           {"type": "Health", "fields": {"currentHealth": 100,
                                                         "maxHealth": 100}}],
                 tag="Enemy"), (DUMMY[0], 0.9, DUMMY[1])),
        _marker("Marker4", 82),
        _at(_obj("TutorialFinish", [_trigger_box((2 * LANE_HALF_WIDTH, 2.5, 2)),
                                    {"type": "GenericAction", "fields": {
                                        "autoAction": True, "once": True, "duration": 0.5,
                                        "animationState": "",
                                        "onAction": [_call(CANVAS, "Guimanager",
                                                           "TutorialDone")]}}],
                 [_block("Gate", (0, 1.3, 0), (2 * LANE_HALF_WIDTH, 0.3, 0.3), GLOW,
                         solid=False)]),
            (0, 1.25, FINISH_Z)),
    ]
    return _obj("Course", children=parts)


# --- the tutorial's panels ---------------------------------------------------------------
def _rect(pos, size):
    return {"type": "RectTransform", "fields": {
        "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def _text(name, content, pos, size, font=34, color=WHITE, active=True):
    return _obj(name, [_rect(pos, size), {"type": "Text", "fields": {
        "text": content, "fontSize": font, "alignment": "MiddleCenter", "color": color,
        "raycastTarget": False}}], active=active)


def _panel(name, content, active=False, extra_calls=(), row=0):
    """A box at the top of the screen that its own button closes (the `tutorial` hint
    box); it takes no touches but the button's, so looking goes on around it."""
    close = [_call(_path(CANVAS, HUD, TUTORIAL_UI, name), "tutorial", "Major_hint")]
    close += list(extra_calls)
    button = _obj("CloseButton", [_rect((-480, 0), (180, 80)),
                                  {"type": "Image", "fields": {"color": [0.16, 0.45, 0.22, 1]}},
                                  {"type": "Button", "fields": {"onClick": close}}],
                  [_text("Label", "OK", (0, 0), (180, 80), font=32)])
    # Steps speak in the top row, explanations in the one below it.
    return _obj(name, [_rect((0, 250 - 160 * row), (1200, 140)),
                       {"type": "Image", "fields": {"color": PANEL_BG, "raycastTarget": False}},
                       {"type": "tutorial"}],
                [_text("Text", content, (40, 0), (720, 130), font=32), button],
                active=active)


def overlay():
    manager_object = _path(CANVAS, HUD, TUTORIAL_UI)
    return _obj(TUTORIAL_UI, [
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                             "sizeDelta": [0, 0]}},
        {"type": "TutorialManager", "fields": {
            "JoyStick": _path(CANVAS, HUD, "JoystickBase"),
            "Crouch": _path(CANVAS, HUD, "CrouchButton"),
            "Punch": _path(CANVAS, HUD, "AttackButton"),
            "PickUp": _path(CANVAS, HUD, "HandsButton"),
            "LockOnTarget": _path(CANVAS, HUD, "LockOnButton"),
            "Sprint": _path(CANVAS, HUD, "SprintButton"),
            "LevelTime": _path(CANVAS, HUD, "LevelTime"),
            "Hint": _path(CANVAS, HUD, "HintsButton"),
            "Health": _path(CANVAS, HUD, "HealthBar"),
            "CameraMove": _path(manager_object, "CameraMove")}}], [
        _panel("StartHint", "Welcome, agent. Swipe the right half of the screen (or drag the "
               "mouse there) to look around.", active=True,
               extra_calls=[_call(manager_object, "TutorialManager", "JoystickDone")]),
        _text("SwapCameraText", "Swipe here to look around", (480, -20), (700, 70), font=34),
        _obj("MoveImage", [_rect((-480, -230), (220, 60)),
                           {"type": "Image", "fields": {"color": [0.95, 0.75, 0.2, 0.8],
                                                        "raycastTarget": False}}],
             [_text("Label", "Move", (0, 0), (220, 60), font=30, color=[0.1, 0.1, 0.1, 1])]),
        _text("MoveJoysticText", "Walk with the joystick (or WASD, arrows)", (-560, -230),
              (640, 60), font=30, active=False),
        _obj("JoysticImageShow", [_rect((-700, -400), (330, 330)),
                                  {"type": "Image", "fields": {"color": [0.95, 0.75, 0.2, 0.3],
                                                               "raycastTarget": False}}],
             active=False),
        _text("CameraMove", "Drag on this side to turn the camera", (480, -80), (700, 60),
              font=28, color=[0.95, 0.75, 0.2, 1], active=False),
        _panel("CameraHint", "Look around any time: drag on the right half of the screen, "
               "or drag with the mouse.", row=1),
        _panel("CrouchPanel", "A bar blocks the lane. Crouch (the Crouch button, or C) and "
               "walk under it."),
        _panel("CrouchExplainPanel", "Crouched you are slower, but guards notice you less. "
               "Tap Crouch (or C) again to stand up.", row=1),
        _panel("SprintPanel", "Sprint down the stretch: hold Shift, or tap Sprint while you "
               "walk. Run through the yellow markers."),
        _panel("PickUpPanel", "A key lies ahead. Stand by it and tap Pick up (or E)."),
        _panel("LockPanel", "A training dummy stands ahead. Tap Lock on (or Q) to face it, "
               "then Attack (or F). Then walk on to the green gate."),
    ])


def _find(objects, name):
    return next((o for o in objects if o.get("name") == name), None)


def _hide_joystick_images(hud):
    """In the tutorial the joystick shows itself after the first look around."""
    for name in ("JoystickBase", "Joystick"):
        stick = _find(hud.get("children", []), name)
        for c in (stick or {}).get("components", []):
            if c["type"] == "Image":
                c["fields"]["enabled"] = False


def install(scene):
    level = _find(scene["objects"], "Level")
    level.setdefault("children", []).append(course())
    canvas = _find(scene["objects"], CANVAS)
    hud = _find(canvas["children"], HUD)
    # The course's hints are part of the HUD: they go when a panel of the flow replaces it
    # (pause, outcome) and lie under every overlay opened over it.
    hud.setdefault("children", []).append(overlay())
    crouch = _find(hud.get("children", []), "CrouchButton")
    if crouch is not None:
        crouch["active"] = False  # the crouch step reveals it
    _hide_joystick_images(hud)
    pad = _find(hud["children"], "TouchPad")
    ui = _path(CANVAS, HUD, TUTORIAL_UI)
    for c in pad["components"]:
        if c["type"] == "TouchPad":
            c["fields"].update({
                "MoveImage": _path(ui, "MoveImage"),
                "MoveJoysticText": _path(ui, "MoveJoysticText"),
                "SwapCameraText": _path(ui, "SwapCameraText"),
                "JoysticImageShow": _path(ui, "JoysticImageShow"),
                "JoysticImage": [_path(CANVAS, HUD, "JoystickBase"),
                                 _path(CANVAS, HUD, "Joystick")]})
    return scene


def assets():
    return [("materials", name, {"shader": "Standard", "colors": {"_Color": color},
                                 "floats": {"_Mode": 0, "_Glossiness": 0.1}})
            for name, color in MATERIALS.items()]
