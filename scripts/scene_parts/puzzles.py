"""The nine puzzles behind the locked doors of "GamePlay1", one root each under
Level/LevelManager, in the order of the level manager's puzzle list (../shared/LEVELS.md).

Every root carries its frame (or the puzzle's own manager), its pieces, an orthographic
camera of its own that draws only the root's layer, and a canvas with the title, the hint,
the countdown, the skip button and the labels that name the pieces. The pieces stand far
from the level geometry (x = 5000 and beyond, one root every 100 units) so that touches
picked through the puzzle camera never reach the level; they lie in the plane z = 0, where
the orbits of the ring pieces run, and heights are world y, as the sketch-it and pin
puzzles judge them.

Screen layout: the cameras show 10.8 units of height and the canvases keep the height of
the 1920 x 1080 reference (matchWidthOrHeight 1), so one world unit is 100 canvas units at
any aspect ratio and a label placed over a piece stays over it. On a screen narrower than
16:9 the canvas's PuzzleScreenFit widens the camera to 19.2 units and keeps the reference
width instead, so the whole reference area stays on screen with the same match. `screen_point` gives the
headless runner's pixel (1920 x 1080) of a world point, for fixtures.

Speeds, sizes and times are tuned so that a careful player wins each puzzle in its time in
two tries at most; docs/puzzles.md says how each one plays.

`root(door, kind, tag)` builds one root; `python3 scripts/scene_parts/puzzles.py` writes
the fixtures under tests/fixtures/puzzles/ that play each puzzle through real input.
"""

import math

if __name__ == "__main__":  # run as a script: the package lives one folder up
    import pathlib
    import sys
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))

from scene_parts import days  # noqa: E402

ORIGIN_X = 5000
SPACING = 100
FIRST_LAYER = 8  # puzzle n (0-based) draws on layer 8 + n
ORTHO_SIZE = 5.4
UNIT = 100  # canvas units per world unit
CANVAS_MATCH_HEIGHT = 1
PUZZLE_CAMERA_DEPTH = 5

WHITE = [1, 1, 1, 1]
BACKDROP = [0.05, 0.06, 0.09, 1]
GOLD = [1.0, 0.78, 0.2, 1]
DIM = [0.6, 0.65, 0.75, 1]
GREEN = [0.25, 0.85, 0.35, 1]
BUTTON = [0.22, 0.24, 0.3, 1]
SKIP = [0.45, 0.32, 0.1, 1]

MANAGER = "Level/LevelManager"  # days.MANAGER, where the roots hang
TIMES = {"SkullRings": 90, "SketchIt": 90, "NumberStop": 120, "PinForward": 90,
         "MixReactor": 120, "LetterRings": 150, "CircleDodge": 90, "MixReactorHard": 150}


# --- where things are ------------------------------------------------------------------
class Place:
    """The world frame of one puzzle: its centre (x, y) and its layer."""

    def __init__(self, index, centre_y=0.0):
        self.index = index
        self.x = ORIGIN_X + SPACING * index
        self.y = centre_y
        self.layer = FIRST_LAYER + index

    def at(self, dx, dy, z=0.0):
        return (self.x + dx, self.y + dy, z)

    @staticmethod
    def canvas(dx, dy):
        """Canvas position of a point dx, dy world units from the centre."""
        return (round(dx * UNIT), round(dy * UNIT))


def screen_point(dx, dy):
    """Headless screen pixel (1920 x 1080, origin bottom-left) of a point dx, dy world units
    from a puzzle's centre."""
    return [960 + round(dx * UNIT), 540 + round(dy * UNIT)]


# --- building blocks -------------------------------------------------------------------
def sprite(name, shape, color, position, scale, order, components=(), children=(),
           tag=None, active=True):
    renderer = {"type": "SpriteRenderer", "fields": {
        "sprite": shape, "color": list(color), "sortingOrder": order}}
    return days.obj(name, [renderer] + list(components), children, tag=tag, active=active,
                    position=position, scale=(scale[0], scale[1], 1))


def circle_collider(radius, trigger=False):
    return {"type": "CircleCollider2D", "fields": {"radius": radius, "isTrigger": trigger}}


def pulse():
    return {"type": "Animation", "fields": {"clip": "button_pulse", "playAutomatically": True}}


def label(name, content, pos, size=(300, 60), font=32, color=WHITE, active=True):
    o = days.text(name, content, pos, size, font=font, active=active)
    o["components"][1]["fields"]["color"] = list(color)
    return o


def plate(name, pos, size, color, children=()):
    """A dark plate behind labels; it takes no pointer, so the pieces under it do."""
    return days.obj(name, [days.rect(pos, size), {"type": "Image", "fields": {
        "color": list(color), "raycastTarget": False}}], children)


def camera(place):
    return days.obj("PuzzleCamera", [{"type": "Camera", "fields": {
        "orthographic": True, "orthographicSize": ORTHO_SIZE, "nearClipPlane": 0.3,
        "farClipPlane": 20, "depth": PUZZLE_CAMERA_DEPTH, "cullingMask": 1 << place.layer,
        "clearFlags": "SolidColor", "backgroundColor": BACKDROP}}],
        position=(place.x, place.y, -10))


