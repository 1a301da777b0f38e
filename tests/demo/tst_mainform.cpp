// The main window as the program opens it, what changing the main page
// does to the displays of the other pages, and the refusal of a form
// description that names other components or handlers than the code.

#include <QFile>
#include <QtTest>

#include "demoform.h"
#include "demoinput.h"
#include "exceptions.h"
#include "tbitbtn.h"
#include "tkinetext.h"
#include "tlabel.h"
#include "tmemo.h"
#include "tpagecontrol.h"
#include "tspeedbutton.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

// Builds a fresh DemoForm in nearly every slot, drives it with tab clicks and hand-made timer
// ticks, and reads the results back from the form's components and a few globals. The last slot
// instead loads the JSON form description from the resources, edits it and expects the
// TKinetextForm constructor to throw. A step count tells the cases apart: a display that goes on,
// one that restarts and one that is left alone each end on a different number. Qt Test pairs a
// slot with its _data partner by name, so the two must be renamed together.
class TestMainForm : public QObject {
  Q_OBJECT

 private slots:
  void windowAndPages();
  void startUpState();
  void starWarsRunsOnlyOnItsPage();
  void imaginationRestartsAtFirstScene();
  void everyPageChangeResetsTheFlags_data();
  void everyPageChangeResetsTheFlags();
  void informationPage();
  void generalDisplayIgnoresPageChanges();
  void descriptionThatDriftsFromTheCodeIsRefused_data();
  void descriptionThatDriftsFromTheCodeIsRefused();
};

void TestMainForm::windowAndPages() {
  DemoForm f;
  // The component's property and the title of the Qt window are checked apart, since one could
  // change without the other.
  QCOMPARE(f->Caption(), QStringLiteral("Demonstrate TKinetext"));
  QCOMPARE(f->windowTitle(), QStringLiteral("Demonstrate TKinetext"));
  QCOMPARE(f->ClientWidth(), 419);
  QCOMPARE(f->ClientHeight(), 395);
  QCOMPARE(f->BorderStyle(), bsSingle);
  QCOMPARE(f->BorderIcons(), TBorderIcons(biSystemMenu));
  QCOMPARE(f->minimumSize(), f->maximumSize());  // the user cannot resize it
  QStringList captions;
  // Page order matters beyond the captions: the rows of everyPageChangeResetsTheFlags pick their
  // pages by these positions.
  for (int i = 0; i < f->PageControl2->PageCount(); ++i)
    captions << f->PageControl2->Pages(i)->Caption();
  QCOMPARE(captions, QStringList({"General  Demo", "Star Wars Effect", "Flags", "Imagination",
                                  "Information"}));
  QCOMPARE(f->Font()->Name(), QStringLiteral("MS Sans Serif"));
  // A negative height measures the characters without their internal leading; -11 pixels is 8
  // points at 96 dpi (8 * 96 / 72 = 10.67, rounded).
  QCOMPARE(f->Font()->Height(), -11);
}

void TestMainForm::startUpState() {
  DemoForm f;
  QCOMPARE(f->PageControl2->ActivePage(), f->TabSheet1);
  QCOMPARE(f->General.PageControl1->ActivePage(), f->General.TabSheet2);
  QCOMPARE(f->Flags.FlagsPageControl->ActivePage(), f->Flags.AussieStates);
  TKinetext* general = f->General.KinetextGeneral;
  QVERIFY(general->Enabled());
  // No line of this test runs the event loop, so the 90 ms timer cannot move the step between the
  // checks.
  QCOMPARE(general->Interval(), 90);
  QCOMPARE(general->ScrollDirection(), sdRightToLeft);
  QCOMPARE(general->CurrentStep(), 51);  // stored at 50, started once
  QCOMPARE(f->General.SpacingLbl->Caption(), QStringLiteral("5"));
  QCOMPARE(f->General.Spacing->Position(), 5);
  // These three are not members of the form, so they can outlive one. They must have their
  // starting values here although windowAndPages has already built a form in the same process.
  QCOMPARE(ColorIndex, 0);
  QCOMPARE(SpacingDelta, -5);
  QVERIFY(!SpacingVaries);
  QVERIFY(!f->StarWars.StarWarsKinetext->Enabled());
  QCOMPARE(f->StarWars.StarWarsKinetext->CurrentStep(), 0);
  QVERIFY(!f->Flags.FlagsKinetext->Enabled());
  QCOMPARE(f->Flags.FlagsKinetext->CurrentStep(), 0);
  QCOMPARE(f->Flags.FlagsKinetext->Glyph()->Width(), 20);  // "ASACT"
  QCOMPARE(f->Flags.FlagsKinetext->Items()->Strings(0),
           QStringLiteral("Australian Capital Territory"));
  QVERIFY(!f->Flags.CountryKinetext->Enabled());
  QCOMPARE(f->Flags.CountryKinetext->CurrentStep(), 0);
  QVERIFY(!f->Imagination.ImaginationKinetext->Enabled());
  QCOMPARE(f->General.StopStartBtn->Caption(), QStringLiteral("Stop"));
  QCOMPARE(f->Flags.FlagsBitBtn->Caption(), QStringLiteral("Start"));
}

