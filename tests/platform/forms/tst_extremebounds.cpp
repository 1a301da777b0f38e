// Extreme Left, Top, Width and Height, from code and from a description, for
// every standard control class: the control's geometry stays within what Qt
// can hold (right and bottom edges fit in an int), with no overflow on the
// way (the sanitizer build aborts on one).

#include <QtTest>
#include <limits>

#include "formreader.h"
#include "standardclasses.h"
#include "tclassregistry.h"
#include "tform.h"
#include "tlabel.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

QString Describe(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Whether Qt can hold the rectangle: sizes and edges within the control
// limit, so x + width - 1 is far from the int range's ends.
bool Holdable(const QRect& r) {
  const qint64 limit = TControl::MaxExtent;
  const auto within = [&](qint64 v) { return v >= -limit && v <= limit; };
  return within(r.x()) && within(r.y()) && r.width() >= 0 && r.height() >= 0 &&
         r.width() <= limit && r.height() <= limit;
}

// Whether the class stores the bounds (and Align where asked) in a description.
bool Publishes(const QString& className, bool align) {
  QStringList wanted = {"Left", "Top", "Width", "Height"};
  if (align) wanted << "Align";
  for (const TPropInfo& p : FindClass(className)->Properties()) wanted.removeAll(p.Name);
  return wanted.isEmpty();
}

QByteArray Description(const QString& className, int left, int top, int width, int height,
                       bool clientAligned) {
  const QString child = QStringLiteral(
                            R"({"Class": "%1", "Name": "Extreme", "Properties": )"
                            R"({"Left": %2, "Top": %3, "Width": %4, "Height": %5%6}})")
                            .arg(className)
                            .arg(left)
                            .arg(top)
                            .arg(width)
                            .arg(height)
                            .arg(clientAligned ? QStringLiteral(R"(, "Align": "alClient")") : "");
  return QStringLiteral(R"({"Properties": {"Left": %1, "Top": %1, "Width": %2, "Height": %2},)"
                        R"( "Components": [%3]})")
      .arg(kMax)
      .arg(kMax)
      .arg(child)
      .toUtf8();
}

}  // namespace

class TestExtremeBounds : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RegisterStandardClasses(); }
  void geometryStaysHoldable_data();
  void geometryStaysHoldable();
  void autoSizedLabelNearTheLimit_data();
  void autoSizedLabelNearTheLimit();
};

void TestExtremeBounds::geometryStaysHoldable_data() {
  QTest::addColumn<QString>("className");
  QTest::addColumn<bool>("fromDescription");
  QTest::addColumn<int>("left");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  QTest::addColumn<bool>("clientAligned");

  struct Extreme {
    const char* name;
    int left, top, width, height;
    bool clientAligned;
  };
  const Extreme extremes[] = {
      {"largest everything", kMax, kMax, kMax, kMax, false},
      {"smallest everything", kMin, kMin, kMin, kMin, false},
      {"far left, wide", kMin, 0, kMax, 2, false},
      {"near the end, two wide", kMax - 1, kMax - 1, 2, 2, false},
      {"client-aligned in a huge parent", kMax, kMax, kMax, kMax, true},
  };
  TComponent owner(nullptr);
  for (const char* className : {"TForm", "TPageControl", "TTabSheet", "TTrackBar", "TRadioGroup",
                              "TRadioButton", "TCheckBox", "TSpeedButton", "TBitBtn", "TPanel",
                              "TGroupBox", "TLabel", "TShape", "TMemo", "TImage"}) {
    const QString name = QString::fromLatin1(className);
    QVERIFY2(dynamic_cast<TControl*>(FindClass(name)->Create(&owner)), qPrintable(name));
    for (const Extreme& e : extremes)
      for (bool fromDescription : {false, true}) {
        if (name == QLatin1String("TForm") && (fromDescription || e.clientAligned)) continue;
        if (fromDescription && !Publishes(name, e.clientAligned)) continue;
        QTest::addRow("%s %s from %s", qPrintable(name), e.name,
                      fromDescription ? "a description" : "code")
            << name << fromDescription << e.left << e.top << e.width << e.height
            << e.clientAligned;
      }
  }
}

void TestExtremeBounds::geometryStaysHoldable() {
  QFETCH(QString, className);
  QFETCH(bool, fromDescription);
  QFETCH(int, left);
  QFETCH(int, top);
  QFETCH(int, width);
  QFETCH(int, height);
  QFETCH(bool, clientAligned);

  TForm root(nullptr);
  TControl* control = nullptr;
  if (fromDescription) {
    ReadForm(root, TForm::PublishedProperties(),
             Description(className, left, top, width, height, clientAligned), "extreme.json", {});
    control = dynamic_cast<TControl*>(root.FindComponent("Extreme"));
  } else {
    root.SetBounds(kMax, kMax, kMax, kMax);
    control = dynamic_cast<TControl*>(FindClass(className)->Create(&root));
    if (className != QLatin1String("TForm")) control->SetParent(&root);
    control->SetBounds(left, top, width, height);
    if (clientAligned) control->SetAlign(alClient);
  }
  QVERIFY(control);
  QVERIFY2(Holdable(root.geometry()), qPrintable(Describe(root.geometry())));
  QVERIFY2(Holdable(control->geometry()), qPrintable(Describe(control->geometry())));
  if (clientAligned) QCOMPARE(control->geometry(), root.contentsRect());
  // Sizes are clamped, not wrapped: a large request gives the largest size.
  if (!clientAligned && width > 0) QCOMPARE(control->Width() > 1, width > 1);
}

void TestExtremeBounds::autoSizedLabelNearTheLimit_data() {
  QTest::addColumn<int>("alignment");
  QTest::newRow("left-justified") << int(TAlignment::taLeftJustify);
  QTest::newRow("right-justified") << int(TAlignment::taRightJustify);
  QTest::newRow("centred") << int(TAlignment::taCenter);
}

// A label that sizes itself to its text works out its new left edge from
// its old bounds; near the limits that sum must not overflow either.
void TestExtremeBounds::autoSizedLabelNearTheLimit() {
  QFETCH(int, alignment);
  for (int left : {kMax, kMin}) {
    TLabel label(nullptr);
    label.SetAlignment(TAlignment(alignment));
    label.SetBounds(left, left, kMax, kMax);
    label.SetCaption(QStringLiteral("A caption wider than nothing"));
    QVERIFY2(Holdable(label.geometry()), qPrintable(Describe(label.geometry())));
    QVERIFY(label.Width() > 0);
  }
}

QTEST_MAIN(TestExtremeBounds)
#include "tst_extremebounds.moc"
