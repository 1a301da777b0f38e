"""The drawing hooks written in Python, both ways: a subclass's DoDrawTextLine
and DoDrawGlyph, and callables set as OnDrawTextLine and OnDrawGlyph."""

import os
import subprocess

import pytest
from PyQt6.QtGui import QColor, QImage
from PyQt6.QtWidgets import QApplication

import kinetext
from conftest import fill_from_top, frame, hooked_display, number_and_colour


class Subclassed(kinetext.TKinetext):
    """The hooks as a subclass writes them."""

    def DoDrawTextLine(self, line):
        number_and_colour(line)
        super().DoDrawTextLine(line)

    def DoDrawGlyph(self, glyph, percent_done):
        fill_from_top(glyph, percent_done)
        super().DoDrawGlyph(glyph, percent_done)


def with_callables():
    shown = kinetext.TKinetext()
    shown.SetOnDrawTextLine(lambda sender, line: number_and_colour(line))
    shown.SetOnDrawGlyph(lambda sender, glyph, percent: fill_from_top(glyph, percent))
    return shown


HOOK_STYLES = [pytest.param(Subclassed, id="subclass"), pytest.param(with_callables, id="callables")]


@pytest.fixture(scope="module")
def cpp_frames(tmp_path_factory):
    """The frames of the same hooks written in C++, at this process's ratio."""
    program = os.environ.get("KINETEXT_HOOKFRAMES")
    if not program:
        pytest.fail("KINETEXT_HOOKFRAMES names no program: run the tests through ctest")
    out = tmp_path_factory.mktemp("cpp")
    subprocess.run([program, str(out)], check=True)
    return out


@pytest.mark.parametrize("make", HOOK_STYLES)
def test_frames_equal_those_of_cpp_hooks(qtbot, cpp_frames, make):
    display = hooked_display(make())
    qtbot.addWidget(display)
    plain = hooked_display(kinetext.TKinetext())
    qtbot.addWidget(plain)
    for step in range(display.Steps() + 1):
        expected = QImage(str(cpp_frames / f"step-{step}.png"))
        got = frame(display, step).convertToFormat(expected.format())
        assert got.size() == expected.size(), step
        assert got == expected, f"step {step}"
        # The hooks show: the same display without them differs.
        if 0 < step < display.Steps():
            assert frame(plain, step).convertToFormat(expected.format()) != expected