void TestMainForm::starWarsRunsOnlyOnItsPage() {
  DemoForm f;
  TKinetext* crawl = f->StarWars.StarWarsKinetext;
  crawl->SetInterval(5000);  // the test takes the steps, not the clock
  ClickTab(f->PageControl2, f->StarWarsTS);
  QCOMPARE(f->PageControl2->ActivePage(), f->StarWarsTS);
  QVERIFY(crawl->Enabled());
  // Being enabled takes one step at once, from 0 to 1; the nine ticks below then make 10.
  QCOMPARE(crawl->CurrentStep(), 1);
  for (int i = 0; i < 9; ++i) crawl->TimerTick(nullptr);
  QCOMPARE(crawl->CurrentStep(), 10);
  ClickTab(f->PageControl2, f->TabSheet7);
  QVERIFY(!crawl->Enabled());
  // Leaving the page stops the crawl without rewinding it. Coming back takes the step for being
  // enabled again, hence 11 and not 1.
  QCOMPARE(crawl->CurrentStep(), 10);
  ClickTab(f->PageControl2, f->StarWarsTS);
  QVERIFY(crawl->Enabled());
  QCOMPARE(crawl->CurrentStep(), 11);  // goes on from where it stopped
}

void TestMainForm::imaginationRestartsAtFirstScene() {
  DemoForm f;
  TKinetext* k = f->Imagination.ImaginationKinetext;
  k->SetInterval(5000);
  // The second visit is the real check: it starts from a display that has already run 31 ticks,
  // where the first finds a new one.
  for (int visit = 0; visit < 2; ++visit) {
    ClickTab(f->PageControl2, f->ImaginationTS);
    QVERIFY(k->Enabled());
    // Unlike the crawl, this display is enabled and still at step 0. The scene waits at 4, and the
    // first tick takes it to 0.
    QCOMPARE(k->CurrentStep(), 0);
    QCOMPARE(ImaginationScene, 4);
    k->TimerTick(nullptr);  // the first tick starts the first scene
    QCOMPARE(ImaginationScene, 0);
    QCOMPARE(k->Items()->Strings(0), QStringLiteral("With a bit of..."));
    for (int i = 0; i < 30; ++i) k->TimerTick(nullptr);
    ClickTab(f->PageControl2, f->TabSheet5);
    QVERIFY(!k->Enabled());
  }
}

void TestMainForm::everyPageChangeResetsTheFlags_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  QTest::newRow("general to information") << 0 << 4;
  QTest::newRow("general to flags") << 0 << 2;
  QTest::newRow("general to star wars") << 0 << 1;
}

void TestMainForm::everyPageChangeResetsTheFlags() {
  QFETCH(int, from);
  QFETCH(int, to);
  DemoForm f;
  // With from at 0 this clicks the tab already shown. The steps are set after it, so the second
  // click has to be what resets them.
  ClickTab(f->PageControl2, f->PageControl2->Pages(from));
  // 5 and 70 are arbitrary places away from the start; without them a reset could not be told from
  // a display that never moved.
  f->Flags.FlagsKinetext->SetCurrentStep(5);
  f->Flags.CountryKinetext->SetCurrentStep(70);
  ClickTab(f->PageControl2, f->PageControl2->Pages(to));
  QCOMPARE(f->Flags.FlagsKinetext->CurrentStep(), 1);  // first state shown again
  QVERIFY(!f->Flags.FlagsKinetext->Enabled());         // and still stopped
  QCOMPARE(f->Flags.FlagsKinetext->Items()->Strings(0),
           QStringLiteral("Australian Capital Territory"));
  QVERIFY(f->Flags.CountryKinetext->Enabled());  // the banner glides in again
  QCOMPARE(f->Flags.CountryKinetext->CurrentStep(), 1);
  QCOMPARE(f->Flags.NumberOfFlags->Caption(), QStringLiteral("8"));
}

