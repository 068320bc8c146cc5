"""The main menu's timelines: the introduction the first time the game starts (the prison
bus arriving, then the gallows yard) with its skip-by-video button, and the menu scene on
every later visit; and the first-level skip on the level-select screen.

`install(scene)` puts them into the menu scene that make_spine_scenes.py builds.
"""

from scene_parts import ui_objects as ui
from scene_parts.objects import obj
from scene_parts.registry import registered

ROOT = "MenuTimelines"

OPENING = "MenuIntroOpening"
OPENING_LENGTH = 10
MAIN_PART = "MenuIntroMain"
MAIN_LENGTH = 8
MENU_SCENE = "MenuScene"
MENU_LENGTH = 20


_path, _rect, _obj = ui.path, ui.rect, obj


def _text(name, content, pos, size, font=40, active=True):
    return ui.text(name, content, pos, size, font, active=active)


def _button(name, label, pos, on_click, size=(420, 90)):
    return ui.button(name, label, pos, on_click, size=size, font=32)


def _canvas(name, children, active=True):
    return _obj(name, [{"type": "Canvas", "fields": {
        "referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5, "sortingOrder": 1}}],
        children, active=active)


def _director(asset, wrap, bindings=()):
    fields = {"playableAsset": asset, "playOnAwake": True, "wrapMode": wrap}
    if bindings:
        fields["bindings"] = list(bindings)
    return {"type": "PlayableDirector", "fields": fields}


def _shot(name, position, euler):
    return _obj(name, [{"type": "Camera", "fields": {"depth": 1, "fieldOfView": 50}}],
                active=False, position=position, euler=euler)


def _block(name, position, size, active=True):
    return _obj(name, [{"type": "MeshRenderer", "fields": {"mesh": "Box"}}], active=active,
                position=position, scale=size)


def _manager():
    here = _path(ROOT, "TimelineMainScene")
    return {"type": "MainMenuTimelineManager", "fields": {
        "PrisonBus": _path(ROOT, "PrisonBus"),
        "TimelineMainScene": here,
        "TimelineMenuScene": _path(ROOT, "TimelineMenuScene"),
        "_MainScenetimeline1": _path(here, "StartTimeLine"),
        "_MenuScenetimeline1": _path(ROOT, "TimelineMenuScene"),
        "startTimeLine": _path(here, "StartTimeLine"),
        "mainTimeLine": _path(here, "MainTimeLine"),
        "noConnection": _path(ROOT, "NoConnection")}}


# The introduction's captions and its skip button live on the opening panel, so they go
# with it when the player moves on to the menu while the introduction still plays.
OPENING_PANEL = _path(ui.CANVAS, "OpeningPanel")
INTRO_TEXTS = _path(OPENING_PANEL, "Introduction")


def opening_texts():
    """The captions of both parts and the skip button, shown over the opening panel."""
    return _obj("Introduction", [ui.stretch()], [
        _text("Caption0", "A prison bus on the coast road.", (0, -380), (1500, 90),
              active=False),
        _text("Caption1", "Inside: agent Dario Kessun, on his way to the gallows.",
              (0, -380), (1500, 90), active=False),
        _text("MainCaption", "Ten days to get him out.", (0, -380), (1500, 90), active=False),
        _button("SkipVideoButton", "Skip (watch a video)", (720, 330),
                [{"target": ROOT, "component": "MainMenuTimelineManager",
                  "action": "ShowVideoNew"}]),
    ])


def timelines_root():
    """The timelines, the bus and the no-video message. The opening hands over to the main
    part by itself when it ends; the skip button's video does it sooner."""
    main_part = _path(ROOT, "TimelineMainScene", "MainTimeLine")
    start = _obj("StartTimeLine", [_director(OPENING, "None", [main_part, INTRO_TEXTS])], [
        _shot("OpeningCamera", (10, 3, -20), (5, -25, 0)),
    ])
    main = _obj("MainTimeLine", [_director(MAIN_PART, "Hold", [INTRO_TEXTS])], [
        _shot("YardCamera", (0, 6, -14), (20, 0, 0)),
    ], active=False)
    menu = _obj("TimelineMenuScene", [_director(MENU_SCENE, "Loop")], [
        _shot("MenuCamera", (-6, 4, -12), (10, 25, 0)),
    ])
    return _obj(ROOT, [_manager()], [
        _block("PrisonBus", (0, 1.5, 0), (2.5, 3, 9)),
        _obj("TimelineMainScene", children=[start, main]),
        menu,
        _canvas("NoConnection", [
            _text("Line", "No video is available right now. The story goes on.", (0, -300),
                  (1400, 80), font=36),
        ], active=False),
    ])


def timelines():
    """The timeline assets of the menu, by name."""
    return {
        OPENING: {"duration": OPENING_LENGTH, "activationTracks": [
            {"target": "OpeningCamera", "start": 0, "end": OPENING_LENGTH},
            {"target": {"binding": 1, "path": "Caption0"}, "start": 0.5, "end": 5},
            {"target": {"binding": 1, "path": "Caption1"}, "start": 5, "end": 9.5},
            {"target": {"binding": 0}, "start": OPENING_LENGTH - 0.5, "end": OPENING_LENGTH,
             "postPlayback": "Active"}]},
        MAIN_PART: {"duration": MAIN_LENGTH, "activationTracks": [
            {"target": "YardCamera", "start": 0, "end": MAIN_LENGTH, "postPlayback": "Active"},
            {"target": {"binding": 0, "path": "MainCaption"}, "start": 1, "end": 7}]},
        MENU_SCENE: {"duration": MENU_LENGTH, "activationTracks": [
            {"target": "MenuCamera", "start": 0, "end": MENU_LENGTH}]},
    }


def _find(objects, name):
    return next(o for o in objects if o["name"] == name)


def install(scene):
    if registered("MainMenuTimelineManager"):
        scene["objects"].append(timelines_root())
        canvas = _find(scene["objects"], ui.CANVAS)
        _find(canvas["children"], "OpeningPanel")["children"].append(opening_texts())
    return scene
