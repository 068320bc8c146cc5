"""The HUD of the level scenes ("GamePlay1", "Tutorial").

What is here, as plain object dicts in the scene-file format (docs/scene-format.md):

- `panel(index, tutorial)`: the level panels 12 (the HUD), 13 (puzzle failed), 15 (coin
  balance), 16 (note), 17 (neck-break) and 18 (camera switch-off), named as the flow
  manager's panel list expects them under the canvas.
- `failed_panel_children()`: the save-me offer and its message line, added to the
  children of the failed panel (4).
- `overlays(conversation)`: canvas children drawn over the panels: the paid hint panel and
  its offer, the major-hint box, the conversation panel, the security-camera view, the
  prisoner data panel and its password variant, and the fade screen in front of a puzzle.
- `world_objects()`: the rig of the four security-camera views (a root of the scene).
- `manager_fields(...)`: the Guimanager fields that point at all of the above.
- `checkpoint`, `major_hint`, `hint_update`, `guard_note`, `choice_log`: the trigger
  volumes and the dialogue-choice listener that a mission places along the player's way.

`install(scene, tutorial, conversation)` puts all of it into a level scene as
make_spine_scenes.py builds it (its canvas "Canvas" with the Guimanager and its panel list):

    from scene_parts import hud
    scene = level_scene("GamePlay1", 1, tutorial=False)
    hud.install(scene, tutorial=False, conversation="Day1YardTalk")
"""

import math

from scene_parts import ui_objects as ui
from scene_parts.objects import obj
from scene_parts.ui_objects import (BUTTON, BUTTON_GO, BUTTON_STOP, CANVAS, DIM_BG, PANEL_BG,
                                    WHITE)

PANEL_INDEXES = (12, 13, 15, 16, 17, 18)

HUD = "HudPanel"
FAILED = "LevelFailedPanel"
HINTS = "HintPanel"
CAMERA_VIEW = "CameraPanel"
RECORDS = "PrisonerDataPanel"
FADE = "FadeScreen"
CAMERA_RIG = "SecurityCameraRig"

CLEAR = [0, 0, 0, 0]
GOOD = [0.3, 0.85, 0.35, 1]
BAD = [0.85, 0.3, 0.25, 1]

COIN_FEEDBACK_CLIP = "notenoughcoins"
PULSE_CLIP = "button_pulse"
TRIGGER_SIZE = [3, 2.5, 3]

# The six records of the control room's data panel; Dario's own is the one to delete.
PRISONERS = [
    ("Rafe Odell", "Armed robbery. Block A, cell 12. 14 years."),
    ("Tomas Vey", "Smuggling. Block B, cell 3. 6 years."),
    ("Ivo Marsh", "Arson. Block A, cell 27. 9 years."),
    ("Dario Kessun", "Breaking into the prison. Block C, isolation. Sentenced to hang."),
    ("Len Harrow", "Fraud. Block B, cell 19. 4 years."),
    ("Mika Strand", "Assault on a guard. Block A, cell 8. 11 years."),
]
AGENT_RECORD = 3
AGENT_RECORD_TAG = "Mydata"


# --- building blocks (scene_parts/ui_objects.py; the HUD's buttons are smaller) ----------
_path, _rect, _stretch, _obj = ui.path, ui.rect, ui.stretch, obj
_label, _text, _gui, _panel = ui.label, ui.text, ui.gui, ui.panel


def _call(target, action, *args, component):
    return ui.call(target, action, *args, component=component)


def _button(name, label, pos, on_click, size=(300, 90), font=34, **rest):
    return ui.button(name, label, pos, on_click, size=size, font=font, **rest)


def _clip_player(clips, default=None):
    fields = {"clips": list(clips), "playAutomatically": default is not None}
    if default:
        fields["clip"] = default
    return {"type": "Animation", "fields": fields}


def _closes_itself(path):
    """A button action that returns to the HUD and hides the object at `path`."""
    return _call(path, "setactivefalse", component="UiActiveCheck")


