#!/usr/bin/env python3
"""Writes the screenshot scenarios and, with --render, renders them with the game
(build/dev by default):
    python3 scripts/make_screenshots.py --render [--gallows build/release/src/gallows]
    python3 scripts/make_screenshots.py --render --shapes   # every phone shape too

- docs/screenshots/dayN.json: the day opened on its first mission, the camera placed where
  it shows the place (1280x720);
- docs/screenshots/player-*.json: the agent walking, running, crouching and taking the
  day 2 gate guard down, seen from the game's own camera;
- docs/screenshots/camera-views.json: day 6's security-camera views, opened at the camera
  room by hacking its monitors;
- with --shapes, the menu, every day from the game's camera, HUD and all, and the camera
  views with the HUD after their Back, at 16:9
  (1920x1080), 19.5:9 (2340x1080) and 4:3 (1440x1080), in docs/screenshots/<shape>/.
"""

import argparse
import json
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
SHOTS = ROOT / "docs" / "screenshots"

# day: camera position, camera angles (pitch, yaw), sub-level shown
CAMERAS = {
    0: ((9, 3.2, -16), (6, -28, 0)),
    1: ((-2, 4.5, 6), (16, 12, 0)),
    2: ((-3, 4.0, 8), (14, 12, 0)),
    3: ((0, 2.2, 0), (8, 0, 0)),
    4: ((-4, 4.0, 2), (18, 15, 0)),
    5: ((-7, 4.0, 1), (20, 20, 0)),
    6: ((60, 2.4, 54), (10, 180, 0)),
    7: ((-8, 9, -2), (20, 28, 0)),
    8: ((27, 3.2, 6), (12, 10, 0)),
    9: ((28, 3.2, 4), (8, 8, 0)),
    10: ((25, 4.5, 14), (10, 22, 0)),
}


def scenario(day):
    position, angles = CAMERAS[day]
    steps = [{"open": "GamePlay1"}, {"frames": 5}]
    if day == 0:
        steps += [{"seconds": 5}]
    steps += [
        # The game's camera follows the agent; switched off, the camera stays where it is put.
        {"set": "Main Camera:ThirdPersonCamera", "field": "enabled", "value": False},
        {"set": "Main Camera:Transform", "field": "position", "value": list(position)},
        {"set": "Main Camera:Transform", "field": "eulerAngles", "value": list(angles)},
        {"frames": 2}]
    prefs = {"CurrentLevel": day, "CurrentSubLevel": max(0, 3 * day - 2)}
    return {"prefs": prefs, "ads": {"fill": 0}, "steps": steps}


# The shapes of phone screens held sideways the game is laid out for.
SHAPES = {"16x9": "1920x1080", "19.5x9": "2340x1080", "4x3": "1440x1080"}

PLAYED = {"TutorialDone": 1}


def seen_by_game_camera(day):
    """The day as the player sees it at the start of its first mission: the game's camera
    behind the agent, the HUD over it (the intro, day 0, once its bus has arrived)."""
    steps = [{"open": "GamePlay1"}, {"seconds": 5 if day == 0 else 1.5}]
    prefs = dict(PLAYED, CurrentLevel=day, CurrentSubLevel=max(0, 3 * day - 2))
    return {"prefs": prefs, "ads": {"fill": 0}, "steps": steps}


def menu():
    return {"steps": [{"open": "MainMenu"}, {"frames": 10},
                      {"click": "Canvas/OpeningPanel/ContinueButton"}, {"frames": 20}]}


DAY1 = dict(PLAYED, CurrentLevel=1, CurrentSubLevel=1)


# The game's camera turned a quarter round, so the agent crosses it along the lane of day 1's
# first mission and shows his stride from the side.
SIDE_ON = [{"set": "Main Camera:ThirdPersonCamera", "field": "yaw", "value": -90},
           {"set": "Main Camera:ThirdPersonCamera", "field": "pitch", "value": 8}]


def _moving(extra_steps, seconds=1.2):
    return {"prefs": DAY1, "ads": {"fill": 0}, "steps": [
        {"open": "GamePlay1"}, {"seconds": 1}, *SIDE_ON, *extra_steps,
        {"axis": "Horizontal", "value": -1}, {"seconds": seconds}]}