def test_line_hook_changes_text_font_and_colour_for_one_frame(display):
    seen = []

    def hook(sender, line):
        seen.append((line.LineIndex, line.Text, line.TextStyle))
        line.Text = "wider " * 3
        line.Font.setPointSize(40)
        line.Color = QColor(255, 0, 0)

    display.SetCurrentStep(display.Steps() // 2)
    before = frame(display, display.CurrentStep())
    display.SetOnDrawTextLine(hook)
    changed = frame(display, display.CurrentStep())
    assert seen == [(0, "one", kinetext.TTextStyle.tsNormal), (1, "two", kinetext.TTextStyle.tsNormal)]
    assert changed != before
    assert any(
        changed.pixelColor(x, y) == QColor(255, 0, 0)
        for x in range(changed.width())
        for y in range(changed.height())
    )
    # The display's own font and lines stay as they were.
    assert display.Items() == ["one", "two"] and display.Font().pointSize() != 40
    display.SetOnDrawTextLine(None)
    assert frame(display, display.CurrentStep()) == before


def test_glyph_hook_draws_on_the_frames_copy_only(display):
    picture = QImage(10, 10, QImage.Format.Format_RGB32)
    picture.fill(QColor(0, 0, 255))
    display.SetGlyph(picture)
    display.SetGlyphTransparent(False)
    kept = []

    def hook(sender, glyph, percent):
        glyph.fill(QColor(255, 0, 0))
        kept.append(glyph)

    display.SetOnDrawGlyph(hook)
    shown = frame(display, display.Steps() // 2)
    assert kept
    assert display.Glyph().pixelColor(0, 0) == QColor(0, 0, 255)
    reds = sum(
        shown.pixelColor(x, y) == QColor(255, 0, 0)
        for x in range(shown.width())
        for y in range(shown.height())
    )
    assert reds == 100 * int(shown.devicePixelRatio()) ** 2
    # A copy kept past the hook is the hook's own: drawing on it later
    # changes no frame.
    kept[0].fill(QColor(0, 255, 0))
    display.SetOnDrawGlyph(None)
    again = frame(display, display.Steps() // 2)
    assert again.pixelColor(again.width() // 2, again.height() // 2) != QColor(0, 255, 0)


class Raising(kinetext.TKinetext):
    def DoDrawTextLine(self, line):
        line.Text = "lost"
        raise RuntimeError("from a subclass's hook")


def raising_callable():
    shown = kinetext.TKinetext()

    def hook(sender, line):
        line.Text = "lost"
        raise RuntimeError("from a callable hook")

    shown.SetOnDrawTextLine(hook)
    return shown


def refused_font():
    shown = kinetext.TKinetext()

    def hook(sender, line):
        line.Font.setPointSize(100000)

    shown.SetOnDrawTextLine(hook)
    return shown


@pytest.mark.parametrize(
    "make, error",
    [
        pytest.param(Raising, RuntimeError, id="subclass raises"),
        pytest.param(raising_callable, RuntimeError, id="callable raises"),
        pytest.param(refused_font, ValueError, id="font out of range"),
    ],
)
def test_exception_in_a_hook_reaches_excepthook_and_the_display_goes_on(qtbot, make, error):
    plain = kinetext.TKinetext()
    qtbot.addWidget(plain)
    with qtbot.capture_exceptions() as raised:
        display = make()
        qtbot.addWidget(display)
        for shown in (display, plain):
            shown.resize(200, 80)
            shown.SetItems(["one", "two"])
            shown.show()
            shown.SetCurrentStep(40)
        raised.clear()
        display.Paint()
        # One report per line, each line drawn as if the hook had changed
        # nothing.
        assert [type(e[1]) for e in raised] == [error, error]
        assert display.grab().toImage() == frame(plain, 40)
        display.SetEnabled(True)
        qtbot.waitUntil(lambda: display.CurrentStep() > 41, timeout=5000)
        display.SetEnabled(False)
        # The frame that stopping queued is composed here, hooks and all.
        QApplication.processEvents()


def test_super_hands_the_line_to_the_handler_and_back(qtbot):
    seen = []

    class Marking(kinetext.TKinetext):
        def DoDrawTextLine(self, line):
            line.Text += "!"
            line.Font.setItalic(True)
            super().DoDrawTextLine(line)
            seen.append(("after super", line.Text, line.Color.name(), line.Font.italic()))

    def handler(sender, line):
        seen.append(("handler", line.Text, line.Color.name(), line.Font.italic()))
        line.Color = QColor("#ff0000")
        line.Text = line.Text.upper()

    display = Marking()
    qtbot.addWidget(display)
    display.SetItems(["one"])
    display.SetOnDrawTextLine(handler)
    display.resize(100, 40)
    display.show()
    display.SetCurrentStep(40)
    seen.clear()
    display.Paint()
    assert seen == [
        ("handler", "one!", display.FontColor().name(), True),
        ("after super", "ONE!", "#ff0000", True),
    ]


@pytest.mark.parametrize(
    "setter",
    ["SetOnBeforeFirstStep", "SetOnStep", "SetOnAfterLastStep", "SetOnDrawTextLine", "SetOnDrawGlyph"],
)
def test_exception_in_a_handler_reaches_excepthook_and_the_display_goes_on(qtbot, setter):
    display = hooked_display(kinetext.TKinetext())
    qtbot.addWidget(display)
    display.SetSteps(4)
    display.SetInterval(1)

    def handler(sender, *rest):
        raise RuntimeError(setter)

    getattr(display, setter)(handler)
    passes = []
    display.afterLastStep.connect(lambda: passes.append(display.CurrentStep()))
    with qtbot.capture_exceptions() as raised:
        display.SetEnabled(True)
        qtbot.waitUntil(lambda: len(passes) >= 2, timeout=5000)
        display.SetEnabled(False)
        getattr(display, setter)(None)
    assert raised and all(str(e[1]) == setter for e in raised)
