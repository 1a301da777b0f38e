// The "Star Wars Effect" page: the crawl's per-line shrinking, face and
// rainbow colours, the dark background switch, and the crawl running only
// while its page is shown.

#include <QCheckBox>
#include <QtTest>

#include "demoform.h"
#include "demoinput.h"
#include "tcheckbox.h"
#include "tkinetext.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "ttabsheet.h"
#include "ttimer.h"

namespace {

/// Ticks or clears a check box with the mouse.
void Click(TCheckBox* Box) {
  auto* shown = Box->findChild<QCheckBox*>();
  QVERIFY(shown);
  QTest::mouseClick(shown, Qt::LeftButton);
}

/// What the crawl's line handler makes of one line: it is given a fresh copy
/// of the display's font, as painting gives it.
struct LineLook {
  int Size = 0;
  QString Name;
  TColor Color = 0;
  QString Text;
};

LineLook DrawLine(TKinetextForm& Form, int LineIndex, double PercentDone) {
  TFont font;
  font.Assign(Form.StarWars.StarWarsKinetext->Font());
  QString text = Form.StarWars.StarWarsKinetext->Items()->Strings(LineIndex);
  Form.StarWars.StarWarsKinetextDrawTextLine(Form.StarWars.StarWarsKinetext, text, &font,
                                             Form.StarWars.StarWarsKinetext->TextStyle(), LineIndex,
                                             PercentDone);
  return {font.Size(), font.Name(), font.Color(), text};
}

}  // namespace

class TestStarWarsPage : public QObject {
  Q_OBJECT

 private slots:
  void linesShrinkAsTheyRise_data();
  void linesShrinkAsTheyRise();
  void onlyTheCompanyLineChangesFace();
  void rainbowColours_data();
  void rainbowColours();
  void darkBackgroundSwitchesPanelAndDisplay_data();
  void darkBackgroundSwitchesPanelAndDisplay();
  void darkBackgroundFollowsThePanelNotTheBox();
  void crawlRunsOnlyOnItsPage_data();
  void crawlRunsOnlyOnItsPage();
};

void TestStarWarsPage::linesShrinkAsTheyRise_data() {
  QTest::addColumn<int>("fontSize");  // 0: the form's own font
  QTest::addColumn<double>("percentDone");
  QTest::addColumn<int>("size");

  // The form's 22-point font; exact halves go to the even neighbour.
  const struct {
    double percent;
    int size;
  } form[] = {{-50, 22}, {0, 22},  {20, 22}, {21, 20}, {25, 20}, {35, 18}, {36, 18},
              {44, 16},  {45, 16}, {46, 15}, {60, 13}, {61, 12}, {63, 12}, {69, 10},
              {93, 6},   {95, 6},  {96, 1},  {100, 1}, {140, 1}};
  for (const auto& row : form)
    QTest::addRow("22pt at %g%%", row.percent) << 0 << row.percent << row.size;

  // A small display font: a subtraction that reaches 0 or less draws at 1.
  QTest::newRow("5pt at 40%: 5 - 5 = 0") << 5 << 40.0 << 1;
  QTest::newRow("5pt at 50%: 5 - 7 below 0") << 5 << 50.0 << 1;
  QTest::newRow("5pt at 90%: 5 - 15 below 0") << 5 << 90.0 << 1;
  QTest::newRow("2pt at 21%: 2 - 2 = 0") << 2 << 21.0 << 1;
  QTest::newRow("3pt at 21%: 3 - 2 = 1 stays") << 3 << 21.0 << 1;
  QTest::newRow("5pt at 30%: 5 - 3 = 2 stays") << 5 << 30.0 << 2;
}

void TestStarWarsPage::linesShrinkAsTheyRise() {
  QFETCH(int, fontSize);
  QFETCH(double, percentDone);
  QFETCH(int, size);
  DemoForm f;
  TFont* displayFont = f->StarWars.StarWarsKinetext->Font();
  if (fontSize) displayFont->SetSize(fontSize);
  const int before = displayFont->Size();
  QCOMPARE(before, fontSize ? fontSize : 22);

  const LineLook look = DrawLine(*f, 0, percentDone);
  QCOMPARE(look.Size, size);
  QCOMPARE(look.Text, QStringLiteral("This demo"));  // the text is left alone
  QCOMPARE(displayFont->Size(), before);             // only the copy shrinks
}

