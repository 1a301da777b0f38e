#!/usr/bin/python3
"""A display whose class draws on the frame's copy of its glyph: a bar that
fills from the bottom as the glyph crosses the window. The stored glyph stays
as it is.

    glyphhook.py [--check]

With --check it quits with 0 once the display has stepped three times with
its hook drawing, and with 1 if that has not happened within ten seconds.
"""
import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtGui import QColor, QImage, QPainter
from PyQt6.QtWidgets import QApplication

import kinetext


class FillingGlyph(kinetext.TKinetext):
    drawn = 0

    def DoDrawGlyph(self, glyph, percent_done):
        filled = round(glyph.height() * min(max(percent_done, 0), 100) / 100)
        painter = QPainter(glyph)
        painter.fillRect(0, glyph.height() - filled, glyph.width(), filled, QColor("orange"))
        painter.end()
        self.drawn += 1
        super().DoDrawGlyph(glyph, percent_done)


def main():
    app = QApplication(sys.argv)
    display = FillingGlyph()
    display.SetItems(["A glyph", "drawn on in Python"])
    glyph = QImage(24, 24, QImage.Format.Format_RGB32)
    glyph.fill(QColor("navy"))
    display.SetGlyph(glyph)
    display.SetGlyphTransparent(False)
    display.SetInterval(20)
    display.SetEnabled(True)
    display.resize(320, 80)
    display.show()
    if "--check" in sys.argv:
        QTimer.singleShot(10_000, lambda: app.exit(1))
        display.stepped.connect(lambda: display.CurrentStep() >= 3 and display.drawn and app.exit(0))
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
