#!/usr/bin/env python3
"""Writes the menu, gameplay and tutorial scenes (assets/scenes/MainMenu.json,
GamePlay1.json, Tutorial.json) with every panel and button of the screen flow, the HUD
(scene_parts/hud.py), the days of the gameplay scene (scene_parts/days.py) and the menu's
timelines (scene_parts/menu_timelines.py), and the prefabs (assets/prefabs/) and timelines
(assets/timelines/) they use.

The scenes are long and regular (19 panels, 11 day buttons, 30 mission buttons), so they
are written from the tables below rather than by hand. Run it from the repository root
after changing a table, and after a component that the content names has landed (content
whose component is not yet registered is left out, and listed at the end):
    python3 scripts/make_spine_scenes.py
"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from scene_parts import days, menu_timelines, world  # noqa: E402
from scene_parts import player as player_parts, tutorial_course  # noqa: E402
from scene_parts import sounds  # noqa: E402
from scene_parts.objects import obj  # noqa: E402
from scene_parts.registry import left_out, registered  # noqa: E402
from scene_parts.ui_objects import (  # noqa: E402
    BUTTON, BUTTON_GO, BUTTON_STOP, CANVAS, DIM_BG, PANEL_BG, WHITE, button, call, gui, panel,
    path, rect, stretch, text)

try:
    from scene_parts import hud as hud_parts  # noqa: E402
except ImportError:
    hud_parts = None

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
SCENES = ASSETS / "scenes"
PREFABS = ASSETS / "prefabs"
TIMELINES = ASSETS / "timelines"

# --- colours (the rest are ui_objects') ----------------------------------------------------
DONE = [0.3, 0.85, 0.35, 1]
NOT_DONE = [0.85, 0.3, 0.25, 1]


# --- building blocks (the rest are scene_parts/ui_objects.py) ------------------------------
def reserved(index):
    """A panel index that no screen uses; kept so every index of the list exists."""
    return panel(f"UnusedPanel{index}",
                 [text("Label", f"Panel {index} (not used)", font=28)])


def at_side(element, side):
    """Anchors an element to the left (0) or right (1) end of its parent, its position
    counted from there."""
    for component in element["components"]:
        if component["type"] == "RectTransform":
            component["fields"]["anchorMin"] = component["fields"]["anchorMax"] = [side, 0.5]
    return element


def column(x, top, count, step):
    return [(x, top - i * step) for i in range(count)]


# --- sound -----------------------------------------------------------------------------
SOURCES = [  # field, sound, loop
    ("AlaramSound", "alarm", True), ("General_GamePlaySound", None, True),
    ("buzz_Wrong_Puzzel", "buzz_wrong", False), ("buzz_Correct_Puzzel", "buzz_correct", False),
    ("puzzelcomplete", "puzzle_complete", False), ("EnemyDie", "enemy_die", False),
    ("puzzelfailed", "puzzle_failed", False), ("Loading", "loading", False),
    ("neckBreak", "neck_break", False), ("LevelComplete", "level_complete", False),
    ("LevelFailed", "level_failed", False), ("PickUpsound", "pick_up", False),
    ("CameraSound", "camera_beep", False), ("Clicksound", "click", False),
]


def sound_manager(music, toggles=None):
    fields = {"impact": "impact"}
    children = []
    for field, sound, loop in SOURCES:
        fields[field] = path("SoundManager", field)
        children.append(obj(field, [{"type": "AudioSource", "fields": {
            "clip": sound or music, "loop": loop, "playOnAwake": False}}]))
    fields.update(toggles or {})
    return obj("SoundManager", [{"type": "SoundManager", "fields": fields}], children)


def main_camera(position=(0, 1.6, -6)):
    return {"name": "Main Camera", "tag": "MainCamera",
            "transform": {"position": list(position)},
            "components": [{"type": "Camera"}]}


def canvas_root(panels, extra_children, manager_fields):
    return obj(CANVAS, [
        {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080],
                                      "matchWidthOrHeight": 0.5}},
        {"type": "Guimanager", "fields": manager_fields}],
        list(panels) + list(extra_children))


# --- the menu --------------------------------------------------------------------------
DAYS = ["Intro", "Day 1", "Day 2", "Day 3", "Day 4", "Day 5", "Day 6", "Day 7", "Day 8",
        "Day 9", "Day 10"]
PLACES = ["outer yard", "main entrance", "cell block A", "workshop", "mess hall",
          "cell block B", "watch towers", "control room", "tunnels", "gallows yard"]

LEVEL_SELECT = path(CANVAS, "LevelSelectPanel")
DAY_LIST = path(LEVEL_SELECT, "LevelPanel0")
MISSION_LIST = path(LEVEL_SELECT, "LevelPanel1")
SETTINGS = path(CANVAS, "SettingsPanel")


def menu_main_panel():
    entries = [
        ("PlayButton", "Play", [gui("Play")], BUTTON_GO),
        ("LevelsButton", "Choose a day", [gui("ShowLevelSelection")], BUTTON),
        ("TutorialButton", "Tutorial", [gui("LoadTutorialScene")], BUTTON),
        ("SettingsButton", "Settings", [gui("Setting")], BUTTON),
        ("StoryButton", "The story", [gui("setAnother", 7)], BUTTON),
        ("MoreGamesButton", "More games", [gui("More")], BUTTON),
        ("RateUsButton", "Rate us", [gui("Rateus")], BUTTON),
        ("PrivacyButton", "Privacy policy", [gui("PrivacyPolicy")], BUTTON),
        ("QuitButton", "Quit", [gui("Quit")], BUTTON_STOP),
    ]
    # Play on its own, the rest in three rows of three: the whole menu keeps to the middle
    # band of the screen, which every phone shape has, and the title stays below the
    # advert banner.
    places = [(0, 80)] + [(-450 + 450 * (i % 3), -40 - 100 * (i // 3)) for i in range(8)]
    places[-1] = (450, -240)  # Quit on the right of the last row
    places[-2] = (-450, -240)
    buttons = [button(n, label, pos, clicks, color=c,
                      size=(520, 100) if n == "PlayButton" else (400, 84))
               for (n, label, clicks, c), pos in zip(entries, places)]
    return panel("MainMenuPanel", [
        obj("Header", [rect((0, 265), (1200, 190))], [
            text("Title", "GALLOWS", (0, 35), (1200, 120), font=100),
            text("Subtitle", "Ten days to get Dario Kessun out", (0, -60), (1200, 50), font=32),
        ]),
    ] + buttons)


def day_list():
    buttons = []
    for i, day in enumerate(DAYS):
        x = -450 + (i % 4) * 300
        y = 150 - (i // 4) * 160
        clicks = [gui("SelectLevel", 0)] if i == 0 else [gui("SublevelNavigate", i), gui("Tihtih", 1)]
        label = day if i == 0 else f"{day}\n{PLACES[i - 1]}"
        buttons.append(button(f"LevelButton{i}", label, (x, y), clicks, size=(240, 140), font=30))
    return obj("LevelPanel0", [stretch()], [
        text("Heading", "Choose a day", (0, 270), (1200, 60), font=50),
    ] + buttons)


def mission_groups():
    groups = []
    for day in range(1, 11):
        first = 3 * (day - 1) + 1
        y = 220 - (day - 1) * 48
        row = [text("DayLabel", f"Day {day}: {PLACES[day - 1]}", (-560, 0), (520, 60), font=30,
                    align="MiddleLeft")]
        for slot in range(3):
            sub_level = first + slot
            row.append(button(f"MissionButton{sub_level}", f"Mission {sub_level}",
                              (-120 + slot * 300, 0),
                              [gui("SublevelSelect", sub_level), gui("SelectLevel", day)],
                              size=(280, 58), font=28))
        groups.append(obj(f"Day{day}Missions", [rect((0, y), (1600, 62))], row))
    return groups


def mission_list():
    return obj("LevelPanel1", [stretch()], [
        text("Heading", "Choose a mission", (0, 310), (1200, 80), font=56),
    ] + mission_groups() + [
        button("DaysButton", "All days", (-700, 310), [gui("Tihtih", 0)], size=(300, 80)),
    ], active=False)


def first_level_skip():
    """Skips the intro for a video: the first use unlocks day 1."""
    here = path(LEVEL_SELECT, "BottomPanel", "FirstLevelSkipButton")
    if not registered("LevelOneSkip"):
        return button("FirstLevelSkipButton", "Skip the intro (video)", (0, 0), [],
                      size=(420, 90))
    skip = button("FirstLevelSkipButton", "Skip the intro (video)", (0, 0),
                  [call(here, "FirstLevelSkip", component="LevelOneSkip")], size=(420, 90))
    skip["components"].append({"type": "LevelOneSkip"})
    return skip


def level_select_panel():
    # A bar across the bottom of any screen, Back at its left end and the coins at its
    # right, standing on the advert banner's strip (120 units) rather than under it.
    bar = {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0],
                                               "anchoredPosition": [0, 180], "sizeDelta": [0, 100]}}
    bottom = obj("BottomPanel", [bar, {"type": "Image", "fields": {"color": DIM_BG}}], [
        at_side(button("BackButton", "Back", (180, 0), [gui("MainMenu")], size=(300, 90)), 0),
        at_side(text("CoinsLabel", "Coins", (-420, 0), (200, 80), font=36, align="MiddleRight"), 1),
        at_side(text("TotalCash", "0", (-200, 0), (200, 80), font=40, align="MiddleLeft"), 1),
        first_level_skip(),
    ])
    return panel("LevelSelectPanel", [day_list(), mission_list(), bottom])


def settings_panel():
    def toggle(name, label, y, action, color):
        return button(name, label, (0, y), [call("SoundManager", action, component="SoundManager")],
                      size=(520, 90), color=color)
    return panel("SettingsPanel", [
        text("Title", "Settings", (0, 380), (1000, 100), font=72),
        toggle("SoundOn", "Sound: on (tap to mute)", 150, "SoundON", BUTTON_GO),
        toggle("SoundOff", "Sound: off (tap to play)", 150, "SoundOFF", BUTTON_STOP),
        toggle("MusicOn", "Music: on (tap to mute)", 20, "MusicON", BUTTON_GO),
        toggle("MusicOff", "Music: off (tap to play)", 20, "MusicOFF", BUTTON_STOP),
        button("BackButton", "Back", (0, -300), [gui("Settingback"), gui("Backads")]),
    ])


def menu_panels():
    return [
        menu_main_panel(),                                               # 0
        reserved(1),                                                     # 1
        level_select_panel(),                                            # 2
        reserved(3), reserved(4), reserved(5),                           # 3-5
        settings_panel(),                                                # 6
        panel("DescriptionPanel", [                                      # 7
            text("Story", "Agent Dario Kessun was caught breaking into the prison and "
                 "sentenced to hang. Get in, stay unseen, and reach him before the last day.",
                 (0, 80), (1300, 300), font=40),
            button("OkButton", "OK", (0, -220), [gui("DescriptionOff")]),
        ], color=DIM_BG),
        panel("QuitPanel", [                                             # 8
            text("Question", "Leave the prison for now?", (0, 120), (1200, 100), font=56),
            button("YesButton", "Yes", (-220, -80), [gui("YesQuit")], color=BUTTON_STOP),
            button("NoButton", "No", (220, -80), [gui("QuitNoButtonAds"), gui("setuipanel", 0)]),
        ]),
        panel("LoadingPanel", [                                          # 9
            text("Heading", "Loading", (0, 80), (800, 100), font=64),
            text("LoadingText", "0%", (0, -40), (400, 100), font=56),
        ]),
        panel("WarningPanel", [                                          # 10
            text("Warning", "Replay the intro? Your days stay unlocked.", (0, 120), (1300, 100),
                 font=48),
            button("PlayIntroButton", "Play the intro", (-240, -80), [gui("PlayAgain")],
                   color=BUTTON_GO),
            button("CancelButton", "Cancel", (240, -80), [gui("setuipanel", 2)]),
        ], color=DIM_BG),
        reserved(11),                                                    # 11
        panel("OpeningPanel", [                                          # 12
            text("Title", "GALLOWS", (0, 200), (1200, 160), font=120),
            text("Line", "They hang him in ten days.", (0, 60), (1200, 80), font=44),
            button("ContinueButton", "Continue", (0, -120), [gui("MainMenu")], color=BUTTON_GO),
            button("SkipAdButton", "No thanks", (0, -230), [gui("SkipAds"), gui("setuipanel", 0)],
                   size=(300, 70), font=28),
        ]),
    ]


def menu_scene():
    panels = menu_panels()
    day_buttons = [path(DAY_LIST, f"LevelButton{i}") for i in range(11)]
    mission_buttons = [path(MISSION_LIST, f"Day{s // 3 + 1}Missions", f"MissionButton{s + 1}")
                       for s in range(30)]
    fields = {
        "uipanel": [path(CANVAS, p["name"]) for p in panels],
        "levelButtons": day_buttons,
        "SubLevels": [path(MISSION_LIST, f"Day{d}Missions") for d in range(1, 11)],
        "SubLevelButton": mission_buttons,
        "Bottompanel": path(LEVEL_SELECT, "BottomPanel"),
        "LoadingText": path(CANVAS, "LoadingPanel", "LoadingText"),
        "TotalCash": path(LEVEL_SELECT, "BottomPanel", "TotalCash"),
        "ButtonsCheck": [DAY_LIST, MISSION_LIST],
        "LevelPanel0": DAY_LIST,
        "LevelPanel1": MISSION_LIST,
        "WarningPanel": path(CANVAS, "WarningPanel"),
        "DescriptionPanel": path(CANVAS, "DescriptionPanel"),
        # Placeholders until the store listing and the policy page exist.
        "MoreGamesURL": "https://www.example.com/gallows/more-games",
        "RateUsURL": "https://www.example.com/gallows/store-page",
        "PrivacyPolicyURL": "https://www.example.com/gallows/privacy-policy",
    }
    toggles = {"soundOnbtn": path(SETTINGS, "SoundOn"), "soundOff": path(SETTINGS, "SoundOff"),
               "MusicONbtn": path(SETTINGS, "MusicOn"), "MusicOff": path(SETTINGS, "MusicOff")}
    scene = {"name": "MainMenu", "buildIndex": 0, "objects": [
        obj("FirebaseAnalytics", [{"type": "FirebaseAnalyticsScript"}]),
        obj("UnityAnalytics", [{"type": "UnityAnalyticsEvents"}]),
        ads_manager(),
        main_camera((0, 1.6, -10)),
        sound_manager("music_menu", toggles),
        canvas_root(panels, [], fields),
    ]}
    return menu_timelines.install(scene)


# --- adverts ---------------------------------------------------------------------------
def ads_manager():
    """The one ad manager; it keeps itself across scene loads. The ids are placeholders
    until the game's own ad accounts exist; test mode serves the networks' published test
    units meanwhile."""
    return obj("AdsManager", [{"type": "AdsManager", "fields": {
        "admobAppId": "ca-app-pub-0000000000000000~0000000000",
        "admobBannerId": "ca-app-pub-0000000000000000/0000000001",
        "admobInterstitialId": "ca-app-pub-0000000000000000/0000000002",
        "admobRewardedVideoId": "ca-app-pub-0000000000000000/0000000003",
        "useRewardedInterstitialAd": False,
        "admobRewardedInterstitialId": "ca-app-pub-0000000000000000/0000000004",
        "selectedBannerType": "AdaptiveBanner",
        "selectedBannerPosition": "Top",
        "currentRewardAdType": "FixedCoins",
        "UnityAdId": "0000000",
        "timeToLoadAds": 3,
        "testMode": True}}])


# --- the level scenes ------------------------------------------------------------------
def mission_lines(prefix, done_name, failed_name, with_marks=True):
    lines = []
    for i in range(3):
        children = []
        if with_marks:
            children = [
                text(done_name, "DONE", (700, 0), (200, 70), font=34, color=DONE, active=False),
                text(failed_name, "NOT DONE" if done_name == "Done" else "FAILED", (700, 0),
                     (240, 70), font=34, color=NOT_DONE, active=False),
            ]
        line = obj(f"{prefix}{i}", [rect((-100, 120 - i * 90), (1300, 80)),
                                     {"type": "Text", "fields": {
                                         "text": f"Mission {i + 1}", "fontSize": 36,
                                         "alignment": "MiddleLeft", "raycastTarget": False}}],
                   children)
        lines.append(line)
    return lines


def outcome_buttons(next_action):
    return [
        button("NextButton", "Next", (420, -330), next_action, color=BUTTON_GO),
        button("RestartButton", "Restart", (0, -330), [gui("OnRestart")]),
        button("MainMenuButton", "Main menu", (-420, -330), [gui("GotoMainMenu")]),
    ]


OUTCOME_BG = [0.05, 0.06, 0.08, 1.0]


def level_panels(tutorial):
    next_action = [gui("TutorialDone")] if tutorial else [gui("Onnext")]
    # The outcome panels are opaque: a level's own badges and captions drawn before them
    # must not show through.
    complete = panel("LevelCompletePanel", [
        text("Title", "Mission complete", (0, 360), (1200, 120), font=80, color=DONE),
        obj("MissionLines", [stretch()], mission_lines("MissionLine", "Done", "NotDone")),
        text("ClosingStatement", "The last day has come. Everything you did leads to the "
             "gallows yard.", (0, 0), (1400, 200), font=44, active=False),
    ] + outcome_buttons(next_action), color=OUTCOME_BG)
    failed = panel("LevelFailedPanel", [
        text("Title", "Mission failed", (0, 360), (1200, 120), font=80, color=NOT_DONE),
        obj("MissionLines", [stretch()], mission_lines("FailedLine", "FailedDone", "FailedFailed")),
        button("RestartButton", "Restart", (200, -330), [gui("OnRestart")], color=BUTTON_GO),
        button("MainMenuButton", "Main menu", (-200, -330), [gui("GotoMainMenu")]),
    ], color=OUTCOME_BG)
    paused = panel("PausePanel", [
        text("Title", "Paused", (0, 360), (1200, 120), font=80),
        obj("MissionLines", [stretch()], mission_lines("PausedLine", "", "", with_marks=False)),
        button("ResumeButton", "Resume", (420, -330), [gui("OnResume")], color=BUTTON_GO),
        button("RestartButton", "Restart", (0, -330), [gui("OnRestart")]),
        button("MainMenuButton", "Main menu", (-420, -330), [gui("GotoMainMenu")]),
    ])
    hud_children = [
        button("PauseButton", "II", (-880, 460), [gui("pause")], size=(110, 110), font=48),
        obj("HealthBarBack", [rect((-560, 460), (460, 40)),
                              {"type": "Image", "fields": {"color": [0.2, 0.05, 0.05, 1]}}]),
        obj("HealthBar", [rect((-560, 460), (460, 40)),
                          {"type": "Image", "fields": {"color": [0.8, 0.1, 0.1, 1],
                                                       "type": "Filled",
                                                       "fillMethod": "Horizontal",
                                                       "raycastTarget": False}}]),
        button("CoinsButton", "Coins", (860, 460), [gui("setuipanel", 15)], size=(180, 90)),
        text("HintText", "", (0, 470), (1000, 70), font=30),
        text("LevelTime", "0:00", (560, 460), (200, 70), font=40),
    ]
    if tutorial:
        hud_children.append(button("FinishTutorialButton", "Finish tutorial", (760, -460),
                                   [gui("TutorialDone")], size=(360, 90), color=BUTTON_GO))
    hud = panel("HudPanel", hud_children, color=[0, 0, 0, 0])
    return [
        reserved(0), reserved(1), reserved(2),                       # 0-2
        complete, failed, paused,                                    # 3-5
        reserved(6), reserved(7), reserved(8),                       # 6-8
        panel("LoadingPanel", [                                      # 9
            text("Heading", "Loading", (0, 80), (800, 100), font=64),
            text("LoadingText", "0%", (0, -40), (400, 100), font=56),
        ]),
        reserved(10),                                                # 10
        panel("AccessGrantedPanel", [                                # 11
            text("Title", "Access granted", (0, 120), (1200, 120), font=72, color=DONE),
            obj("BarBack", [rect((0, -60), (900, 50)),
                            {"type": "Image", "fields": {"color": [0.1, 0.2, 0.1, 1]}}]),
            obj("AccessGrantedBar", [rect((0, -60), (900, 50)),
                                     {"type": "Image", "fields": {
                                         "color": DONE, "type": "Filled",
                                         "fillMethod": "Horizontal", "fillAmount": 0,
                                         "raycastTarget": False}}]),
        ]),
        hud,                                                         # 12
        panel("PuzzleFailedPanel", [                                 # 13
            text("Title", "Hacking failed", (0, 200), (1200, 120), font=72, color=NOT_DONE),
            # Try again and quit come with the puzzle flow.
            button("TryAgainButton", "Try again", (200, -120), [], color=BUTTON_GO),
            button("QuitPuzzleButton", "Leave the door", (-200, -120), []),
        ]),
        panel("BustedPanel", [                                       # 14
            text("Title", "BUSTED", (0, 120), (1200, 160), font=120, color=NOT_DONE),
            text("Line", "They saw you.", (0, -40), (1200, 80), font=44),
        ], color=DIM_BG),
        panel("CoinBalancePanel", [                                  # 15
            text("Title", "Your coins", (0, 200), (1200, 120), font=72),
            text("TotalCashDisplay", "0", (0, 40), (600, 120), font=90),
            button("BackButton", "Back", (0, -240), [gui("setuipanel", 12)]),
        ]),
        panel("NotePanel", [                                         # 16
            text("NoteText", "", (0, 60), (1300, 400), font=40),
            # Closing the note comes with the HUD services.
            button("CloseButton", "Close", (0, -300), []),
        ]),
        panel("NeckBreakPanel", [                                    # 17
            text("Title", "Silent takedown", (0, 380), (1200, 100), font=56),
        ], color=[0, 0, 0, 0]),
        panel("CameraSwitchOffPanel", [                              # 18
            text("Title", "Switching the camera off", (0, 380), (1200, 100), font=56),
        ], color=[0, 0, 0, 0]),
    ]


def level_scene(name, index, tutorial):
    panels = level_panels(tutorial)
    complete = path(CANVAS, "LevelCompletePanel", "MissionLines")
    failed = path(CANVAS, "LevelFailedPanel", "MissionLines")
    paused = path(CANVAS, "PausePanel", "MissionLines")
    hud = path(CANVAS, "HudPanel")
    hint_pages = [path(CANVAS, "HintPanel", f"Page{i}") for i in range(3)]
    fields = {
        "MobileControls": path(CANVAS, "MobileControls"),
        "uipanel": [path(CANVAS, p["name"]) for p in panels],
        "cameraPanel": path(CANVAS, "CameraPanel"),
        "AccessGrantedFillImage": path(CANVAS, "AccessGrantedPanel", "AccessGrantedBar"),
        "LoadingText": path(CANVAS, "LoadingPanel", "LoadingText"),
        "PlayerHealth_Image": path(hud, "HealthBar"),
        "TotalCashdisplay": path(CANVAS, "CoinBalancePanel", "TotalCashDisplay"),
        "Level_Objects": "Level",
        "MissionCompleteText": [path(complete, f"MissionLine{i}") for i in range(3)],
        "DonePoints": [path(complete, f"MissionLine{i}", "Done") for i in range(3)],
        "FailedPoints": [path(complete, f"MissionLine{i}", "NotDone") for i in range(3)],
        "FailedMissionText": [path(failed, f"FailedLine{i}") for i in range(3)],
        "PausedMissionText": [path(paused, f"PausedLine{i}") for i in range(3)],
        "FailedDonePoints": [path(failed, f"FailedLine{i}", "FailedDone") for i in range(3)],
        "FailedFailedPoints": [path(failed, f"FailedLine{i}", "FailedFailed") for i in range(3)],
        "Mission9endStatment": path(CANVAS, "LevelCompletePanel", "ClosingStatement"),
        "DescriptionPanel": path(CANVAS, "DescriptionPanel"),
        "HintPanelText": hint_pages,
        "NeckBreakInvector": path(hud, "NeckBreakInvector"),
        "NeckBreakTimeline": path(hud, "NeckBreakTimeline"),
    }
    panels[12]["children"] += [
        button("NeckBreakTimeline", "Takedown", (760, -200), [], size=(260, 100)),
        obj("NeckBreakInvector", [rect((760, -320), (260, 100))]),
    ]
    extra = [
        # Under the weapon button, anchored to the top-left corner like it.
        obj("Inventory", [rect((200, -420), (360, 110), anchor=(0, 1)), {"type": "CanvasGroup"},
                          {"type": "Image", "fields": {"color": DIM_BG, "raycastTarget": False}}],
            [text("Label", "Inventory", (0, 25), (340, 50), font=28)], tag="inventryUI"),
        obj("MobileControls", [stretch(), {"type": "CanvasGroup"}], [
            obj("Joystick", [rect((-700, -300), (260, 260)),
                             {"type": "Image", "fields": {"color": [1, 1, 1, 0.15]}}]),
        ]),
        panel("CameraPanel", [text("Title", "Security cameras", (0, 420), (1200, 90), font=48)],
              color=[0, 0, 0, 0.3]),
        panel("HintPanel", [
            text(f"Page{i}", "", (0, 0), (1400, 500), font=36, active=(i == 0)) for i in range(3)
        ]),
        panel("DescriptionPanel", [
            text("Description", "", (0, 60), (1300, 300), font=40),
            button("OkButton", "OK", (0, -220), [gui("DescriptionOff")]),
        ], color=DIM_BG),
    ]
    level = obj("Level", children=[obj("Ground", [], [])])
    # The player's capsule is what the trigger volumes of the missions feel.
    player = {"name": "Player", "tag": "Player", "transform": {"position": [0, 0, 0]},
              "components": [{"type": "Health", "fields": {"currentHealth": 300,
                                                            "maxHealth": 300}},
                             {"type": "CapsuleCollider", "fields": {
                                 "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}}]}
    scene = {"name": name, "buildIndex": index, "objects": [
        main_camera(),
        player,
        sound_manager("music_level"),
        level,
        canvas_root(panels, extra, fields),
    ]}
    if hud_parts:
        hud_parts.install(scene, tutorial=tutorial,
                          conversation=None if tutorial else "Day1YardTalk")
    if not tutorial:
        days.install(scene)
    player_parts.install(scene, tutorial=tutorial)
    if tutorial:
        tutorial_course.install(scene)
    if hud_parts:
        hud_parts.raise_outcome_panels(scene)
    return scene


def dump(value, level=0, width=100):
    """JSON with each value on one line when it fits, so a component reads at a glance."""
    flat = json.dumps(value)
    if len(flat) + 2 * level <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = "  " * (level + 1)
    if isinstance(value, list):
        items = [pad + dump(v, level + 1, width) for v in value]
        return "[\n" + ",\n".join(items) + "]"
    items = [pad + json.dumps(k) + ": " + dump(v, level + 1, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "}"


def write_json(target, value):
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(dump(value) + "\n")
    print(f"wrote {target}")


def write(scene):
    write_json(SCENES / f"{scene['name']}.json", world.screen_fit.fit(sounds.install(scene)))


def main():
    write(menu_scene())
    write(level_scene("GamePlay1", 1, tutorial=False))
    write(level_scene("Tutorial", 2, tutorial=True))
    for folder, name, content in (player_parts.assets() + tutorial_course.assets()
                                  + sounds.assets()):
        write_json(ASSETS / folder / f"{name}.json", content)
    for name, prefab in days.prefabs().items():
        write_json(PREFABS / f"{name}.json", sounds.prefab(name, prefab))
    world.write_assets(write_json, ASSETS)
    timelines = {**days.timelines(), **menu_timelines.timelines()}
    for name, timeline in timelines.items():
        write_json(TIMELINES / f"{name}.json", sounds.timeline(name, timeline))
    if hud_parts is None:
        print("scene_parts/hud.py is missing: the level scenes have the plain HUD")
    missing = left_out()
    if missing:
        print("left out until their components are registered: " + ", ".join(missing))


if __name__ == "__main__":
    main()
    # The navigation meshes are baked by the game itself, from the scenes just written.
    print("scenes written; after changing a place's walls or floors, build and run "
          "`build/dev/src/gallows bake-navigation`")
