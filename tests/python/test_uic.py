"""A .ui file made in Qt Designer loads with PyQt6's uic: its displays are
the module's TKinetext, with the file's property values."""

import pathlib

import pytest
from PyQt6 import uic
from PyQt6.QtGui import QColor
from PyQt6.uic import objcreator

import kinetext

SOURCE = pathlib.Path(__file__).resolve().parents[2]
# Installed, the plugin sits in uic's own folder.
objcreator.widgetPluginPath.append(str(SOURCE / "python" / "uic"))


@pytest.fixture
def window(qtbot):
    loaded = uic.loadUi(str(SOURCE / "examples" / "uifile" / "kinetextwindow.ui"))
    qtbot.addWidget(loaded)
    return loaded


@pytest.mark.parametrize(
    "read, value",
    [
        (lambda d: d.ScrollDirection(), kinetext.TScrollDirection.sdLeftToRight),
        (lambda d: d.TextStyle(), kinetext.TTextStyle.tsRaised),
        (lambda d: d.Steps(), 60),
        (lambda d: d.Interval(), 20),
        (lambda d: d.Depth(), 2),
        (lambda d: (d.Font().pointSize(), d.Font().bold()), (16, True)),
        (lambda d: d.FontColor(), QColor(0, 0, 128)),
        (lambda d: d.Enabled(), True),
        (lambda d: d.Items(), ["Kinetext", "from a .ui file"]),
    ],
)
def test_ui_file_gives_a_display_with_its_values(window, read, value):
    assert isinstance(window.display, kinetext.TKinetext)
    assert read(window.display) == value