def puzzle_canvas(root_path, door, title, hint, children, countdown=True):
    """The root's canvas: title, the first-time hint, the countdown, the skip button and
    the puzzle's own labels and controls."""
    # In a level the advert banner runs along the bottom: the countdown and the skip
    # button take the top bar's corners, beside the title, and the puzzles keep their
    # controls above the banner's strip.
    top = [
        # Its bottom edge is the one seen on a 16:9 screen; it runs on past the reference
        # area so that a wider or a taller screen shows it reaching the screen's edges.
        plate("TopBar", (0, 540), (2600, 400), [0.03, 0.035, 0.05, 0.85]),
        label("Title", f"Lock {door}: {title}", (0, 480), (1400, 70), font=44, color=GOLD),
        label("Hint", hint, (0, 392), (1700, 60), font=30, color=DIM),
    ]
    last = []
    if countdown:  # over the puzzle's own plates
        last.append(plate("TimerPlate", (-820, 470), (220, 70), [0, 0, 0, 0.6], [
            label("Countdown", " 0:00", (0, 0), (220, 70), font=44)]))
    skip = days.button("SkipButton", "Skip (watch a video)", (740, 470),
                       [days.call(MANAGER, "Level_Manger", "skipBtnClikced")],
                       size=(400, 80), color=SKIP, font=30)
    canvas = days.canvas("PuzzleCanvas", top + list(children) + last + [skip], sorting_order=1)
    canvas["components"][0]["fields"]["matchWidthOrHeight"] = CANVAS_MATCH_HEIGHT
    # On a screen narrower than 16:9 the camera and the canvas keep the reference width
    # instead, so the whole 1920 x 1080 area stays on screen (a 4:3 tablet).
    canvas["components"].append({"type": "PuzzleScreenFit", "fields": {
        "puzzleCamera": days.path(root_path, "PuzzleCamera"), "halfHeight": ORTHO_SIZE}})
    return canvas


def countdown_path(root_path):
    return days.path(root_path, "PuzzleCanvas", "TimerPlate", "Countdown")


def on_layer(o, layer):
    """Puts a world subtree on the puzzle's layer (canvases draw whatever their layer)."""
    o["layer"] = layer
    for child in o.get("children", []):
        on_layer(child, layer)
    return o


def make_root(name, tag, place, frame, world, canvas):
    pieces = days.obj("Pieces", children=world)
    root = days.obj(name, [frame] if frame else [], [camera(place), pieces, canvas],
                    active=False, tag=tag)
    on_layer(root, place.layer)
    return root


# --- rings -----------------------------------------------------------------------------
RING_SIZE = 2.8  # the ring's face, world units across
ORBIT = 1.0      # where its piece runs and its marker sits


def ring(name, place, dx, dy, ring_path, speed, reverse, orbit_speed, angle, colour,
         piece_extra=(), active=True, spin=0.0):
    """A ring that is stopped by touch: face (its own sprite and collider), then its
    children: 0 the skull piece, 1 the hub, 2 the gold marker ("end"), 3 a pulsing glow,
    4 the done mark."""
    s = RING_SIZE
    piece_path = days.path(ring_path, "Piece")
    piece = sprite("Piece", "skull_disc", WHITE, None, (0.36 / s, 0.36 / s), 6, [
        circle_collider(0.5, trigger=True),
        {"type": "Circle_rorator", "fields": {
            "Circle": ring_path, "RotateSpeed": orbit_speed, "Radius": ORBIT,
            "_angle": angle}},
    ] + list(piece_extra), [
        sprite("EyeL", "eye_dot", [0.1, 0.1, 0.12, 1], (-0.2, 0.05, 0), (0.28, 0.28), 7),
        sprite("EyeR", "eye_dot", [0.1, 0.1, 0.12, 1], (0.2, 0.05, 0), (0.28, 0.28), 7),
    ])
    children = [
        piece,
        sprite("Hub", "hub_disc", [0.1, 0.1, 0.14, 1], (0, 0, 0), (1.5 / s, 1.5 / s), 3),
        sprite("Marker", "mark_disc", GOLD, (0, ORBIT / s, 0), (0.42 / s, 0.42 / s), 5,
               [circle_collider(0.5, trigger=True)], tag="end"),
        sprite("Glow", "glow_disc", [colour[0], colour[1], colour[2], 0.25], (0, 0, 0.01),
               (3.1 / s, 3.1 / s), 0, [pulse()]),
        sprite("Done", "done_disc", GREEN, (0, 0, 0), (1.2 / s, 1.2 / s), 4, active=False),
    ]
    return sprite(name, "ring_disc", colour, place.at(dx, dy, -0.1), (s, s), 2, [
        circle_collider(0.5),
        {"type": "Rotator", "fields": {
            "speed": speed, "Reverse": reverse, "circle": piece_path, "x": spin,
            "CompleteImage": days.path(ring_path, "Done")}},
    ], children, active=active), piece_path


# The skull rings: ring speed (degrees a second), reverse, orbit speed (radians a second),
# start angles. The piece meets the marker when its angle and the ring's add up to a turn;
# each starts half a turn away.
SKULL_RINGS = [(20, False, 0.5, 180.0), (25, False, 0.6, 200.0), (20, True, 1.2, 160.0),
               (30, False, 0.7, 190.0)]
RING_X = [-6.0, -2.0, 2.0, 6.0]
RING_COLOURS = [[0.55, 0.35, 0.2, 1], [0.35, 0.4, 0.6, 1], [0.5, 0.3, 0.5, 1],
                [0.3, 0.5, 0.4, 1]]


