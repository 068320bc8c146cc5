"""The player's rig in the level scenes ("GamePlay1", "Tutorial"): the agent (capsule
mover, controller, input, lock-on, health, the world's agent figure with its Animator), the
third-person camera on "Main Camera" with the occluder fade, and the touch controls of the
HUD (the joystick on the left, the look pad over the right half, the action buttons).

`install(scene, tutorial)` rewrites the scene's "Player" and "Main Camera" objects and wires
the HUD that hud.py built.

The body under "Player/Figure" is the world's FigureAgent (world/figures.py), with the
"Player" controller written there: its state names are what the code plays.
"""

CANVAS = "Canvas"
HUD = "HudPanel"
PLAYER = "Player"
CAMERA = "Main Camera"

# The stick, the capsule and the speeds the code and the checks rely on.
CAPSULE = {"radius": 0.4, "height": 1.8, "center": [0, 0.9, 0], "stepOffset": 0.3,
           "slopeLimit": 45}
LOOK_SENSITIVITY = 0.05  # look units per pixel of drag (20 px turn the camera 4 degrees)


def _path(*names):
    return "/".join(names)


def _rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor), "anchorMax": list(anchor),
        "anchoredPosition": list(pos), "sizeDelta": list(size)}}


def _call(target, component, action, *args):
    return {"target": target, "component": component, "action": action, "args": list(args)}


# --- the figure --------------------------------------------------------------------------
FIGURE = "FigureAgent"  # the world's articulated agent (world/figures.py)


def figure():
    """The agent's figure under the capsule, feet at its origin, facing +Z. Its Animator
    runs the "Player" controller, whose states are the ones the player's code plays
    (locomotion by "Speed" and "Crouch", the strike, the take-downs)."""
    return {"prefab": FIGURE, "name": "Figure"}


def assets():
    """(folder, name, content) of what this module writes under assets/: nothing of its
    own now, as the figure, its clips and its controller are the world's."""
    return []


# --- the scene objects -------------------------------------------------------------------
def player(position=(0, 0, 0)):
    return {"name": PLAYER, "tag": "Player", "transform": {"position": list(position)},
            "components": [
                {"type": "Health", "fields": {"currentHealth": 300, "maxHealth": 300}},
                {"type": "CharacterController", "fields": dict(CAPSULE)},
                # The input stage comes first: the controller moves by this frame's stick.
                {"type": "PlayerInput"},
                {"type": "ThirdPersonController"},
                {"type": "LockOn", "fields": {"range": 6}},
                {"type": "player_controller", "fields": {"Anim": _path(PLAYER, "Figure")}},
                {"type": "PlayerWeaponManager"},
            ],
            "children": [figure()]}


def camera_components():
    return [
        {"type": "ThirdPersonCamera"},
        {"type": "HideObjects1", "fields": {"HiderMaterial": "Occluder", "OccluderMask": -1}},
        # What tells the occluder fade that the camera is inside an "Objects" volume.
        {"type": "SphereCollider", "fields": {"radius": 0.2, "isTrigger": True}},
    ]


def _find(objects, name):
    return next((o for o in objects if o.get("name") == name), None)


def _hud_button(hud, name):
    return _find(hud.get("children", []), name)


def _set_sprite(button, sprite):
    for c in (button or {}).get("components", []):
        if c["type"] == "Image":
            c.setdefault("fields", {})["sprite"] = sprite


def _on_click(button, calls):
    for c in button["components"]:
        if c["type"] == "Button":
            c.setdefault("fields", {})["onClick"] = calls


def _wire_hud(canvas, hud):
    """The HUD's player buttons call the player's input stage; the look pad lies under
    every button of the HUD and the joystick is on the left."""
    def call(action):
        return [_call(PLAYER, "PlayerInput", action)]
    for name, action in [("CrouchButton", "Crouch"), ("SprintButton", "ToggleSprint"),
                         ("LockOnButton", "ToggleLock"), ("HandsButton", "CustomAction")]:
        button = _hud_button(hud, name)
        if button:
            _on_click(button, call(action))
    hud["children"].append(_attack_button())
    # Under every button of the HUD, and shown only with it.
    hud["children"][0:0] = [look_pad()] + joystick()
    controls = _find(canvas.get("children", []), "MobileControls")
    if controls is not None:
        controls["children"] = []  # the joystick lives on the HUD panel


