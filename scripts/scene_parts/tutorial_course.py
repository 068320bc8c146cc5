"""The tutorial's course (scene "Tutorial")."""


def install(scene):
    return scene
