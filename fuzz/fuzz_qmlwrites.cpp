// The Qt Quick item under any sequence of writes a QML program can make:
// any property, any value (a QVariant of any of several types, or a
// JavaScript value: numbers out of range, strings, lists, Qt.font(...),
// null), with reverse(), restarts, timer ticks and frames in between, and
// line and step handlers that change the item while it draws or steps. No
// sequence may crash, and the item's values stay within their ranges.

#include <QGuiApplication>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>
#include <cmath>
#include <cstdint>

#include "kinetextitem.h"
#include "errorhandler.h"

namespace {

// The bytes of one input, read as a run of choices.
class Choices {
 public:
  Choices(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}
  bool More() const { return FAt < FSize; }
  int Byte() { return FAt < FSize ? FData[FAt++] : 0; }
  int Pick(int Count) { return Byte() % Count; }
  qint32 Int() {
    quint32 v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | quint32(Byte());
    return qint32(v);
  }
  QString Text() {
    const int length = Pick(12);
    QString text;
    for (int i = 0; i < length; ++i) text += QChar(u"Ab \n0é€#|\"\\"[Pick(11)]);
    return text;
  }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FAt = 0;
};

const char* const kProperties[] = {"items",         "scrollDirection", "textAlignment",
                                   "glyphSource",   "glyphLayout",     "textStyle",
                                   "depth",         "spacing",         "steps",
                                   "interval",      "color",           "font",
                                   "fontColor",     "continuous",      "glyphTransparent",
                                   "pausePosition", "pauseTime",       "topObject",
                                   "currentStep",   "running"};
constexpr int kPropertyCount = int(std::size(kProperties));

// A number from the edges a program may write.
QString NumberText(Choices& C) {
  switch (C.Pick(8)) {
    case 0:
      return QString::number(C.Int());
    case 1:
      return QString::number(C.Pick(12) - 2);
    case 2:
      return QStringLiteral("1e9");
    case 3:
      return QStringLiteral("-Infinity");
    case 4:
      return QStringLiteral("NaN");
    case 5:
      return QString::number(16380 + C.Pick(10));
    case 6:
      return QStringLiteral("Infinity");
    default:
      return QString::number(C.Int() / 65536.0);
  }
}

// A JavaScript expression for any kind of value.
QString ValueText(Choices& C) {
  switch (C.Pick(9)) {
    case 0:
      return NumberText(C);
    case 1:
      return C.Pick(2) ? QStringLiteral("true") : QStringLiteral("false");
    case 2:
      return QStringLiteral("\"") + C.Text().replace(u'\\', u'/').replace(u'"', u'\'') +
             QStringLiteral("\"");
    case 3: {
      QStringList lines;
      for (int i = C.Pick(5); i > 0; --i) lines << QStringLiteral("\"x%1\"").arg(C.Pick(100));
      if (C.Pick(16) == 0) return QStringLiteral("Array(5001).fill(\"x\")");
      return QStringLiteral("[") + lines.join(u',') + QStringLiteral("]");
    }
    case 4:
      return QStringLiteral("Qt.font({pixelSize: %1, bold: %2, family: \"Courier New\"})")
          .arg(NumberText(C), C.Pick(2) ? QStringLiteral("true") : QStringLiteral("false"));
    case 5:
      return QStringLiteral("Qt.font({pointSize: %1})").arg(NumberText(C));
    case 6:
      return QStringLiteral("\"#%1\"").arg(quint32(C.Int()) & 0xffffff, 6, 16, QChar(u'0'));
    case 7:
      return C.Pick(2) ? QStringLiteral("null") : QStringLiteral("undefined");
    default:
      return QStringLiteral("({})");
  }
}

// A QVariant of any of the types a C++ program may hand setProperty.
QVariant AnyVariant(Choices& C) {
  switch (C.Pick(8)) {
    case 0:
      return C.Int();
    case 1:
      return double(C.Int()) * (C.Pick(2) ? 1e6 : 1e-3);
    case 2:
      return C.Text();
    case 3:
      return QStringList{C.Text(), C.Text()};
    case 4: {
      QFont font;
      if (C.Pick(2))
        font.setPixelSize(qMax(1, C.Int() & 0x3ffff));
      else
        font.setPointSizeF(qMax(0.5, std::abs(C.Int() / 100.0)));
      font.setBold(C.Pick(2));
      return font;
    }
    case 5:
      return QColor::fromRgba(quint32(C.Int()));
    case 6:
      return QVariant();
    default:
      return bool(C.Pick(2));
  }
}

struct Stage {
  QQuickWindow Window;
  QQmlEngine Engine;
};

Stage* TheStage = nullptr;

// What the handlers do while the item draws a line or steps.
const char* const kHandlers = R"(
(function(k, mode) {
  k.drawTextLine.connect(function(line) {
    switch (mode.line) {
      case 1: k.running = false; k.running = true; break;
      case 2: k.reverse(); break;
      case 3: line.font.pixelSize = 100000; break;
      case 4: k.items = [k.items.length > 1 ? "a" : "b", "c"]; break;
      case 5: k.steps = k.steps + 1; break;
      case 6: line.text = line.text + "!"; line.color = "red"; break;
      case 7: k.font = Qt.font({pixelSize: 20 + line.index}); break;
    }
  })
  k.stepped.connect(function() {
    switch (mode.step) {
      case 1: k.running = false; k.running = true; break;
      case 2: k.reverse(); break;
      case 3: k.currentStep = 0; break;
      case 4: k.interval = 1; break;
    }
  })
}))";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  // Never torn down: at exit Qt's input devices go before an application
  // destroyed then would reach them.
  new QGuiApplication(*argc, *argv);
  // Warnings are what the item answers bad values with: thousands a second.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  ErrorHandler()->SetOnException([](const QString&) {});
  TheStage = new Stage;
  TheStage->Window.resize(320, 200);
  TheStage->Window.show();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Choices c(data, size);
  QQmlEngine& engine = TheStage->Engine;
  QPointer<KinetextItem> item = new KinetextItem(TheStage->Window.contentItem());
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  item->setSize(QSizeF(1 + c.Pick(400), 1 + c.Pick(250)));
  QJSValue mode = engine.newObject();
  mode.setProperty(QStringLiteral("line"), c.Pick(8));
  mode.setProperty(QStringLiteral("step"), c.Pick(5));
  const QJSValue k = engine.newQObject(item);
  engine.evaluate(QString::fromLatin1(kHandlers)).call({k, mode});
  engine.globalObject().setProperty(QStringLiteral("k"), k);

  for (int ops = 0; c.More() && item && ops < 64; ++ops) {
    const char* property = kProperties[c.Pick(kPropertyCount)];
    switch (c.Pick(10)) {
      case 0:
      case 1:
      case 2:
        engine.evaluate(QStringLiteral("k.%1 = %2").arg(QLatin1String(property), ValueText(c)));
        break;
      case 3:
        item->setProperty(property, AnyVariant(c));
        break;
      case 4:
        item->reverse();
        break;
      case 5:
        item->setRunning(false);
        item->setRunning(true);
        break;
      case 6:
        item->TimerTick();
        break;
      case 7:
        (void)TheStage->Window.grabWindow();
        break;  // a frame: polish, sync, render
      case 8:
        QCoreApplication::processEvents();
        break;
      default:
        mode.setProperty(QStringLiteral("line"), c.Pick(8));
        mode.setProperty(QStringLiteral("step"), c.Pick(5));
        break;
    }
    if (!item) break;
    // The ranges the setters keep, whatever was written.
    if (item->interval() < 1 || item->interval() > 5000) __builtin_trap();
    if (item->depth() < 0 || item->depth() > 10) __builtin_trap();
    if (item->items().size() > 5000) __builtin_trap();
    if (item->font().pointSizeF() > 16384) __builtin_trap();
  }
  engine.globalObject().deleteProperty(QStringLiteral("k"));
  delete item.data();
  QCoreApplication::processEvents();
  engine.collectGarbage();
  return 0;
}