# --- the panels --------------------------------------------------------------------------
def _hud_panel(tutorial):
    children = [
        _button("PauseButton", "II", (-890, 355), [_gui("pause")], size=(100, 100), font=48),
        _obj("HealthBarBack", [_rect((-560, 350), (460, 40)),
                               {"type": "Image", "fields": {"color": [0.2, 0.05, 0.05, 1]}}]),
        _obj("HealthBar", [_rect((-560, 350), (460, 40)),
                           {"type": "Image", "fields": {"color": [0.8, 0.1, 0.1, 1],
                                                        "type": "Filled",
                                                        "fillMethod": "Horizontal",
                                                        "raycastTarget": False}}]),
        # The mission line has a row of its own under the health bar and the clock, which
        # leave it too little room between them on a 4:3 screen; it keeps to the top edge
        # with them, so a wide phone does not bring the bar down onto it.
        _text("HintText", "", (0, 270), (760, 70), font=30),
        # The place's name sits on the left, under the inventory and over the joystick:
        # the middle column is the mission line's, the panels' titles' and the countdown's.
        _text("LocationArea", "", (-760, -40), (360, 50), font=26, color=[0.8, 0.8, 0.6, 1]),
        _text("LevelTime", "0:00", (560, 350), (200, 70), font=40),
        # The coin counter pops when coins are spent; the hints button when they fall short.
        _button("CoinsButton", "Coins", (850, 350), [_gui("setuipanel", 15)], size=(180, 90),
                extra=[_clip_player([COIN_FEEDBACK_CLIP])]),
        _button("HintsButton", "Hints (50)", (840, 262), [_gui("HintPanelActiveTrue")],
                size=(220, 80), font=28, extra=[_clip_player([COIN_FEEDBACK_CLIP])]),
        _button("SkipButton", "Skip", (840, 160), [_gui("Skipanimation")], size=(220, 80),
                active=False),
        # Weapons: the icon shown is the weapon in hand; tapping it takes the other one.
        _button("FistsIcon", "Fists", (-840, 262), [_gui("WeaponSystem", 1)], size=(200, 80),
                font=28),
        _button("KnifeIcon", "Knife", (-840, 262), [_gui("WeaponSystem", 0)], size=(200, 80),
                font=28, active=False),
        _text("LockOnIndicator", "[  ]", (0, 40), (200, 120), font=64, color=BAD, active=False),
        # The controller package drives the buttons below; the HUD only shows them.
        _button("LockOnButton", "Lock on", (780, 80), [], size=(220, 100), active=False,
                extra=[_clip_player([PULSE_CLIP], PULSE_CLIP)]),
        _button("NeckBreakTimeline", "Takedown", (780, -30), [_gui("breakNeckTrigger")],
                size=(220, 100), active=False),
        _button("NeckBreakButton", "Break neck", (780, -140), [_gui("BreakTheNeck")],
                size=(220, 100), color=BUTTON_STOP, active=False),
        _obj("NeckBreakInvector", [_rect((780, -250), (220, 100))], active=False),
        _button("CustomActionButton", "Use", (540, -140),
                [_call("Player", "CustomAction", component="PlayerInput")],
                size=(220, 100), active=False, extra=[_clip_player([PULSE_CLIP], PULSE_CLIP)]),
        _button("HandsButton", "Pick up", (540, -250), [], size=(220, 100), active=False),
        _button("CrouchButton", "Crouch", (540, -355), [], size=(220, 90)),
        _button("SprintButton", "Sprint", (780, -355), [], size=(220, 90), active=False),
        _button("PlayPuzzleButton", "Hack the lock", (0, -300), [_gui("Play_Puzzele")],
                size=(360, 100), color=BUTTON_GO, active=False),
    ]
    if tutorial:
        children.append(_button("FinishTutorialButton", "Finish tutorial", (-420, 40),
                                [_gui("TutorialDone")], size=(300, 80), color=BUTTON_GO))
    # Its canvas group makes the HUD see-through while a door's puzzle is open.
    return _panel(HUD, children, color=CLEAR, extra=[{"type": "CanvasGroup"}])


def _puzzle_failed_panel():
    return _panel("PuzzleFailedPanel", [
        _text("Title", "Hacking failed", (0, 200), (1200, 120), font=72, color=BAD),
        _text("Line", "The lock reset itself. Try again, or leave the door for now.",
              (0, 60), (1300, 80), font=36),
        _button("TryAgainButton", "Try again", (220, -120), [_gui("TryAgainPuzzle")],
                color=BUTTON_GO),
        _button("QuitPuzzleButton", "Leave the door", (-220, -120), [_gui("QuitPuzzle")]),
    ])


def _coin_balance_panel():
    return _panel("CoinBalancePanel", [
        _text("Title", "Your coins", (0, 200), (1200, 120), font=72),
        _text("TotalCashDisplay", "0", (0, 40), (600, 120), font=90),
        _button("BackButton", "Back", (0, -240), [_gui("setuipanel", 12)]),
    ])