def skull_rings(door, kind, tag):
    place = Place(0)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    world, bots, labels = [], [], []
    for k, (speed, reverse, orbit, start) in enumerate(SKULL_RINGS):
        ring_path = days.path(here, "Pieces", f"Ring{k + 1}")
        o, _ = ring(f"Ring{k + 1}", place, RING_X[k], 0, ring_path, speed, reverse, orbit,
                    math.radians(start), RING_COLOURS[k])
        world.append(o)
        bots.append(ring_path)
        labels.append(label(f"RingLabel{k + 1}", f"Ring {k + 1}",
                            Place.canvas(RING_X[k], -1.85), (240, 50), font=30, color=DIM))
    frame = {"type": "Puzzle_CompleteCheck", "fields": {
        "totalMatchedPatterens": len(SKULL_RINGS), "Puzzle_Tym": TIMES[kind],
        "Puzzle_tym_textDisplay": countdown_path(here), "Bots": bots,
        "Tutorial": days.path(here, "PuzzleCanvas", "Hint")}}
    canvas = puzzle_canvas(here, door, "Skull Reactor",
                           "Tap a ring the moment its white skull touches the gold mark. "
                           "A miss stops it: tap again to set it turning.", labels)
    return make_root(name, tag, place, frame, world, canvas)


LETTERS = ["L", "O", "C", "K"]
LETTER_RINGS = [(18, False, 0.5, 180.0), (24, True, 1.1, 200.0), (28, False, 0.8, 170.0),
                (30, True, 1.3, 190.0)]


def letter_rings(door, kind, tag):
    place = Place(5)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    rings_path = days.path(here, "Pieces", "Rings")
    ring_paths = [days.path(rings_path, f"Ring{k + 1}") for k in range(len(LETTERS))]
    rings, labels = [], []
    for k, (speed, reverse, orbit, start) in enumerate(LETTER_RINGS):
        stage = {"type": "RoundCompleteCheck", "fields": {
            "NextRound": ring_paths[k + 1] if k + 1 < len(ring_paths) else None,
            "ThisRound": ring_paths[k]}}
        o, _ = ring(f"Ring{k + 1}", place, RING_X[k], 0, ring_paths[k], speed, reverse, orbit,
                    math.radians(start), RING_COLOURS[(k + 2) % 4], piece_extra=[stage],
                    active=(k == 0))
        rings.append(o)
        labels.append(label(f"Letter{k + 1}", LETTERS[k], Place.canvas(RING_X[k], 0),
                            (120, 120), font=72, color=GOLD))
        labels.append(label(f"StageLabel{k + 1}", f"Stage {k + 1}",
                            Place.canvas(RING_X[k], -1.85), (240, 50), font=30, color=DIM))
    world = [days.obj("Rings", children=rings, tag="AlphaBots")]
    frame = {"type": "Puzzle_CompleteCheck", "fields": {
        "totalMatchedPatterens": len(LETTERS), "Puzzle_Tym": TIMES[kind],
        "Puzzle_tym_textDisplay": countdown_path(here), "Bots": ring_paths,
        "MainRings": ring_paths, "Tutorial": days.path(here, "PuzzleCanvas", "Hint")}}
    canvas = puzzle_canvas(here, door, "Letter Rings",
                           "One ring at a time: tap it when the skull touches the gold mark, "
                           "and the next letter's ring appears.", labels)
    return make_root(name, tag, place, frame, world, canvas)


# The mix reactors: concentric rings stopped from their controller buttons. Per ring:
# orbit radius, ring speed, reverse, piece speed, start angle, colour.
REACTOR = [(1.1, 20, False, 0.5, 180.0, [0.3, 0.45, 0.8, 1]),
           (1.9, 15, True, 0.9, 210.0, [0.6, 0.35, 0.7, 1]),
           (2.7, 12, False, 0.6, 160.0, [0.25, 0.6, 0.55, 1])]
REACTOR_HARD = [(0.95, 26, False, 0.7, 180.0, [0.3, 0.45, 0.8, 1]),
                (1.6, 20, True, 1.1, 210.0, [0.6, 0.35, 0.7, 1]),
                (2.25, 18, False, 0.8, 160.0, [0.25, 0.6, 0.55, 1]),
                (2.9, 14, True, 1.0, 200.0, [0.7, 0.5, 0.25, 1])]
REACTOR_Y = 0.15


def reactor(door, kind, tag, index, rings_spec, title):
    place = Place(index)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    world, bots, controls = [], [], []
    count = len(rings_spec)
    width = 1700 // count
    for k, (radius, speed, reverse, orbit, start, colour) in enumerate(rings_spec):
        ring_path = days.path(here, "Pieces", f"Ring{k + 1}")
        piece_path = days.path(here, "Pieces", f"Piece{k + 1}")
        control_path = days.path(here, "PuzzleCanvas", f"Controller{k + 1}")
        size = 2 * radius + 0.7
        # The face of each ring is a band: drawn larger rings first.
        world.append(sprite(f"Ring{k + 1}", "ring_disc", colour, place.at(0, REACTOR_Y, 0.1 + k),
                            (size, size), 10 - 2 * k, [
                                {"type": "Rotator", "fields": {
                                    "speed": speed, "Reverse": reverse, "circle": piece_path,
                                    "CompleteImage": days.path(ring_path, "Done"),
                                    "Handel": control_path}}], [
            sprite("Marker", "mark_disc", GOLD, (0, radius / size, -0.2), (0.42 / size,) * 2,
                   30, [circle_collider(0.5, trigger=True)], tag="end"),
            sprite("Done", "done_disc", GREEN, (0, radius / size, -0.3), (0.6 / size,) * 2, 31,
                   active=False),
        ]))
        world.append(sprite(f"Piece{k + 1}", "skull_disc", WHITE,
                            place.at(0, REACTOR_Y + radius), (0.36, 0.36), 32, [
                                circle_collider(0.5, trigger=True),
                                {"type": "Circle_rorator", "fields": {
                                    "Circle": ring_path, "RotateSpeed": orbit,
                                    "Radius": radius, "_angle": math.radians(start)}}]))
        bots.append(piece_path)
        x = -850 + width // 2 + width * k
        controls.append(days.button(f"Controller{k + 1}", f"Stop ring {k + 1}", (x, -355),
                                    [days.call(ring_path, "Rotator", "Stopit")],
                                    size=(min(360, width - 40), 100), color=colour, font=32,
                                    extra=[pulse()]))
    # The rings are drawn inside one another; the hole in the middle.
    world.append(sprite("Core", "core_disc", [0.08, 0.08, 0.12, 1],
                        place.at(0, REACTOR_Y, 0.05 + count), (1.2, 1.2), 0))
    world[-1]["components"][0]["fields"]["sortingOrder"] = 11
    frame = {"type": "clockPuzzelCheck", "fields": {
        "totalMatchedPatterens": count, "Puzzle_Tym": TIMES[kind],
        "Puzzle_tym_textDisplay": countdown_path(here), "Bots": bots}}
    canvas = puzzle_canvas(here, door, title,
                           "Press a ring's button the moment its skull touches that ring's "
                           "gold mark. A miss stops the ring: press again to restart it.",
                           controls)
    return make_root(name, tag, place, frame, world, canvas)


