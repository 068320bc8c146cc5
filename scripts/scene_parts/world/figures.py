"""The people: one articulated figure (a rigid hierarchy of joints, each carrying its
mesh) dressed as the agent, an unarmed or armed guard, a prisoner or Dario, and the clips
that move it. A figure stands 1.78 m tall with its feet at its origin and faces +Z, the
size of the capsule mover (radius 0.4, height 1.8, centre 0.9): put it under the capsule's
object at (0, 0, 0).

Joints (paths from the figure's root, which carries the Animator):
    Hips, Hips/Spine, Hips/Spine/Neck, Hips/Spine/ShoulderL|R, .../ShoulderL/ElbowL,
    Hips/ThighL|R, Hips/ThighL/KneeL
Every clip keys every joint, so a state change never leaves a limb where the last
clip put it.
"""

from scene_parts.world.shapes import box, node, sphere

HIPS_HEIGHT = 0.9
CROUCH_HEIGHT = 0.62  # the hips of a crouching figure, inside the 1.1 m crouched capsule
JOINTS = ["Hips", "Hips/Spine", "Hips/Spine/Neck",
          "Hips/Spine/ShoulderL", "Hips/Spine/ShoulderL/ElbowL",
          "Hips/Spine/ShoulderR", "Hips/Spine/ShoulderR/ElbowR",
          "Hips/ThighL", "Hips/ThighL/KneeL", "Hips/ThighR", "Hips/ThighR/KneeR"]

# name: body, legs, skin, hair, extras
LOOKS = {
    "FigureAgent": ("AgentSuit", "AgentSuit", "Skin", "Hair", ["scarf", "gloves"]),
    "FigureGuard": ("GuardUniform", "GuardCap", "Skin", "Hair", ["cap", "belt"]),
    "FigureGuardArmed": ("GuardUniform", "GuardCap", "SkinDark", "Hair", ["cap", "belt", "rifle"]),
    "FigurePrisoner": ("PrisonerSuit", "PrisonerSuit", "SkinDark", None, []),
    "FigureDario": ("DarioSuit", "DarioSuit", "Skin", "HairGrey", ["beard"]),
}
CONTROLLER = {"FigureAgent": "Player", "FigureGuard": "VictimFigure",
              "FigureGuardArmed": "VictimFigure", "FigurePrisoner": "Figure",
              "FigureDario": "Figure"}


def _arm(side, body, skin, extras):
    x = -0.27 if side == "L" else 0.27
    hand = "Boots" if "gloves" in extras else skin
    forearm = [box("Forearm", (0, -0.15, 0), (0.1, 0.3, 0.1), body),
               sphere("Hand", (0, -0.33, 0), 0.11, hand)]
    if side == "R" and "rifle" in extras:
        forearm.append(box("Rifle", (0, -0.33, 0.25), (0.07, 0.12, 0.8), "Gun"))
    return node(f"Shoulder{side}", position=(x, 0.46, 0), children=[
        box("UpperArm", (0, -0.16, 0), (0.12, 0.34, 0.12), body),
        node(f"Elbow{side}", position=(0, -0.32, 0), children=forearm)])


def _leg(side, legs):
    x = -0.11 if side == "L" else 0.11
    return node(f"Thigh{side}", position=(x, -0.05, 0), children=[
        box("Thigh", (0, -0.21, 0), (0.16, 0.44, 0.16), legs),
        node(f"Knee{side}", position=(0, -0.42, 0), children=[
            box("Shin", (0, -0.2, 0), (0.13, 0.4, 0.13), legs),
            box("Foot", (0, -0.39, 0.05), (0.13, 0.08, 0.27), "Boots")])])


