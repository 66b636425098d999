"""What the AT-SPI tests share: waiting on the bus, and walking a tree of
accessible objects."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402


# How long a program and its bus may take to start on a loaded machine of
# one core; only a hang takes longer, and a start that comes sooner ends the
# wait at once.
STARTING = 120


def pump(seconds, until=lambda: False):
    """Handles the bus's events until `until` holds or the seconds are up."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end and not until():
        while context.iteration(False):
            pass
        time.sleep(0.02)
    return until()


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)