void TestMainForm::informationPage() {
  DemoForm f;
  QCOMPARE(f->Information.Label4->Caption(), QStringLiteral("Version 1.01"));
  QVERIFY(f->Information.Label3->Caption().contains(QLatin1String("TKinetext")));
  QCOMPARE(f->Information.Memo2->Lines()->Count(), 2);
  // A phrase is found only if it stands within one line of the memo, because the lines are joined
  // with line breaks; "design time" must not be split.
  const QString description = f->Information.Memo1->Lines()->ToStringList().join('\n');
  for (const char* word : {"OnDrawTextLine", "OnDrawGlyph", "Tobin Marsh", "design time"})
    QVERIFY2(description.contains(QLatin1String(word)), word);
  QVERIFY(f->Information.Memo1->Lines()->Count() >= 15);
}

void TestMainForm::generalDisplayIgnoresPageChanges() {
  DemoForm f;
  f->General.KinetextGeneral->SetInterval(5000);  // the test takes the steps, not the clock
  // Stopping and starting the display again would add a step, as it does for the crawl, so an
  // equal step shows that it was neither stopped nor restarted.
  const int step = f->General.KinetextGeneral->CurrentStep();
  ClickTab(f->PageControl2, f->StarWarsTS);
  ClickTab(f->PageControl2, f->TabSheet5);
  QVERIFY(f->General.KinetextGeneral->Enabled());
  QCOMPARE(f->General.KinetextGeneral->CurrentStep(), step);
}

void TestMainForm::descriptionThatDriftsFromTheCodeIsRefused_data() {
  QTest::addColumn<QByteArray>("from");
  QTest::addColumn<QByteArray>("to");
  QTest::addColumn<QStringList>("complaints");
  // One rename breaks both directions: the field Label7 finds no component, and the component
  // Label7b finds no field. Both complaints must be in the one message.
  QTest::newRow("component renamed")
      << QByteArray(R"("Name": "Label7",)") << QByteArray(R"("Name": "Label7b",)")
      << QStringList{R"(no component "Label7" for the field)",
                     R"(the component "Label7b" has no field)"};
  // The line break and indentation in the searched text must match the JSON file exactly, so
  // reformatting that file makes this row fail.
  QTest::newRow("component of another class")
      << QByteArray("\"Class\": \"TLabel\",\n                          \"Name\": \"Label7\"")
      << QByteArray("\"Class\": \"TPanel\",\n                          \"Name\": \"Label7\"")
      << QStringList{R"(the component "Label7" is of another class than its field)"};
  // FlagsBitBtnClick is a handler the code knows, so the name itself is accepted; what is refused
  // is that FlagLayoutClick is left unused.
  QTest::newRow("handler left without an event")
      << QByteArray(R"("OnClick": "FlagLayoutClick")")
      << QByteArray(R"("OnClick": "FlagsBitBtnClick")")
      << QStringList{"the handler FlagLayoutClick is bound to no event"};
  QTest::newRow("handler the code lacks") << QByteArray(R"("OnClick": "FlagLayoutClick")")
                                          << QByteArray(R"("OnClick": "FlagLayoutPress")")
                                          << QStringList{R"(unknown handler "FlagLayoutPress")"};
}

void TestMainForm::descriptionThatDriftsFromTheCodeIsRefused() {
  QFETCH(QByteArray, from);
  QFETCH(QByteArray, to);
  QFETCH(QStringList, complaints);
  InitializeProgram();
  QFile file(QStringLiteral(":/forms/KinetextForm.json"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QByteArray description = file.readAll();
  // replace() changes every match and does nothing when there is none, so any count but one ends
  // the row before a form is built from the wrong text.
  QCOMPARE(description.count(from), 1);  // the row still finds its place
  description.replace(from, to);
  try {
    TKinetextForm form(nullptr, description);
    // QFAIL records the failure and returns; it is reached only when the constructor did not
    // throw.
    QFAIL("the description was accepted");
  } catch (const EReadError& error) {
    QVERIFY2(error.Message().startsWith(QLatin1String("KinetextForm.json")),
             qPrintable(error.Message()));
    // Each complaint is looked for inside the message, so its order and any further complaints do
    // not matter.
    for (const QString& complaint : complaints)
      QVERIFY2(error.Message().contains(complaint), qPrintable(error.Message()));
  }
}

// Supplies main() with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