def _head(skin, hair, extras):
    parts = [box("NeckPart", (0, 0.03, 0), (0.1, 0.08, 0.1), skin),
             sphere("Head", (0, 0.16, 0), 0.25, skin, scale=(0.22, 0.27, 0.25)),
             box("Nose", (0, 0.15, 0.125), (0.04, 0.06, 0.04), skin)]
    # Eyes in front and hair down the back of the head: from the game camera, high behind
    # the agent, a player tells at a glance whether a guard faces him or turns his back.
    parts += [box(f"Eye{side}", (x, 0.18, 0.112), (0.045, 0.03, 0.02), "Boots")
              for side, x in (("L", -0.055), ("R", 0.055))]
    if hair:
        parts += [sphere("Hair", (0, 0.22, -0.015), 0.25, hair, scale=(0.235, 0.17, 0.26)),
                  box("HairBack", (0, 0.13, -0.075), (0.2, 0.17, 0.1), hair)]
    if "cap" in extras:
        parts += [box("Cap", (0, 0.3, 0), (0.25, 0.07, 0.27), "GuardCap"),
                  box("Brim", (0, 0.27, 0.15), (0.22, 0.02, 0.1), "GuardCap")]
    if "beard" in extras:
        parts.append(box("Beard", (0, 0.07, 0.07), (0.17, 0.09, 0.12), "HairGrey"))
    return node("Neck", position=(0, 0.52, 0), children=parts)


def figure(name):
    body, legs, skin, hair, extras = LOOKS[name]
    torso = [box("Torso", (0, 0.27, 0), (0.42, 0.5, 0.24), body),
             _head(skin, hair, extras), _arm("L", body, skin, extras),
             _arm("R", body, skin, extras)]
    if name == "FigureAgent":  # the agent's clothes: the laundry's disguise swaps them
        torso[0]["components"][0]["type"] = "SkinnedMeshRenderer"
    if "scarf" in extras:
        torso.append(box("Scarf", (0, 0.5, 0.02), (0.26, 0.08, 0.27), "AgentScarf"))
    if "belt" in extras:
        torso.append(box("Belt", (0, 0.04, 0), (0.43, 0.07, 0.25), "Boots"))
    hips = node("Hips", position=(0, HIPS_HEIGHT, 0), children=[
        box("Pelvis", (0, -0.02, 0), (0.36, 0.18, 0.22), legs),
        node("Spine", position=(0, 0.08, 0), children=torso),
        _leg("L", legs), _leg("R", legs)])
    animator = {"type": "Animator", "fields": {"controller": CONTROLLER[name]}}
    return node(name, [animator], [hips])


def prefabs():
    return {name: {"prefab": name, "root": figure(name)} for name in LOOKS}


# --- clips ---------------------------------------------------------------------------
REST = {joint: (0, 0, 0) for joint in JOINTS}
REST["Hips/Spine/ShoulderL"] = (0, 0, -6)
REST["Hips/Spine/ShoulderR"] = (0, 0, 6)
REST["Hips/Spine/ShoulderL/ElbowL"] = (-8, 0, 0)
REST["Hips/Spine/ShoulderR/ElbowR"] = (-8, 0, 0)

SHORT = {"hips": "Hips", "spine": "Hips/Spine", "neck": "Hips/Spine/Neck",
         "armL": "Hips/Spine/ShoulderL", "elbowL": "Hips/Spine/ShoulderL/ElbowL",
         "armR": "Hips/Spine/ShoulderR", "elbowR": "Hips/Spine/ShoulderR/ElbowR",
         "legL": "Hips/ThighL", "kneeL": "Hips/ThighL/KneeL",
         "legR": "Hips/ThighR", "kneeR": "Hips/ThighR/KneeR"}


def _clip(length, wrap, poses, heights=None):
    """A clip from key poses: `poses` is [(time, {short joint: (x, y, z)})]; joints a
    pose leaves out are at rest. `heights` is [(time, hips height)]."""
    curves = []
    for short, joint in SHORT.items():
        keys = [[t, list(pose.get(short, REST[joint]))] for t, pose in poses]
        curves.append({"path": joint, "field": "localEulerAngles", "keys": keys})
    heights = heights or [(0, HIPS_HEIGHT)]
    curves.append({"path": "Hips", "field": "localPosition",
                   "keys": [[t, [0, h, 0]] for t, h in heights]})
    return {"length": length, "wrapMode": wrap, "curves": curves}


