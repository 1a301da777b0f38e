#!/usr/bin/python3
"""Usage: page_screenshots.py DEMO FOLDER

Starts the demonstration (run it through tests/support/accessibility-bus.sh
under xvfb-run), clicks each page tab of the main window where the
accessibility bus places it, and saves a screenshot of the window for each
page as FOLDER/page-NAME.png; last, the general page's "Text display" tab,
whose captions are the longest for their space. Ends the program as a user
closes it.
"""

import os
import signal
import subprocess
import sys
import time

import pyatspi

APPLICATION = "Kinetext demonstration"
WINDOW_TITLE = "Demonstrate TKinetext"
# Tabs to press in turn, each with the screenshot's name and how long its
# displays move first: the crawl takes a while to rise into view.
PAGES = [("General  Demo", "general", 1.5), ("Star Wars Effect", "star-wars", 25),
         ("Flags", "flags", 3), ("Imagination", "imagination", 3),
         ("Information", "information", 1.5), ("General  Demo", None, 0.5),
         ("Text display", "general-text-display", 1.5)]


def wait_for(what, probe, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            value = probe()
        except Exception:  # the object may vanish or not answer yet
            value = None
        if value:
            return value
        time.sleep(0.2)
    sys.exit(f"{what} did not appear within {seconds} s")


def child_named(node, name):
    return next((c for c in node if c is not None and c.name == name), None)


def tab(window, name):
    """The page tab called name, nearest the window first."""
    found = []

    def walk(node, depth):
        if node.getRole() == pyatspi.ROLE_PAGE_TAB and node.name == name:
            found.append((depth, node))
        for c in node:
            if c is not None:
                walk(c, depth + 1)

    walk(window, 0)
    return min(found, key=lambda f: f[0])[1] if found else None


def main():
    demo, folder = sys.argv[1], sys.argv[2]
    program = subprocess.Popen([demo])
    try:
        app = wait_for("the demonstration", lambda: child_named(pyatspi.Registry.getDesktop(0),
                                                                APPLICATION))
        window = wait_for("its window", lambda: child_named(app, WINDOW_TITLE))
        xid = subprocess.check_output(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                                       f"^{WINDOW_TITLE}$"], text=True).split()[0]
        for name, file_name, seconds in PAGES:
            page_tab = wait_for(f'the tab "{name}"', lambda: tab(window, name))
            # A click, not the tab's accessible action: the pages start their
            # displays on the user's change of page only. The bus gives
            # places in Qt's logical pixels.
            box = page_tab.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            scale = float(os.environ.get("QT_SCALE_FACTOR", "1"))
            x, y = box.x + box.width / 2, box.y + box.height / 2
            subprocess.check_call(["xdotool", "mousemove", str(round(x * scale)),
                                   str(round(y * scale)), "click", "1"])
            time.sleep(seconds)
            if file_name:
                subprocess.check_call(["import", "-window", xid,
                                       os.path.join(folder, f"page-{file_name}.png")])
    finally:
        program.send_signal(signal.SIGTERM)
        program.wait(30)


if __name__ == "__main__":
    main()