def takedown():
    """The day 2 yard guard, taken from behind: the shot over the agent's shoulder half
    way through the neck break."""
    return {"prefs": dict(PLAYED, CurrentLevel=2, CurrentSubLevel=4), "ads": {"fill": 0},
            "steps": [
                {"open": "GamePlay1"},
                {"set": "Pattren_match", "field": "GuradHintTriggers", "value": 0},
                {"seconds": 3},
                {"walk": [0, 0, 5], "within": 5},
                # The yard's hint, read and put away.
                {"until": {"of": "Canvas/MajorHint", "field": "activeSelf", "equals": True},
                 "within": 3},
                {"click": "Canvas/MajorHint/OkButton"},
                {"walk": [3.5, 0, 13.4], "crouch": True, "within": 15},
                {"until": {"of": "Canvas/HudPanel/NeckBreakButton", "field": "activeSelf",
                           "equals": True}, "within": 8},
                {"click": "Canvas/HudPanel/NeckBreakButton"},
                {"seconds": 1.1}]}


PLAYER_SHOTS = {
    "player-walk": _moving([]),
    "player-run": _moving([{"key": "shift", "down": True}], seconds=0.9),
    "player-crouch": _moving([{"key": "c", "press": True}, {"frames": 2}], seconds=1.5),
    "player-crouch-still": {"prefs": DAY1, "ads": {"fill": 0}, "steps": [
        {"open": "GamePlay1"}, {"seconds": 1}, *SIDE_ON, {"key": "c", "press": True},
        {"seconds": 1}]},
    "player-takedown": takedown(),
}


MISSION17 = ROOT / "tests" / "fixtures" / "missions" / "mission17.json"
VIEWS = "Canvas/CameraPanel"


def camera_views(back=False):
    """Day 6, mission 17: the camera room's monitors hacked and the security-camera views
    turned once; with `back`, the HUD again after their Back button."""
    played = json.loads(MISSION17.read_text())
    steps = played["steps"]
    turned = next(i for i, step in enumerate(steps)
                  if step.get("click") == VIEWS + "/NextButton")
    steps = steps[:turned + 1] + [{"seconds": 1}]
    # The room's major hint is read and closed first: on a tall phone its box lies over the
    # door's hack button.
    hack = steps.index({"click": "Canvas/HudPanel/PlayPuzzleButton"})
    steps.insert(hack, {"click": "Canvas/MajorHint/OkButton"})
    # The lock's digits are stopped by the puzzle's own outcome rather than by taps, so the
    # same scenario serves every screen shape.
    digits = [i for i, step in enumerate(steps) if "/PuzzleCanvas/" in json.dumps(step)]
    steps[digits[0]:digits[-1] + 1] = [
        {"call": "Level/LevelManager:Level_Manger", "action": "OnPuzzuleComplete"}]
    if back:
        steps += [{"click": VIEWS + "/BackButton"}, {"seconds": 0.5}]
    return {k: v for k, v in played.items() if k != "steps"} | {"steps": steps}


VIEW_SHOTS = {"camera-views": camera_views(), "camera-views-back": camera_views(back=True)}


def _render(gallows, png, scenario, size):
    png.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run([gallows, "--screenshot", str(png), "--scenario", str(scenario),
                    "--size", size], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)


def shapes(gallows, render):
    """Every day and the menu at each phone shape, from one scenario per view."""
    views = {"main-menu": menu()}
    views.update({f"day{day}": seen_by_game_camera(day) for day in CAMERAS})
    views.update(VIEW_SHOTS)
    for name, content in views.items():
        path = SHOTS / "shapes" / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(content) + "\n")
        if render:
            for shape, size in SHAPES.items():
                _render(gallows, SHOTS / shape / f"{name}.png", path, size)
            print(f"rendered {name} at every shape")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--render", action="store_true")
    parser.add_argument("--gallows", default=str(ROOT / "build" / "dev" / "src" / "gallows"))
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--days", default=",".join(str(d) for d in CAMERAS))
    parser.add_argument("--shapes", action="store_true",
                        help="also the menu and every day at every phone shape")
    args = parser.parse_args()
    for name, content in PLAYER_SHOTS.items():
        path = SHOTS / f"{name}.json"
        path.write_text(json.dumps(content) + "\n")
        if args.render:
            _render(args.gallows, SHOTS / f"{name}.png", path, args.size)
            print(f"rendered {name}")
    path = SHOTS / "camera-views.json"
    path.write_text(json.dumps(VIEW_SHOTS["camera-views"]) + "\n")
    if args.render:
        _render(args.gallows, SHOTS / "camera-views.png", path, args.size)
        print("rendered camera-views")
    if args.shapes:
        shapes(args.gallows, args.render)
    for day in (int(d) for d in args.days.split(",")):
        path = SHOTS / f"day{day}.json"
        path.write_text(json.dumps(scenario(day)) + "\n")
        if args.render:
            _render(args.gallows, SHOTS / f"day{day}.png", path, args.size)
            print(f"rendered day {day}")


if __name__ == "__main__":
    main()