def _stride(swing, knee, arm, elbow, lean=0):
    """The two halves of a stride: left leg forward, then right."""
    a = {"legL": (-swing, 0, 0), "kneeL": (knee * 0.2, 0, 0), "legR": (swing, 0, 0),
         "kneeR": (knee, 0, 0), "armL": (arm, 0, -6), "armR": (-arm, 0, 6),
         "elbowL": (-elbow, 0, 0), "elbowR": (-elbow, 0, 0), "spine": (lean, 0, 0)}
    b = {"legL": (swing, 0, 0), "kneeL": (knee, 0, 0), "legR": (-swing, 0, 0),
         "kneeR": (knee * 0.2, 0, 0), "armL": (-arm, 0, -6), "armR": (arm, 0, 6),
         "elbowL": (-elbow, 0, 0), "elbowR": (-elbow, 0, 0), "spine": (lean, 0, 0)}
    return a, b


def clips():
    walk_a, walk_b = _stride(26, 40, 22, 15, 3)
    run_a, run_b = _stride(48, 85, 45, 75, 12)
    crouch_a, crouch_b = _stride(18, 30, 12, 40, 30)
    for pose in (crouch_a, crouch_b):
        pose["legL"] = (pose["legL"][0] - 60, 0, 0)
        pose["legR"] = (pose["legR"][0] - 60, 0, 0)
        pose["kneeL"] = (pose["kneeL"][0] + 75, 0, 0)
        pose["kneeR"] = (pose["kneeR"][0] + 75, 0, 0)
    # Down on the haunches, arms forward, the hips as low as the crouched capsule allows.
    crouched = {"legL": (-75, 0, 0), "legR": (-60, 0, 0), "kneeL": (95, 0, 0),
                "kneeR": (105, 0, 0), "spine": (30, 0, 0), "neck": (-20, 0, 0),
                "armL": (-30, 0, -8), "armR": (-30, 0, 8), "elbowL": (-40, 0, 0),
                "elbowR": (-40, 0, 0)}
    pick = {"armR": (-45, 0, 6), "elbowR": (-10, 0, 0), "spine": (40, 0, 0),
            "legL": (-40, 0, 0), "legR": (-40, 0, 0), "kneeL": (70, 0, 0), "kneeR": (70, 0, 0)}
    work = {"armR": (-60, 0, 10), "armL": (-60, 0, -10), "elbowR": (-40, 0, 0),
            "elbowL": (-40, 0, 0), "spine": (20, 0, 0)}
    reach = {"armL": (-75, 10, 0), "armR": (-75, -10, 0), "elbowL": (-50, 0, 0),
             "elbowR": (-50, 0, 0), "spine": (10, 0, 0)}
    fall_back = {"hips": (-88, 0, 0), "armL": (0, 0, -60), "armR": (0, 0, 60),
                 "kneeL": (10, 0, 0), "neck": (10, 0, 0)}
    fall_front = {"hips": (86, 0, 0), "armL": (-150, 0, -20), "armR": (-150, 0, 20),
                  "neck": (0, 70, 0), "kneeR": (25, 0, 0)}
    out = {
        "FigureIdle": _clip(2.0, "Loop", [(0, {}), (1.0, {"spine": (2, 0, 0),
                                                         "armL": (0, 0, -8),
                                                         "armR": (0, 0, 8)}), (2.0, {})],
                            [(0, HIPS_HEIGHT), (1.0, HIPS_HEIGHT - 0.01), (2.0, HIPS_HEIGHT)]),
        "FigureWalk": _clip(1.0, "Loop", [(0, walk_a), (0.5, walk_b), (1.0, walk_a)],
                            [(0, HIPS_HEIGHT), (0.25, HIPS_HEIGHT + 0.03), (0.5, HIPS_HEIGHT),
                             (0.75, HIPS_HEIGHT + 0.03), (1.0, HIPS_HEIGHT)]),
        "FigureRun": _clip(0.6, "Loop", [(0, run_a), (0.3, run_b), (0.6, run_a)],
                           [(0, HIPS_HEIGHT - 0.04), (0.15, HIPS_HEIGHT + 0.04),
                            (0.3, HIPS_HEIGHT - 0.04), (0.45, HIPS_HEIGHT + 0.04),
                            (0.6, HIPS_HEIGHT - 0.04)]),
        "FigureCrouch": _clip(1.2, "Loop", [(0, crouch_a), (0.6, crouch_b), (1.2, crouch_a)],
                              [(0, CROUCH_HEIGHT)]),
        # One second long: the take-downs from a crouch blend in over the length of the
        # state they leave.
        "FigureCrouchIdle": _clip(1.0, "Loop", [(0, crouched), (0.5, dict(crouched, neck=(-6, 0, 0))),
                                                (1.0, crouched)], [(0, CROUCH_HEIGHT)]),
        "FigurePickUp": _clip(0.8, "Once", [(0, {}), (0.4, pick), (0.8, {})],
                              [(0, HIPS_HEIGHT), (0.4, 0.7), (0.8, HIPS_HEIGHT)]),
        "FigureAction": _clip(1.5, "Once", [(0, work), (0.75, {"spine": (10, 0, 0)}), (1.5, work)]),
        "FigureAttack": _clip(0.6, "Once", [
            (0, {}), (0.2, {"armR": (-160, 0, 10), "elbowR": (-30, 0, 0), "spine": (-5, -20, 0)}),
            (0.35, {"armR": (-40, 0, 0), "elbowR": (-5, 0, 0), "spine": (15, 25, 0)}),
            (0.6, {})]),
        "FigureDeath": _clip(1.2, "ClampForever", [
            (0, {}), (0.3, {"hips": (-20, 0, 0), "kneeL": (40, 0, 0), "kneeR": (40, 0, 0)}),
            (1.2, fall_back)], [(0, HIPS_HEIGHT), (0.3, 0.7), (1.2, 0.16)]),
        # The agent's side of a take-down from behind: reach, grip, the sharp twist.
        "AgentNeckBreak": _clip(1.6, "Once", [
            (0, {}), (0.4, reach),
            (0.7, dict(reach, spine=(10, 25, 0), armL=(-80, 30, 0), armR=(-70, -40, 0))),
            (1.0, dict(reach, spine=(5, -10, 0))), (1.6, {})]),
        # Both arms round the victim from behind, elbows out (what the camera over the
        # shoulder sees), then the blow.
        "AgentBackStab": _clip(1.2, "Once", [
            (0, {}), (0.35, {"armR": (-110, 0, 40), "elbowR": (-70, 0, 0), "armL": (-90, 0, -40),
                             "elbowL": (-70, 0, 0), "spine": (10, 0, 0)}),
            (0.6, {"armR": (-70, 0, 25), "elbowR": (-20, 0, 0), "armL": (-90, 0, -40),
                   "elbowL": (-70, 0, 0), "spine": (18, 10, 0)}), (1.2, {})]),
        "AgentOpening": _clip(1.0, "Once", [
            (0, {}), (0.5, {"armR": (-85, 0, 0), "elbowR": (-10, 0, 0), "spine": (8, 0, 0)}),
            (1.0, {})]),
        # The victim's side: the head turns too far, the body folds and falls forward.
        "VictimNeckBreak": _clip(1.6, "ClampForever", [
            (0, {}), (0.5, {"neck": (0, 75, 10), "armL": (-20, 0, -20), "armR": (-20, 0, 20)}),
            (0.8, {"neck": (0, 75, 10), "kneeL": (60, 0, 0), "kneeR": (60, 0, 0),
                   "hips": (20, 0, 0)}),
            (1.6, fall_front)], [(0, HIPS_HEIGHT), (0.5, HIPS_HEIGHT), (0.8, 0.6), (1.6, 0.16)]),
        "VictimBackStab": _clip(1.4, "ClampForever", [
            (0, {}), (0.4, {"spine": (-20, 0, 0), "neck": (-30, 0, 0), "armL": (-40, 0, -30),
                            "armR": (-40, 0, 30)}),
            (1.4, fall_front)], [(0, HIPS_HEIGHT), (0.4, HIPS_HEIGHT), (1.4, 0.16)]),
    }
    # The kill from behind is heard where the clips reach the blow: the victim double's
    # blood and death cry, and the agent's crack (the Animators sit on the figures; their
    # events go up to the double and the player that own those actions).
    out["VictimBackStab"]["events"] = [
        {"time": 0.6, "component": "Neckbreak_vivtm", "action": "PrintFloat", "args": [0]}]
    out["AgentBackStab"]["events"] = [
        {"time": 0.5, "component": "player_controller", "action": "NeckBreakSound"}]
    return out


