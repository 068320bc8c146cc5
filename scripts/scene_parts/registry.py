"""Which component types the game's code registers, read from the sources, so that scene
content can name a component only once its code is part of the build (the loader refuses
unknown types). Re-run make_spine_scenes.py after a component lands to put it in."""

import pathlib
import re

SOURCES = pathlib.Path(__file__).resolve().parent.parent.parent / "src"
_PATTERN = re.compile(r"GALLOWS_REGISTER\(\s*([A-Za-z_][A-Za-z0-9_]*)\s*\)")
_known = None
_left_out = set()


def registered(type_name):
    """Whether some .cpp under src/ registers `type_name`; a type that is not is noted, and
    `left_out()` lists it."""
    global _known
    if _known is None:
        _known = set()
        for source in SOURCES.rglob("*.cpp"):
            _known.update(_PATTERN.findall(source.read_text(errors="replace")))
    if type_name not in _known:
        _left_out.add(type_name)
        return False
    return True


def left_out():
    return sorted(_left_out)
