"""The sounds in the world: the tense piece the level music crossfades to while a guard
chases the player or the alarm runs, the player's and the guards' footsteps, the doors'
opening sound, the security cameras' beep and the neck-break crack of the take-down
cutscenes.

make_spine_scenes.py passes each scene through `install`, each prefab through `prefab`
and each timeline through `timeline`, and writes `assets()`; what is not theirs passes
unchanged.
"""

from scene_parts.registry import registered

# Spatial sources: full volume within the first distance, silent beyond the second.
PLAYER_STEPS = {"volume": 0.4, "minDistance": 6, "maxDistance": 30}
GUARD_STEPS = {"volume": 0.8, "minDistance": 2, "maxDistance": 18}
DOOR = {"volume": 0.8, "minDistance": 3, "maxDistance": 25}
CAMERA_BEEP = {"volume": 0.6, "minDistance": 4, "maxDistance": 25}
BEEP_EVERY = 2.5  # seconds between a watching camera's beeps
DOOR_COMPONENTS = ("Doorunlock", "doorOpenclose")
# When the neck snaps in each take-down, as a share of the cutscene.
CRACK_AT = {"NeckBreakUnarmed": 0.45, "NeckBreakArmed": 0.5}


def _source(clip, spatial, loop=False):
    fields = {"clip": clip, "loop": loop, "playOnAwake": False}
    if spatial:
        fields.update({"spatialBlend": 1, "volume": spatial["volume"],
                       "minDistance": spatial["minDistance"],
                       "maxDistance": spatial["maxDistance"]})
    return {"type": "AudioSource", "fields": fields}


def _footsteps(owner, owner_path, spatial):
    """Footsteps on `owner` (a dict of the scene or prefab) with their sound on a child."""
    if not registered("Footsteps"):
        return
    name = "FootstepSound"
    children = owner.setdefault("children", [])
    if any(c.get("name") == name for c in children):
        return
    children.append({"name": name, "components": [_source("footstep", spatial)]})
    here = f"{owner_path}/{name}" if owner_path else name
    owner.setdefault("components", []).append({"type": "Footsteps", "fields": {
        "source": here, "volume": spatial["volume"]}})


def _tense_music(manager):
    children = manager.setdefault("children", [])
    if any(c.get("name") == "TenseMusic" for c in children):
        return
    children.append({"name": "TenseMusic", "components": [_source("music_tense", None, True)]})
    component = next(c for c in manager["components"] if c["type"] == "SoundManager")
    component["fields"]["TenseMusic"] = "SoundManager/TenseMusic"


def _door_sounds(node):
    """Every door that opens by a `Doorunlock` or a `doorOpenclose` gets its own sound."""
    types = {c.get("type") for c in node.get("components", [])}
    if types & set(DOOR_COMPONENTS) and "AudioSource" not in types:
        node["components"].append(_source("door_slide", DOOR))
    for child in node.get("children", []):
        _door_sounds(child)


def install(scene):
    roots = scene["objects"]
    level = any(o.get("name") == "Level" for o in roots)
    for root in roots:
        if root.get("name") == "SoundManager" and level:
            _tense_music(root)
        if root.get("name") == "Player" and level:
            _footsteps(root, "Player", PLAYER_STEPS)
        _door_sounds(root)
    return scene


def _camera_beep(camera):
    """The lens of a security camera beeps where it stands while the camera watches."""
    if not registered("OwnSound"):
        return
    lens = next((c for c in camera.get("children", []) if c.get("name") == "Lens"), None)
    if lens is None or any(c["type"] == "OwnSound" for c in lens.get("components", [])):
        return
    lens.setdefault("components", []).extend([
        _source("camera_beep", CAMERA_BEEP), {"type": "OwnSound"},
        {"type": "Animation", "fields": {"clip": "CameraBeep", "clips": ["CameraBeep"]}}])


def assets():
    """(folder, name, content) of what this module writes under assets/."""
    beep = {"length": BEEP_EVERY, "wrapMode": "Loop",
            "events": [{"time": 0.2, "component": "OwnSound", "action": "PlaySound"}]}
    return [("clips", "CameraBeep", beep)]


def prefab(name, content):
    root = content.get("root")
    if root is None:
        return content
    if name == "SecurityCamera":
        _camera_beep(root)
    if name == "Guard":
        # The guard's root is what walks; the prefab's own paths start below it.
        _footsteps(root, "", GUARD_STEPS)
    _door_sounds(root)
    return content


def timeline(name, content):
    share = CRACK_AT.get(name)
    if share is None or not registered("player_controller"):
        return content
    signals = content.setdefault("signals", [])
    if not any(s.get("action") == "NeckBreakSound" for s in signals):
        signals.append({"time": round(content["duration"] * share, 3),
                        "target": {"binding": 0}, "component": "player_controller",
                        "action": "NeckBreakSound"})
        signals.sort(key=lambda s: s["time"])
    return content
