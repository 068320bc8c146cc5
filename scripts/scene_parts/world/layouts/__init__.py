"""One layout description per day (day0 is the arrival); see scene_parts/world/build.py
for the format. Every day keeps day 1's plan: three mission areas side by side, each a
way along +Z from its spawn at (0, 0, 0), (30, 0, 0) and (60, 0, 0), so a mission's
content goes where its area is. "spots" name the places the missions use."""

import importlib

DAYS = [importlib.import_module(f"scene_parts.world.layouts.day{d}").LAYOUT for d in range(11)]
