#!/usr/bin/python3
"""A ticker: one line that moves at a steady speed, fading at the edges, but
only while it is too long for its window, and held while the pointer is
over it. The window's title says whether the line fits.

    motion.py [--check]

With --check the window is first too narrow for the line and then wide
enough: it quits with 0 once the line has moved and then stood still, and
with 1 if that has not happened within ten seconds.
"""
import sys

from PyQt6.QtCore import QPoint, QTimer
from PyQt6.QtGui import QCursor
from PyQt6.QtWidgets import QApplication

import kinetext


def make_ticker():
    display = kinetext.TKinetext()
    display.SetItems(["Kinetext from Python: it moves by time, and only while it is too long"])
    display.SetSpeed(80.0)  # logical pixels a second
    display.SetOverflowOnly(True)
    display.SetPauseOnHover(True)
    display.SetFadeWidth(24)
    display.SetEnabled(True)
    display.overflowingChanged.connect(
        lambda: display.setWindowTitle("moving" if display.Overflowing() else "fits")
    )
    return display


def main():
    app = QApplication(sys.argv)
    display = make_ticker()
    display.resize(240, 40)
    if "--check" in sys.argv:
        return check(app, display)
    display.show()
    return app.exec()


def check(app, display):
    """Quits with 0 once the line has moved, and then stood in a wide window."""
    seen = {"moves": 0, "stood": False}
    # Away from the pointer, which would hold the line.
    display.move(QCursor.pos() + QPoint(display.width(), display.height()))
    display.show()

    def moved():
        seen["moves"] += 1
        if seen["moves"] == 3:
            display.resize(2000, 40)  # now the line fits

    def overflowing():
        if not display.Overflowing() and seen["moves"] >= 3:
            seen["stood"] = True
            app.exit(0)

    display.currentStepChanged.connect(moved)
    display.overflowingChanged.connect(overflowing)
    QTimer.singleShot(10_000, lambda: app.exit(1))
    result = app.exec()
    print(f"moved {seen['moves']} times, stood still once it fitted: {seen['stood']}")
    return result


if __name__ == "__main__":
    sys.exit(main())
