"""The published properties through the C++ setters and their guards, the
Qt properties, the enums, and the signals."""

import pytest
from PyQt6.QtGui import QColor, QImage
from PyQt6.QtWidgets import QVBoxLayout, QWidget

import kinetext
from kinetext import TKinetext, TScrollDirection, TTextStyle


@pytest.mark.parametrize(
    "name, value, kept",
    [
        ("Interval", 0, 1),
        ("Interval", 9000, 5000),
        ("Interval", 250, 250),
        ("Depth", 11, 1),
        ("Depth", -1, 1),
        ("Depth", 7, 7),
        ("Steps", -3, -3),
        ("Spacing", -4, -4),
        ("PausePosition", 80, 40),
        ("PausePosition", 0, 40),
        ("PausePosition", 12, 12),
        ("CurrentStep", 81, 0),
        ("CurrentStep", 5, 5),
        ("PauseTime", 3, 3),
        ("Continuous", False, False),
        ("GlyphTransparent", True, True),
        ("Speed", 45.5, 45.5),
        ("Speed", -3.0, 0.0),
        ("Speed", float("nan"), 0.0),
        ("Speed", 1e9, 10000.0),
        ("Paused", True, True),
        ("PauseOnHover", True, True),
        ("OverflowOnly", True, True),
        ("FadeWidth", -5, 0),
        ("FadeWidth", 5000, 4096),
        ("FadeWidth", 24, 24),
        ("RespectReducedMotion", False, False),
        ("Gap", 12, 12),
        ("Gap", -7, -1),
        ("Gap", 1 << 30, 1 << 20),
    ],
)
def test_setter_guards(display, name, value, kept):
    getattr(display, "Set" + name)(value)
    assert getattr(display, name)() == kept
    # The Qt property lands in the same setter with the same guard, also
    # as a keyword of the constructor.
    other = TKinetext()
    assert other.setProperty(name, value)
    assert other.property(name) == kept
    assert getattr(TKinetext(**{name: value}), name)() == kept


@pytest.mark.parametrize(
    "name, value",
    [
        ("ScrollDirection", TScrollDirection.sdTopToBottom),
        ("TextAlignment", kinetext.TTextAlignment.taRightJustify),
        ("GlyphLayout", kinetext.TGlyphLayout.glGlyphBottom),
        ("TextStyle", TTextStyle.tsShaddow),
        ("TopObject", kinetext.TTopObject.taGlyph),
    ],
)
def test_enumerations_are_python_enums(display, name, value):
    getattr(display, "Set" + name)(value)
    assert getattr(display, name)() is value
    with pytest.raises(TypeError):
        getattr(display, "Set" + name)(int(value.value))


def test_colour_from_qcolor_or_number(display):
    display.SetColor(QColor(1, 2, 3))
    assert display.Color() == 0x030201
    display.SetColor(0x00FF00)
    assert display.property("Color") == QColor(0, 255, 0)
    with pytest.raises(ValueError):
        display.SetColor(QColor())
    assert display.Color() == 0x00FF00
    display.SetFontColor(QColor(0, 0, 255))
    assert display.FontColor() == QColor(0, 0, 255)


def huge_font(display):
    font = display.Font()
    font.setPointSize(100000)
    display.SetFont(font)


@pytest.mark.parametrize(
    "refused, error",
    [
        pytest.param(huge_font, ValueError, id="font over the limit"),
        pytest.param(lambda d: d.SetItems(["x"] * 5001), ValueError, id="too many lines"),
        pytest.param(lambda d: d.SetItems(["x" * 16385]), ValueError, id="line too long"),
        pytest.param(lambda d: d.SetItems([1, 2]), TypeError, id="lines not str"),
        pytest.param(
            lambda d: d.SetGlyph(QImage(16385, 1, QImage.Format.Format_RGB32)),
            ValueError,
            id="glyph too wide",
        ),
    ],
)
def test_refused_values_change_nothing(display, refused, error):
    glyph = QImage(4, 4, QImage.Format.Format_RGB32)
    glyph.fill(QColor(1, 2, 3))
    display.SetGlyph(glyph)
    before = (display.Items(), display.Font(), display.LineHeight(), display.Glyph())
    with pytest.raises(error):
        refused(display)
    assert (display.Items(), display.Font(), display.LineHeight(), display.Glyph()) == before


