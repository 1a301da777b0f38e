"""Shared builders for the tests of the kinetext module."""

import pytest
from PyQt6.QtGui import QColor, QImage, QPainter

import kinetext

LINES = ["Kinetext", "from Python", "third line", "4"]


def number_and_colour(line):
    """samplehooks::NumberAndColour, written in Python."""
    line.Text = f"{line.LineIndex} {line.Text}"
    red = int(255 * min(max(line.PercentDone, 0), 100) / 100)
    line.Color = QColor(red, 0, 255 - red)
    if line.LineIndex == 1:
        line.Font.setBold(True)


def fill_from_top(glyph, percent_done):
    """samplehooks::FillFromTop, written in Python."""
    filled = int(glyph.height() * min(max(percent_done, 0), 100) / 100)
    painter = QPainter(glyph)
    painter.fillRect(0, 0, glyph.width(), filled, QColor(255, 0, 0))
    painter.end()


def hooked_display(display):
    """Sets up display as hookframes.cpp sets up its own."""
    display.resize(240, 120)
    display.SetSteps(8)
    display.SetItems(LINES)
    picture = QImage(12, 12, QImage.Format.Format_RGB32)
    picture.fill(QColor(0, 128, 0))
    display.SetGlyph(picture)
    display.show()
    return display


def frame(display, step):
    """The frame of step as it reaches the screen."""
    display.SetCurrentStep(step)
    display.Paint()
    return display.grab().toImage()


@pytest.fixture
def display(qtbot):
    shown = kinetext.TKinetext()
    qtbot.addWidget(shown)
    shown.resize(200, 80)
    shown.SetItems(["one", "two"])
    shown.show()
    return shown
