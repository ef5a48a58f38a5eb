#!/usr/bin/python3
"""A screen reader's walk through the running program, over AT-SPI on the session bus.

Usage: screen_reader.py SETUP_EXECUTABLE

Starts the program with accessibility forced on and reads it only from outside, through the
accessibility bus of the current session, as a screen reader does: the rings with their options
and states, each popup's combo box and its value, the jumpers as buttons with their states, the
switch with its address, a jumper pressed through its action with the combo box following, and
the help window's text. Run it inside `dbus-run-session` on an X display.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

OPTIONS = ["Communication Protocol", "Auto RTS", "Echo", "Bias", "Port Termination", "IRQ Level", "Base Address"]
HELP_TITLE = "Instructions for Settings utility"
# What each popup shows a screen reader when the walk first opens it: its combo boxes, each by
# what it is heard as, with the value it is given on entry, and how many drawn jumpers it holds.
POPUPS = {
    "Communication Protocol": ({"Communication Protocol": "RS-422/485"}, 5),
    "Auto RTS": ({"Auto RTS": "Auto ON"}, 3),
    "Echo": ({"Echo": "Echo on"}, 3),
    "Bias": ({"Bias": "+BIAS/-BIAS"}, 2),
    "Port Termination": ({"Port Termination": "Terminate on"}, 1),
    "IRQ Level": ({"COM-A": "None", "COM-B": "None"}, 11),
    "Base Address": ({}, 0),
}
WALK_BUTTONS = {"Previous", "Next", "Done"}
# What the program names at address 300 where SETUP_E2E_PROC_SAMPLES gives it a folder of sample
# files standing in for /proc (tests/fixtures/proc).
PROC_SAMPLES = os.environ.get("SETUP_E2E_PROC_SAMPLES")
THIS_COMPUTER = "On this computer 0300-031f is used by eth1." if PROC_SAMPLES else None
# A loaded machine may take a while to start the program and its accessibility bus.
TIMEOUT = 30


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(what, probe):
    """Polls probe until it returns something true, as a reader waits for the screen to change."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            found = probe()
        except Exception:  # an object may vanish while it is read; read again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.05)


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def has_state(node, state):
    return node.getState().contains(state)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == "Press":
            action.doAction(index)
            return
    raise Failure("%r offers no Press action" % node.name)


def shown_window(app, title):
    for window in children(app):
        if window.name == title and has_state(window, pyatspi.STATE_SHOWING):
            return window
    return None


def combo_value(combo):
    """What a reader says as the combo box's value: the text of its edit field, or for a
    pick-only list the choice it shows, which the list offers as its own read-only text."""
    fields = [child for child in children(combo) if child.getRole() == pyatspi.ROLE_TEXT]
    check(len(fields) <= 1, "combo box %r has %d edit fields" % (combo.name, len(fields)))
    return text_of(fields[0]) if fields else text_of(combo)


def combo_label(combo, popup):
    """What a reader says a combo box is: the caption of the label that names it, else its own
    name, which is its setting; a combo box named only by its text is known by its window's
    title."""
    for relation in combo.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    if combo.name and combo.name != combo_value(combo):
        return combo.name
    return popup.name


def read_popup(popup):
    combos = {}
    jumpers = []
    switches = []
    for node in descendants(popup):
        role = node.getRole()
        if role == pyatspi.ROLE_COMBO_BOX:
            combos[combo_label(node, popup)] = combo_value(node)
        elif role == pyatspi.ROLE_PUSH_BUTTON and node.name not in WALK_BUTTONS:
            jumpers.append(node)
        elif role == pyatspi.ROLE_IMAGE:
            switches.append(node)
    return combos, jumpers, switches


def find_app(desktop, executable):
    for app in children(desktop):
        if app.name == "Setup" and app.description == executable:
            return app
    return None


