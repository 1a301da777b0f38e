// Construction, setters with their guards and ranges, and what each setter
// triggers (measuring, repainting).

#include <QSignalSpy>
#include <QtTest>
#include <climits>

#include "exceptions.h"
#include "graphicslimits.h"
#include "probekinetext.h"
#include "ttimer.h"

namespace {

// Grows the glyph in place, which notifies nothing, so that the measured
// block is stale until the next measurement. Returns the stale width.
int MakeMeasurementStale(TKinetext& k) {
  // Measuring before the glyph grows makes the returned width the one that belongs to the old
  // glyph. Callers compare ContentWidth() with it later: equal means nothing was measured since,
  // different means a measurement ran and took in the larger glyph.
  k.MeasureContent();
  k.Glyph()->SetWidth(k.Glyph()->Width() + 50);
  k.Glyph()->SetHeight(k.Glyph()->Height() + 30);
  return k.ContentWidth();
}

}  // namespace

// Slots ending in _data fill a table, and QtTest runs the slot of the same name once per row. Each
// test builds its own ProbeKinetext, so no state passes between rows. Two signs tell what a setter
// did: the display's log, which stays empty while nothing is painted or raised, and the content
// width, which MakeMeasurementStale puts out of date so that a measurement shows.
class TestKinetextModel : public QObject {
  Q_OBJECT

 private slots:
  void constructionValues();
  void constructionAtDesignTime();
  void integerSetterGuards_data();
  void integerSetterGuards();
  void stepsMovesPausePosition_data();
  void stepsMovesPausePosition();
  void unchangedValueDoesNothing_data();
  void unchangedValueDoesNothing();
  void whatSettersTrigger_data();
  void whatSettersTrigger();
  void ownObjectsAssignedToThemselves();
  void nilFontOrItemsIsRefused();
  void nilGlyphEmptiesIt();
  void valuesAreCopiedNotAdopted();
  void listAndFontChangesRemeasure_data();
  void listAndFontChangesRemeasure();
  void extremeValuesAreSafe_data();
  void extremeValuesAreSafe();
  void publishedStreamOrder();
};

void TestKinetextModel::constructionValues() {
  ProbeKinetext k(nullptr);
  QCOMPARE(k.Items()->Count(), 1);
  QCOMPARE(k.Items()->Strings(0), QStringLiteral("Kinetext"));
  QCOMPARE(k.Font()->Name(), QStringLiteral("Arial"));
  QCOMPARE(k.Font()->Size(), 10);
  QCOMPARE(k.Font()->Color(), clBlack);
  QCOMPARE(k.Width(), 300);
  QCOMPARE(k.Height(), 200);
  QCOMPARE(k.Steps(), 80);
  // Half of Steps, 80 / 2, the relation that stepsMovesPausePosition checks for other values.
  QCOMPARE(k.PausePosition(), 40);
  QCOMPARE(k.CurrentStep(), 0);
  QCOMPARE(k.Interval(), 100);
  QCOMPARE(k.Timer()->Interval(), 100);
  QCOMPARE(k.Depth(), 1);
  QCOMPARE(k.Spacing(), 4);
  QCOMPARE(k.ScrollDirection(), sdRightToLeft);
  QCOMPARE(k.TopObject(), tsText);
  QCOMPARE(k.TextAlignment(), taCenter);
  QCOMPARE(k.TextStyle(), tsNormal);
  QCOMPARE(k.GlyphLayout(), glGlyphLeft);
  QCOMPARE(k.Color(), clBtnFace);
  QVERIFY(k.Continuous());
  QVERIFY(k.GlyphTransparent());
  QVERIFY(!k.Enabled());
  QVERIFY(!k.Timer()->Enabled());
  QCOMPARE(k.PauseTime(), 0);
  QVERIFY(k.Glyph()->Empty());
  // Nothing was measured, painted or raised.
  QCOMPARE(k.LineHeight(), 0);
  QCOMPARE(k.ContentWidth(), 0);
  QVERIFY(k.log.isEmpty());
}

