"""The level interactions of "GamePlay1": locked doors with their door cameras, loot chests
with their pick-up zones, and the trigger volumes that open the mission panels.

days.py places these pieces in its missions; each function returns plain object dicts
built with days.py's helpers. A piece whose component is not yet in the build (the pick-up
zone comes with the player's character) is left plain until the script is run again.

Door layout (what the door clips in assets/clips/ move): the object that carries the
door's `Doorunlock` is the door's hinge, at its parent's origin and unrotated, with the
leaf and its grip as children; the clip turns or slides that hinge, so the whole leaf and
its collider move out of the way.
"""

from scene_parts import days as d
from scene_parts.registry import registered

LEVEL = "Level"

# Door 1 in the gate house corridor of mission 3 (day 1): the trigger sits in front of
# the door, the door camera looks at it from the side.
DOOR1_AT = (60, 0, 25)
DOOR1_WIDTH = 4
DOOR1_HEIGHT = 3


def _door_camera(name, position, euler, fov=40):
    return d.obj(name, [{"type": "Camera", "fields": {"depth": 1, "fieldOfView": fov}}],
                 active=False, position=position, euler=euler)


def door_trigger(number, kind, position, size, camera, unlock):
    """The trigger in front of a locked door: named with its puzzle number, tagged with its
    kind, watching the door camera at `camera` and opening the `Doorunlock` at `unlock`."""
    components = [{"type": "BoxCollider", "fields": {"size": list(size), "isTrigger": True}}]
    if registered("Door_unlock_moniter"):
        components.append({"type": "Door_unlock_moniter", "fields": {
            "LookAtcamera": camera, "DoormoveUnlock": unlock}})
    return d.obj(str(number), components, tag=kind, position=position)


def swing_door(name, position, width, height, clip, stand_point):
    """A door that swings open on its hinge (at the left post) when its clip plays."""
    x, y, z = position
    unlock = [{"type": "Animation", "fields": {"clips": [clip], "playAutomatically": False}}]
    if registered("Doorunlock"):
        unlock.append({"type": "Doorunlock", "fields": {"doorStandPoint": stand_point}})
    leaf = d.obj("Leaf", [{"type": "MeshRenderer", "fields": {"mesh": "Box"}},
                          {"type": "BoxCollider"}],
                 position=(width / 2, height / 2, 0), scale=(width, height, 0.3))
    grip = d.obj("Grip", [{"type": "MeshRenderer", "fields": {"mesh": "Box"}}],
                 position=(width - 0.4, height / 2 - 0.1, -0.25), scale=(0.12, 0.12, 0.3))
    hinge = d.obj("Handle", unlock, [leaf, grip])
    posts = [d.block("PostLeft", (-0.2, height / 2, 0), (0.4, height, 0.5)),
             d.block("PostRight", (width + 0.2, height / 2, 0), (0.4, height, 0.5)),
             d.block("Lintel", (width / 2, height + 0.2, 0), (width + 0.8, 0.4, 0.5))]
    return d.obj(name, children=[hinge] + posts, position=(x - width / 2, y, z))


def local_door():
    """Door 1, "LocalDoor" (skull rings): the trigger, the door camera, the door and the
    marker where the player stands to try it."""
    here = d.path(LEVEL, "Day1", "Mission3")
    x, y, z = DOOR1_AT
    return [
        # From behind the stand marker right up to the door.
        door_trigger(1, "LocalDoor", (x, 1.25, z - 2.25), (4, 2.5, 4.5),
                     d.path(here, "DoorCamera1"), d.path(here, "LocalDoor1", "Handle")),
        _door_camera("DoorCamera1", (x + 3, 2.5, z - 6), (5, -40, 0)),
        swing_door("LocalDoor1", DOOR1_AT, DOOR1_WIDTH, DOOR1_HEIGHT, "newhandlerotate",
                   d.path(here, "DoorStandPoint")),
        d.block("DoorStandPoint", (x, 0.02, z - 3), (1.2, 0.02, 1.2), solid=False,
                mesh="Cylinder"),
    ]


CHEST_SCALE = (1.2, 1, 0.8)