_BASE_STATES = [("Idle", "FigureIdle", True), ("Walk", "FigureWalk", True),
                ("Run", "FigureRun", True), ("Crouch", "FigureCrouch", True),
                ("Attack", "FigureAttack", False), ("Death", "FigureDeath", False)]


def _controller(extra):
    states = [{"name": n, "clip": c, "loop": loop} for n, c, loop in _BASE_STATES + extra]
    return {"defaultState": "Idle", "states": states}


# The agent's locomotion, chosen by the "Speed" (m/s) and "Crouch" parameters that the
# player's ThirdPersonController sets every frame: walking starts above a creep, running
# above the walking speed of 2.5 m/s, and a crouched agent idles or sneaks.
WALK_FROM = 0.1
RUN_FROM = 3.5
AGENT_LOCOMOTION = {
    "Idle": ("FigureIdle", [("Crouch", "IfNot", 0), ("Speed", "Less", WALK_FROM)]),
    "Walk": ("FigureWalk", [("Crouch", "IfNot", 0), ("Speed", "Greater", WALK_FROM),
                            ("Speed", "Less", RUN_FROM)]),
    "Run": ("FigureRun", [("Crouch", "IfNot", 0), ("Speed", "Greater", RUN_FROM)]),
    "CrouchIdle": ("FigureCrouchIdle", [("Crouch", "If", 0), ("Speed", "Less", WALK_FROM)]),
    "CrouchWalk": ("FigureCrouch", [("Crouch", "If", 0), ("Speed", "Greater", WALK_FROM)]),
}
# What the player's code plays by name, each going back to "Idle" at its end: the strike
# ("Punch"), the pick-up and action of the item zones, the take-downs, the door's opening.
AGENT_ONE_SHOTS = [("Punch", "FigureAttack"), ("Attack", "FigureAttack"),
                   ("PickUp", "FigurePickUp"), ("Action", "FigureAction"),
                   ("Ex_P_B_1", "AgentBackStab"), ("Back_stab_neck_01", "AgentBackStab"),
                   ("Back_neck_Break_01_001", "AgentNeckBreak"), ("Opening", "AgentOpening")]