void TestKinetextModel::constructionAtDesignTime() {
  TComponent designer(nullptr);
  // The designer is marked as designing before the display is built with it, so construction
  // itself already runs at design time: the step starts at 40, the middle of 80, where a display
  // at run time starts at 0.
  designer.SetDesigning(true);
  auto* k = new ProbeKinetext(&designer);
  QVERIFY(k->Designing());
  QCOMPARE(k->CurrentStep(), 40);
  // Integer division gives 9 / 2 = 4. At design time the current step follows the new middle,
  // while at run time it stays where it was.
  k->SetSteps(9);
  QCOMPARE(k->CurrentStep(), 4);  // a stopped display rests on its middle step
  QVERIFY(k->log.isEmpty());
}

using IntSetter = void (*)(TKinetext&, int);
using IntGetter = int (*)(const TKinetext&);
// QTest columns keep their values in a QVariant, so the function pointer types have to be known to
// the meta-type system before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(IntSetter)
Q_DECLARE_METATYPE(IntGetter)

void TestKinetextModel::integerSetterGuards_data() {
  QTest::addColumn<IntSetter>("set");
  QTest::addColumn<IntGetter>("get");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("expected");
  // Lambdas without captures convert to plain function pointers, which is what the columns hold.
  // One that captured anything would no longer fit IntSetter or IntGetter.
  const IntSetter depth = [](TKinetext& k, int v) { k.SetDepth(v); };
  const IntGetter getDepth = [](const TKinetext& k) { return k.Depth(); };
  const IntSetter interval = [](TKinetext& k, int v) { k.SetInterval(v); };
  const IntGetter getInterval = [](const TKinetext& k) { return k.Interval(); };
  const IntSetter pause = [](TKinetext& k, int v) { k.SetPausePosition(v); };
  const IntGetter getPause = [](const TKinetext& k) { return k.PausePosition(); };
  QTest::newRow("depth 0 accepted") << depth << getDepth << 0 << 0;
  QTest::newRow("depth 10 accepted") << depth << getDepth << 10 << 10;
  // A depth outside 0 to 10 is dropped rather than clamped, so the constructed value 1 is expected
  // back.
  QTest::newRow("depth -1 ignored") << depth << getDepth << -1 << 1;
  QTest::newRow("depth 11 ignored") << depth << getDepth << 11 << 1;
  // Interval is clamped to 1 to 5000 instead of ignoring bad values: 0 gives 1 and 6000 gives
  // 5000, not the constructed 100.
  QTest::newRow("interval 0 becomes 1") << interval << getInterval << 0 << 1;
  QTest::newRow("interval -5 becomes 1") << interval << getInterval << -5 << 1;
  QTest::newRow("interval 6000 becomes 5000") << interval << getInterval << 6000 << 5000;
  QTest::newRow("interval 5000 kept") << interval << getInterval << 5000 << 5000;
  QTest::newRow("interval 1 kept") << interval << getInterval << 1 << 1;
  // With the constructed 80 steps, 79 is accepted, while both ends, 0 and 80, and anything past
  // them leave the position at 40.
  QTest::newRow("pause position 79 of 80") << pause << getPause << 79 << 79;
  QTest::newRow("pause position 0 ignored") << pause << getPause << 0 << 40;
  QTest::newRow("pause position 80 ignored") << pause << getPause << 80 << 40;
  QTest::newRow("pause position 81 ignored") << pause << getPause << 81 << 40;
}

void TestKinetextModel::integerSetterGuards() {
  QFETCH(IntSetter, set);
  QFETCH(IntGetter, get);
  QFETCH(int, value);
  QFETCH(int, expected);
  ProbeKinetext k(nullptr);
  set(k, value);
  QCOMPARE(get(k), expected);
  // The timer has to receive the clamped interval, not the raw argument: after 6000 both must read
  // 5000. In the depth and pause rows both simply stay at 100.
  QCOMPARE(k.Timer()->Interval(), k.Interval());
}

void TestKinetextModel::stepsMovesPausePosition_data() {
  QTest::addColumn<int>("steps");
  QTest::addColumn<int>("pausePosition");
  QTest::newRow("9 gives 4") << 9 << 4;
  // The halving truncates toward zero. Rounding down, as a right shift does, would give -5 here.
  QTest::newRow("-9 gives -4") << -9 << -4;
  QTest::newRow("1 gives 0") << 1 << 0;
  QTest::newRow("0 gives 0") << 0 << 0;
}