# --- sketch it -------------------------------------------------------------------------
SKETCH_Y = 2.05       # the camera's height: tracks run from 0.1 to 4.0
SKETCH_LANES = [-5.0, 0.0, 5.0]
SKETCH_STEPS = [0.014, 0.017, 0.02]  # distance per frame
TRACK_LOW, TRACK_HIGH = 0.1, 4.0
KNOB = 0.6
TOUCH_RADIUS = 2.2  # a finger anywhere on the lane near the knob stops it


def sketch_it(door, kind, tag):
    place = Place(1, SKETCH_Y)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    canvas_path = days.path(here, "PuzzleCanvas")
    world, labels = [], []
    for k, dx in enumerate(SKETCH_LANES):
        lane = days.path(here, "Pieces", f"Lane{k + 1}")
        x = place.x + dx
        start_y = TRACK_LOW + (TRACK_HIGH - TRACK_LOW) * (0.3 + 0.2 * k)
        world.append(days.obj(f"Lane{k + 1}", children=[
            sprite("Track", "track", [0.3, 0.33, 0.4, 1], (x, (TRACK_LOW + TRACK_HIGH) / 2, 0.2),
                   (0.08, TRACK_HIGH - TRACK_LOW), 0),
            days.obj("EndA", position=(x, TRACK_LOW, 0)),
            days.obj("EndB", position=(x + 0.02, TRACK_HIGH, 0)),
            sprite("Target", "target_band", [1.0, 0.78, 0.2, 0.35], (x, 2.0, 0.1), (1.6, 0.6), 1,
                   children=[sprite("Line", "target_line", GOLD, (0, 0, 0), (1, 0.12), 2)]),
            sprite("Trigger", "knob", WHITE, (x + 0.01, start_y, 0), (KNOB, KNOB), 5, [
                circle_collider(TOUCH_RADIUS / KNOB),
                {"type": "Pointer_stop", "fields": {
                    "abcvre": days.path(canvas_path, f"Target{k + 1}"),
                    "StopingPoint": days.path(lane, "Target"), "errorrate": 0.3}},
                {"type": "Puzzle_circle_behaviour", "fields": {
                    "pointA": days.path(lane, "EndA"), "pointB": days.path(lane, "EndB"),
                    "YaxiesValue": days.path(canvas_path, f"Height{k + 1}"),
                    "speed": SKETCH_STEPS[k]}},
            ], [sprite("Pulse", "pulse_disc", [1, 1, 1, 0.3], (0, 0, 0.05), (1.5, 1.5), 4,
                       [pulse()])]),
        ]))
        labels += [
            label(f"TargetCaption{k + 1}", "target", Place.canvas(dx + 1.6, -1.45), (200, 40),
                  font=26, color=DIM),
            label(f"Target{k + 1}", "0", Place.canvas(dx + 1.6, -1.85), (200, 60), font=44,
                  color=GOLD),
            label(f"HeightCaption{k + 1}", "height", Place.canvas(dx - 1.6, -1.45), (200, 40),
                  font=26, color=DIM),
            label(f"Height{k + 1}", "0", Place.canvas(dx - 1.6, -1.85), (200, 60), font=44),
        ]
    frame = {"type": "Puzzle_CompleteCheck", "fields": {
        "totalMatchedPatterens": len(SKETCH_LANES), "Puzzle_Tym": TIMES[kind],
        "Puzzle_tym_textDisplay": countdown_path(here),
        "Bots": [days.path(here, "Pieces", f"Lane{k + 1}", "Trigger")
                 for k in range(len(SKETCH_LANES))],
        "Tutorial": days.path(canvas_path, "Hint")}}
    canvas = puzzle_canvas(here, door, "Sketch It",
                           "Tap a lane to stop its light inside the gold band: its height "
                           "must be within 0.3 of the target. Tap again to let it run on.",
                           labels)
    return make_root(name, tag, place, frame, world, canvas)


# --- number stop -----------------------------------------------------------------------
SLOTS = 10


