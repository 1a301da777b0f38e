#!/usr/bin/python3
"""A window with one display whose lines take their colour from how far they
have come across it: blue as they come in, red as they leave.

    hello.py [--check]

With --check it quits with 0 once the display has stepped three times with
its hook drawing, and with 1 if that has not happened within ten seconds.
"""
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget

import kinetext


def colour_by_progress(sender, line):
    done = min(max(line.PercentDone, 0.0), 100.0) / 100
    line.Color = QColor.fromRgbF(done, 0.2, 1 - done)


def main():
    app = QApplication(sys.argv)
    window = QWidget()
    layout = QVBoxLayout(window)
    display = kinetext.TKinetext()
    display.SetItems(["Hello from Python", "each line", "coloured as it goes"])
    display.SetScrollDirection(kinetext.TScrollDirection.sdBottomToTop)
    display.SetColor(QColor("white"))
    display.SetInterval(20)
    display.SetOnDrawTextLine(colour_by_progress)
    display.SetEnabled(True)
    layout.addWidget(display)
    window.resize(320, 160)
    window.show()
    if "--check" in sys.argv:
        return check(app, display)
    return app.exec()


def check(app, display):
    """Quits with 0 once the display has stepped with its hook drawing."""
    seen = {"steps": 0, "lines": 0}
    display.stepped.connect(lambda: seen.update(steps=seen["steps"] + 1))
    display.SetOnDrawTextLine(
        lambda sender, line: (seen.update(lines=seen["lines"] + 1), colour_by_progress(sender, line))
    )
    poll = QTimer(interval=10)
    poll.timeout.connect(lambda: seen["steps"] >= 3 and seen["lines"] > 0 and app.exit(0))
    poll.start()
    QTimer.singleShot(10_000, lambda: app.exit(1))
    result = app.exec()
    print(f"stepped {seen['steps']} times, {seen['lines']} lines drawn by the hook")
    return result


if __name__ == "__main__":
    sys.exit(main())
