#!/usr/bin/python3
"""Reads the running demonstration through the accessibility bus, as a
screen reader does, and checks what a reader learns from it: the displays
and what they say, the roles of the radio buttons and check boxes, the
names of the sliders, the style samples and the pictures, and the main
window's page tabs. Needs Debian's python3-pyatspi.

Usage: accessibility_tree.py APPLICATION-NAME
"""

import sys
import time

import pyatspi

WINDOW_TITLE = "Demonstrate TKinetext"
GENERAL_TEXT = "TKinetext component\nby\nTobin Marsh\ntobin.marsh@example.com"
STYLE_SAMPLES = ["tsLowered", "tsNormal", "tsRaised", "tsShaddow"]
LAYOUTS = ["glGlyphLeft", "glGlyphRight", "glGlyphTop", "glGlyphBottom"]
RADIO_BUTTONS = sorted(
    ["All", "sdBottomToTop", "sdLeftToRight", "sdRightToLeft", "sdStatic", "sdTopToBottom"]
    + STYLE_SAMPLES
    + ["clBlue", "clNavy", "clRed", "clSilver", "Multi"]
    + ["taCenter", "taLeftJustify", "taRightJustify"]
    + LAYOUTS * 2
    + ["None", "Blink eye", "Outline (Raised)", "Outline (Lowered)", "Flat", "Black/white"])
CHECK_BOXES = sorted(["Continuous", "Show", "Show", "Transparent", "Change colors",
                      "Dark background"])
SLIDERS = ["Depth", "Flags", "Spacing", "Speed"]
PICTURES = sorted(["TKinetext logo: an eye", "Eastern", "Central", "Western", "Eastern",
                   "Mid West", "Rockies/Great Basin", "West Coast", "Pacific"])
PAGES = ["General  Demo", "Star Wars Effect", "Flags", "Imagination", "Information"]
DISPLAYS = 9

failures = []


def check(ok, message):
    if not ok:
        failures.append(message)


def wait_for(what, probe, seconds=60):
    """Polls probe until it gives a value, for at most the given time."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except Exception:  # the object may vanish or not answer yet
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            print(f"FAIL: {what} did not appear within {seconds} s")
            sys.exit(1)
        time.sleep(0.2)


def find_application(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == name:
            return app
    return None


def find_window(app):
    for child in app:
        if child is not None and child.name == WINDOW_TITLE:
            return child
    return None


def walk(node, depth=0):
    """Every object under node, with its depth, parents first."""
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def built(window):
    """The window's objects, once its page tabs are there."""
    tree = list(walk(window))
    return tree if any(n.getRole() == pyatspi.ROLE_PAGE_TAB for n, _ in tree) else None


def names(nodes):
    return sorted(n.name for n in nodes)


def main():
    app = wait_for(f'application "{sys.argv[1]}" on the accessibility bus',
                   lambda: find_application(sys.argv[1]))
    window = wait_for(f'window "{WINDOW_TITLE}"', lambda: find_window(app))
    tree = wait_for("the window's controls", lambda: built(window))

    def having(role):
        return [n for n, _ in tree if n.getRole() == role]

    check(window.getRole() == pyatspi.ROLE_FRAME,
          f"the main window is a {window.getRoleName()}, not a frame")

    displays = having(pyatspi.ROLE_ANIMATION)
    shown = [n.name for n in displays]
    check(len(displays) == DISPLAYS, f"{len(displays)} displays (animations), not {DISPLAYS}: {shown}")
    check(all(shown), f"a display without a name: {shown}")
    for text in [GENERAL_TEXT, "Australia"] + STYLE_SAMPLES:
        check(text in shown, f"no display says {text!r}; they say {shown}")
    check(any(s.startswith("This demo\nbought to you") for s in shown),
          f"the Star Wars display does not say its lines: {shown}")

    radios = names(having(pyatspi.ROLE_RADIO_BUTTON))
    check(radios == RADIO_BUTTONS, f"radio buttons {radios}, expected {RADIO_BUTTONS}")
    boxes = names(having(pyatspi.ROLE_CHECK_BOX))
    check(boxes == CHECK_BOXES, f"check boxes {boxes}, expected {CHECK_BOXES}")

    sliders = names(having(pyatspi.ROLE_SLIDER))
    check(sliders == SLIDERS, f"sliders named {sliders}, expected {SLIDERS}")

    # Each style sample and the radio button beside it say the same.
    styles = [n for n in having(pyatspi.ROLE_PANEL) if n.name == "Text style"]
    check(len(styles) == 1, f'{len(styles)} groups named "Text style", not 1')
    for group in styles:
        inside = [n for n, _ in walk(group)]
        buttons = names(n for n in inside if n.getRole() == pyatspi.ROLE_RADIO_BUTTON)
        samples = names(n for n in inside if n.getRole() == pyatspi.ROLE_ANIMATION)
        check(buttons == STYLE_SAMPLES and samples == STYLE_SAMPLES,
              f"style buttons {buttons} and samples {samples}, expected {STYLE_SAMPLES}")

    pictures = names(having(pyatspi.ROLE_IMAGE))
    check(pictures == PICTURES, f"pictures named {pictures}, expected {PICTURES}")

    buttons = having(pyatspi.ROLE_PUSH_BUTTON)
    check(all(b.name for b in buttons), f"a push button without a name: {names(buttons)}")

    # The main window's page tabs: the tab list nearest the window.
    lists = sorted(((d, n) for n, d in tree if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST),
                   key=lambda pair: pair[0])
    check(lists, "no page tab list")
    if lists:
        tabs = [c.name for c in lists[0][1] if c.getRole() == pyatspi.ROLE_PAGE_TAB]
        check(tabs == PAGES, f"{len(tabs)} page tabs {tabs}, expected the five {PAGES}")

    for message in failures:
        print(f"FAIL: {message}")
    if failures:
        return 1
    print(f"PASS: {len(displays)} displays named by their lines, {len(radios)} radio buttons, "
          f"sliders {', '.join(sliders)}, {len(pictures)} named pictures, "
          f"{len(PAGES)} page tabs, read from outside the process")
    return 0


if __name__ == "__main__":
    sys.exit(main())