def _note_panel():
    return _panel("NotePanel", [
        _text("Heading", "A note", (0, 380), (1200, 90), font=56),
        _text("NoteText", "", (0, 40), (1400, 520), font=36),
        _button("CloseButton", "Close", (0, -360), [_gui("Skipnote")]),
    ])


# The clear panels shown over the HUD title themselves in its top row, between the health
# bar and the clock, which on a 4:3 screen leave about 530 units between them.
HUD_ROW_TITLE = (65, 355)


def _neck_break_panel():
    return _panel("NeckBreakPanel", [
        _text("Title", "Silent takedown", HUD_ROW_TITLE, (500, 60), font=34),
    ], color=CLEAR)


def _camera_switch_off_panel():
    return _panel("CameraSwitchOffPanel", [
        _text("Title", "Switching the camera off", HUD_ROW_TITLE, (500, 60), font=34),
        _obj("CountdownBack", [_rect((0, 50), (220, 220)),
                               {"type": "Image", "fields": {"color": [0.1, 0.1, 0.1, 0.8]}}]),
        _obj("CountdownFill", [_rect((0, 50), (220, 220)),
                               {"type": "Image", "fields": {
                                   "color": GOOD, "type": "Filled", "fillMethod": "Radial360",
                                   "fillAmount": 0, "raycastTarget": False}}]),
        _text("CountdownText", "", (0, 50), (200, 100), font=56),
    ], color=CLEAR)


_PANELS = {
    12: _hud_panel,
    13: lambda tutorial: _puzzle_failed_panel(),
    15: lambda tutorial: _coin_balance_panel(),
    16: lambda tutorial: _note_panel(),
    17: lambda tutorial: _neck_break_panel(),
    18: lambda tutorial: _camera_switch_off_panel(),
}


def panel(index, tutorial=False):
    """Level panel `index` (one of PANEL_INDEXES)."""
    return _PANELS[index](tutorial)


def failed_panel_children():
    """The save-me offer on the failed panel: the offer button and its two choices."""
    return [
        _button("SaveMeButton", "Save me", (0, -190), [_gui("Saveme")], size=(300, 90),
                color=BUTTON_GO),
        _button("WatchVideoButton", "Watch a video", (-420, -190), [_gui("WatchRewardedvidio")],
                size=(360, 90), active=False),
        _button("BribeButton", "Bribe a guard: 500 coins", (420, -190), [_gui("BribeGuard")],
                size=(420, 90), font=30, active=False),
        # What became of the video choice when it could not save the player.
        _text("SaveMeMessage", "", (0, -255), (1200, 40), font=28, color=[0.9, 0.85, 0.5, 1]),
    ]


# --- overlays ----------------------------------------------------------------------------
def _hint_panel():
    pages = [_text(f"Page{i}", "", (0, 0), (1080, 480), font=34, active=(i == 0))
             for i in range(3)]
    return _panel(HINTS, [
        _text("Heading", "Hints", (0, 420), (1200, 90), font=56),
        _text("Objective", "", (0, 330), (1400, 70), font=30, color=[0.9, 0.85, 0.5, 1]),
    ] + pages + [
        _button("PreviousButton", "<", (-760, 0), [_gui("HintSelect", -1)], size=(120, 120),
                font=56),
        _button("NextButton", ">", (760, 0), [_gui("HintSelect", 1)], size=(120, 120), font=56),
        _button("CloseButton", "Close", (0, -350), [_gui("HintPanelActiveFalse")]),
    ])


def _hint_reward():
    name = "HintReward"
    return _panel(name, [
        _text("Line", "Not enough coins for a hint.", (0, 100), (1200, 80), font=44),
        _button("TakeButton", "Take 100 coins", (-220, -60), [_gui("GiveCash")],
                size=(360, 90), color=BUTTON_GO),
        _button("NoButton", "No thanks", (220, -60), [_closes_itself(_path(CANVAS, name))]),
    ], color=DIM_BG, extra=[{"type": "UiActiveCheck"}])


