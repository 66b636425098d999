"""The fields' edit menu as a screen reader and a user meet it: after a real
right click, in the system's language, with no shortcut beside its items.

Run on a display and a session bus of the test's own:
    dbus-run-session -- with-xvfb.sh /usr/bin/python3 contextmenu_test.py PROGRAM
Starts PROGRAM under a Dutch and under an English locale, right-clicks the
numerator field with xdotool and reads the menu's items over AT-SPI.
"""
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspibus import STARTING, descendants, pump  # noqa: E402

LOCALES = {
    "nl_NL.UTF-8": ["Ongedaan maken", "Opnieuw", "Knippen", "Kopiëren", "Plakken", "Verwijderen", "Alles selecteren"],
    "en_US.UTF-8": ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"],
}

failures = []


desktop = Atspi.get_desktop(0)  # also starts the accessibility bus
focused = []
listener = Atspi.EventListener.new(lambda event: focused.append(event.source) if event.detail1 else None)
listener.register("object:state-changed:focused")
for locale, expected in LOCALES.items():
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=locale, LC_ALL=locale)
    environment.pop("LANGUAGE", None)
    program = subprocess.Popen([sys.argv[1]], env=environment)
    try:
        def application():
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == program.pid and app.get_child_count() > 0:
                    return app
            return None

        if not pump(STARTING, lambda: application() is not None):
            sys.exit("the window never appeared on the accessibility bus")
        pump(0.5)
        field = next(c for c in descendants(application()) if c.get_role_name() == "text" and c.get_name() == "teller")
        box = Atspi.Component.get_extents(field, Atspi.CoordType.SCREEN)
        focused.clear()
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                        "click", "3"], check=True)
        pump(1)
        subprocess.run(["xdotool", "key", "Down"], check=True)

        def item():
            return next((f for f in focused if f.get_role_name() == "menu item"), None)

        if not pump(5, lambda: item() is not None):
            failures.append(f"{locale}: no menu item took the focus after a right click and Down")
            continue
        menu = item().get_parent()
        got = [c.get_name() for c in descendants(menu) if c.get_role_name() == "menu item" and c.get_name()]
        if got != expected:
            failures.append(f"{locale}: menu items {got}, expected {expected}")
        shortcuts = [name for name in got if "Ctrl" in name or "\t" in name]
        if shortcuts:
            failures.append(f"{locale}: items show shortcuts the window refuses: {shortcuts}")
    finally:
        subprocess.run(["xdotool", "key", "Escape"])
        program.terminate()
        program.wait(10)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