void TestKinetextModel::stepsMovesPausePosition() {
  QFETCH(int, steps);
  QFETCH(int, pausePosition);
  ProbeKinetext k(nullptr);
  // Step 70 lies beyond the Steps value of each row, so a setter that pulled the step back into
  // range would be caught. The log is cleared after this move, so that nothing the move itself
  // logs is blamed on SetSteps.
  k.SetCurrentStep(70);
  k.log.clear();
  const int stale = MakeMeasurementStale(k);
  k.SetSteps(steps);
  QCOMPARE(k.PausePosition(), pausePosition);
  QCOMPARE(k.CurrentStep(), 70);  // at run time the step stays, even past Steps
  QVERIFY(k.log.isEmpty());
  QCOMPARE(k.ContentWidth(), stale);  // nothing measured
}

// Each row sets a property to the value it already has.
using Touch = void (*)(TKinetext&);
Q_DECLARE_METATYPE(Touch)

void TestKinetextModel::unchangedValueDoesNothing_data() {
  QTest::addColumn<Touch>("touch");
  // The explicit Touch(...) is needed because the row's << operator deduces its type from the
  // argument. A bare lambda would arrive as its own closure type and not match the column.
  QTest::newRow("TextStyle") << Touch([](TKinetext& k) { k.SetTextStyle(k.TextStyle()); });
  QTest::newRow("Spacing") << Touch([](TKinetext& k) { k.SetSpacing(k.Spacing()); });
  QTest::newRow("Depth") << Touch([](TKinetext& k) { k.SetDepth(k.Depth()); });
  QTest::newRow("GlyphLayout") << Touch([](TKinetext& k) { k.SetGlyphLayout(k.GlyphLayout()); });
  QTest::newRow("TopObject") << Touch([](TKinetext& k) { k.SetTopObject(k.TopObject()); });
  QTest::newRow("Color") << Touch([](TKinetext& k) { k.SetColor(k.Color()); });
  QTest::newRow("CurrentStep") << Touch([](TKinetext& k) { k.SetCurrentStep(k.CurrentStep()); });
  QTest::newRow("Enabled") << Touch([](TKinetext& k) { k.SetEnabled(k.Enabled()); });
}

void TestKinetextModel::unchangedValueDoesNothing() {
  QFETCH(Touch, touch);
  ProbeKinetext k(nullptr);
  k.show();
  // The first paint of a newly shown window has to be over before the log is cleared. If it were
  // still pending, it would turn up later and look as if the setter had caused it.
  QVERIFY(QTest::qWaitForWindowExposed(&k));
  QCoreApplication::processEvents();
  k.log.clear();
  const int stale = MakeMeasurementStale(k);
  touch(k);
  // Repaints are deferred, so one that was wrongly scheduled would reach the log only here.
  // Without this call the log check would pass too early.
  QCoreApplication::processEvents();
  QCOMPARE(k.ContentWidth(), stale);
  QVERIFY2(k.log.isEmpty(), qPrintable(k.log.join(' ')));
}

