#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
"""A screen reader's view of the program: reads its windows through AT-SPI (pyatspi), as
Orca does, and presses keys with xdotool where the focus lies. Used by accessibility.sh.

  dump CAPTION              the frame's tree, one object a line; fails on what no screen reader
                            user should meet (a list named by its value, a showing box without a
                            name, decoration in the tree, a frame that is not one)
  focused                   role, name, description and text of the focused object
  tab-to NAME [KEY]         presses KEY (Tab) until the focused object is named NAME
  down-to TEXT              presses Down until the focused box holds TEXT
  expect-verdict CAPTION NAME [WORDS...]
                            waits until the focused object is NAME and its description starts
                            with the text of the frame's status bar and holds every WORDS
  listen FILE               writes description, name, selection and text events to FILE until
                            killed
"""

import subprocess
import sys
import time

import pyatspi

PATIENCE = 30.0  # seconds, for a machine busy with other tests


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def app():
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "ra-line-composer":
                # What the client read before may have changed since: read it afresh.
                a.clearCache()
                return a
        time.sleep(0.1)
    fail("the program is not on the accessibility bus")


def frame(caption):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        a = app()
        for i in range(a.childCount):
            w = a.getChildAtIndex(i)
            if w is not None and caption in (w.name or ""):
                return w
        time.sleep(0.1)
    fail("no window named '%s' on the accessibility bus" % caption)


def text_of(obj):
    try:
        t = obj.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return None


def states(obj):
    return obj.getState()


def walk(obj, depth=0):
    """Every object beneath obj, with its depth; a list's rows are not walked (a picker has up
    to 255 of them)."""
    yield obj, depth
    if obj.getRole() == pyatspi.ROLE_LIST:
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def value_of_combo(combo):
    for i in range(combo.childCount):
        child = combo.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_TEXT:
            return text_of(child)
    return None


def dump(caption):
    w = frame(caption)
    problems = []
    if w.getRole() != pyatspi.ROLE_FRAME:
        problems.append("the window '%s' is a %s, not a frame" % (w.name, w.getRoleName()))
    if not w.description:
        problems.append("the window '%s' has no description" % w.name)
    for obj, depth in walk(w):
        role = obj.getRole()
        st = states(obj)
        showing = st.contains(pyatspi.STATE_SHOWING)
        shown = [pyatspi.stateToString(s) for s in sorted(st.getStates())
                 if s in (pyatspi.STATE_SHOWING, pyatspi.STATE_EDITABLE, pyatspi.STATE_FOCUSED,
                          pyatspi.STATE_FOCUSABLE, pyatspi.STATE_CHECKED)]
        text = text_of(obj) if role == pyatspi.ROLE_TEXT else None
        print("%s%s | %s | %s | %s%s" % ("  " * depth, obj.getRoleName(), obj.name,
                                        obj.description, " ".join(shown),
                                        "" if text is None else " | text=" + text))
        if role == pyatspi.ROLE_FILLER and depth > 0:
            problems.append("a frame drawn as a filler is in the tree: '%s'" % obj.name)
        if role == pyatspi.ROLE_COMBO_BOX:
            value = value_of_combo(obj)
            if not obj.name or obj.name == value:
                problems.append("a list is named by its value '%s'" % value)
        if showing and role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX,
                                pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON,
                                pyatspi.ROLE_CHECK_BOX) and not obj.name:
            problems.append("a showing %s has no name (text '%s')" % (obj.getRoleName(), text))
        if showing and text is not None and text == "Text6":
            problems.append("an invisible hover strip shows as a box: '%s'" % obj.name)
    for p in problems:
        print("FAIL: " + p, file=sys.stderr)
    sys.exit(1 if problems else 0)


def focused_object():
    a = app()
    best = None
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is None or not states(w).contains(pyatspi.STATE_ACTIVE):
            continue
        for obj, depth in walk(w):
            if states(obj).contains(pyatspi.STATE_FOCUSED) and (best is None or depth > best[1]):
                best = (obj, depth)
    return best[0] if best else None


def describe(obj):
    if obj is None:
        return "nothing"
    return "%s | %s | %s | text=%s" % (obj.getRoleName(), obj.name, obj.description,
                                       text_of(obj))


def snapshot(obj):
    """What tells one focused object and its text from another."""
    if obj is None:
        return None
    return (obj.getRoleName(), obj.name, obj.getIndexInParent(), text_of(obj))


def press_until(key, done, what):
    """Presses the key until done(focused object); after each press it waits for the focus or
    the text to move, so that a busy program never gets a second press meant for later."""
    for _ in range(80):
        obj = focused_object()
        if obj is not None and done(obj):
            return
        before = snapshot(obj)
        subprocess.run(["xdotool", "key", key], check=True)
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and snapshot(focused_object()) == before:
            time.sleep(0.05)
    fail("%s: the focus is on %s" % (what, describe(focused_object())))


def status_bar(w):
    for obj, _ in walk(w):
        if obj.getRole() == pyatspi.ROLE_STATUS_BAR:
            return obj
    fail("the window '%s' has no status bar" % w.name)


def expect_verdict(caption, name, words):
    w = frame(caption)
    deadline = time.monotonic() + PATIENCE
    seen = ""
    while time.monotonic() < deadline:
        obj = focused_object()
        strip = status_bar(w).name or ""
        if obj is not None:
            seen = describe(obj) + " | status bar: " + strip
            d = obj.description or ""
            if obj.name == name and strip and d.startswith(strip) and all(x in d for x in words):
                print(seen)
                return
        time.sleep(0.1)
    fail("expected the focused '%s' to carry the verdict and %s; got %s" % (name, words, seen))


def listen(path):
    out = open(path, "a", buffering=1)

    def heard(event):
        try:
            source = event.source
            detail = event.any_data if isinstance(event.any_data, str) else ""
            out.write("%s | %s | %s | %s | %s\n" % (event.type, source.getRoleName(), source.name,
                                                    source.description, detail))
        except Exception as error:  # an object gone meanwhile
            out.write("%s | gone | %s\n" % (event.type, error))

    for kind in ("object:property-change:accessible-description",
                 "object:property-change:accessible-name", "object:selection-changed",
                 "object:text-changed:insert", "focus:"):
        pyatspi.Registry.registerEventListener(heard, kind)
    out.write("listening\n")
    pyatspi.Registry.start()


def main(argv):
    if len(argv) < 2:
        fail(__doc__)
    command, args = argv[1], argv[2:]
    if command == "dump":
        dump(args[0])
    elif command == "focused":
        print(describe(focused_object()))
    elif command == "tab-to":
        key = args[1] if len(args) > 1 else "Tab"
        press_until(key, lambda o: o.name == args[0], "no Tab stop named '%s'" % args[0])
    elif command == "down-to":
        press_until("Down", lambda o: text_of(o) == args[0], "no row '%s'" % args[0])
    elif command == "expect-verdict":
        expect_verdict(args[0], args[1], args[2:])
    elif command == "listen":
        listen(args[0])
    else:
        fail("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
