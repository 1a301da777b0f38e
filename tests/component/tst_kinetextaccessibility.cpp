// A display as a screen reader meets it: an animation named by its lines,
// whatever its frames draw, and a name for the caption-less control that
// stands beside a sample display.

#include <QAccessible>
#include <QtTest>

#include "accessiblereader.h"
#include "probekinetext.h"
#include "tgroupbox.h"
#include "tradiobutton.h"

namespace {

void SetLines(TKinetext& Display, const QStringList& Lines) {
  TStringList lines;
  for (const QString& line : Lines) lines.Add(line);
  Display.SetItems(&lines);
}

}  // namespace

class TestKinetextAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void namedByItsLines_data();
  void namedByItsLines();
  void animatedWhileRunning();
  void framesDoNotRename();
  void sampleNamesTheButtonBesideIt();
};

void TestKinetextAccessibility::namedByItsLines_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<QString>("name");
  QTest::newRow("one line") << QStringList{"tsLowered"} << "tsLowered";
  QTest::newRow("several lines") << QStringList{"TKinetext component", "by", "Tobin Marsh"}
                                 << "TKinetext component\nby\nTobin Marsh";
  QTest::newRow("blank lines only space the block")
      << QStringList{"This demo", "", "bought to you", "   "} << "This demo\nbought to you";
  QTest::newRow("no lines") << QStringList{} << "";
}

void TestKinetextAccessibility::namedByItsLines() {
  QFETCH(QStringList, lines);
  TKinetext display(nullptr);
  SetLines(display, lines);
  QAccessibleInterface* reader = Reader(&display);
  QCOMPARE(reader->role(), QAccessible::Animation);
  QTEST(reader->text(QAccessible::Name), "name");
  QVERIFY(reader->state().readOnly);
  QVERIFY(!reader->state().focusable);
}

void TestKinetextAccessibility::animatedWhileRunning() {
  TKinetext display(nullptr);
  QVERIFY(!Reader(&display)->state().animated);
  display.SetEnabled(true);
  QVERIFY(Reader(&display)->state().animated);
  display.SetEnabled(false);
  QVERIFY(!Reader(&display)->state().animated);
}

void TestKinetextAccessibility::framesDoNotRename() {
  // A handler may draw other text than the lines in every frame; the name
  // stays what the lines say.
  ProbeKinetext display(nullptr);
  SetLines(display, {"Steady"});
  display.SetOnDrawTextLine([](TObject*, QString& text, TFont*, TTextStyle, int, double done) {
    text = QStringLiteral("frame %1").arg(done);
  });
  display.SetEnabled(true);
  for (int tick = 0; tick < 10; ++tick) display.TimerTick(nullptr);
  QVERIFY(display.TakeLog().contains(QStringLiteral("P10")));
  QCOMPARE(Reader(&display)->text(QAccessible::Name), QStringLiteral("Steady"));
}

void TestKinetextAccessibility::sampleNamesTheButtonBesideIt() {
  // The text page: radio buttons without captions, each beside the sample
  // display of its style.
  TGroupBox box(nullptr);
  box.SetBounds(8, 8, 105, 105);
  box.SetCaption(QStringLiteral("Text style"));
  const struct {
    QRect button;
    QRect sample;
    QString lines;
  } rows[] = {{{8, 61, 21, 12}, {24, 58, 65, 17}, "tsRaised"},
              {{8, 83, 20, 12}, {30, 80, 65, 17}, "tsShaddow"}};
  QList<TRadioButton*> buttons;
  for (const auto& row : rows) {
    auto* button = new TRadioButton(&box);
    box.InsertControl(button);
    button->SetBounds(row.button.x(), row.button.y(), row.button.width(), row.button.height());
    auto* sample = new TKinetext(&box);
    box.InsertControl(sample);
    sample->SetBounds(row.sample.x(), row.sample.y(), row.sample.width(), row.sample.height());
    SetLines(*sample, {row.lines});
    buttons << button;
  }
  QCOMPARE(Reader(buttons[0])->text(QAccessible::Name), QStringLiteral("tsRaised"));
  QCOMPARE(Reader(buttons[1])->text(QAccessible::Name), QStringLiteral("tsShaddow"));
  QCOMPARE(Reader(buttons[1])->role(), QAccessible::RadioButton);
}

QTEST_MAIN(TestKinetextAccessibility)
#include "tst_kinetextaccessibility.moc"
