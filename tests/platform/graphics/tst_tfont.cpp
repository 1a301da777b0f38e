// Font sizes in points and pixels, change notifications, and the stand-in
// faces for the Windows names the forms use.

#include <QFontInfo>
#include <QtTest>

#include "exceptions.h"
#include "graphicslimits.h"
#include "tfont.h"
#include "tstringlist.h"

using Change = void (*)(TFont&);
// Lets the function pointer be a column type in the test tables. The rows wrap their lambdas in
// Change(...), because a bare lambda has a type of its own that would not match the column. Only
// lambdas without captures convert.
Q_DECLARE_METATYPE(Change)

class TestTFont : public QObject {
  Q_OBJECT

 private slots:
  void sizeAndHeight_data();
  void sizeAndHeight();
  void heightToSize_data();
  void heightToSize();
  void heightsBeyondTheLimitAreRefused_data();
  void heightsBeyondTheLimitAreRefused();
  void everyAttributeNotifies_data();
  void everyAttributeNotifies();
  void identityNamesTheQtFont_data();
  void identityNamesTheQtFont();
  void assignCopiesAndNotifiesOnce();
  void assignRefusesOtherClasses();
  void standInFaces_data();
  void standInFaces();
  void unknownFaceFallsBack();
};

void TestTFont::sizeAndHeight_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("height");
  // Pixels are points x 96 / 72, rounded and stored as a negative height: 8 points give 10.67, so
  // -11, and 10 points give 13.33, so -13.
  QTest::newRow("8 points") << 8 << -11;
  QTest::newRow("10 points") << 10 << -13;
  QTest::newRow("12 points") << 12 << -16;
  QTest::newRow("18 points") << 18 << -24;
  QTest::newRow("22 points") << 22 << -29;
}

void TestTFont::sizeAndHeight() {
  QFETCH(int, size);
  QFETCH(int, height);
  TFont font;
  font.SetSize(size);
  QCOMPARE(font.Height(), height);
  // The size has to survive the rounding in both directions. 22 points become 29 pixels, and 29 x
  // 72 / 96 = 21.75 rounds back to 22.
  QCOMPARE(font.Size(), size);
  QCOMPARE(font.ToQFont().pixelSize(), -height);
}

void TestTFont::heightToSize_data() {
  QTest::addColumn<int>("height");
  QTest::addColumn<int>("size");
  QTest::newRow("-21 pixels") << -21 << 16;
  // A positive height measures the whole cell, and the size takes the opposite sign: 29 x 0.75 =
  // 21.75 gives -22.
  QTest::newRow("cell height 29 gives a negative size") << 29 << -22;
  QTest::newRow("the largest height") << -MaxFontPixels << 12288;
  QTest::newRow("the largest cell height") << MaxFontPixels << -12288;
}

void TestTFont::heightToSize() {
  QFETCH(int, height);
  QFETCH(int, size);
  TFont font;
  font.SetHeight(height);
  QCOMPARE(font.Size(), size);
  // Cell heights must lead to a usable font too, since Qt accepts only pixel sizes above zero.
  QVERIFY(font.ToQFont().pixelSize() >= 1);
}

// Beyond the largest font either way, a height or size is refused with the
// limit's words and changes nothing, not even a notification.
void TestTFont::heightsBeyondTheLimitAreRefused_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QString>("message");
  QTest::newRow("height one past the limit")
      << Change([](TFont& f) { f.SetHeight(-MaxFontPixels - 1); })
      << "a font 16385 pixels high is over the limit of 16384 pixels";
  QTest::newRow("cell height one past the limit")
      << Change([](TFont& f) { f.SetHeight(MaxFontPixels + 1); })
      << "a font 16385 pixels high is over the limit of 16384 pixels";
  // The magnitude of INT_MIN is one more than an int can hold, so it has to be worked out in a
  // wider type to appear correctly in the message.
  QTest::newRow("INT_MIN") << Change([](TFont& f) { f.SetHeight(INT_MIN); })
                           << "a font 2147483648 pixels high is over the limit of 16384 pixels";
  QTest::newRow("100000 points") << Change([](TFont& f) { f.SetSize(100000); })
                                 << "a font 133333 pixels high is over the limit of 16384 pixels";
  // The conversion to pixels also leaves the int range: 2147483648 x 4 / 3 is 2863311530.67,
  // rounded to 2863311531.
  QTest::newRow("INT_MIN points") << Change([](TFont& f) { f.SetSize(INT_MIN); })
                                  << "a font 2863311531 pixels high is over the limit of 16384 pixels";
}

void TestTFont::heightsBeyondTheLimitAreRefused() {
  QFETCH(Change, change);
  QFETCH(QString, message);
  TFont font;
  TFont before;
  // The copy is taken before the handler is set and before the attempt, so SameAs afterwards
  // compares every attribute it covers with the untouched state.
  before.Assign(&font);
  int raised = 0;
  font.SetOnChange([&](TObject*) { ++raised; });
  try {
    change(font);
    QFAIL("the height was taken");
  } catch (const ERangeError& e) {
    QCOMPARE(e.Message(), message);
  }
  QVERIFY(font.SameAs(before));
  QCOMPARE(raised, 0);
}

// Each value has to differ from what a new TFont starts with, because setting an attribute to the
// value it already has raises nothing.
void TestTFont::everyAttributeNotifies_data() {
  QTest::addColumn<Change>("change");
  QTest::newRow("name") << Change([](TFont& f) { f.SetName("Courier New"); });
  QTest::newRow("height") << Change([](TFont& f) { f.SetHeight(-30); });
  QTest::newRow("size") << Change([](TFont& f) { f.SetSize(30); });
  QTest::newRow("style") << Change([](TFont& f) { f.SetStyle(fsBold | fsItalic); });
  QTest::newRow("pitch") << Change([](TFont& f) { f.SetPitch(fpFixed); });
  QTest::newRow("colour") << Change([](TFont& f) { f.SetColor(clRed); });
}

