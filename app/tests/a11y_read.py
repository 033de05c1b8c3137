#!/usr/bin/python3
"""Reads the running program through the accessibility bus, as a screen reader does, and
drives it from the keyboard (xdotool): the main window's tables against the list files,
the rows followed as the window scrolls, the limit dialog's named fields and buttons, and
the practice window's question, answer (its text and caret events), verdict (the reader is
put on it, and it becomes the answer's description) and score.

    a11y_read.py PID CATIONDUMP ANIONDUMP   (dumps: kelvora-tool ions dump, one ion a line)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
failures = []
events = []


def fail(why):
    failures.append(why)
    print("a11y: " + why, file=sys.stderr)


def pump(seconds):
    """Lets the bus deliver what it has for `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def until(what, test, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        try:
            found = test()
        except Exception:  # an object that went while it was read: read again
            found = None
        if found:
            return found
    fail("never: " + what)
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "80", text], check=True)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def frame(title):
    app = application()
    if not app:
        return None
    for i in range(app.childCount):
        f = app.getChildAtIndex(i)
        if f and f.name == title and f.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
            if f.getState().contains(pyatspi.STATE_SHOWING) or f.getRole() == pyatspi.ROLE_DIALOG:
                return f
    return None


def find(root, role, name=None):
    """Depth first: the first descendant with this role (and name)."""
    if root is None:
        return None
    for i in range(root.childCount):
        c = root.getChildAtIndex(i)
        if c is None:
            continue
        if c.getRole() == role and (name is None or c.name == name):
            return c
        inner = find(c, role, name)
        if inner:
            return inner
    return None


def listed(path):
    ions = []
    with open(path, encoding="cp1252") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            number, name, symbol, charge = line.rstrip("\n").split("\t")
            ions.append((number, name, symbol, charge))
    return ions


def heard(*, kind, source=None, since=0):
    return [e for e in events[since:] if e.type.startswith(kind) and
            (source is None or source(e.source))]


def listen(event):
    try:
        events.append(type("Event", (), {
            "type": str(event.type), "source": event.source,
            "name": event.source.name if event.source else "",
            "detail1": event.detail1, "any": event.any_data})())
    except Exception:
        pass


pyatspi.Registry.registerEventListener(
    listen, "object:text-changed", "object:text-caret-moved", "object:property-change",
    "object:state-changed:focused", "focus:", "object:active-descendant-changed")

# The main window's lists: two tables, every ion of each file a row of number, name,
# symbol (plain characters) and charge, each cell on the screen where it is drawn.
main = until("the main window on the bus", lambda: frame("Names and Formulas Practice"))
for tablename, dump, sign in (("Cations", sys.argv[2], "+"), ("Anions", sys.argv[3], "-")):
    table = until("the table " + tablename, lambda: find(main, pyatspi.ROLE_TABLE, tablename))
    if not table:
        continue
    t = table.queryTable()
    ions = listed(dump)
    if (t.nRows, t.nColumns) != (len(ions), 4):
        fail(f"{tablename}: {t.nRows} rows of {t.nColumns}, not {len(ions)} of 4")
    for row, (number, name, symbol, charge) in enumerate(ions[:t.nRows]):
        cells = [t.getAccessibleAt(row, c).name for c in range(4)]
        if cells != [number, name, symbol, charge + sign]:
            fail(f"{tablename} row {row}: {cells}")
    if [t.getColumnDescription(c) for c in range(4)] != ["Number", "Name", "Symbol", "Charge"]:
        fail(f"{tablename}: columns {[t.getColumnDescription(c) for c in range(4)]}")
    first = t.getAccessibleAt(0, 1).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    second = t.getAccessibleAt(1, 1).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if not (first.width > 0 and first.height > 0 and second.y > first.y and second.x == first.x):
        fail(f"{tablename}: rows 1 and 2 at {first} and {second}")

# Scrolling moves the reader to the row now first in view.
since = len(events)
keys("Next")
moved = until("a focus on a row below the first after Page Down", lambda: [
    e for e in heard(kind="object:state-changed:focused", since=since)
    if e.source.getRole() == pyatspi.ROLE_TABLE_CELL and e.detail1 == 1
    and e.name.isdigit() and int(e.name) > 1])  # the number column: the row's number
keys("Home")

# The limit dialog: each field named by its label, each button by its text.
keys("alt+p")
dialog = until("the dialog \"Highest Cation and Anion\"",
               lambda: frame("Highest Cation and Anion"))
if dialog:
    texts = []
    def fields():
        texts[:] = []
        def walk(a):
            for i in range(a.childCount):
                c = a.getChildAtIndex(i)
                if c.getRole() == pyatspi.ROLE_TEXT:
                    texts.append(c.name)
                walk(c)
        walk(dialog)
        return texts
    until("the dialog's two fields", lambda: len(fields()) == 2)
    if texts != ["Highest Cation #:", "Highest Anion #:"]:
        fail(f"the dialog's fields are named {texts}")
    buttons = [find(dialog, pyatspi.ROLE_PUSH_BUTTON, n) for n in ("OK", "Cancel")]
    if not all(buttons):
        fail("the dialog's buttons are not named OK and Cancel")
    typed("1")
    keys("Tab")
    typed("1")
    keys("Return")

# The practice window: question, answer, score, each an object with its text.
practice = until("the practice window", lambda: frame("Symbols and Charges Practice"))
panel = until("the practice window's parts", lambda: find(practice, pyatspi.ROLE_PANEL))
answer = until("the answer being typed", lambda: find(panel, pyatspi.ROLE_TEXT))
question = until("the question", lambda: [
    c for c in (panel.getChildAtIndex(i) for i in range(panel.childCount))
    if c.name.startswith(("Name the following compound: ",
                          "What is the formula for the following compound: "))])
if question and answer:
    asked = question[0].name
    formula = asked.startswith("What is the formula")
    right = "NaCl" if formula else "Sodium Chloride"
    if asked not in ("Name the following compound: NaCl",
                     "What is the formula for the following compound: Sodium Chloride"):
        fail(f"the question reads {asked!r}")
    if not answer.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the answer is not editable")
    score = [c for c in (panel.getChildAtIndex(i) for i in range(panel.childCount))
             if c.name.startswith("Number correct: ")]
    if not score or score[0].name != "Number correct: 0  out of: 0":
        fail(f"the score reads {[s.name for s in score]}")

    # Each keystroke is a text insertion, and the caret follows.
    since = len(events)
    wrong = "Xy2"
    typed(wrong)
    until("the answer reading " + wrong,
          lambda: answer.queryText().getText(0, -1) == wrong)
    inserted = "".join(e.any for e in heard(kind="object:text-changed:insert",
                                            source=lambda s: s == answer, since=since))
    if inserted != wrong:
        fail(f"the insertions heard make {inserted!r}, not {wrong!r}")
    carets = [e.detail1 for e in heard(kind="object:text-caret-moved",
                                       source=lambda s: s == answer, since=since)]
    if carets[-1:] != [len(wrong)]:
        fail(f"the caret was heard at {carets}")
    keys("BackSpace")
    until("a removal of the last character", lambda: [
        e for e in heard(kind="object:text-changed:delete", source=lambda s: s == answer,
                         since=since) if e.any == "2"])

    # The verdict: announced where the student is, without moving there.
    since = len(events)
    keys("Return")
    verdict = until("a verdict on the bus", lambda: [
        c for c in (panel.getChildAtIndex(i) for i in range(panel.childCount))
        if c.name.startswith("You are incorrect!!")])
    if verdict:
        said = verdict[0].name
        if "Your answer: Xy" not in said or "Correct answer: " + right not in said:
            fail(f"the verdict reads {said!r}")
        # The reader is put on the verdict, which it then speaks, with the keyboard left
        # where it was; and the verdict is the answer's description.
        until("the reader put on the verdict", lambda: [
            e for e in heard(kind="object:state-changed:focused", since=since)
            if e.detail1 == 1 and e.name.startswith("You are incorrect!!")])
        until("the verdict announced on the answer", lambda: [
            e for e in heard(kind="object:property-change:accessible-description",
                             source=lambda s: s == answer, since=since)])
        until("the verdict's own name change", lambda: [
            e for e in heard(kind="object:property-change:accessible-name", since=since)
            if e.name.startswith("You are incorrect!!")])
        if answer.description != said:
            fail(f"the answer's description is {answer.description!r}")
    # Typing on puts the reader back on the answer.
    since = len(events)
    typed("N")
    until("the reader back on the answer", lambda: [
        e for e in heard(kind="object:state-changed:focused", source=lambda s: s == answer,
                         since=since) if e.detail1 == 1])
    until("the score after one answer", lambda: [
        c for c in (panel.getChildAtIndex(i) for i in range(panel.childCount))
        if c.name == "Number correct: 0  out of: 1"])

print(f"a11y: {len(failures)} failures, {len(events)} events heard")
sys.exit(1 if failures else 0)