def _major_hint():
    name = "MajorHint"
    # Its appearance plays whenever it is switched on, so the same hint twice shows twice.
    # Below the middle: the mission line, the place and the camera switch-off countdown
    # keep the band above it, the action buttons the sides. It stays clear of a door's
    # "Hack the lock" button under it, which rises with the HUD over the advert banner.
    return _obj(name, [_rect((0, -100), (840, 160)),
                       {"type": "Image", "fields": {"color": [0.1, 0.12, 0.16, 0.9]}},
                       _clip_player([COIN_FEEDBACK_CLIP], COIN_FEEDBACK_CLIP),
                       {"type": "UiActiveCheck"}], [
        _text("MajorText", "", (-70, 0), (660, 140), font=32),
        _button("OkButton", "OK", (340, 0), [_closes_itself(_path(CANVAS, name))],
                size=(120, 80)),
    ], active=False)


def _conversation_panel(conversation):
    name = "ConversationPanel"
    here = _path(CANVAS, name)
    choices = [_button(f"Choice{i}", "", (0, -40 - i * 95), [], size=(1100, 85), font=30,
                       active=False) for i in range(4)]
    components = [{"type": "Image", "fields": {"color": DIM_BG}}]
    if conversation:
        components.append({"type": "RPGTalk", "fields": {
            "conversation": conversation,
            "speakerText": _path(here, "Speaker"),
            "lineText": _path(here, "Line"),
            "nextButton": _path(here, "NextButton"),
            "choiceButtons": [_path(here, f"Choice{i}") for i in range(4)],
            "panel": here}})
    return _obj(name, [_stretch()] + components, [
        _text("Speaker", "", (0, 330), (1200, 70), font=40, color=[0.9, 0.85, 0.5, 1]),
        _text("Line", "", (0, 200), (1400, 180), font=36),
        _button("NextButton", "Next", (700, -360), [], size=(240, 80)),
    ] + choices + [
        _button("CloseButton", "Leave", (-700, -360), [_gui("Switch_Dialogoff")],
                size=(240, 80)),
    ], active=False)


def _camera_view_panel():
    return _panel(CAMERA_VIEW, [
        _text("Title", "Security cameras", (0, 110), (700, 70), font=44),
        _button("PreviousButton", "< Camera", (-820, 90), [_gui("CameraSwitch", -1)],
                size=(240, 90)),
        _button("NextButton", "Camera >", (-820, -20), [_gui("CameraSwitch", 1)],
                size=(240, 90)),
        _button("BackButton", "Back", (-820, -130), [_gui("CameraBAck")], size=(240, 90)),
    ], color=[0, 0, 0, 0.15])


def _record(index, prisoner, details):
    tag = AGENT_RECORD_TAG if index == AGENT_RECORD else None
    return _obj(f"Record{index}", [_rect((0, 40), (1100, 440)),
                                   {"type": "Image", "fields": {"color": [0.15, 0.18, 0.2, 1]}}], [
        _text("Details", f"{prisoner}\n\n{details}", (0, 0), (1000, 400), font=38),
    ], active=(index == 0), tag=tag)


def _prisoner_data_panel():
    records = [_record(i, name, details) for i, (name, details) in enumerate(PRISONERS)]
    return _panel(RECORDS, [
        _text("Title", "Prisoner records", (0, 420), (1200, 90), font=56),
        _obj("Records", [_stretch()], records),
        _button("PreviousButton", "<", (-700, -10), [_gui("DataControllpanel", -1)],
                size=(120, 120), font=56),
        _button("NextButton", ">", (700, -10), [_gui("DataControllpanel", 1)],
                size=(120, 120), font=56),
        _button("DeleteButton", "Delete record", (220, -330), [_gui("DeleteData")],
                size=(360, 90), color=BUTTON_STOP),
        _button("CloseButton", "Close", (-220, -330), [_gui("SkipPrisonerPnel")]),
    ])


def _password_panel():
    # Opened by the password terminal's lock once it is solved: the terminal logs in, and
    # that completes the password mission (so it has no button to leave it early by).
    name = "PrisonerDataPasswordPanel"
    return _panel(name, [
        _text("Title", "Control room terminal", (0, 300), (1200, 90), font=56),
        _text("Line", "Password accepted. Logging in to the prisoner data...",
              (0, 120), (1300, 120), font=36),
    ], extra=[{"type": "levelcompletewithdelay"}])


def _fade_screen():
    return _obj(FADE, [_stretch(), {"type": "Image", "fields": {"color": [0, 0, 0, 0.85]}},
                       {"type": "CanvasGroup", "fields": {"alpha": 0}},
                       _clip_player(["Fadein", "fadeout"])], [
        _text("Fadeindata", "The lock's circuit is open to you.", (0, 160), (1300, 80), font=40),
        _text("Fadeintext", "Solve the lock before its timer runs out.", (0, 60), (1300, 80),
              font=36, active=False),
        _button("StartPuzzleButton", "Start", (0, -120), [_gui("Puzzel_Start")],
                size=(300, 100), color=BUTTON_GO, active=False),
    ], active=False)