def number_stop(door, kind, tag):
    place = Place(2)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    canvas_path = days.path(here, "PuzzleCanvas")
    children = [label("TargetRow", "the code", (-810, 290), (200, 40), font=28, color=DIM)]
    running, targets, plates, copies, decoys = [], [], [], [], []
    for i in range(SLOTS):
        x = -810 + 180 * i
        slot = days.path(canvas_path, f"Slot{i + 1}")
        children.append(plate(f"TargetPlate{i + 1}", (x, 200), (140, 120), [0, 0, 0, 0.5], [
            label("Digit", "0", (0, 0), (140, 120), font=80, color=GOLD)]))
        targets.append(days.path(canvas_path, f"TargetPlate{i + 1}", "Digit"))
        digit = label("Digit", "0", (0, 0), (150, 170), font=90, color=[0.1, 0.1, 0.12, 1])
        digit["components"].append({"type": "Random_generator"})
        children.append(days.obj(f"Slot{i + 1}", [
            days.rect((x, -20), (150, 190)), {"type": "Image", "fields": {"color": WHITE}},
            {"type": "Button", "fields": {"onClick": [
                days.call(here, "StringCountMatcher", "Stop", i + 1)]}},
            {"type": "Animation", "fields": {"clip": "button_pulse"}},
        ], [
            days.obj("DoneMark", [days.rect((0, -115), (150, 24)), {"type": "Image", "fields": {
                "color": GREEN, "raycastTarget": False}}], active=False),
            digit,
        ]))
        running.append(days.path(slot, "Digit"))
        plates.append(slot)
        copies.append(days.path(canvas_path, "Scrambler", f"Copy{i + 1}"))
        decoys.append(days.path(canvas_path, "Scrambler", f"Decoy{i + 1}"))
    scrambler = [label("Caption", "intercepted:", (-560, 25), (260, 40), font=26, color=DIM)]
    for i in range(SLOTS):
        scrambler.append(label(f"Copy{i + 1}", "0", (-380 + 52 * i, 25), (50, 40), font=30,
                               color=DIM))
        scrambler.append(label(f"Decoy{i + 1}", "0", (-380 + 52 * i, -25), (50, 40), font=30,
                               color=DIM))
    children.append(plate("Scrambler", (-200, -330), (1300, 110), [0, 0, 0, 0.35], scrambler))
    frame = {"type": "StringCountMatcher", "fields": {
        "Random_Spawn_Text": running, "Orignal_String_text": targets, "Matching_Colour": plates,
        "Dumystrings": copies, "Dumystrings2": decoys, "Puzzle_Tym": TIMES[kind],
        "Puzzle_tym_textDisplay": countdown_path(here)}}
    canvas = puzzle_canvas(here, door, "Number Stop",
                           "Press a slot when its running digit equals the gold digit above "
                           "it. After a miss, the next press restarts a slot.", children)
    return make_root(name, tag, place, frame, [], canvas)


# --- pin forward -----------------------------------------------------------------------
STATIONS = [-7.5 + 3 * k for k in range(6)]
# Every pad between the start and the goal has a current: a spark swinging round a centre
# above or below it (in turn) that brushes the pad once a turn. All swing at one speed, one
# after another, so a pin that goes forward just after a spark has passed its next pad
# finds the pads ahead clear in turn.
CURRENT_RADIUS = 1.4
CURRENT_SPEED = 1.2  # radians a second: a turn in 5.2 s
CURRENT_FIRST_PASS = 1.0  # seconds after the puzzle opens
CURRENT_STAGGER = 1.1  # seconds between the passes of neighbouring pads


def _current(k):
    """Centre offset (above: 1, below: -1) and start angle of the current at pad k."""
    side = 1 if k % 2 else -1
    at_pad = math.pi if side > 0 else 0.0  # the angle where the spark touches the pad
    passes = CURRENT_FIRST_PASS + CURRENT_STAGGER * (k - 1)
    return side, (at_pad - CURRENT_SPEED * passes) % (2 * math.pi)


def pin_forward(door, kind, tag):
    place = Place(3)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    pieces = days.path(here, "Pieces")
    canvas_path = days.path(here, "PuzzleCanvas")
    world = []
    for k, dx in enumerate(STATIONS):
        station = [sprite("Pad", "station", [0.3, 0.33, 0.4, 1], (0, 0, 0.2), (0.9, 0.9), 0)]
        components = [circle_collider(0.6, trigger=True), {"type": "collisionCheck"}]
        world.append(days.obj(f"Station{k}", components, station, position=place.at(dx, 0)))
    for k in range(1, len(STATIONS) - 1):
        side, start = _current(k)
        cx, cy = STATIONS[k], side * CURRENT_RADIUS
        centre = days.path(pieces, f"Current{k}")
        world.append(days.obj(f"Current{k}", children=[
            sprite("Orbit", "orbit_disc", [0.6, 0.2, 0.2, 0.18], (0, 0, 0.3),
                   (2 * CURRENT_RADIUS + 0.5, 2 * CURRENT_RADIUS + 0.5), 0),
        ], position=place.at(cx, cy)))
        world.append(days.obj(f"Spark{k}", [
            circle_collider(0.25, trigger=True),
            {"type": "Circle_rorator", "fields": {"Circle": centre, "RotateSpeed": CURRENT_SPEED,
                                                  "Radius": CURRENT_RADIUS, "_angle": start}}],
            [sprite("Glow", "spark_ball", [1.0, 0.35, 0.25, 1], (0, 0, 0), (0.5, 0.5), 6)],
            tag="circlebots",
            position=place.at(cx + CURRENT_RADIUS * math.sin(start),
                              cy + CURRENT_RADIUS * math.cos(start))))
    world.append(sprite("Goal", "goal", GOLD, place.at(STATIONS[-1], 0, 0.1), (0.7, 0.7), 2,
                        [circle_collider(0.4, trigger=True)], tag="end"))
    world.append(sprite("Pin", "pin_knob", [0.4, 0.85, 1.0, 1], place.at(STATIONS[0], 0),
                        (0.6, 0.6), 8, [
                            circle_collider(0.5, trigger=True),
                            {"type": "Player_lerping", "fields": {
                                "Positions": [days.path(pieces, f"Station{k}")
                                              for k in range(len(STATIONS))]}}]))
    pin = days.path(pieces, "Pin")
    controls = [
        days.button("Up", "Up", (-260, -345), [days.call(pin, "Player_lerping", "MOveup")],
                    size=(220, 100)),
        days.button("Forward", "Forward", (0, -345),
                    [days.call(pin, "Player_lerping", "MOveforward")], size=(260, 100),
                    color=[0.16, 0.45, 0.22, 1]),
        days.button("Down", "Down", (260, -345), [days.call(pin, "Player_lerping", "MOvedown")],
                    size=(220, 100)),
        label("Start", "start", Place.canvas(STATIONS[0], -0.8), (160, 40), font=26, color=DIM),
        label("Goal", "goal", Place.canvas(STATIONS[-1], -0.8), (160, 40), font=26, color=GOLD),
    ]
    frame = {"type": "Level_Check", "fields": {
        "Puzzle_Tym": TIMES[kind], "Puzzle_tym_textDisplay": countdown_path(here),
        "Player": pin, "Tutorial": days.path(canvas_path, "Hint")}}
    canvas = puzzle_canvas(here, door, "Enemies' Delight",
                           "Move the blue pin to the gold goal. A red spark that hits it throws "
                           "it back one pad: go forward just after a spark has passed.", controls)
    return make_root(name, tag, place, frame, world, canvas)


