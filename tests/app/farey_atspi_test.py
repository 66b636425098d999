"""The tree window's Farey view as a screen reader and a user meet it, over
the real AT-SPI bus in a real window.

Run on a display and a session bus of the test's own:
    dbus-run-session -- with-xvfb.sh /usr/bin/python3 farey_atspi_test.py PROGRAM
Types 3/5 into the main window, opens the tree window with Ctrl+B, presses
"Farey-rij" through its action and reads F_5's items; then a real click on
the item of 1/3, the Right key and the + key, each read back from the bus.
"""
import os
import subprocess
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspibus import descendants, pump  # noqa: E402

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True, timeout=20, check=True).stdout


desktop = Atspi.get_desktop(0)
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
environment.pop("NO_AT_BRIDGE", None)
program = subprocess.Popen([sys.argv[1]], env=environment)
try:
    def application():
        apps = (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
        return next((a for a in apps if a is not None and a.get_process_id() == program.pid
                     and a.get_child_count() > 0), None)

    if not pump(20, lambda: application() is not None):
        sys.exit("the window never appeared on the accessibility bus")
    main = xdotool("search", "--sync", "--name", "breuk naar rangorde conversie").split()[0]
    xdotool("windowfocus", "--sync", main, "type", "--delay", "30", "3")
    xdotool("key", "Tab", "type", "--delay", "30", "5")
    xdotool("key", "ctrl+b")
    app = application()

    def frame():
        frames = (app.get_child_at_index(i) for i in range(app.get_child_count()))
        return next((f for f in frames if f is not None and f.get_name() == "Calkin-Wilf-boom"), None)

    if not pump(10, lambda: frame() is not None):
        sys.exit("Ctrl+B opened no tree window on the bus")

    def parts():
        return {(c.get_role_name(), c.get_name()): c for c in descendants(frame())}

    button = parts().get(("check box", "Farey-rij"))
    if button is None:
        sys.exit(f"no button 'Farey-rij' in the tree window; it holds {sorted(parts())}")
    Atspi.Action.do_action(button, 0)

    def picture(n):
        return parts().get(("tree", f"Farey-rij F {n}"))

    def items(n):
        shown = picture(n)
        return [shown.get_child_at_index(i) for i in range(shown.get_child_count())] if shown else []

    def selected(n):
        return [i.get_name() for i in items(n) if i.get_state_set().contains(Atspi.StateType.SELECTED)]

    if not pump(5, lambda: picture(5) is not None and len(items(5)) == 11):
        sys.exit(f"no Farey view of F_5's eleven terms; the tree window holds {sorted(parts())}")
    names = [i.get_name() for i in items(5)]
    check("F_5's terms", [name.split(",")[0] for name in names],
          ["0/1", "1/5", "1/4", "1/3", "2/5", "1/2", "3/5", "2/3", "3/4", "4/5", "1/1"])
    check("3/5's item", names[6], "3/5, rangorde 6 in F 5, buren 1/2 en 2/3, nieuw: mediant van 1/2 en 2/3")
    check("selected after 3/5 typed", selected(5), [names[6]])

    # A real click on the label of 1/3, where the bus says it is.
    third = items(5)[3]
    box = Atspi.Component.get_extents(third, Atspi.CoordType.SCREEN)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    if not pump(5, lambda: selected(5) == [names[3]]):
        failures.append(f"a click on 1/3 selected {selected(5)}")
    xdotool("key", "Right")
    if not pump(5, lambda: selected(5) == [names[4]]):
        failures.append(f"Right after 1/3 selected {selected(5)}")
    xdotool("key", "plus")
    if not pump(5, lambda: picture(6) is not None and len(items(6)) == 13):
        failures.append(f"+ did not show F_6's 13 terms; the tree window holds {sorted(parts())}")
    else:
        fresh = [i.get_name() for i in items(6) if "nieuw" in i.get_name()]
        check("F_6's new terms", fresh, ["1/6, rangorde 1 in F 6, buren 0/1 en 1/5, nieuw: mediant van 0/1 en 1/5",
                                         "5/6, rangorde 11 in F 6, buren 4/5 en 1/1, nieuw: mediant van 4/5 en 1/1"])
finally:
    program.terminate()
    program.wait(timeout=10)

for failure in failures:
    print("FAIL: " + failure)
sys.exit(1 if failures else 0)