void TestStarWarsPage::onlyTheCompanyLineChangesFace() {
  DemoForm f;
  const QString face = f->StarWars.StarWarsKinetext->Font()->Name();
  QCOMPARE(face, QStringLiteral("Book Antiqua"));
  for (int line = 0; line < f->StarWars.StarWarsKinetext->Items()->Count(); ++line) {
    for (double percent : {0.0, 50.0, 99.0}) {
      const LineLook look = DrawLine(*f, line, percent);
      QCOMPARE(look.Name, line == 6 ? QStringLiteral("Matura MT Script Capitals") : face);
      QCOMPARE(look.Text, f->StarWars.StarWarsKinetext->Items()->Strings(line));
    }
  }
}

void TestStarWarsPage::rainbowColours_data() {
  QTest::addColumn<bool>("ticked");
  QTest::addColumn<double>("percentDone");
  QTest::addColumn<TColor>("color");

  constexpr TColor orange = 0x0080FF;  // red 255, green 128, blue 0
  const struct {
    const char* name;
    double percent;
    TColor color;
  } bands[] = {
      {"0: red", 0, clRed},
      {"8: red", 8, clRed},
      {"9: orange", 9, orange},
      {"23: orange", 23, orange},
      {"24: yellow", 24, clYellow},
      {"40: yellow", 40, clYellow},
      {"41: lime", 41, clLime},
      {"55: lime", 55, clLime},
      {"56: blue", 56, clBlue},
      {"72: blue", 72, clBlue},
      {"73: purple", 73, clPurple},
      {"87: purple", 87, clPurple},
      {"88: fuchsia", 88, clFuchsia},
      {"104: fuchsia", 104, clFuchsia},
      {"105: red again", 105, clRed},
      // Below the display the cycle runs on backwards, as a true modulo does:
      // -9 / 16 rounds to -1, -100 / 16 to -6, -1000 / 16 = -62.5 to -62,
      // each taken mod 7 into 0..6.
      {"-8: still red", -8, clRed},
      {"-9: fuchsia", -9, clFuchsia},
      {"-100: orange", -100, orange},
      {"-1000: orange", -1000, orange},
      {"lowest int: fuchsia", -2147483648.0, clFuchsia},  // -2^27, and 2^27 mod 7 = 1
  };
  for (const auto& row : bands) QTest::newRow(row.name) << true << row.percent << row.color;
  for (double percent : {0.0, 30.0, 90.0, -100.0})
    QTest::addRow("cleared at %g: display's black", percent) << false << percent << clBlack;
}

void TestStarWarsPage::rainbowColours() {
  QFETCH(bool, ticked);
  QFETCH(double, percentDone);
  QFETCH(TColor, color);
  DemoForm f;
  QVERIFY(!f->StarWars.ChangeColors->Checked());
  if (ticked) Click(f->StarWars.ChangeColors);
  QCOMPARE(f->StarWars.ChangeColors->Checked(), ticked);
  for (int line : {0, 5, 6}) QCOMPARE(DrawLine(*f, line, percentDone).Color, color);
  QCOMPARE(f->StarWars.StarWarsKinetext->Font()->Color(), clBlack);
}

void TestStarWarsPage::darkBackgroundSwitchesPanelAndDisplay_data() {
  QTest::addColumn<int>("clicks");
  QTest::addColumn<TColor>("color");
  QTest::newRow("never: dark as stored") << 0 << clBtnShadow;
  QTest::newRow("once: light") << 1 << clBtnFace;
  QTest::newRow("twice: dark again") << 2 << clBtnShadow;
  QTest::newRow("three times: light") << 3 << clBtnFace;
}