# --- circle dodge ----------------------------------------------------------------------
DODGE_COLUMNS = [-4.0, 0.0, 4.0]
DODGE_HUBS = [-3.4, 0.0, 3.4]
DODGE_RADIUS = 1.45
DODGE_SPEEDS = [1.1, -0.9, 1.3]  # radians a second, by column
TOKEN_START = -7.6
DESTINATION = 7.6


def circle_dodge(door, kind, tag):
    place = Place(6)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    pieces = days.path(here, "Pieces")
    canvas_path = days.path(here, "PuzzleCanvas")
    world = []
    for c, cx in enumerate(DODGE_COLUMNS):
        for h, hy in enumerate(DODGE_HUBS):
            hub = f"Hub{c + 1}{h + 1}"
            world.append(sprite(hub, "eye_disc", [0.16, 0.2, 0.3, 1], place.at(cx, hy, 0.3),
                                (2 * DODGE_RADIUS, 2 * DODGE_RADIUS), 0))
            for j in range(2):
                angle = math.pi * j + 0.7 * h + 1.1 * c
                world.append(sprite(f"Circle{c + 1}{h + 1}{j + 1}", "circle", [1.0, 0.45, 0.2, 1],
                                    place.at(cx + DODGE_RADIUS * math.sin(angle),
                                             hy + DODGE_RADIUS * math.cos(angle)),
                                    (0.8, 0.8), 4, [
                                        circle_collider(0.5, trigger=True),
                                        {"type": "Circle_rorator", "fields": {
                                            "Circle": days.path(pieces, hub),
                                            "RotateSpeed": DODGE_SPEEDS[c],
                                            "Radius": DODGE_RADIUS, "_angle": angle}}],
                                    tag="CircleA"))
    world.append(sprite("Start", "start_disc", [0.3, 0.33, 0.4, 1], place.at(TOKEN_START, 0, 0.2),
                        (0.9, 0.9), 0))
    world.append(sprite("Destination", "destination_disc", GOLD, place.at(DESTINATION, 0, 0.2),
                        (0.9, 0.9), 1, [circle_collider(0.5, trigger=True)],
                        tag="DestinationPoint"))
    token = days.path(pieces, "Token")
    world.append(sprite("Token", "token_ball", [0.4, 0.85, 1.0, 1], place.at(TOKEN_START, 0),
                        (0.6, 0.6), 8, [
                            circle_collider(0.5, trigger=True),
                            {"type": "CirclePlayer", "fields": {
                                "SurviveChanceText": days.path(canvas_path, "Lives", "Count"),
                                "ConnectorImage": days.path(canvas_path, "Lives"),
                                "whateverColor": [1, 0.2, 0.2, 1],
                                "MovingBar": days.path(canvas_path, "Progress")}},
                            {"type": "Dragger", "fields": {
                                "mainCamera": days.path(here, "PuzzleCamera")}},
                        ]))
    world.append(days.obj("Tether", [
        {"type": "LineRenderer", "fields": {"positionCount": 2, "startWidth": 0.06,
                                            "endWidth": 0.06, "startColor": [0.4, 0.85, 1, 0.6],
                                            "endColor": [0.4, 0.85, 1, 0.2]}},
        {"type": "Drawline", "fields": {"targets": [days.path(pieces, "Start"), token]}}]))
    world.append(days.obj("ProgressMeter", [{"type": "TokenTrack", "fields": {
        "token": token, "from": days.path(pieces, "Start"),
        "to": days.path(pieces, "Destination"), "bar": days.path(canvas_path, "Progress")}}]))
    children = [
        plate("BottomBar", (0, -475), (1920, 130), [0.03, 0.035, 0.05, 0.85]),
        days.obj("Lives", [days.rect((-460, -470), (300, 80)), {"type": "Image", "fields": {
            "color": WHITE, "raycastTarget": False}}], [
            label("Caption", "lives", (-70, 0), (140, 60), font=30, color=[0.1, 0.1, 0.12, 1]),
            label("Count", "3", (80, 0), (100, 70), font=52, color=[0.1, 0.1, 0.12, 1]),
        ]),
        days.obj("Progress", [days.rect((120, -470), (700, 30)), {"type": "Image", "fields": {
            "color": [0.3, 0.33, 0.4, 1], "raycastTarget": False}},
            {"type": "Scrollbar", "fields": {"size": 0.1}}]),
        label("ProgressCaption", "way to the exit", (120, -430), (400, 40), font=26, color=DIM),
    ]
    frame = {"type": "Level_Check", "fields": {
        "Puzzle_Tym": TIMES[kind], "Puzzle_tym_textDisplay": countdown_path(here),
        "Player": token, "Tutorial": days.path(canvas_path, "Hint")}}
    canvas = puzzle_canvas(here, door, "Circle Dodge",
                           "Drag the blue token to the gold exit. Each orange circle it touches "
                           "costs a life; wait in the eye of a spinner for a gap.", children)
    return make_root(name, tag, place, frame, world, canvas)


