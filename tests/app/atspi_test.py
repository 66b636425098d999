"""The window as a screen reader meets it, over the real AT-SPI bus.

Run on a display and a session bus of the test's own:
    dbus-run-session -- with-xvfb.sh /usr/bin/python3 atspi_test.py PROGRAM
Starts PROGRAM under GTK's platform theme, reads its names and roles, presses
a spin button through its action and waits for the message line to report
itself shown with the new message. The message line is a notification that
says what it says in its one label, as a screen reader takes it.
"""
import os
import subprocess
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspibus import STARTING, descendants, pump  # noqa: E402

# Atspi.Action.get_action_name is deprecated without a replacement that is not
# localised; the action's own name is what is checked here.
warnings.filterwarnings("ignore", category=DeprecationWarning)

failures = []


def check(what, got, expected):
    if got != expected:
        failures.append(f"{what}: got {got!r}, expected {expected!r}")


desktop = Atspi.get_desktop(0)  # also starts the accessibility bus
shown = []


def said(source):
    label = source.get_child_at_index(0) if source.get_child_count() == 1 else None
    return label.get_name() if label is not None else source.get_name()


listener = Atspi.EventListener.new(lambda event: shown.append((event.source.get_role_name(), said(event.source))))
listener.register("object:state-changed:showing")

environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORMTHEME="gtk3")
environment.pop("NO_AT_BRIDGE", None)
program = subprocess.Popen([sys.argv[1]], env=environment)
try:
    def applications():
        apps = (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
        return [a for a in apps if a is not None and a.get_process_id() == program.pid]

    if not pump(STARTING, lambda: any(a.get_child_count() > 0 for a in applications())):
        sys.exit("the window never appeared on the accessibility bus")
    pump(0.5)
    apps = applications()
    # Only Qt's application: GTK's bridge, loaded with the theme, stays out.
    check("applications of the process", [a.get_toolkit_name() for a in apps], ["Qt"])
    window = apps[0].get_child_at_index(0)
    check("window", (window.get_role_name(), window.get_name()), ("frame", "breuk naar rangorde conversie"))

    controls = {(c.get_role_name(), c.get_name()): c for c in descendants(window)}
    expected = [
        ("text", "teller"), ("text", "noemer"), ("text", "rangorde"),
        ("push button", "teller omhoog"), ("push button", "teller omlaag"),
        ("push button", "noemer omhoog"), ("push button", "noemer omlaag"),
        ("push button", "rangorde omhoog"), ("push button", "rangorde omlaag"),
        ("push button", "laagste"), ("push button", "hoogste"),
        ("push button", "parent"), ("push button", "left child"), ("push button", "right child"),
        ("link", "klik voor en.wikipedia.org"), ("notification", ""),
        ("label", "welkom..., teller 1, noemer 1, rangorde 0"),
    ]
    for key in expected:
        if key not in controls:
            failures.append(f"missing {key}; the window holds {sorted(controls)}")
    nameless = [role for role, name in controls if not name and role != "notification"]
    check("controls without a name", nameless, [])

    def text(name):
        field = controls[("text", name)]
        return Atspi.Text.get_text(field, 0, Atspi.Text.get_character_count(field))

    button = controls[("push button", "rangorde omhoog")]
    actions = [Atspi.Action.get_action_name(button, i) for i in range(Atspi.Action.get_n_actions(button))]
    check("actions of the spin button", actions, ["Press"])
    Atspi.Action.do_action(button, 0)
    announced = ("notification", "nieuwe breuk berekend, teller 1, noemer 2, rangorde 1")
    if not pump(5, lambda: announced in shown):
        failures.append(f"the message line was not shown as {announced} on the bus; seen {shown}")
    check("fields after one press", (text("teller"), text("noemer"), text("rangorde")), ("1", "2", "1"))
    pump(0.8)  # a repeat left running would step again after 500 ms
    check("rank after the press", text("rangorde"), "1")

    # The tree window: a frame of its own, its picture a tree of named items,
    # the current one selected.
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "breuk naar rangorde conversie"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
    subprocess.run(["xdotool", "key", "ctrl+b"], check=True)

    def treeframe():
        frames = [apps[0].get_child_at_index(i) for i in range(apps[0].get_child_count())]
        return next((f for f in frames if f is not None and f.get_name() == "Calkin-Wilf-boom"), None)

    if not pump(10, lambda: treeframe() is not None):
        failures.append("Ctrl+B opened no tree window on the bus")
    else:
        frame = treeframe()
        check("tree window", frame.get_role_name(), "frame")
        parts = {(c.get_role_name(), c.get_name()): c for c in descendants(frame)}
        # On Linux Qt names a combo box by its current entry; its caption
        # reaches a screen reader as the label it is labelled by.
        for key in [("combo box", "Calkin-Wilf"), ("check box", "rangorde"),
                    ("push button", "passend"), ("tree", "boom")]:
            if key not in parts:
                failures.append(f"missing {key} in the tree window; it holds {sorted(parts)}")
        box = parts.get(("combo box", "Calkin-Wilf"))
        if box is not None:
            labels = [r.get_target(i).get_name() for r in box.get_relation_set()
                      if r.get_relation_type() == Atspi.RelationType.LABELLED_BY
                      for i in range(r.get_n_targets())]
            check("the order list's label", labels, ["boom en volgorde"])
        picture = parts.get(("tree", "boom"))
        if picture is not None:
            items = [picture.get_child_at_index(i) for i in range(picture.get_child_count())]
            names = [i.get_name() for i in items]
            for name in ["teller 1, noemer 1, rangorde 0", "teller 1, noemer 2, rangorde 1", "teller 2, noemer 1, rangorde 2", "teller 1, noemer 3, rangorde 3"]:
                if name not in names:
                    failures.append(f"no tree item {name!r}; the tree holds {names}")
            selected = [i.get_name() for i in items if i.get_state_set().contains(Atspi.StateType.SELECTED)]
            check("selected tree items", selected, ["teller 1, noemer 2, rangorde 1"])
            # Qt's bridge gives tree items the role of table cells, as for its own tree views.
            check("roles of the tree's children", sorted({i.get_role_name() for i in items}), ["table cell"])
        # The strip's caption, read first of what it describes; the number
        # panel's button, and once Ctrl+G has shown the panel, the list's
        # column headings, in its description and as a label of their own.
        strip = next((c for (role, name), c in parts.items() if name == "volgorde"), None)
        if strip is None:
            failures.append(f"no strip named 'volgorde' in the tree window; it holds {sorted(parts)}")
        else:
            caption = "de rangordes ervoor en erna in de Calkin-Wilf-volgorde, onder elke breuk; " \
                "blauwe streep: begin van een nieuwe rij"
            check("the strip's caption", strip.get_description().split(", teller")[0], caption)
        # The bit line: the index in binary over the path, read as one line.
        bits = ("label", "index in binair 1 0 = 2; pad L rangorde 2 \u2212 1 = 1")
        if bits not in parts:
            labels = sorted(name for role, name in parts if role == "label")
            failures.append(f"no bit line {bits!r} in the tree window; its labels are {labels}")
        # A button that stays down while the panel is shown: a toggle, which Qt's bridge calls a check box.
        if ("check box", "getal (Ctrl+G)") not in parts:
            failures.append(f"no button 'getal (Ctrl+G)' in the tree window; it holds {sorted(parts)}")
        tree = subprocess.run(["xdotool", "search", "--sync", "--name", "Calkin-Wilf-boom"],
                              capture_output=True, text=True, timeout=20).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", tree[0], "key", "ctrl+g"], check=True)

        def panel():
            return {(c.get_role_name(), c.get_name()): c for c in descendants(frame)}

        headings = "kolommen: breuk, rangorde, verschil"
        listname = "beste breuken, " + headings
        if not pump(10, lambda: ("list", listname) in panel()):
            failures.append(f"Ctrl+G showed no list of best fractions; the tree window holds {sorted(panel())}")
        else:
            check("the list's description", panel()[("list", listname)].get_description(), headings)
            if ("label", headings) not in panel():
                failures.append(f"no column headings {headings!r} over the list")
            # A number read: its simplest fraction above the list, a button named by it.
            subprocess.run(["xdotool", "type", "--delay", "50", "0,1667"], check=True)
            subprocess.run(["xdotool", "key", "Return"], check=True)
            simplest = ("push button", "eenvoudigste breuk 1/6, 0,1667 is 1/6 afgerond")
            if not pump(10, lambda: simplest in panel()):
                buttons = sorted(name for role, name in panel() if role == "push button")
                failures.append(f"no simplest fraction {simplest!r} after 0,1667; the buttons are {buttons}")
finally:
    program.terminate()
    program.wait(10)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
