"""Ownership: a display deleted from its own Python handler, cycles through
its handlers that the collector breaks, and a heap that stays flat over many
frames with a Python hook."""

import functools
import gc
import os
import tracemalloc
import weakref

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QObject
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QWidget

import kinetext
from conftest import frame, hooked_display, number_and_colour


SETTERS = [
    "SetOnBeforeFirstStep",
    "SetOnStep",
    "SetOnAfterLastStep",
    "SetOnDrawTextLine",
    "SetOnDrawGlyph",
]


@pytest.mark.parametrize("setter", SETTERS)
@pytest.mark.parametrize("delete_parent", [False, True], ids=["display", "parent"])
def test_deleted_from_its_own_handler(qtbot, setter, delete_parent):
    parent = QWidget()
    display = hooked_display(kinetext.TKinetext(parent))
    display.SetSteps(2)
    display.SetInterval(1)
    victim = parent if delete_parent else display

    def deleting():
        def handler(sender, *rest):
            assert sender is display
            sip.delete(victim)

        return handler

    # The display holds the only reference to its handler.
    getattr(display, setter)(deleting())
    with qtbot.capture_exceptions() as raised:
        display.SetEnabled(True)
        qtbot.waitUntil(lambda: sip.isdeleted(display), timeout=5000)
    assert not raised
    if not delete_parent:
        parent.deleteLater()


def test_deleted_from_a_subclass_hook(qtbot):
    class Deleting(kinetext.TKinetext):
        def DoDrawTextLine(self, line):
            sip.delete(self)

    display = hooked_display(Deleting())
    with qtbot.capture_exceptions() as raised:
        display.Paint()
    assert not raised and sip.isdeleted(display)


def resident_bytes():
    with open("/proc/self/statm") as statm:
        return int(statm.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def test_heap_stays_flat_over_many_frames_with_a_python_hook(qtbot):
    display = hooked_display(kinetext.TKinetext())
    qtbot.addWidget(display)
    display.SetOnDrawTextLine(lambda sender, line: number_and_colour(line))
    display.SetOnDrawGlyph(lambda sender, glyph, percent: glyph.fill(QColor(1, 2, 3)))

    def frames(count):
        for n in range(count):
            display.SetCurrentStep(n % (display.Steps() + 1))
            display.Paint()

    frames(1000)  # caches and first allocations settle
    gc.collect()
    tracemalloc.start()
    start, rss_start = tracemalloc.get_traced_memory()[0], resident_bytes()
    frames(10_000)
    gc.collect()
    end, rss_end = tracemalloc.get_traced_memory()[0], resident_bytes()
    tracemalloc.stop()
    # 10,000 frames of 4 lines: a TextLine, QFont or glyph copy leaked each
    # time would be megabytes, of Python's heap or of the process's.
    assert end - start < 200_000
    # The sanitizers keep freed memory in quarantine: there only Python's
    # heap is measured.
    if not os.environ.get("KINETEXT_SANITIZED"):
        assert rss_end - rss_start < 4_000_000


class Window(QWidget):
    """A window whose display calls back into the window."""

    def __init__(self):
        super().__init__()
        self.display = kinetext.TKinetext(self)
        self.display.SetOnStep(self.count)
        self.display.SetOnDrawTextLine(self.colour)
        self.steps = 0

    def count(self, sender):
        self.steps += 1

    def colour(self, sender, line):
        line.Color = QColor(255, 0, 0)


def test_bound_method_handlers_keep_no_cycle_alive(qtbot):
    window = Window()
    assert window.display.OnStep() == window.count
    window.display.SetSteps(3)
    window.display.SetInterval(1)
    window.display.SetEnabled(True)
    qtbot.waitUntil(lambda: window.steps >= 2, timeout=5000)
    display = window.display
    gone = weakref.ref(window)
    del window
    gc.collect()
    # The window went, and its C++ object took the display with it.
    assert gone() is None
    assert sip.isdeleted(display)


def test_handler_of_an_object_gone_does_nothing(qtbot, display):
    window = Window()
    display.SetOnDrawTextLine(window.colour)
    red = frame(display, 40)
    del window
    gc.collect()
    assert display.OnDrawTextLine() is None
    assert frame(display, 40) != red


def handlers_holding(target):
    """Handlers that hold target other than through a bound method."""

    def closure(sender, *rest):
        target.objectName()

    return {
        "lambda": lambda sender, *rest: target.objectName(),
        "closure": closure,
        "partial": functools.partial(lambda held, sender, *rest: held.objectName(), target),
    }


def handler_attacher(setter, kind):
    return lambda display, held: getattr(display, setter)(handlers_holding(held)[kind])


ATTACHED = [
    pytest.param(handler_attacher(setter, kind), id=f"{setter[3:]} {kind}")
    for setter in SETTERS
    for kind in ["lambda", "closure", "partial"]
] + [
    # PyQt's own collector code, for the slots connected to the display,
    # still runs beside the handlers'.
    pytest.param(
        lambda display, held: display.stepped.connect(lambda: held.objectName()), id="slot"
    ),
]


@pytest.mark.parametrize("attach", ATTACHED)
@pytest.mark.parametrize("holder", ["display", "window"])
def test_handler_holding_its_display_is_collected(qtbot, attach, holder):
    """A cycle through the display's C++ handlers is seen by Python's
    collector: the display (or the window it is in) goes, and so does its
    C++ object."""
    window = QWidget() if holder == "window" else None
    display = hooked_display(kinetext.TKinetext(window))
    attach(display, window or display)
    # Goes with the display's C++ object.
    child = QObject(display)
    gone = weakref.ref(window or display)
    del window, display
    gc.collect()
    assert gone() is None
    assert sip.isdeleted(child)


def test_handlers_of_a_display_that_lives_outlast_collection(qtbot):
    # Each handler holds the display, which a name here keeps: a cycle the
    # collector sees but must not break.
    display = hooked_display(kinetext.TKinetext())
    qtbot.addWidget(display)
    display.SetOnDrawTextLine(lambda sender, line: setattr(line, "Text", display.objectName()))
    seen = []
    display.SetOnStep(lambda sender: seen.append(display))
    gc.collect()
    assert display.OnDrawTextLine() is not None and display.OnStep() is not None
    display.SetSteps(2)
    display.SetInterval(1)
    display.SetEnabled(True)
    qtbot.waitUntil(lambda: len(seen) > 0, timeout=5000)
    assert seen[0] is display