def _attack_button():
    return {"name": "AttackButton",
            "components": [_rect((300, -355), (220, 90)),
                           {"type": "Image", "fields": {"color": [0.45, 0.2, 0.16, 1]}},
                           {"type": "Button", "fields": {"onClick": [
                               _call(PLAYER, "PlayerInput", "Attack")]}}],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                     "sizeDelta": [0, 0]}},
                {"type": "Text", "fields": {"text": "Attack", "fontSize": 34,
                                            "alignment": "MiddleCenter",
                                            "raycastTarget": False}}]}]}


def look_pad():
    """`TouchPad` over the right half of the screen, beneath the HUD's buttons."""
    return {"name": "TouchPad", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [1, 1],
                                             "sizeDelta": [0, 0]}},
        {"type": "Image", "fields": {"color": [1, 1, 1, 0]}},
        {"type": "TouchPad", "fields": {"TouchSensMult": LOOK_SENSITIVITY}}]}


def joystick():
    return [
        {"name": "JoystickBase", "components": [
            _rect((-700, -265), (280, 280)),
            {"type": "Image", "fields": {"color": [1, 1, 1, 0.12], "raycastTarget": False}}]},
        {"name": "Joystick", "components": [
            _rect((-700, -320), (150, 150)),
            {"type": "Image", "fields": {"color": [1, 1, 1, 0.35]}},
            {"type": "Joystick", "fields": {"movementRange": 110}}]},
    ]


KEYS_TEXT = ("At a desk: WASD or the arrows walk, drag the mouse on the right half to look, "
             "Shift sprints, C crouches, E picks up or acts, F attacks, Q locks on.")


def _keys_line(canvas):
    """The desk keys, on the pause panel."""
    paused = _find(canvas.get("children", []), "PausePanel")
    if paused is None:
        return
    paused.setdefault("children", []).append({"name": "KeysText", "components": [
        _rect((0, -200), (1100, 90)),
        {"type": "Text", "fields": {"text": KEYS_TEXT, "fontSize": 28,
                                    "alignment": "MiddleCenter", "raycastTarget": False,
                                    "color": [0.85, 0.85, 0.8, 1]}}]})


def _keep_additions(old, rig):
    """Other parts of the content hang their own pieces on the player (the stealth kill's
    camera shots, the lock-on): the new rig keeps what it does not make itself."""
    names = {child["name"] for child in rig.get("children", [])}
    for child in old.get("children", []):
        if child["name"] not in names:
            rig.setdefault("children", []).append(child)
    # The mover's capsule is the player's body; the stand-in capsule of the spine goes.
    types = {c["type"] for c in rig.get("components", [])} | {"CapsuleCollider"}
    for component in old.get("components", []):
        if component["type"] not in types:
            rig.setdefault("components", []).append(component)


def install(scene, tutorial=False):
    objects = scene["objects"]
    old = _find(objects, PLAYER)
    position = old.get("transform", {}).get("position", [0, 0, 0]) if old else [0, 0, 0]
    rig = player(position)
    if old is None:
        objects.append(rig)
    else:
        _keep_additions(old, rig)
        objects[objects.index(old)] = rig
    camera = _find(objects, CAMERA)
    if camera is not None:
        camera["components"] = [c for c in camera.get("components", [])
                                if c["type"] == "Camera"] + camera_components()
    canvas = _find(objects, CANVAS)
    if canvas is None:
        return scene
    hud = _find(canvas.get("children", []), HUD)
    if hud is not None:
        _wire_hud(canvas, hud)
    _keys_line(canvas)
    manager = next(c for c in canvas["components"] if c["type"] == "Guimanager")
    manager.setdefault("fields", {}).update({
        "Stand": "crouch_stand", "Sit": "crouch_sit",
        "LockOnSprite": "lock_on", "UnlockSprite": "lock_off",
    })
    # He starts on his feet and locked on to no one: the buttons show it before any change.
    for name, sprite in [("CrouchButton", "crouch_stand"), ("LockOnButton", "lock_on")]:
        _set_sprite(_hud_button(hud, name) if hud else None, sprite)
    return scene