// Which setters re-measure and which repaint.
void TestKinetextModel::whatSettersTrigger_data() {
  QTest::addColumn<Touch>("touch");
  QTest::addColumn<bool>("measures");
  QTest::addColumn<bool>("repaints");
  // The two flags are measures, then repaints. The values set in these rows differ from the
  // constructed ones (right to left, continuous, 80 steps), so a setter cannot pass by taking its
  // path for an unchanged value.
  QTest::newRow("ScrollDirection") << Touch([](TKinetext& k) { k.SetScrollDirection(sdStatic); })
                                   << false << false;
  QTest::newRow("Continuous") << Touch([](TKinetext& k) { k.SetContinuous(false); }) << false
                              << false;
  QTest::newRow("Steps") << Touch([](TKinetext& k) { k.SetSteps(10); }) << false << false;
  QTest::newRow("TextAlignment") << Touch([](TKinetext& k) { k.SetTextAlignment(taRightJustify); })
                                 << false << true;
  QTest::newRow("Color") << Touch([](TKinetext& k) { k.SetColor(clRed); }) << false << true;
  QTest::newRow("GlyphTransparent") << Touch([](TKinetext& k) { k.SetGlyphTransparent(false); })
                                    << false << true;
  // Assigning the glyph to itself still repaints, unlike the rows of unchangedValueDoesNothing,
  // yet the block is not measured again, although the glyph has grown in the meantime.
  QTest::newRow("Glyph") << Touch([](TKinetext& k) { k.SetGlyph(k.Glyph()); }) << false << true;
  QTest::newRow("TextStyle") << Touch([](TKinetext& k) { k.SetTextStyle(tsRaised); }) << true
                             << true;
  QTest::newRow("Depth") << Touch([](TKinetext& k) { k.SetDepth(3); }) << true << true;
  QTest::newRow("Spacing") << Touch([](TKinetext& k) { k.SetSpacing(-3); }) << true << true;
  QTest::newRow("TopObject") << Touch([](TKinetext& k) { k.SetTopObject(taGlyph); }) << true
                             << true;
  // No setter of the display is called here. The list is changed through Items(), and the display
  // has to notice that by itself, as it does for the font in the next row.
  QTest::newRow("line changed in place")
      << Touch([](TKinetext& k) { k.Items()->SetStrings(0, QStringLiteral("Other")); }) << true
      << true;
  QTest::newRow("font size changed in place")
      << Touch([](TKinetext& k) { k.Font()->SetSize(20); }) << true << true;
}

void TestKinetextModel::whatSettersTrigger() {
  QFETCH(Touch, touch);
  QFETCH(bool, measures);
  QFETCH(bool, repaints);
  ProbeKinetext k(nullptr);
  k.show();
  QVERIFY(QTest::qWaitForWindowExposed(&k));
  QCoreApplication::processEvents();
  k.log.clear();
  const int stale = MakeMeasurementStale(k);
  touch(k);
  // Checked before any events run, so a measurement must have happened inside the setter, whereas
  // the repaint may only show after processEvents.
  QCOMPARE(k.ContentWidth() != stale, measures);
  QVERIFY(k.log.isEmpty());  // repaints are deferred, never direct
  QCoreApplication::processEvents();
  QCOMPARE(!k.log.isEmpty(), repaints);
}

void TestKinetextModel::ownObjectsAssignedToThemselves() {
  ProbeKinetext k(nullptr);
  const int stale = MakeMeasurementStale(k);
  k.SetFont(k.Font());
  // Copying a list onto itself by clearing the target first would lose its lines, which the count
  // below would reveal.
  k.SetItems(k.Items());
  QCOMPARE(k.ContentWidth(), stale);
  QCOMPARE(k.Items()->Count(), 1);
}

void TestKinetextModel::nilFontOrItemsIsRefused() {
  ProbeKinetext k(nullptr);
  try {
    k.SetFont(nullptr);
    // QFAIL ends the test when the setter returns normally. An exception of another type is not
    // caught here and fails the test as well.
    QFAIL("no error for a nil font");
  } catch (const EConvertError& e) {
    QVERIFY(e.Message().contains(QLatin1String("Font")));
  }
  try {
    k.SetItems(nullptr);
    QFAIL("no error for nil items");
  } catch (const EConvertError& e) {
    QVERIFY(e.Message().contains(QLatin1String("Items")));
  }
  // A refused assignment must leave the earlier font and lines in place.
  QCOMPARE(k.Font()->Name(), QStringLiteral("Arial"));
  QCOMPARE(k.Items()->Strings(0), QStringLiteral("Kinetext"));
}

void TestKinetextModel::nilGlyphEmptiesIt() {
  ProbeKinetext k(nullptr);
  TBitmap picture;
  picture.SetWidth(10);
  picture.SetHeight(6);
  k.SetGlyph(&picture);
  QCOMPARE(k.Glyph()->Width(), 10);
  // For the glyph, nil is a valid value meaning no picture, unlike for Font and Items. A real
  // picture is set first because a new display's glyph is already empty and would prove nothing.
  k.SetGlyph(nullptr);
  QVERIFY(k.Glyph()->Empty());
}