# --- the final word --------------------------------------------------------------------
WORD = "ENDGAME"
KEY_ROWS = ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]


def final_word(door, kind, tag):
    place = Place(8)
    name = f"Puzzle{door}_{kind}"
    here = days.path(MANAGER, name)
    canvas_path = days.path(here, "PuzzleCanvas")
    children, slots = [], []
    for i in range(len(WORD)):
        x = -450 + 150 * i
        children.append(plate(f"Slot{i + 1}", (x, 220), (130, 150), [0.12, 0.13, 0.18, 1], [
            label("Letter", "-", (0, 0), (130, 150), font=90, color=GOLD)]))
        slots.append(days.path(canvas_path, f"Slot{i + 1}", "Letter"))
    for r, row in enumerate(KEY_ROWS):
        for i, letter in enumerate(row):
            x = -60 * (len(row) - 1) + 120 * i
            children.append(days.button(f"Key{letter}", letter, (x, 20 - 120 * r),
                                        [days.call(here, "FinalPuzzelManager", "AlphabetEntered",
                                                   letter)], size=(105, 105), font=44))
    children += [
        days.button("CheckButton", "Check", (560, -220),
                    [days.call(here, "FinalPuzzelManager", "Matchstring")], size=(240, 105),
                    color=[0.16, 0.45, 0.22, 1], font=40),
        label("TriesCaption", "tries left", (-700, 250), (240, 50), font=30, color=DIM),
        label("Tries", "3", (-700, 180), (240, 90), font=72),
    ]
    frame = {"type": "FinalPuzzelManager", "fields": {
        "TextToEnter": slots, "OrignalString": WORD,
        "TriesLeftText": days.path(canvas_path, "Tries")}}
    canvas = puzzle_canvas(here, door, "The Last Word",
                           "Seven letters open the gallows gate: what every last move is "
                           "called, the END of the GAME. Three wrong checks lock it.",
                           children, countdown=False)
    return make_root(name, tag, place, frame, [], canvas)


BUILDERS = {
    "SkullRings": skull_rings,
    "SketchIt": sketch_it,
    "NumberStop": number_stop,
    "PinForward": pin_forward,
    "MixReactor": lambda door, kind, tag: reactor(door, kind, tag, 4, REACTOR, "Mix Reactor"),
    "LetterRings": letter_rings,
    "CircleDodge": circle_dodge,
    "MixReactorHard": lambda door, kind, tag: reactor(door, kind, tag, 7, REACTOR_HARD,
                                                      "Mix Reactor, Hard"),
    "FinalWord": final_word,
}


def root(door, kind, tag):
    """The puzzle root of door `door`: its frame, pieces, camera and canvas."""
    return BUILDERS[kind](door, kind, tag)


# --- fixtures: each puzzle played through real input ------------------------------------
# `python3 scripts/scene_parts/puzzles.py` writes tests/fixtures/puzzles/NAME.json: the
# puzzle opened at its door, lost (by time-out, or by three wrong words), tried again
# (fresh), won by clicks, touches or drags at its pieces' screen points, and skipped by a
# rewarded video that completes it once.
FIXTURE_PREFS = {"CurrentLevel": 1, "CurrentSubLevel": 3, "TutorialDone": 1}


def _root_path(door, kind):
    return days.path(MANAGER, f"Puzzle{door}_{kind}")


def _open_door(door):
    return [{"prefs": {"PTA": door}},
            # The door trigger's answer to the play-puzzle button: the fade screen.
            {"call": "Guimanager", "action": "Door_Unlock", "args": [False]},
            {"frames": 1},
            {"click": "Canvas/FadeScreen/StartPuzzleButton"},
            {"frames": 2}]


def _until(selector, field, value, within=30):
    return {"until": {"of": selector, "field": field, "equals": value}, "within": within}


def _state(root_path, extra=()):
    return [{"of": root_path, "field": "activeSelf"},
            {"of": "Guimanager", "field": "currentpanel"}] + list(extra)


def _ring_wins(root, rings, centre_y=0.0):
    steps = []
    for k, (ring_path, x) in enumerate(rings):
        steps += [_until(days.path(ring_path, "Piece") + ":Circle_rorator", "entered", True),
                  {"click": screen_point(x, 0)},
                  {"frames": 2}]
    return steps