def overlays(conversation=None):
    """The canvas children drawn over the panels; `conversation` names the dialogue asset
    that the conversation panel plays (none: the panel has no talk)."""
    return [_hint_panel(), _hint_reward(), _major_hint(), _conversation_panel(conversation),
            _camera_view_panel(), _prisoner_data_panel(), _password_panel(), _fade_screen()]


def world_objects(views=((0, 12, -20), (20, 12, 0), (0, 12, 20), (-20, 12, 0))):
    """The rig of the four security-camera views, each high up and looking down at the
    centre of the area."""
    cameras = []
    for i, (x, y, z) in enumerate(views):
        yaw = math.degrees(math.atan2(-x, -z))
        pitch = math.degrees(math.atan2(y, math.hypot(x, z)))
        cameras.append({"name": f"View{i}", "active": i == 0,
                        "transform": {"position": [x, y, z],
                                      "eulerAngles": [round(pitch, 2), round(yaw, 2) % 360, 0]},
                        "components": [{"type": "Camera", "fields": {"depth": 1}}]})
    return [_obj(CAMERA_RIG, children=cameras, active=False)]


def manager_fields(canvas=CANVAS, failed_panel=FAILED):
    """The Guimanager fields of the HUD, the hint and note services and the puzzle flow."""
    hud = _path(canvas, HUD)
    hints = _path(canvas, HINTS)
    records = _path(canvas, RECORDS, "Records")
    failed = _path(canvas, failed_panel)
    fade = _path(canvas, FADE)
    switch_off = _path(canvas, "CameraSwitchOffPanel")
    return {
        "PlayerHealth_Image": _path(hud, "HealthBar"),
        "TotalCashdisplay": _path(canvas, "CoinBalancePanel", "TotalCashDisplay"),
        "cameraPanel": _path(canvas, CAMERA_VIEW),
        "HintPanelText": [_path(hints, f"Page{i}") for i in range(3)],
        "Parentcamera": CAMERA_RIG,
        "All_Camera": [_path(CAMERA_RIG, f"View{i}") for i in range(4)],
        "Prsionorsdata": [_path(records, f"Record{i}") for i in range(len(PRISONERS))],
        "NeckBreak_button": _path(hud, "NeckBreakButton"),
        "BribetheGuard": _path(failed, "BribeButton"),
        "Watchrewarded": _path(failed, "WatchVideoButton"),
        "savemeText": _path(failed, "SaveMeMessage"),
        "Hint_Text": _path(hud, "HintText"),
        "Hint_TextObjective": _path(hints, "Objective"),
        "HandsButton": _path(hud, "HandsButton"),
        "Lookonbutton": _path(hud, "LockOnButton"),
        "NoteText": _path(canvas, "NotePanel", "NoteText"),
        "Prisonerdatapanel": _path(canvas, RECORDS),
        "skipbutton": _path(hud, "SkipButton"),
        "CameraOff_text": _path(switch_off, "CountdownText"),
        "Cameraoff_Fillimage": _path(switch_off, "CountdownFill"),
        "MajorHint": _path(canvas, "MajorHint"),
        "MajorText": _path(canvas, "MajorHint", "MajorText"),
        "Convesation_panel": _path(canvas, "ConversationPanel"),
        "LockOnIndicator": _path(hud, "LockOnIndicator"),
        "HintCanvasPanel": hints,
        "NotEnoughCoins": _path(hud, "HintsButton"),
        "CoinsSubtracted": _path(hud, "CoinsButton"),
        "NeckBreakInvector": _path(hud, "NeckBreakInvector"),
        "NeckBreakTimeline": _path(hud, "NeckBreakTimeline"),
        "LocationArea": _path(hud, "LocationArea"),
        "CustomeActionPerformButton": _path(hud, "CustomActionButton"),
        "WeaponImage": [_path(hud, "FistsIcon"), _path(hud, "KnifeIcon")],
        "Hintreward": _path(canvas, "HintReward"),
        "Crounch": _path(hud, "CrouchButton"),
        "LockOnImage": _path(hud, "LockOnButton"),
        "PrisonerdatapanelPassword": _path(canvas, "PrisonerDataPasswordPanel"),
        "SprintButton": _path(hud, "SprintButton"),
        "CanvasAlphaAdjust": hud,
        "Fadescreen": fade,
        "Fadeintext": _path(fade, "Fadeintext"),
        "PlayPuzzleButton": _path(fade, "StartPuzzleButton"),
        "play_puzzleButton": _path(hud, "PlayPuzzleButton"),
        "Fadeindata": _path(fade, "Fadeindata"),
        "LevelTime": _path(hud, "LevelTime"),
    }