void TestTFont::everyAttributeNotifies() {
  QFETCH(Change, change);
  TFont font;
  TFont before;
  before.Assign(&font);
  int raised = 0;
  font.SetOnChange([&](TObject*) { ++raised; });
  change(font);
  QCOMPARE(raised, 1);
  // SameAs takes the colour into account, as the colour row shows. Identity, tested below, does
  // not.
  QVERIFY(!font.SameAs(before));
  change(font);  // the same value again
  QCOMPARE(raised, 1);
}

void TestTFont::identityNamesTheQtFont_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<bool>("sameQtFont");
  QTest::newRow("name") << Change([](TFont& f) { f.SetName("Courier New"); }) << false;
  QTest::newRow("height") << Change([](TFont& f) { f.SetHeight(-30); }) << false;
  QTest::newRow("bold") << Change([](TFont& f) { f.SetStyle(fsBold); }) << false;
  QTest::newRow("italic") << Change([](TFont& f) { f.SetStyle(fsItalic); }) << false;
  QTest::newRow("underline") << Change([](TFont& f) { f.SetStyle(fsUnderline); }) << false;
  QTest::newRow("strike out") << Change([](TFont& f) { f.SetStyle(fsStrikeOut); }) << false;
  QTest::newRow("pitch") << Change([](TFont& f) { f.SetPitch(fpFixed); }) << false;
  // Smoothing is a static setting, so the font passed in is not used. The row still expects
  // another identity, because the setting is part of how the Qt font is described.
  QTest::newRow("smoothing") << Change([](TFont&) { TFont::SetAntialiasing(false); }) << false;
  // Colour is the one attribute here that leaves the identity alone: it is no part of a QFont, so
  // fonts that differ only in colour share one.
  QTest::newRow("colour") << Change([](TFont& f) { f.SetColor(clRed); }) << true;
}

void TestTFont::identityNamesTheQtFont() {
  QFETCH(Change, change);
  QFETCH(bool, sameQtFont);
  // Puts smoothing back however the function is left. A failed QCOMPARE returns at once, and the
  // static setting would otherwise carry over into the following rows and tests.
  const auto smooth = qScopeGuard([] { TFont::SetAntialiasing(true); });
  // Taken before the change is applied. Read afterwards, it would already include the smoothing
  // row's setting and the two identities would not differ.
  const quint64 plain = TFont().Identity();
  TFont changed;
  change(changed);
  QCOMPARE(changed.Identity() == plain, sameQtFont);
  // Made apart from it and described alike: the same font.
  TFont again;
  change(again);
  QCOMPARE(again.Identity(), changed.Identity());
  TFont copy;
  copy.Assign(&changed);
  QCOMPARE(copy.Identity(), changed.Identity());
}

void TestTFont::assignCopiesAndNotifiesOnce() {
  TFont source;
  source.SetName("Times New Roman");
  source.SetHeight(-24);
  source.SetStyle(fsBold | fsUnderline);
  source.SetPitch(fpVariable);
  source.SetColor(clNavy);
  TFont target;
  int raised = 0;
  target.SetOnChange([&](TObject*) { ++raised; });
  target.Assign(&source);
  // Five attributes differ from the defaults, yet one Assign raises one notification. A handler
  // that redraws would otherwise run once per attribute, on a half-copied font.
  QCOMPARE(raised, 1);
  QVERIFY(target.SameAs(source));
  QVERIFY(target.ToQFont().bold());
  QVERIFY(target.ToQFont().underline());
}

void TestTFont::assignRefusesOtherClasses() {
  TFont font;
  font.SetColor(clRed);
  TStringList lines;
  // A null source is refused here, whereas TBitmap takes it as a request to become empty. The
  // colour set above shows that neither refusal reset the font.
  QVERIFY_THROWS_EXCEPTION(EConvertError, font.Assign(nullptr));
  QVERIFY_THROWS_EXCEPTION(EConvertError, font.Assign(&lines));
  QCOMPARE(font.Color(), clRed);
}

// The expected names are the families Qt resolves to on the machine running the test, so these
// fonts have to be installed there.
void TestTFont::standInFaces_data() {
  QTest::addColumn<QString>("face");
  QTest::addColumn<QString>("standIn");
  QTest::newRow("Arial") << "Arial" << "Liberation Sans";
  QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
  QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
  QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Nimbus Sans Narrow";
  QTest::newRow("Garamond") << "Garamond" << "EB Garamond";
  QTest::newRow("Book Antiqua") << "Book Antiqua" << "P052";
  QTest::newRow("Matura MT Script Capitals") << "Matura MT Script Capitals" << "Z003";
}

void TestTFont::standInFaces() {
  QFETCH(QString, face);
  QFETCH(QString, standIn);
  TFont font;
  font.SetName(face);
  // Some faces carry their foundry: "P052 [UKWN]".
  const QString family = QFontInfo(font.ToQFont()).family();
  QVERIFY2(family == standIn || family.startsWith(standIn + " ["), qPrintable(family));
}

void TestTFont::unknownFaceFallsBack() {
  TFont font;
  font.SetName("No Such Face Anywhere");
  // Which face is chosen is left open, since it depends on the installed fonts. Only some family
  // has to be found.
  QVERIFY(!QFontInfo(font.ToQFont()).family().isEmpty());
}

// Creates the application object before any font is resolved, as Qt's font database needs one.
QTEST_MAIN(TestTFont)
#include "tst_tfont.moc"