def chest(name, position, amount, here, reach_x=None):
    """A loot chest of `amount` coins that pays once, through the pick-up zone round it;
    `here` is the path of the mission that holds it. The zone reaches across to `reach_x`
    (the middle of the way), so a player walking past is offered the chest."""
    components = [{"type": "MeshRenderer", "fields": {"mesh": "Box"}}, {"type": "BoxCollider"}]
    if registered("Chest_box_loot_Collection"):
        components.append({"type": "Chest_box_loot_Collection", "fields": {"lootamount": amount}})
    children = [d.obj("Lid", [{"type": "MeshRenderer", "fields": {"mesh": "Box"}}],
                      position=(0, 0.55, 0), scale=(1.05, 0.1, 1.05))]
    if registered("ItemPickup") and registered("Chest_box_loot_Collection"):
        me = d.path(here, name)
        x = position[0]
        reach = 0 if reach_x is None else reach_x - x
        size_x = (abs(reach) + 1.5) / CHEST_SCALE[0]
        children.append(d.obj("PickUpZone", [
            {"type": "BoxCollider", "fields": {
                "size": [size_x, 2, 2.4 / CHEST_SCALE[2]],
                "center": [reach / 2 / CHEST_SCALE[0], 0.5, 0], "isTrigger": True}},
            {"type": "ItemPickup", "fields": {
                "item": d.path(me, "Lid"), "once": True,
                "onPickUp": [d.call(me, "Chest_box_loot_Collection", "loot_collected")]}}]))
    return d.obj(name, components, children, position=position, scale=CHEST_SCALE)


def panel_volume(name, position, size, panel_id, extra=(), reopens=False):
    """A volume that opens panel `panel_id` of the level's panel switcher the first time
    the player walks in (every time, with `reopens`)."""
    fields = {"id": panel_id, "reopens": True} if reopens else {"id": panel_id}
    return d.obj(name, [{"type": "BoxCollider", "fields": {"size": list(size), "isTrigger": True}},
                        {"type": "PlayerTrigerPanel", "fields": fields}] + list(extra),
                 position=position)


def mission2_panels():
    """The yard stores of mission 2: the prisoner at the fence talks (the conversation),
    the guard hut's monitors show the camera views (their rig is on while the player
    stands at them) and its desk the prisoner records."""
    if not registered("PlayerTrigerPanel"):
        return []
    rig = {"type": "level7Mission2", "fields": {"binoculor_Image": d.CAMERA_RIG}}
    return [panel_volume("FenceTalk", (31.5, 1.25, 12), (3, 2.5, 4), 0),
            panel_volume("HutMonitors", (28.5, 1.25, 33), (3, 2.5, 2), 1, [rig]),
            # The records open at every visit: closed unread, they can be read again.
            panel_volume("HutRecords", (31.5, 1.25, 33), (3, 2.5, 2), 2, reopens=True)]


def tunnel_pieces(here, at=(0, 0, 40)):
    """Day 9 under the yard: the tunnel wall that a breach is cut through when the day
    comes on (RuntimeCSG cuts the object named "Sphere" out of the one named "Cube"), and
    the debris that drops from the cracked yard above, a rock every few seconds, each
    gone again after it has fallen. `here` is the path of the day that holds them."""
    x, y, z = at
    pieces = []
    if registered("RuntimeCSG"):
        pieces.append(d.obj("TunnelWall", [{"type": "RuntimeCSG"}], [
            d.block("Cube", (x, y + 1.75, z), (8, 3.5, 0.6)),
            d.obj("Sphere", [{"type": "MeshRenderer", "fields": {"mesh": "Sphere"}}],
                  position=(x, y + 1.3, z), scale=(2.4, 2.4, 2.4)),
        ]))
    if registered("spawner") and registered("move"):
        rock = d.obj("Rock", [{"type": "MeshRenderer", "fields": {"mesh": "Sphere"}},
                              {"type": "move", "fields": {"down": True, "Speed": 15}}],
                     scale=(0.6, 0.5, 0.6))
        pieces.append(d.obj("Debris", [{"type": "spawner", "fields": {
            "ObjectToSpawn": d.path(here, "Debris", "Templates", "Rock"), "spawnTime": 2}}],
            [d.obj("Templates", children=[rock], active=False)]))
    return pieces