def walk(executable):
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the program on the accessibility bus", lambda: find_app(desktop, executable))
    # Names and states change under the reader; read them fresh every time.
    app.set_cache_mask(Atspi.Cache.NONE)

    help_window = wait_for("the help window", lambda: shown_window(app, HELP_TITLE))
    help_texts = [text_of(node) for node in descendants(help_window) if node.getRole() == pyatspi.ROLE_TEXT]
    check(any("This program will help you configure the option jumpers" in text for text in help_texts),
          "the help window's text is not readable: %r" % help_texts)

    main = wait_for("the main window", lambda: shown_window(app, "Setup"))
    # The menu entries and the combo boxes carry the options' names too; every other object so
    # named is a ring.
    rings = [node for node in descendants(main)
             if node.name in OPTIONS and node.getRole() not in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_COMBO_BOX)]
    check(len(rings) == 14, "%d rings heard, not fourteen" % len(rings))
    for ring in rings:
        check(ring.getRole() == pyatspi.ROLE_PUSH_BUTTON,
              "ring %r is a %s, not something to press" % (ring.name, ring.getRoleName()))
        check(ring.description == "idle", "ring %r says %r before any popup opens" % (ring.name, ring.description))
    for option in OPTIONS:
        check(sum(ring.name == option for ring in rings) == 2, "option %r has not two rings" % option)
    print("rings: 14 buttons, two for each of", ", ".join(OPTIONS))

    start = [node for node in descendants(help_window) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    check([node.name for node in start] == ["Start"], "the help window's buttons: %r" % [n.name for n in start])
    press(start[0])

    for option in OPTIONS:
        popup = wait_for("the %s popup" % option, lambda: shown_window(app, option))
        states = sorted(ring.description for ring in rings if ring.name == option)
        check(states == ["lit", "pinned"], "the %s rings say %r" % (option, states))
        expected_combos, jumper_count = POPUPS[option]
        combos, jumpers, switches = wait_for(
            "the %s popup's values" % option,
            lambda: (lambda read: read if read[0] == expected_combos and len(read[1]) == jumper_count else None)(
                read_popup(popup)))
        for jumper in jumpers:
            check(re.fullmatch(r".+, .+", jumper.name), "jumper %r does not say how it stands" % jumper.name)
            check("Press" in [jumper.queryAction().getName(i) for i in range(jumper.queryAction().nActions)],
                  "jumper %r offers no Press" % jumper.name)
        print("%s: %s; jumpers %s" % (option, combos, [jumper.name for jumper in jumpers]))

        if option == "Auto RTS":
            auto = [jumper for jumper in jumpers if jumper.name.startswith("Auto jumper, ")]
            check(len(auto) == 1, "no Auto jumper in %r" % [jumper.name for jumper in jumpers])
            check(auto[0].name == "Auto jumper, closed", "the Auto jumper says %r" % auto[0].name)
            press(auto[0])
            wait_for("the pressed Auto jumper to open and the Auto RTS combo box to follow",
                     lambda: auto[0].name == "Auto jumper, open" and read_popup(popup)[0] == {"Auto RTS": "Auto OFF"})
            print("pressed the Auto jumper: it opened and Auto RTS reads Auto OFF")
        if option == "Base Address":
            check([switch.name for switch in switches] == ["Base address switch, 200"],
                  "the switch reads %r" % [switch.name for switch in switches])
            fields = [node for node in descendants(popup) if node.getRole() == pyatspi.ROLE_TEXT and node.name]
            check([(field.name, text_of(field)) for field in fields] == [("Base address", "200")],
                  "the address field reads %r" % [(field.name, text_of(field)) for field in fields])
            print("the switch reads %r" % switches[0].name)
            # With a folder of sample files standing in for /proc, an address a driver holds there
            # is named in the field's description, after the switch positions.
            if THIS_COMPUTER:
                fields[0].queryEditableText().setTextContents("300")
                wait_for("the address field to name what this computer has at 300",
                         lambda: re.search(r"A9 off\. .*" + re.escape(THIS_COMPUTER), fields[0].description))
                print("the address field at 300 says %r" % fields[0].description)

        next_button = [node for node in descendants(popup)
                       if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Next"]
        check(len(next_button) == 1, "the %s popup has no Next button" % option)
        if option != OPTIONS[-1]:
            press(next_button[0])
            wait_for("the %s popup to close" % option, lambda: shown_window(app, option) is None)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    if PROC_SAMPLES:
        environment["SETUP_PROC_ROOT"] = PROC_SAMPLES
    program = subprocess.Popen([executable], env=environment)
    try:
        walk(executable)
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT)
    print("PASS: the program reads as it should over AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