def _wins(door, kind):
    root = _root_path(door, kind)
    canvas = days.path(root, "PuzzleCanvas")
    if kind == "SkullRings":
        return _ring_wins(root, [(days.path(root, "Pieces", f"Ring{k + 1}"), x)
                                 for k, x in enumerate(RING_X)])
    if kind == "LetterRings":
        return _ring_wins(root, [(days.path(root, "Pieces", "Rings", f"Ring{k + 1}"), x)
                                 for k, x in enumerate(RING_X)])
    if kind == "SketchIt":
        steps = []
        for k, x in enumerate(SKETCH_LANES):
            trigger = days.path(root, "Pieces", f"Lane{k + 1}", "Trigger") + ":Pointer_stop"
            steps += [_until(trigger, "onTarget", True), {"click": screen_point(x, 0)},
                      {"frames": 1}]
        return steps
    if kind == "NumberStop":
        steps = []
        for k in range(SLOTS):
            slot = days.path(canvas, f"Slot{k + 1}")
            steps += [_until(days.path(slot, "Digit") + ":Random_generator", "onTarget", True),
                      {"click": slot}]
        return steps
    if kind in ("MixReactor", "MixReactorHard"):
        count = len(REACTOR if kind == "MixReactor" else REACTOR_HARD)
        steps = []
        for k in range(count):
            piece = days.path(root, "Pieces", f"Piece{k + 1}") + ":Circle_rorator"
            steps += [_until(piece, "entered", True),
                      {"click": days.path(canvas, f"Controller{k + 1}")}]
        return steps
    if kind == "PinForward":
        steps = []
        for k in range(1, len(STATIONS) - 1):
            station = days.path(root, "Pieces", f"Station{k}") + ":collisionCheck"
            # A spark passes the next pad; the pin goes forward once it has left.
            steps += [_until(station, "entered", True), _until(station, "entered", False),
                      {"click": days.path(canvas, "Forward")}, {"frames": 2}]
        return steps + [{"click": days.path(canvas, "Forward")}, {"frames": 3}]
    if kind == "CircleDodge":
        return [{"drag": screen_point(TOKEN_START, 0), "to": screen_point(DESTINATION + 0.4, 0),
                 "moves": 40},
                {"frames": 3}]
    if kind == "FinalWord":
        return [{"click": days.path(canvas, f"Key{letter}")} for letter in WORD] + [
            {"click": days.path(canvas, "CheckButton")}]
    raise KeyError(kind)


def _loses(door, kind):
    if kind == "FinalWord":
        check = days.path(_root_path(door, kind), "PuzzleCanvas", "CheckButton")
        return [{"click": check}, {"click": check}, {"click": check}, {"frames": 1}]
    return [{"seconds": TIMES[kind] + 1}]


def _fresh_values(door, kind):
    root = _root_path(door, kind)
    if kind == "FinalWord":
        return [{"of": root + ":FinalPuzzelManager", "field": "TriesLeft"}]
    if kind == "NumberStop":
        return [{"of": root + ":StringCountMatcher", "field": "puzzle_tym_left"}]
    if kind in ("PinForward", "CircleDodge"):
        return [{"of": root + ":Level_Check", "field": "puzzle_tym_left"}]
    frame = "clockPuzzelCheck" if kind.startswith("MixReactor") else "Puzzle_CompleteCheck"
    return [{"of": f"{root}:{frame}", "field": "puzzle_tym_left"},
            {"of": "Pattren_match", "field": "skull_twister_count"},
            {"of": "Pattren_match", "field": "Twist_of_hollow"},
            {"of": "Pattren_match", "field": "pathLength"}]


def fixture(door, kind):
    root = _root_path(door, kind)
    steps = [
        # The menu keeps the ad manager that the skip button's video needs.
        {"open": "MainMenu"}, {"seconds": 1},
        {"open": "GamePlay1"}, {"seconds": 1},
    ] + _open_door(door) + [
        {"snapshot": "opened", "get": _state(root, _fresh_values(door, kind))},
    ] + _loses(door, kind) + [
        {"snapshot": "lost", "get": _state(root)},
        {"click": "Canvas/PuzzleFailedPanel/TryAgainButton"}, {"frames": 2},
        {"snapshot": "tried again", "get": _state(root, _fresh_values(door, kind))},
    ] + _wins(door, kind) + [
        {"snapshot": "won", "get": _state(root)},
        _until("Canvas/AccessGrantedPanel/AccessGrantedBar:Image", "fillAmount", 1, within=6),
        {"snapshot": "access granted", "get": _state(root)},
    ] + _open_door(door) + [
        {"click": days.path(root, "PuzzleCanvas", "SkipButton")}, {"frames": 1},
        {"ad": "finish"}, {"frames": 3},
        {"snapshot": "skipped", "get": _state(root)},
        {"seconds": 1},
        {"snapshot": "skipped once", "get": _state(root)},
    ]
    return {"ads": {"fill": 1, "latency": 0.1, "length": 1}, "prefs": FIXTURE_PREFS,
            "steps": steps}


FIXTURE_NAMES = {"SkullRings": "door1_skull_rings", "SketchIt": "door2_sketch_it",
                 "NumberStop": "door3_number_stop", "PinForward": "door4_pin_forward",
                 "MixReactor": "door5_mix_reactor", "LetterRings": "door6_letter_rings",
                 "CircleDodge": "door7_circle_dodge", "MixReactorHard": "door8_mix_reactor_hard",
                 "FinalWord": "door9_final_word"}


def write_fixtures():
    import json
    import pathlib
    folder = pathlib.Path(__file__).resolve().parents[2] / "tests" / "fixtures" / "puzzles"
    folder.mkdir(parents=True, exist_ok=True)
    for door, kind, _ in days.PUZZLES:
        target = folder / f"{FIXTURE_NAMES[kind]}.json"
        target.write_text(json.dumps(fixture(door, kind), indent=1) + "\n")
        print("wrote", target)


if __name__ == "__main__":
    from scene_parts import puzzles as package_copy  # the copy that days.py uses
    package_copy.write_fixtures()
