"""The player's rig in the level scenes ("GamePlay1", "Tutorial"): the agent (capsule
mover, controller, input, lock-on, health, a figure of primitives with its Animator), the
third-person camera on "Main Camera" with the occluder fade, and the touch controls of the
HUD (the joystick on the left, the look pad over the right half, the action buttons).

`install(scene, tutorial)` rewrites the scene's "Player" and "Main Camera" objects and wires
the HUD that hud.py built; `assets()` gives the player's clips and its animator controller.

The figure keeps the joint names of the world's articulated figures (Hips, Hips/Spine,
.../ShoulderL/ElbowL, Hips/ThighL/KneeL, ...) so that one of them can take its place under
"Player/Figure"; the controller's state names are what the code plays.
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
def _part(name, mesh, position, scale, material):
    return {"name": name, "transform": {"position": list(position), "scale": list(scale)},
            "components": [{"type": "MeshRenderer", "fields": {"mesh": mesh,
                                                               "sharedMaterial": material}}]}


def _joint(name, position, children):
    return {"name": name, "transform": {"position": list(position)}, "children": children}


def _arm(side):
    x = -0.27 if side == "L" else 0.27
    return _joint(f"Shoulder{side}", (x, 0.46, 0), [
        _part("UpperArm", "Box", (0, -0.16, 0), (0.12, 0.34, 0.12), "PlayerSuit"),
        _joint(f"Elbow{side}", (0, -0.32, 0), [
            _part("Forearm", "Box", (0, -0.15, 0), (0.1, 0.3, 0.1), "PlayerSuit"),
            _part("Hand", "Sphere", (0, -0.33, 0), (0.11, 0.11, 0.11), "PlayerSkin")])])


def _leg(side):
    x = -0.11 if side == "L" else 0.11
    return _joint(f"Thigh{side}", (x, -0.05, 0), [
        _part("Thigh", "Box", (0, -0.21, 0), (0.16, 0.44, 0.16), "PlayerSuit"),
        _joint(f"Knee{side}", (0, -0.42, 0), [
            _part("Shin", "Box", (0, -0.2, 0), (0.13, 0.4, 0.13), "PlayerSuit"),
            _part("Foot", "Box", (0, -0.39, 0.05), (0.13, 0.08, 0.27), "PlayerBoots")])])


def figure():
    """The agent, 1.78 m, feet at its origin, facing +Z; the Animator is on its root."""
    torso = _part("Torso", "Box", (0, 0.27, 0), (0.42, 0.5, 0.24), "PlayerSuit")
    torso["components"][0]["type"] = "SkinnedMeshRenderer"  # his clothes: a disguise swaps it
    spine = _joint("Spine", (0, 0.08, 0), [
        torso,
        _joint("Neck", (0, 0.52, 0), [
            _part("Head", "Sphere", (0, 0.16, 0), (0.22, 0.27, 0.25), "PlayerSkin"),
            _part("Hair", "Sphere", (0, 0.22, -0.015), (0.235, 0.17, 0.26), "PlayerBoots")]),
        _arm("L"), _arm("R")])
    hips = _joint("Hips", (0, 0.9, 0), [
        _part("Pelvis", "Box", (0, -0.02, 0), (0.36, 0.18, 0.22), "PlayerSuit"),
        spine, _leg("L"), _leg("R")])
    return {"name": "Figure",
            "components": [{"type": "Animator", "fields": {"controller": "Player"}}],
            "children": [hips]}


# --- clips and the controller ----------------------------------------------------------
JOINTS = {"hips": "Hips", "spine": "Hips/Spine", "neck": "Hips/Spine/Neck",
          "armL": "Hips/Spine/ShoulderL", "elbowL": "Hips/Spine/ShoulderL/ElbowL",
          "armR": "Hips/Spine/ShoulderR", "elbowR": "Hips/Spine/ShoulderR/ElbowR",
          "legL": "Hips/ThighL", "kneeL": "Hips/ThighL/KneeL",
          "legR": "Hips/ThighR", "kneeR": "Hips/ThighR/KneeR"}
REST = {"armL": (0, 0, -6), "armR": (0, 0, 6), "elbowL": (-8, 0, 0), "elbowR": (-8, 0, 0)}


def _clip(length, wrap, poses, hips=None):
    """`poses`: [(time, {joint: euler})]; joints a pose leaves out rest. `hips`: [(time,
    height)] of the hips joint (crouching)."""
    curves = []
    for short, joint in JOINTS.items():
        rest = REST.get(short, (0, 0, 0))
        keys = [[t, list(pose.get(short, rest))] for t, pose in poses]
        curves.append({"path": joint, "field": "localEulerAngles",
                       "keys": keys})
    heights = hips or [(0, 0.9)]
    curves.append({"path": "Hips", "field": "localPosition",
                   "keys": [[t, [0, h, 0]] for t, h in heights]})
    return {"length": length, "wrapMode": wrap, "curves": curves}


def _stride(swing, knee, arm, lean=0, crouch=0):
    return lambda s: {"legL": (swing * s - crouch, 0, 0), "legR": (-swing * s - crouch, 0, 0),
                      "kneeL": (knee * max(0, -s) + crouch * 2, 0, 0),
                      "kneeR": (knee * max(0, s) + crouch * 2, 0, 0),
                      "armL": (-arm * s, 0, -6), "armR": (arm * s, 0, 6),
                      "spine": (lean, 0, 0)}


def _cycle(length, pose, hips):
    return _clip(length, "Loop", [(0, pose(1)), (length / 4, pose(0)), (length / 2, pose(-1)),
                                  (3 * length / 4, pose(0)), (length, pose(1))],
                 [(0, hips), (length, hips)])


def clips():
    crouched = {"legL": (-70, 0, 0), "legR": (-70, 0, 0), "kneeL": (120, 0, 0),
                "kneeR": (120, 0, 0), "spine": (25, 0, 0)}
    strike = {"armR": (-95, 0, 6), "elbowR": (-5, 0, 0), "spine": (8, -15, 0)}
    stab = {"armR": (-70, 0, 20), "elbowR": (-60, 0, 0), "armL": (-60, 0, -20),
            "elbowL": (-50, 0, 0), "spine": (15, 0, 0)}
    twist = {"armR": (-80, 0, 35), "armL": (-80, 0, -35), "elbowR": (-70, 0, 0),
             "elbowL": (-70, 0, 0), "spine": (10, 20, 0)}
    reach = {"armR": (-45, 0, 6), "elbowR": (-10, 0, 0), "spine": (40, 0, 0),
             "legL": (-40, 0, 0), "legR": (-40, 0, 0), "kneeL": (70, 0, 0), "kneeR": (70, 0, 0)}
    work = {"armR": (-60, 0, 10), "armL": (-60, 0, -10), "elbowR": (-40, 0, 0),
            "elbowL": (-40, 0, 0), "spine": (20, 0, 0)}
    return {
        "player_idle": _clip(2.0, "Loop", [(0, {}), (1.0, {"spine": (2, 0, 0)}), (2.0, {})]),
        "player_walk": _cycle(1.0, _stride(28, 40, 22), 0.9),
        "player_run": _cycle(0.6, _stride(45, 70, 40, lean=10), 0.88),
        "player_crouch_idle": _clip(1.0, "Loop", [(0, crouched), (1.0, crouched)],
                                    [(0, 0.55), (1.0, 0.55)]),
        "player_crouch_walk": _cycle(1.2, _stride(20, 25, 10, lean=25, crouch=60), 0.55),
        "player_strike": _clip(0.5, "Once", [(0, {}), (0.15, strike), (0.5, {})]),
        "player_knife": _clip(1.2, "Once", [(0, {}), (0.4, stab), (0.8, stab), (1.2, {})]),
        "player_neck_break": _clip(1.4, "Once", [(0, {}), (0.5, twist), (0.9, twist),
                                                 (1.4, {})]),
        "player_pick_up": _clip(0.8, "Once", [(0, {}), (0.4, reach), (0.8, {})],
                                [(0, 0.9), (0.4, 0.7), (0.8, 0.9)]),
        "player_action": _clip(1.5, "Once", [(0, work), (0.75, {"spine": (10, 0, 0)}),
                                             (1.5, work)]),
    }


# Locomotion states by the "Speed" (m/s) and "Crouch" parameters the controller sets.
WALK_FROM = 0.1
RUN_FROM = 3.5
LOCOMOTION = {
    "Idle": [("Crouch", "IfNot", 0), ("Speed", "Less", WALK_FROM)],
    "Walk": [("Crouch", "IfNot", 0), ("Speed", "Greater", WALK_FROM), ("Speed", "Less", RUN_FROM)],
    "Run": [("Crouch", "IfNot", 0), ("Speed", "Greater", RUN_FROM)],
    "CrouchIdle": [("Crouch", "If", 0), ("Speed", "Less", WALK_FROM)],
    "CrouchWalk": [("Crouch", "If", 0), ("Speed", "Greater", WALK_FROM)],
}
STATES = [  # name, clip, loop
    ("Idle", "player_idle", True), ("Walk", "player_walk", True), ("Run", "player_run", True),
    ("CrouchIdle", "player_crouch_idle", True), ("CrouchWalk", "player_crouch_walk", True),
    ("Attack", "player_strike", False), ("PickUp", "player_pick_up", False),
    ("Action", "player_action", False),
    ("Ex_P_B_1", "player_knife", False), ("Back_stab_neck_01", "player_knife", False),
    ("Back_neck_Break_01_001", "player_neck_break", False), ("Opening", "player_idle", False),
]
ONE_SHOTS = ["Attack", "PickUp", "Action", "Ex_P_B_1", "Back_stab_neck_01", "Back_neck_Break_01_001",
             "Opening"]


def controller():
    transitions = []
    for source in LOCOMOTION:
        for goal, conditions in LOCOMOTION.items():
            if goal == source:
                continue
            transitions.append({"from": source, "to": goal, "duration": 0.2, "conditions": [
                {"parameter": p, "mode": m, "threshold": t} for p, m, t in conditions]})
    for shot in ONE_SHOTS:
        transitions.append({"from": shot, "to": "Idle", "exitTime": 1.0, "duration": 0.15})
    return {"defaultState": "Idle",
            "parameters": {"Speed": "Float", "Crouch": "Bool"},
            "states": [{"name": n, "clip": c, "loop": loop} for n, c, loop in STATES],
            "transitions": transitions}


MATERIALS = {
    "PlayerSuit": [0.16, 0.18, 0.22, 1],
    "PlayerSkin": [0.86, 0.68, 0.55, 1],
    "PlayerBoots": [0.08, 0.07, 0.07, 1],
}


def assets():
    """(folder, name, content) of everything this module writes under assets/."""
    out = [("clips", name, clip) for name, clip in clips().items()]
    out.append(("controllers", "Player", controller()))
    for name, color in MATERIALS.items():
        out.append(("materials", name, {"shader": "Standard", "colors": {"_Color": color},
                                        "floats": {"_Mode": 0, "_Glossiness": 0.2}}))
    return out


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
            "components": [_rect((300, -430), (220, 90)),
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
            _rect((-700, -400), (280, 280)),
            {"type": "Image", "fields": {"color": [1, 1, 1, 0.12], "raycastTarget": False}}]},
        {"name": "Joystick", "components": [
            _rect((-700, -455), (150, 150)),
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
    return scene
