#!/usr/bin/env python3
"""Writes the screenshot scenarios (docs/screenshots/dayN.json: the day opened on its
first mission, the camera placed where it shows the place) and, with --render, renders
them with the game (build/dev by default):
    python3 scripts/make_screenshots.py --render [--gallows build/release/src/gallows]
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
        {"set": "Main Camera:Transform", "field": "position", "value": list(position)},
        {"set": "Main Camera:Transform", "field": "eulerAngles", "value": list(angles)},
        {"frames": 2}]
    prefs = {"CurrentLevel": day, "CurrentSubLevel": max(0, 3 * day - 2)}
    return {"prefs": prefs, "ads": {"fill": 0}, "steps": steps}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--render", action="store_true")
    parser.add_argument("--gallows", default=str(ROOT / "build" / "dev" / "src" / "gallows"))
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--days", default=",".join(str(d) for d in CAMERAS))
    args = parser.parse_args()
    for day in (int(d) for d in args.days.split(",")):
        path = SHOTS / f"day{day}.json"
        path.write_text(json.dumps(scenario(day)) + "\n")
        if args.render:
            subprocess.run([args.gallows, "--screenshot", str(SHOTS / f"day{day}.png"),
                            "--scenario", str(path), "--size", args.size], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            print(f"rendered day {day}")


if __name__ == "__main__":
    main()
