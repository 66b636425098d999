"""What the screen reader Orca speaks while the window is used from the keyboard.

Run on a display and a session bus of the test's own:
    dbus-run-session -- with-xvfb.sh /usr/bin/python3 orca_test.py PROGRAM
Starts the accessibility bus, Orca with its debug log and PROGRAM, presses
keys with xdotool and reads from Orca's log what it sent to speech
("SPEECH OUTPUT: '...'") and to the braille display ("BRAILLE LINE: '...'").
Every row runs on the state the rows before it left.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# (row, keys pressed first without checking, keys, phrases that must be spoken
#  (a node's or outcome's words exactly once), the messages spoken as
#  notifications, each as often as listed)
ROWS = [
    ("typed fraction 5 at start", [], ["5"],
     ["rangorde 30"], ["nieuwe rank berekend"]),
    ("Up in teller", [], ["Up"],
     ["teller 6, noemer 1, rangorde 62"], ["nieuwe rank berekend"]),
    ("Down in teller", [], ["Down"],
     ["teller 5, noemer 1, rangorde 30"], ["nieuwe rank berekend"]),
    ("Tab into noemer", [], ["Tab"],
     ["noemer text", "1"], []),
    ("Up in noemer", [], ["Up"],
     ["teller 5, noemer 2, rangorde 10"], ["nieuwe rank berekend"]),
    ("Down in noemer", [], ["Down"],
     ["teller 5, noemer 1, rangorde 30"], ["nieuwe rank berekend"]),
    ("Tab into rangorde", [], ["Tab"],
     ["rangorde text", "30"], []),
    ("typed rank 9", [], ["9"],
     ["teller 3, noemer 5"], ["nieuwe breuk berekend"]),
    ("Up in rangorde", [], ["Up"],
     ["teller 5, noemer 2, rangorde 10"], ["nieuwe breuk berekend"]),
    ("Down in rangorde", [], ["Down"],
     ["teller 3, noemer 5, rangorde 9"], ["nieuwe breuk berekend"]),
    ("common factor 3/6", ["shift+Tab"], ["Up"],
     ["teller 3, noemer 6, rangorde verouderd"], ["gemeenschappelijke factor"]),
    ("refused step twice", ["ctrl+Home"], ["Down", "Down"],
     [], ["kleinste noemer bereikt", "kleinste noemer bereikt"]),
    ("lowest rank", ["Up"], ["ctrl+Home"],
     ["teller 1, noemer 1, rangorde 0"], ["laagste rangorde"]),
    ("highest rank", [], ["ctrl+End"],
     ["teller 63, noemer 1, rangorde 9223372036854775806"], ["hoogste rangorde"]),
    ("illegal fraction 64/1", [], ["alt+Right"],
     ["teller 64, noemer 1, rangorde verouderd"], ["illegale breuk"]),
    ("up-step on the illegal fraction", [], ["Up"],
     [], ["kan foute breuk niet verhogen"]),
    ("parent of 64/1", [], ["alt+Up"],
     ["teller 63, noemer 1, rangorde 9223372036854775806"], ["nieuwe rank berekend"]),
    ("left child of 1/1", ["ctrl+Home"], ["alt+Left"],
     ["teller 1, noemer 2, rangorde 1"], ["nieuwe rank berekend"]),
    ("right child of 1/2", [], ["alt+Right"],
     ["teller 3, noemer 2, rangorde 4"], ["nieuwe rank berekend"]),
    # The tree window, opened and closed with Ctrl+B and told so, entered
    # with F6, no window manager's help: its current node is spoken as the
    # focused item, and so is each new one, once; F6 there goes back to the
    # field.
    ("Ctrl+B opens the tree window", [], ["ctrl+b"],
     [], ["Calkin-Wilf-boom geopend"]),
    ("Ctrl+B closes it", [], ["ctrl+b"],
     [], ["Calkin-Wilf-boom gesloten"]),
    ("into the tree window", [], ["F6"],
     ["Calkin-Wilf-boom frame", "teller 3, noemer 2, rangorde 4"], ["Calkin-Wilf-boom geopend"]),
    ("Left in the tree", [], ["Left"],
     ["teller 3, noemer 5, rangorde 9"], ["nieuwe rank berekend"]),
    ("Up in the tree", [], ["Up"],
     ["teller 3, noemer 2, rangorde 4"], ["nieuwe rank berekend"]),
    ("next in the strip", [], ["Next"],
     ["teller 2, noemer 3, rangorde 5"], ["nieuwe rank berekend"]),
    # Tab reaches the strip under the picture: its caption says what it
    # shows; Right there picks the next rank.
    ("Tab to the strip", [], ["Tab"],
     ["volgorde", "de rangordes ervoor en erna in de Calkin-Wilf-volgorde, onder elke breuk; "
      "blauwe streep: begin van een nieuwe rij"], []),
    ("Right in the strip", [], ["Right"],
     ["teller 3, noemer 1, rangorde 6"], ["nieuwe rank berekend"]),
    # Back past the picture to the last Tab stop, the line of the index in
    # binary over the path.
    ("the bit line", ["shift+Tab"], ["shift+Tab"],
     ["index en pad", "index in binair 1 1 1 = 7; pad R R rangorde 7 \u2212 1 = 6"], []),
    ("back to the main window", [], ["F6"],
     ["breuk naar rangorde conversie frame", "noemer text"], []),
    # A number's best fractions: F6 and Ctrl+G into its field, listed with
    # Enter; past the simplest fraction's button the first entry is spoken in
    # the main window's words as the list gets the focus, and picking it is
    # the main window's outcome, spoken once.
    ("a number entered and its first fraction chosen", ["F6", "ctrl+g", "0", "period", "6", "Return"],
     ["Tab", "Tab", "Tab", "Tab", "Return"],
     ["beste breuken, kolommen: breuk, rangorde, verschil", "teller 1, noemer 1, rangorde 0, verschil +0,400"],
     ["nieuwe rank berekend"]),
    # Its simplest fraction, typed with a decimal comma: the button says the
    # fraction and the number it rounds to, and picking it is the main
    # window's outcome.
    ("a number's simplest fraction chosen", ["ctrl+g", "0", "comma", "6", "Return"],
     ["Tab", "Tab", "Tab", "Return"],
     ["eenvoudigste breuk 3/5, 0,6 is 3/5 afgerond"],
     ["nieuwe rank berekend"]),
    # The lesson from the root to 3/5, each step said with its rule filled in.
    ("the lesson from the root", [], ["ctrl+l"],
     [], ["stap 0: de wortel 1/1"]),
    ("a step of the lesson", [], ["space"],
     [], ["stap 1: 1/1, linkerkind 1/2 = 1/(1+1)"]),
    ("the next step", [], ["space"],
     [], ["stap 2: 1/2, rechterkind 3/2 = (1+2)/2"]),
    # A row a step: the choice beside the lesson's button, back past the
    # picture, changed with Down (the lesson starts again, the picture has
    # the focus); a step then says every rule of the new row.
    ("a row step of the lesson", ["shift+Tab", "shift+Tab", "shift+Tab", "Down"], ["space"],
     [], ["stap 1: rij 1, 1/2 = 1/(1+1), 2/1 = (1+1)/1"]),
    # The Farey view, the lesson ended first: its button, back past the
    # picture and the presentation's button, pressed with space. The current term is spoken as the focused
    # item with its rank in F 5 and its neighbours, once, and so is the
    # neighbour Right makes current.
    ("the Farey view shown", ["ctrl+l", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab"], ["shift+Tab", "space"],
     ["Farey-rij check box", "Farey-rij F 5 tree",
      "3/5, rangorde 6 in F 5, buren 1/2 en 2/3, nieuw: mediant van 1/2 en 2/3"], []),
    ("Right in the Farey view", [], ["Right"],
     ["2/3, rangorde 7 in F 5, buren 3/5 en 3/4"], ["nieuwe rank berekend"]),
    # + and - there: the new order and what it brought or took, told as a
    # notification while a term keeps the focus.
    ("+ in the Farey view", [], ["plus"],
     [], ["F 6: nieuw 1/6, mediant van 0/1 en 1/5; 5/6, mediant van 4/5 en 1/1"]),
    ("- in the Farey view", [], ["minus"],
     [], ["F 5: weg 1/6; 5/6"]),
]

# Rows whose outcome must also reach the braille display, as one of its lines.
BRAILLED = {
    "typed fraction 5 at start": "nieuwe rank berekend, rangorde 30",
    "refused step twice": "kleinste noemer bereikt",
    "right child of 1/2": "nieuwe rank berekend, teller 3, noemer 2, rangorde 4",
    "Ctrl+B opens the tree window": "Calkin-Wilf-boom geopend",
    "Left in the tree": "nieuwe rank berekend",
    "a number entered and its first fraction chosen": "nieuwe rank berekend, teller 1, noemer 1, rangorde 0",
    "a number's simplest fraction chosen": "nieuwe rank berekend, teller 3, noemer 5, rangorde 9",
}

# The utterance, then the voice it was given: SPEECH OUTPUT: 'text.'{'established': False}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(?:\{[^{}]*\})?\s*$")
BRAILLE = re.compile(r"BRAILLE LINE:\s*'(.*)'\s*$")

# Orca opens its debug log block-buffered; this runs Orca unchanged with that
# one file line-buffered, so the log can be read while Orca runs.
ORCA_SHIM = """
import builtins, runpy, sys
log = sys.argv[1]
plain = builtins.open
def lineopen(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain(file, mode, buffering=1)
    return plain(file, mode, *args, **kwargs)
builtins.open = lineopen
sys.argv = ["orca", "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""


class Speech:
    """The utterances in Orca's debug log, read as the log grows."""

    def __init__(self, path):
        self.path = path
        self.utterances = []
        self.braille = []
        self._offset = 0
        self._partial = ""

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self._offset)
                text = log.read()
                self._offset = log.tell()
        except FileNotFoundError:
            return
        lines = (self._partial + text).split("\n")
        self._partial = lines.pop()
        for line in lines:
            match = SPOKEN.search(line)
            if match:
                self.utterances.append(match.group(1).strip())
            match = BRAILLE.search(line)
            if match:
                self.braille.append(match.group(1).strip())

    def wait(self, until, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.read()
            if until():
                return True
            time.sleep(0.05)
        self.read()
        return until()

    def settle(self, since, first=8.0, quiet=0.6):
        """Waits for speech after utterance `since`, then for a quiet spell."""
        self.wait(lambda: len(self.utterances) > since, first)
        count, still = -1, time.monotonic()
        end = time.monotonic() + 15
        while time.monotonic() < end:
            self.read()
            if len(self.utterances) != count:
                count, still = len(self.utterances), time.monotonic()
            elif time.monotonic() - still >= quiet:
                return
            time.sleep(0.05)


def main():
    program = sys.argv[1]
    home = tempfile.mkdtemp(prefix="orca-test-")
    log = os.path.join(home, "orca.log")
    environment = dict(os.environ, HOME=home, LC_ALL="C.UTF-8", LANGUAGE="en",
                       XDG_RUNTIME_DIR=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("NO_AT_BRIDGE", None)
    processes = []
    failures = []

    def start(command, **kwargs):
        process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **kwargs)
        processes.append(process)
        return process

    def key(name):
        if name.startswith("focus:"):
            found = subprocess.run(["xdotool", "search", "--sync", "--name", name[len("focus:"):]], env=environment,
                                   capture_output=True, text=True, timeout=20).stdout.split()
            subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], env=environment, check=True)
            return
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], env=environment, check=True)

    speech = Speech(log)
    try:
        start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        start([sys.executable, "-c", ORCA_SHIM, log])
        # As long as a program and its bus may take to start on a loaded machine
        # of one core; only a hang takes longer.
        if not speech.wait(lambda: "Screen reader on." in speech.utterances, 120):
            sys.exit("Orca did not start; it said %r" % speech.utterances)
        start([program])
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "breuk naar rangorde conversie"],
                                env=environment, capture_output=True, text=True, timeout=20).stdout.split()
        if not window:
            sys.exit("the window did not appear")
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=environment, check=True)
        if not speech.wait(lambda: any("teller text" in u for u in speech.utterances), 20):
            sys.exit("Orca never spoke the focused field; it said %r" % speech.utterances)
        speech.settle(len(speech.utterances), first=0)

        for row, setup, keys, phrases, messages in ROWS:
            for name in setup:
                since = len(speech.utterances)
                key(name)
                speech.settle(since)
            if setup:
                # What the setup brings about (a list computed, the focus
                # moved) can be spoken after a short pause on a loaded
                # machine: let it all come before the row's own keys.
                speech.settle(len(speech.utterances), first=0, quiet=2.0)
            since = len(speech.utterances)
            brailled = len(speech.braille)
            for name in keys:
                pressed = len(speech.utterances)
                key(name)
                speech.settle(pressed)
            said = lambda: speech.utterances[since:]
            # A notification is its role, then what it says: the message,
            # then the values that go with it (a message may hold a comma of
            # its own, as a lesson's step does).
            notifications = lambda spoken: [re.split(r", (?=teller |rangorde )", spoken[i + 1].rstrip("."))[0]
                                            for i, u in enumerate(spoken[:-1]) if u == "notification."]
            # A loaded machine may speak after a quiet spell: wait for all that is due.
            speech.wait(lambda: all(any(p in u for u in said()) for p in phrases)
                        and len(notifications(said())) >= len(messages), 10)
            speech.settle(len(speech.utterances), first=0)
            spoken = said()
            for phrase in phrases:
                if not any(phrase in u for u in spoken):
                    failures.append(f"{row}: {phrase!r} not spoken; Orca said {spoken}")
            for phrase in phrases:
                count = sum(u.count(phrase) for u in spoken)
                if ("teller" in phrase or " in F " in phrase) and count != 1:
                    failures.append(f"{row}: {phrase!r} spoken {count} times; Orca said {spoken}")
            notified = notifications(spoken)
            if sorted(notified) != sorted(messages):
                failures.append(f"{row}: messages spoken {notified}, expected {messages}; Orca said {spoken}")
            lines = speech.braille[brailled:]
            if row in BRAILLED and BRAILLED[row] not in lines:
                failures.append(f"{row}: {BRAILLED[row]!r} not on the braille display; it showed {lines}")
            print(f"{row}: {spoken}")
    finally:
        for process in reversed(processes):
            process.terminate()
        for process in reversed(processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        if failures:
            shutil.copy(log, os.path.join(tempfile.gettempdir(), "orca_test-last.log"))
        shutil.rmtree(home, ignore_errors=True)

    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