void TestKinetextModel::valuesAreCopiedNotAdopted() {
  ProbeKinetext k(nullptr);
  auto lines = std::make_unique<TStringList>();
  lines->Add(QStringLiteral("one"));
  lines->Add(QStringLiteral("two"));
  auto font = std::make_unique<TFont>();
  font->SetName(QStringLiteral("Courier New"));
  k.SetItems(lines.get());
  k.SetFont(font.get());
  // The sources are destroyed before the checks. Had the display kept the pointers instead of
  // copying, the lines below would read freed objects.
  lines.reset();
  font.reset();
  QCOMPARE(k.Items()->Count(), 2);
  QCOMPARE(k.Items()->Strings(1), QStringLiteral("two"));
  QCOMPARE(k.Font()->Name(), QStringLiteral("Courier New"));
}

void TestKinetextModel::listAndFontChangesRemeasure_data() {
  QTest::addColumn<QString>("change");
  // Each name doubles as the value that the test compares to choose its change, so both places
  // must spell it alike. A name matching no branch would change nothing and fail the width check.
  for (const char* change : {"line added", "line replaced", "list refilled", "font size",
                             "font style", "font name"})
    QTest::newRow(change) << QString::fromLatin1(change);
}

// Widths are kept from frame to frame; whatever changes, the display
// measures as a fresh one with the same lines and font does.
void TestKinetextModel::listAndFontChangesRemeasure() {
  QFETCH(QString, change);
  ProbeKinetext k(nullptr);
  k.Items()->SetStrings(0, QStringLiteral("x"));
  k.Items()->Add(QStringLiteral("a longer line"));
  // Two frames are painted so that widths kept from the first are already in use by the second
  // when the change comes.
  k.Paint();
  k.Paint();
  const int width = k.TextWidth(), height = k.LineHeight();
  if (change == QLatin1String("line added")) k.Items()->Add(QStringLiteral("a much longer line"));
  // The new line has the same position and length as the old one and differs in one letter, so
  // widths kept by index or length alone would go unnoticed as stale.
  if (change == QLatin1String("line replaced")) k.Items()->SetStrings(1, QStringLiteral("a longer lime"));
  if (change == QLatin1String("list refilled")) {
    k.Items()->Clear();
    k.Items()->Add(QStringLiteral("x"));
  }
  if (change == QLatin1String("font size")) k.Font()->SetSize(30);
  if (change == QLatin1String("font style")) k.Font()->SetStyle(fsBold);
  if (change == QLatin1String("font name")) k.Font()->SetName(QStringLiteral("Courier New"));
  k.Paint();
  ProbeKinetext fresh(nullptr);  // its lines first measured in the final font
  fresh.SetFont(k.Font());
  fresh.SetItems(k.Items());
  fresh.MeasureContent();
  QCOMPARE(k.TextWidth(), fresh.TextWidth());
  QCOMPARE(k.LineHeight(), fresh.LineHeight());
  // The replaced line need not differ in width, so that row relies on the comparison with the
  // fresh display alone.
  QVERIFY(k.TextWidth() != width || change == QLatin1String("line replaced"));
  if (change == QLatin1String("font size")) QVERIFY(k.LineHeight() > height);
}

// No value, however extreme, may cause undefined behaviour now or in a
// later tick or frame (the sanitizer build checks this).
void TestKinetextModel::extremeValuesAreSafe_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<int>("value");
  for (const char* p : {"Steps", "CurrentStep", "PausePosition", "PauseTime", "Spacing",
                        "Interval", "Depth", "FontHeight", "Width"}) {
    QTest::newRow(qPrintable(QStringLiteral("%1 INT_MIN").arg(p))) << QString(p) << INT_MIN;
    QTest::newRow(qPrintable(QStringLiteral("%1 INT_MAX").arg(p))) << QString(p) << INT_MAX;
  }
}