void TestStarWarsPage::darkBackgroundSwitchesPanelAndDisplay() {
  QFETCH(int, clicks);
  QFETCH(TColor, color);
  DemoForm f;
  QVERIFY(ToQRgb(clBtnFace) != ToQRgb(clBtnShadow));  // the pixels tell them apart
  ClickTab(f->PageControl2, f->StarWarsTS);
  f->StarWars.StarWarsKinetext->SetInterval(5000);  // the test takes the steps, not the clock

  for (int i = 0; i < clicks; ++i) Click(f->StarWars.DarkBackground);
  QCOMPARE(f->StarWars.DarkBackground->Checked(), clicks % 2 == 0);
  QCOMPARE(f->StarWars.StarWarsPanel->Color(), color);
  QCOMPARE(f->StarWars.StarWarsKinetext->Color(), color);

  // Both show it: the panel between its check boxes and the crawl, and the
  // crawl's next frame.
  f->StarWars.StarWarsKinetext->TimerTick(nullptr);
  const QRgb shown = ToQRgb(color);
  QCOMPARE(f->StarWars.StarWarsKinetext->Buffer()->Image().pixel(2, 2), shown);
  const QImage panel = f->StarWars.StarWarsPanel->grab().toImage();
  QCOMPARE(panel.pixel(200, 64), shown);
}

void TestStarWarsPage::darkBackgroundFollowsThePanelNotTheBox() {
  DemoForm f;
  f->StarWars.StarWarsPanel->SetColor(clBtnFace);  // box still ticked
  Click(f->StarWars.DarkBackground);
  QVERIFY(!f->StarWars.DarkBackground->Checked());
  QCOMPARE(f->StarWars.StarWarsPanel->Color(), clBtnShadow);
  QCOMPARE(f->StarWars.StarWarsKinetext->Color(), clBtnShadow);

  f->StarWars.StarWarsPanel->SetColor(clNavy);  // anything but the face counts as dark
  Click(f->StarWars.DarkBackground);
  QCOMPARE(f->StarWars.StarWarsPanel->Color(), clBtnFace);
  QCOMPARE(f->StarWars.StarWarsKinetext->Color(), clBtnFace);
}

void TestStarWarsPage::crawlRunsOnlyOnItsPage_data() {
  QTest::addColumn<int>("other");
  QTest::newRow("to general") << 0;
  QTest::newRow("to flags") << 2;
  QTest::newRow("to imagination") << 3;
  QTest::newRow("to information") << 4;
}

void TestStarWarsPage::crawlRunsOnlyOnItsPage() {
  QFETCH(int, other);
  DemoForm f;
  TKinetext* crawl = f->StarWars.StarWarsKinetext;
  crawl->SetInterval(5000);  // the test takes the steps, not the clock
  QVERIFY(!crawl->Enabled());
  crawl->TimerTick(nullptr);  // a tick before the page is shown does nothing
  QCOMPARE(crawl->CurrentStep(), 0);

  ClickTab(f->PageControl2, f->StarWarsTS);
  QVERIFY(crawl->Enabled());
  QVERIFY(crawl->Timer()->Active());
  QCOMPARE(crawl->CurrentStep(), 1);
  for (int i = 0; i < 40; ++i) crawl->TimerTick(nullptr);
  QCOMPARE(crawl->CurrentStep(), 41);

  ClickTab(f->PageControl2, f->PageControl2->Pages(other));
  QVERIFY(!crawl->Enabled());
  QVERIFY(!crawl->Timer()->Active());
  crawl->TimerTick(nullptr);  // one already queued is ignored
  QCOMPARE(crawl->CurrentStep(), 41);

  ClickTab(f->PageControl2, f->StarWarsTS);
  QVERIFY(crawl->Enabled());
  QCOMPARE(crawl->CurrentStep(), 42);  // on from where it stopped
  crawl->TimerTick(nullptr);
  QCOMPARE(crawl->CurrentStep(), 43);
}

QTEST_MAIN(TestStarWarsPage)
#include "tst_starwarspage.moc"