def agent_controller():
    """The one controller of the agent's figure, the player's body in every level."""
    states = [{"name": n, "clip": clip, "loop": True}
              for n, (clip, _) in AGENT_LOCOMOTION.items()]
    states += [{"name": n, "clip": clip, "loop": False} for n, clip in AGENT_ONE_SHOTS]
    states.append({"name": "Death", "clip": "FigureDeath", "loop": False})
    transitions = []
    for source in AGENT_LOCOMOTION:
        for goal, (_, conditions) in AGENT_LOCOMOTION.items():
            if goal != source:
                transitions.append({"from": source, "to": goal, "duration": 0.2, "conditions": [
                    {"parameter": p, "mode": m, "threshold": t} for p, m, t in conditions]})
    for shot, _ in AGENT_ONE_SHOTS:
        transitions.append({"from": shot, "to": "Idle", "exitTime": 1.0, "duration": 0.15})
    return {"defaultState": "Idle", "parameters": {"Speed": "Float", "Crouch": "Bool"},
            "states": states, "transitions": transitions}


def controllers():
    """"Figure" for anyone, "Player" for the agent (what the player's code drives),
    "VictimFigure" with the victim double's states (as in VictimDouble.json)."""
    return {
        "Figure": _controller([]),
        "Player": agent_controller(),
        "VictimFigure": _controller([("Ex_E_B_1", "VictimBackStab", False),
                                     ("Back_Stab_Grab_Down_Finish_01_001", "VictimBackStab", False),
                                     ("Back_neck_Break_01_001", "VictimNeckBreak", False)]),
    }
