"""The published properties through the C++ setters and their guards, the
Qt properties and their change signals, the enums, and the signals."""

import contextlib
import os
import pathlib
import subprocess

import pytest
from PyQt6.QtCore import QMetaMethod, QSize
from PyQt6.QtGui import QColor, QFont, QImage
from PyQt6.QtWidgets import QVBoxLayout, QWidget

import kinetext
from kinetext import TKinetext, TScrollDirection, TTextStyle

SOURCE = pathlib.Path(__file__).resolve().parents[2]

# Every property of a plain value, one row a value tried: a new property is
# one row here (the Qt property's change signal comes with it).
PROPERTY_ROWS = [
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
    ("Enabled", True, True),
    ("Gap", 12, 12),
    ("Gap", -7, -1),
    ("Gap", 1 << 30, 1 << 20),
]


@contextlib.contextmanager
def emissions(widget, name):
    """The times the change signal of widget's Qt property name (as the C++
    class declares it) is emitted inside the block."""
    meta = widget.metaObject()
    notify = meta.property(meta.indexOfProperty(name)).notifySignal()
    seen = []
    getattr(widget, bytes(notify.name()).decode()).connect(lambda: seen.append(name))
    yield seen


@pytest.mark.parametrize("name, value, kept", PROPERTY_ROWS)
def test_setter_guards(display, name, value, kept):
    before = getattr(display, name)()
    with emissions(display, name) as seen:
        getattr(display, "Set" + name)(value)
        # Once for a change, never for a value the display already has.
        assert len(seen) == (kept != before)
        getattr(display, "Set" + name)(value)
        assert len(seen) == (kept != before)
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
    with emissions(display, name) as seen:
        getattr(display, "Set" + name)(value)
        getattr(display, "Set" + name)(value)
    assert seen == [name]
    assert getattr(display, name)() is value
    with pytest.raises(TypeError):
        getattr(display, "Set" + name)(int(value.value))


def glyph_of(colour):
    picture = QImage(6, 5, QImage.Format.Format_RGB32)
    picture.fill(colour)
    return picture


# The properties of Qt's value types: each change emits its signal once, and
# setting the value the display already has emits nothing.
@pytest.mark.parametrize(
    "name, change",
    [
        ("Color", lambda d: d.SetColor(QColor(10, 20, 30))),
        ("Color", lambda d: d.SetColor(0x0000FF)),
        ("FontColor", lambda d: d.SetFontColor(QColor(0, 0, 255))),
        ("Font", lambda d: d.SetFont(QFont("DejaVu Sans", 31))),
        ("Items", lambda d: d.SetItems(["changed", "lines"])),
        ("Glyph", lambda d: d.SetGlyph(glyph_of(QColor(1, 2, 3)))),
    ],
)
def test_value_property_changes_emit_once(display, name, change):
    with emissions(display, name) as seen:
        change(display)
        assert seen == [name]
        change(display)
    assert seen == [name]


def test_overflowing_changes_emit_once(display, qtbot):
    # Found while a frame is composed, the change is told from the event
    # loop; events come in the order they were posted, so a second report of
    # the first change would come before the report of the second.
    display.SetOverflowOnly(True)
    with emissions(display, "Overflowing") as seen:
        display.SetItems(["a line far wider than the display " * 3])
        display.Paint()
        display.Paint()
        qtbot.waitUntil(lambda: len(seen) > 0, timeout=5000)
        assert display.Overflowing()
        display.SetItems(["fits"])
        display.Paint()
        qtbot.waitUntil(lambda: len(seen) > 1, timeout=5000)
    assert (seen, display.Overflowing()) == (["Overflowing"] * 2, False)


# Properties that a row above does not name, each tested on its own: the
# enumerations and value types above, and ReducedMotion, which only the
# desktop's setting changes (the C++ tests replace its reader).
COVERED_APART = {
    "ScrollDirection", "TextAlignment", "GlyphLayout", "TextStyle", "TopObject",
    "Color", "FontColor", "Font", "Items", "Glyph", "Overflowing", "ReducedMotion",
}


def own_members(kind):
    meta = TKinetext.staticMetaObject
    if kind == "property":
        return [meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())]
    return [
        bytes(meta.method(i).name()).decode()
        for i in range(meta.methodOffset(), meta.methodCount())
        if meta.method(i).methodType() == QMetaMethod.MethodType.Signal
    ]


def test_every_qt_property_has_a_row_and_every_signal_is_bound():
    """A property or signal added to the C++ class fails here until the
    binding and the tables above have it."""
    rows = {name for name, _, _ in PROPERTY_ROWS} | COVERED_APART
    assert sorted(set(own_members("property")) - rows) == []
    unbound = [name for name in own_members("signal") if not hasattr(TKinetext, name)]
    assert unbound == []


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


def test_glyph_bitmap_file_reads_as_forms_read_it(display):
    # A 16-colour bitmap of the program's own, through the forms' reader.
    display.SetGlyph(str(SOURCE / "resources" / "bitmaps" / "EYE.bmp"))
    assert display.Glyph().size() == QSize(100, 60)


# Files the glyph is not read from, each made in a folder of its own.
def fifo(path):
    """A FIFO that a writer fills with a good picture once it is opened to
    be read: a reader that opens it gets a glyph (or waits for the writer)."""
    os.mkfifo(path)
    picture = path.with_name("good.png")
    assert glyph_of(QColor(7, 7, 7)).save(str(picture))
    writer = subprocess.Popen(["sh", "-c", 'cat "$0" > "$1"', str(picture), str(path)])

    def stop():
        writer.kill()
        writer.wait()

    return stop


def folder(path):
    os.mkdir(path)


def sparse(size):
    def make(path):
        with open(path, "wb") as made:
            made.truncate(size)

    return make


def text(path):
    path.write_text("not a picture\n")


def jpeg(path):
    assert glyph_of(QColor(1, 2, 3)).save(str(path), "JPEG")


def wide_png(path):
    wide = QImage(16385, 1, QImage.Format.Format_Mono)
    wide.fill(0)
    assert wide.save(str(path), "PNG")


FILE_LIMIT = 16 * 1024 * 1024


@pytest.mark.parametrize(
    "make, error, why",
    [
        pytest.param(fifo, OSError, "not a regular file", id="FIFO"),
        pytest.param(folder, OSError, "not a regular file", id="folder"),
        pytest.param(sparse(FILE_LIMIT + 1), OSError, "longer than", id="a byte over the limit"),
        pytest.param(
            sparse(FILE_LIMIT), ValueError, "not a BMP or PNG", id="at the limit, no picture"
        ),
        pytest.param(text, ValueError, "not a BMP or PNG", id="text"),
        pytest.param(jpeg, ValueError, "not a BMP or PNG", id="JPEG"),
        pytest.param(wide_png, ValueError, "16385 x 1 pixels is over the limit", id="PNG too wide"),
    ],
)
def test_glyph_files_refused_leave_the_glyph(display, tmp_path, make, error, why):
    path = tmp_path / "glyph.png"
    stop = make(path)
    display.SetGlyph(glyph_of(QColor(4, 5, 6)))
    try:
        with emissions(display, "Glyph") as seen, pytest.raises(error, match=why):
            display.SetGlyph(str(path))
    finally:
        if stop:
            stop()
    assert seen == []
    assert display.Glyph() == glyph_of(QColor(4, 5, 6))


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