# --- triggers along a mission ----------------------------------------------------------
def _volume(name, position, component, size=TRIGGER_SIZE, children=()):
    return _obj(name, [{"type": "BoxCollider", "fields": {"size": list(size), "isTrigger": True}},
                       component], children) | {"transform": {"position": list(position)}}


def checkpoint(name, position, size=TRIGGER_SIZE):
    """A checkpoint: the player comes back here after a bribe once he has walked out of it."""
    return _volume(name, position, {"type": "HINTMANGER"}, size)


def major_hint(text, position, size=TRIGGER_SIZE):
    """A checkpoint that shows `text` (its object's name) as a major hint as the player
    leaves it; so `text` must not hold '/'."""
    assert "/" not in text, text
    return _volume(text, position, {"type": "major_script"}, size)


def hint_update(name, position, hints, size=TRIGGER_SIZE):
    """Rewrites the three pages of the hint panel as the player leaves the volume."""
    first, second, third = hints
    return _volume(name, position, {"type": "hintUpdateTrigger", "fields": {
        "Hint1": first, "Hint2": second, "Hint3": third}}, size)


def guard_note(name, position, note=None, size=(1.5, 2, 1.5)):
    """A note on the ground; `note` None keeps the prison's death sentence of Dario."""
    component = {"type": "guardnote"}
    if note is not None:
        component["fields"] = {"GuardNoteTExt": note}
    return _volume(name, position, component, size)


def choice_log(name="DialogueChoiceLog", talk=_path(CANVAS, "ConversationPanel")):
    """Logs the player's answers in the conversation played by the RPGTalk at `talk`."""
    return _obj(name, [{"type": "fuckaloo", "fields": {"rpgTalk": talk}}])


# --- putting it into a scene -------------------------------------------------------------
OUTCOME_PANELS = (3, 4, 14)  # complete, failed, busted


def raise_outcome_panels(scene):
    """Moves the outcome panels to the end of the canvas, so that they are drawn over every
    overlay and take the pointer from them; call it once the scene is otherwise complete."""
    canvas = next(o for o in scene["objects"] if o.get("name") == CANVAS)
    manager = next(c for c in canvas["components"] if c["type"] == "Guimanager")
    names = [manager["fields"]["uipanel"][i].split("/")[-1] for i in OUTCOME_PANELS]
    children = _children(canvas)
    outcomes = [c for c in children if c.get("name") in names]
    canvas["children"] = [c for c in children if c.get("name") not in names] + outcomes
    return scene


def _children(o):
    return o.setdefault("children", [])


def _replace_child(parent, name, replacement):
    """Puts `replacement` where the child `name` stands (or at the end), keeping the order."""
    children = _children(parent)
    for i, child in enumerate(children):
        if child.get("name") == name:
            children[i] = replacement
            return
    children.append(replacement)


def install(scene, tutorial=False, conversation=None):
    """Puts the HUD into a level scene dict: the panels of PANEL_INDEXES in place of the
    scene's own, the save-me offer on its failed panel, the overlays over the panels, the
    camera rig among the roots and the Guimanager fields."""
    canvas = next(o for o in scene["objects"] if o.get("name") == CANVAS)
    manager = next(c for c in canvas["components"] if c["type"] == "Guimanager")
    fields = manager.setdefault("fields", {})
    panel_paths = fields["uipanel"]
    for index in PANEL_INDEXES:
        new = panel(index, tutorial)
        _replace_child(canvas, panel_paths[index].split("/")[-1], new)
        panel_paths[index] = _path(CANVAS, new["name"])
    failed_name = panel_paths[4].split("/")[-1]
    failed = next(c for c in _children(canvas) if c.get("name") == failed_name)
    _children(failed).extend(failed_panel_children())
    for overlay in overlays(conversation):
        _replace_child(canvas, overlay["name"], overlay)
    for root in world_objects():
        if all(o.get("name") != root["name"] for o in scene["objects"]):
            scene["objects"].append(root)
    fields.update(manager_fields(CANVAS, failed_name))
    return scene