def test_font_round_trip(display):
    font = display.Font()
    font.setPointSize(30)
    font.setItalic(True)
    height = display.LineHeight()
    display.SetFont(font)
    assert display.Font().pointSize() == 30 and display.Font().italic()
    assert display.LineHeight() > height


def test_items_from_any_sequence_of_str(display):
    display.SetItems(("a", "b", "c"))
    assert display.Items() == ["a", "b", "c"]
    display.setProperty("Items", ["d"])
    assert display.Items() == ["d"]


def test_glyph_from_image_pixmap_or_file(display, tmp_path):
    picture = QImage(5, 3, QImage.Format.Format_RGB32)
    picture.fill(QColor(9, 8, 7))
    display.SetGlyph(picture)
    assert display.Glyph().size() == picture.size()
    assert display.Glyph().pixelColor(0, 0) == QColor(9, 8, 7)
    path = tmp_path / "glyph.png"
    picture.scaled(8, 8).save(str(path))
    display.SetGlyph(str(path))
    assert display.Glyph().width() == 8
    with pytest.raises(OSError, match="nothing.png"):
        display.SetGlyph(str(tmp_path / "nothing.png"))
    assert display.Glyph().width() == 8
    display.SetGlyph(None)
    assert display.Glyph().isNull()


def test_reverse_mirrors_the_step(display):
    display.SetCurrentStep(10)
    display.Reverse()
    assert display.CurrentStep() == display.Steps() - 10
    assert display.ScrollDirection() is TScrollDirection.sdLeftToRight


def test_child_found_through_qt_is_the_display(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    QVBoxLayout(window).addWidget(TKinetext())
    found = window.layout().itemAt(0).widget()
    assert isinstance(found, TKinetext)
    assert window.findChild(TKinetext) is found


def test_signals_follow_their_handlers(display, qtbot):
    seen = []
    display.SetSteps(2)
    for event, signal in [
        ("OnBeforeFirstStep", "beforeFirstStep"),
        ("OnStep", "stepped"),
        ("OnAfterLastStep", "afterLastStep"),
    ]:
        getattr(display, "Set" + event)(lambda sender, name=event: seen.append((name, sender)))
        getattr(display, signal).connect(lambda name=signal: seen.append((name, display)))
    display.SetInterval(1)
    display.SetEnabled(True)
    # The second pass begins with OnBeforeFirstStep.
    qtbot.waitUntil(lambda: ("beforeFirstStep", display) in seen, timeout=5000)
    display.SetEnabled(False)
    names = [name for name, _ in seen]
    pairs = list(zip(names[::2], names[1::2]))
    assert set(pairs) == {
        ("OnBeforeFirstStep", "beforeFirstStep"),
        ("OnStep", "stepped"),
        ("OnAfterLastStep", "afterLastStep"),
    }
    assert all(sender is display for _, sender in seen)
    assert display.OnStep() is not None
    display.SetOnStep(None)
    assert display.OnStep() is None


class Publishing(kinetext.TCustomKinetext):
    """A class of its own on the widget host, as a program derives one."""

    def __init__(self):
        super().__init__()
        self.steps = 0
        self.SetItems(["own"])
        self.SetDepth(4)

    def DoStep(self):
        self.steps += 1
        super().DoStep()


def test_subclass_of_the_host_reaches_what_it_may_publish(qtbot):
    display = Publishing()
    qtbot.addWidget(display)
    assert (display.Items(), display.Depth()) == (["own"], 4)
    assert not hasattr(display, "stepped")
    display.SetSteps(3)
    display.SetInterval(1)
    display.SetEnabled(True)
    qtbot.waitUntil(lambda: display.steps >= 2, timeout=5000)
