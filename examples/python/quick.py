#!/usr/bin/python3
"""The QML example (examples/quick/main.qml) run from Python: PyQt6's
QQmlApplicationEngine imports the Kinetext QML module once the module's
folder is on its import path.

    quick.py [--qml-dir DIR] [--check]

DIR is the folder that holds Kinetext/qmldir; the installed module sits in
Qt's own QML folder, which the engine searches anyway. With --check it quits
with 0 once the ticker has stepped three times, and with 1 if that has not
happened within ten seconds.
"""
import argparse
import pathlib
import sys

from PyQt6.QtCore import QTimer, QUrl
from PyQt6.QtGui import QGuiApplication
from PyQt6.QtQml import QQmlApplicationEngine
from PyQt6.QtQuick import QQuickItem

MAIN_QML = pathlib.Path(__file__).resolve().parent.parent / "quick" / "main.qml"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--qml-dir", help="the folder that holds Kinetext/qmldir")
    parser.add_argument("--check", action="store_true")
    args, qt_args = parser.parse_known_args()

    app = QGuiApplication([sys.argv[0], *qt_args])
    engine = QQmlApplicationEngine()
    if args.qml_dir:
        engine.addImportPath(args.qml_dir)
    engine.load(QUrl.fromLocalFile(str(MAIN_QML)))
    if not engine.rootObjects():
        return 1
    if args.check:
        return check(app, engine)
    return app.exec()


def check(app, engine):
    """Quits with 0 once the ticker has stepped three times."""
    ticker = engine.rootObjects()[0].findChild(QQuickItem, "ticker")
    if ticker is None:
        print("no display named ticker", file=sys.stderr)
        return 1
    steps = []
    ticker.stepped.connect(lambda: steps.append(1))
    poll = QTimer(interval=10)
    poll.timeout.connect(lambda: len(steps) >= 3 and app.exit(0))
    poll.start()
    QTimer.singleShot(10_000, lambda: app.exit(1))
    result = app.exec()
    print(f"the ticker stepped {len(steps)} times")
    return result


if __name__ == "__main__":
    sys.exit(main())