void TestKinetextModel::extremeValuesAreSafe() {
  QFETCH(QString, property);
  QFETCH(int, value);
  ProbeKinetext k(nullptr);
  k.Items()->Add(QStringLiteral("second line"));
  TBitmap glyph;
  glyph.SetWidth(20);
  glyph.SetHeight(12);
  k.SetGlyph(&glyph);
  // Set before the property under test, so that the PauseTime rows can override it.
  k.SetPauseTime(2);
  if (property == QLatin1String("Steps")) k.SetSteps(value);
  if (property == QLatin1String("CurrentStep")) {
    // Steps takes the same extreme first, which puts the current step at the limit of int, where
    // counting one further would overflow.
    k.SetSteps(value);
    k.SetCurrentStep(value);
  }
  if (property == QLatin1String("PausePosition")) {
    k.SetSteps(value);
    // A pause position equal to Steps is ignored, as the row for 80 of 80 shows, so with INT_MAX
    // steps the largest one that can take effect is INT_MAX - 1.
    k.SetPausePosition(value == INT_MAX ? value - 1 : value);
  }
  if (property == QLatin1String("PauseTime")) k.SetPauseTime(value);
  if (property == QLatin1String("Spacing")) k.SetSpacing(value);
  if (property == QLatin1String("Interval")) k.SetInterval(value);
  if (property == QLatin1String("Depth")) k.SetDepth(value);
  // The font refuses such a height (tst_tfont) and keeps its own.
  if (property == QLatin1String("FontHeight"))
    QVERIFY_THROWS_EXCEPTION(ERangeError, k.Font()->SetHeight(value));
  if (property == QLatin1String("Width")) k.SetWidth(value);
  for (TScrollDirection d : {sdStatic, sdRightToLeft, sdLeftToRight, sdTopToBottom, sdBottomToTop}) {
    for (TGlyphLayout layout : {glGlyphLeft, glGlyphRight, glGlyphTop, glGlyphBottom}) {
      // The direction is set again for each layout because Reverse() follows each paint. All 5 x 4
      // = 20 combinations are thus painted in the direction named by the loop.
      k.SetScrollDirection(d);
      k.SetGlyphLayout(layout);
      k.SetTextStyle(tsRaised);
      k.Paint();
      k.Reverse();
    }
  }
  k.SetEnabled(true);
  // Ticks are called directly, so the test does not have to wait for the timer, whose interval is
  // 5000 in one row.
  for (int i = 0; i < 5; ++i) k.TimerTick(nullptr);
  k.SetEnabled(false);
  k.Paint();
  QVERIFY(k.Interval() >= 1 && k.Interval() <= 5000);
}

void TestKinetextModel::publishedStreamOrder() {
  QStringList names;
  for (const TPropInfo& p : TKinetext::PublishedProperties()) names << p.Name;
  const QString expected =
      "Tag Left Top Width Height Cursor Hint ScrollDirection TextAlignment Glyph GlyphLayout "
      "TextStyle Spacing Steps TopObject Interval Color Continuous GlyphTransparent Font Enabled "
      "Align CurrentStep Depth Items ParentShowHint PausePosition PauseTime ShowHint Visible "
      "OnBeforeFirstStep OnDrawGlyph OnDrawTextLine OnStep OnAfterLastStep OnClick";
  // The properties added beyond the design follow all of its own.
  const QString added = "FadeWidth RespectReducedMotion Speed Paused PauseOnHover OverflowOnly Gap";
  // Joining the names checks their order as well as their presence, so a property that is added,
  // dropped or moved fails here.
  QCOMPARE(names.join(' '), expected + ' ' + added);

  // Stored defaults, Steps and Interval at the values construction sets.
  ProbeKinetext k(nullptr);
  // Collects the properties that have a stored default and an ordinal getter and whose value on a
  // new display equals that default. Changing a constructed value without its stored default, or
  // the reverse, alters this list.
  QStringList leftOut;
  for (const TPropInfo& p : TKinetext::PublishedProperties())
    if (p.StoredDefault && p.GetOrdinal && p.GetOrdinal(k) == *p.StoredDefault) leftOut << p.Name;
  QCOMPARE(leftOut.join(' '),
           QStringLiteral("Tag Cursor ScrollDirection GlyphLayout TextStyle Spacing Steps "
                          "Interval Color Align Depth ParentShowHint ShowHint Visible FadeWidth "
                          "RespectReducedMotion Speed Paused PauseOnHover OverflowOnly Gap"));
}

// Widgets need an application object, which QTEST_MAIN creates. The moc include is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestKinetextModel)
#include "tst_kinetextmodel.moc"
