#!/usr/bin/env python3
"""Writes the fresh-install campaign run, tests/fixtures/campaign/campaign.json, and what it
must show at the end of each day, tests/fixtures/campaign/expected.json.

The campaign is put together from the playthroughs that already exist: the tutorial and the
intro (each from the menus a new player meets), then missions 1, 2, 3, ... from
tests/fixtures/missions/missionNN.json, in order, as far as they go without a gap. Each
playthrough loses its prefs (the campaign's progress is its own, from an empty store) and
its opening `open` step (the menus brought the player there); between two of them the
campaign presses the complete panel's Next, waits for the level selection, presses the day
button when a new day starts and the mission button, and waits for the level's HUD. At the
end of every day, back on the level selection, it takes a snapshot "day N" whose settings
the campaign test compares with expected.json: the unlock keys as the menu's unlock rules
give them and the coin balance as the mission rows of
tests/app/mission_playthrough_test.cpp pay them.

Run it again whenever a mission playthrough lands or changes:

    python3 scripts/make_campaign.py          # writes both files
    python3 scripts/make_campaign.py --check  # fails when they are out of date
"""
import argparse
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURES = ROOT / "tests" / "fixtures"
MISSIONS = FIXTURES / "missions"
CAMPAIGN = FIXTURES / "campaign"
MISSION_ROWS = ROOT / "tests" / "app" / "mission_playthrough_test.cpp"

LAST_MISSION = 30
INTRO_PAYS = 200  # the intro completes as any level does

LEVEL_SELECT = "Canvas/LevelSelectPanel"
DAY_BUTTON = LEVEL_SELECT + "/LevelPanel0/LevelButton{day}"
MISSION_BUTTON = LEVEL_SELECT + "/LevelPanel1/Day{day}Missions/MissionButton{mission}"
NEXT_BUTTON = "Canvas/LevelCompletePanel/NextButton"
# The last mission ends with Dario out of the gallows yard.
DARIO_FREED = "Level/Day10/Mission30/FreedDario"
HUD = "Canvas/HudPanel"
LOADING_SECONDS = 30


def read(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def mission_file(n):
    return MISSIONS / f"mission{n:02d}.json"


def mission_pay():
    """The balance each mission's row expects at its end, from none at its start."""
    # Rows read {"missionNN.json", "mission N", COINS...}, with or without the type's name.
    rows = re.findall(r'\{"mission(\d+)\.json",\s*"[^"]*",\s*(\d+)\s*[,}]',
                      MISSION_ROWS.read_text(encoding="utf-8"))
    return {int(n): int(coins) for n, coins in rows}


def day_of(mission):
    return (mission - 1) // 3 + 1


def played(scenario, keep_open):
    """The steps of a playthrough as the campaign plays them."""
    steps = list(scenario.get("steps", []))
    if not keep_open and steps and "open" in steps[0]:
        steps = steps[1:]
    return steps


def until(selector, seconds=LOADING_SECONDS):
    return {"until": {"of": selector, "field": "activeSelf", "equals": True}, "within": seconds}


def into_mission(n, after_day_end):
    """From the level selection into mission n."""
    steps = []
    if after_day_end:
        # Back from a day's last mission the selection shows the days.
        steps += [{"click": DAY_BUTTON.format(day=day_of(n))}, {"frames": 1}]
    steps += [{"click": MISSION_BUTTON.format(day=day_of(n), mission=n)}, until(HUD)]
    return steps


def back_to_the_menu():
    return [{"click": NEXT_BUTTON}, until(LEVEL_SELECT)]


def after_mission(n, coins, label):
    """What the settings hold once mission n is done and Next pressed: the mission after it
    is chosen and unlocked (and its day, when n was the last of a day)."""
    level = day_of(n) + (1 if n % 3 == 0 else 0)
    return {"label": label, "prefs": {
        "CurrentLevel": level, "CurrentSubLevel": n + 1,
        "unlockLevel": level, "unlockSubLevel": n, "TotalCoin": coins}}


def compose():
    pay = mission_pay()
    steps = played(read(FIXTURES / "tutorial" / "tutorial.json"), keep_open=True)
    # The intro's playthrough ends where the campaign goes on: on the level selection.
    steps += played(read(FIXTURES / "intro" / "intro.json"), keep_open=False)
    coins = INTRO_PAYS
    checks = []
    last = 0
    stopped = None
    for n in range(1, LAST_MISSION + 1):
        if not mission_file(n).exists():
            stopped = f"{mission_file(n).relative_to(ROOT)} does not exist yet"
            break
        if n not in pay:
            stopped = f"mission {n} has no row in {MISSION_ROWS.relative_to(ROOT)}"
            break
        steps += into_mission(n, after_day_end=n > 1 and n % 3 == 1)
        steps += played(read(mission_file(n)), keep_open=False)
        if n == LAST_MISSION:
            steps.append({"snapshot": "Dario freed",
                          "get": [{"of": DARIO_FREED, "field": "activeSelf"}]})
        steps += back_to_the_menu()
        coins += pay[n]
        last = n
        if n % 3 == 0:
            checks.append(after_mission(n, coins, f"day {day_of(n)}"))
            steps.append({"snapshot": checks[-1]["label"]})
    if last % 3 != 0:
        checks.append(after_mission(last, coins, f"after mission {last}"))
        steps.append({"snapshot": checks[-1]["label"]})
    campaign = {"seed": 1, "dt": 0.016666667, "ads": {"fill": 0}, "steps": steps}
    expected = {"lastMission": last, "stoppedBecause": stopped or "", "checks": checks}
    return campaign, expected


def text_of(value):
    return json.dumps(value, indent=1) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="only say whether the written files are up to date")
    args = parser.parse_args()
    campaign, expected = compose()
    files = {CAMPAIGN / "campaign.json": text_of(campaign),
             CAMPAIGN / "expected.json": text_of(expected)}
    if args.check:
        stale = [str(p.relative_to(ROOT)) for p, text in files.items()
                 if not p.exists() or p.read_text(encoding="utf-8") != text]
        if stale:
            print("out of date (run scripts/make_campaign.py): " + ", ".join(stale))
            return 1
        return 0
    CAMPAIGN.mkdir(parents=True, exist_ok=True)
    for p, text in files.items():
        p.write_text(text, encoding="utf-8")
    print(f"campaign: tutorial, intro and missions 1-{expected['lastMission']}"
          + (f" (stops: {expected['stoppedBecause']})" if expected["stoppedBecause"] else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
