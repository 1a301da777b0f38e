// The "Flags" page driven as a user drives it: its inner tabs, the start
// button, the track bar, the layout choices, the country banner's glide,
// and the slide show through both tables of states.

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "demoform.h"
#include "demoinput.h"
#include "flagtables.h"
#include "loadbitmap.h"
#include "tbitbtn.h"
#include "tkinetext.h"
#include "tlabel.h"
#include "tpagecontrol.h"
#include "tradiogroup.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

namespace {

// The picture of a bitmap resource, as a glyph holds it.
QImage Picture(const QString& Name) {
  // Goes through a TBitmap, as the glyphs do, so that comparing the result with Glyph()->Image()
  // compares like with like.
  TBitmap bitmap;
  bitmap.SetHandle(LoadBitmap(Name));
  return bitmap.Image();
}

// The main form on its flags page, as a user finds it after clicking the
// page's tab. The test takes the displays' steps, not the clock.
struct FlagsPage {
  // The long intervals keep the timers from adding steps of their own during a test; steps then
  // come from Tick and from what the clicks and keys cause. The form already exists here, since
  // members are built before the constructor body runs. After the click on the tab the banner is
  // running at step 1 and the slide show is stopped at state 1.
  FlagsPage() {
    f->Flags.FlagsKinetext->SetInterval(5000);
    f->Flags.CountryKinetext->SetInterval(5000);
    ClickTab(f->PageControl2, f->TabSheet7);
  }

  TKinetext* Flags() const { return f->Flags.FlagsKinetext; }
  TKinetext* Country() const { return f->Flags.CountryKinetext; }

  // Switches by a real click on the inner tab, so the page's own handler does the set-up. The page
  // opens on the Australian tab.
  void ChooseCountry(bool us) {
    ClickTab(f->Flags.FlagsPageControl, us ? f->Flags.USStates : f->Flags.AussieStates);
  }
  // The clickable widget is a QPushButton inside the TBitBtn, so it is looked up among its
  // children. A failed QVERIFY in a helper marks the test as failed but returns from the helper
  // alone; the calling test goes on.
  void ClickButton() {
    auto* button = f->Flags.FlagsBitBtn->findChild<QPushButton*>();
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Picks the button by its place among the children. The text check makes sure that this order
  // agrees with the order of Items, so that index means the same in both.
  void ClickLayout(int index) {
    const auto buttons = f->Flags.FlagLayout->findChildren<QRadioButton*>();
    QVERIFY(index < buttons.size());
    QCOMPARE(buttons[index]->text(), f->Flags.FlagLayout->Items()->Strings(index));
    // On the round mark: a click beside a short caption misses the button.
    QTest::mouseClick(buttons[index], Qt::LeftButton, {}, {6, buttons[index]->height() / 2});
  }
  // Moves the track bar with the keyboard, from its left end to position.
  void MoveTrackBarTo(int position) {
    // Home goes to position 1, the bar's minimum, so position - 1 presses of the right arrow
    // follow: three of them for position 4. The final check catches a key that the bar did not
    // take.
    QTest::keyClick(f->Flags.FlagsTrackBar, Qt::Key_Home);
    for (int i = 1; i < position; ++i) QTest::keyClick(f->Flags.FlagsTrackBar, Qt::Key_Right);
    QCOMPARE(f->Flags.FlagsTrackBar->Position(), position);
  }
  // Calls the tick handler directly, so a step is done when this returns. While the display is
  // stopped the calls change nothing.
  void Tick(TKinetext* display, int times = 1) {
    for (int i = 0; i < times; ++i) display->TimerTick(nullptr);
  }

  // Each FlagsPage has its own form, so no test sees the tab, state or layout that another one
  // left.
  DemoForm f;
};

// Checks that the flags display shows entry: its name, its picture on its
// zone colour, and the track bar at its place.
void VerifyShows(const FlagsPage& p, const TFlagInfo& entry, int position) {
  // The display, the glyph and the track bar are checked together, because a change of state has
  // to reach all of them. The expected values come from the table, so tests that must not rely on
  // it also compare literal names.
  QCOMPARE(p.Flags()->Items()->Strings(0), QString::fromLatin1(entry.StateName));
  QCOMPARE(p.Flags()->Color(), entry.ZoneColor);
  QCOMPARE(p.Flags()->Glyph()->Image(), Picture(QString::fromLatin1(entry.BitmapName)));
  QCOMPARE(p.f->Flags.FlagsTrackBar->Position(), position);
}

// The tables are read from index 1, so that a step, a track bar position and an index are the same
// number: 1 to 8 for Australia, 1 to 51 for the US. Step 0 stands for no state.
const TFlagInfo& Entry(bool us, int index) {
  return us ? USFlags[index] : AussieFlags[index];
}

// Whether Letters, from Caption's Cth letter on, can be matched against
// Name from its Nth letter on, skipping any letter but a word's first.
bool Spells(const QString& Name, qsizetype N, const QString& Letters, const QList<bool>& Initial,
            qsizetype C) {
  if (C == Letters.size()) return N == Name.size();
  if (N < Name.size() && Name[N] == Letters[C] && Spells(Name, N + 1, Letters, Initial, C + 1))
    return true;
  return !Initial[C] && Spells(Name, N, Letters, Initial, C + 1);
}

// Whether Name (a flag's bitmap, less its country's prefix) spells Caption
// or shortens it: its letters come in the caption's order, and the first
// letter of every word is among them ("NSW" for "New South Wales", "QLD"
// for "Queensland", "LOISIANA" for "Louisiana").
bool Abbreviates(const QString& Name, const QString& Caption) {
  QString letters;
  QList<bool> initial;
  bool wordStart = true;
  for (const QChar c : Caption) {
    if (!c.isLetter()) {
      wordStart = true;
      continue;
    }
    letters += c.toUpper();
    initial << wordStart;
    wordStart = false;
  }
  return !Name.isEmpty() && Spells(Name, 0, letters, initial, 0);
}

// The rectangle where glyph lies in frame pixel for pixel, or a null one.
QRect FindGlyph(const QImage& frame, const QImage& glyph) {
  // Both images get the same format first, so that pixel values can be compared directly. The
  // search goes row by row and returns the first match; the bounds keep the glyph wholly inside
  // the frame, so a glyph larger than the frame gives the null rectangle.
  const QImage f = frame.convertToFormat(QImage::Format_RGB32);
  const QImage g = glyph.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y + g.height() <= f.height(); ++y)
    for (int x = 0; x + g.width() <= f.width(); ++x) {
      bool same = true;
      // same is part of both loop conditions, so a position is given up at its first differing
      // pixel. This keeps the search over the whole frame affordable.
      for (int gy = 0; same && gy < g.height(); ++gy)
        for (int gx = 0; same && gx < g.width(); ++gx)
          same = f.pixel(x + gx, y + gy) == g.pixel(gx, gy);
      if (same) return QRect(x, y, g.width(), g.height());
    }
  return {};
}

// The bounding box of the pixels outside skip that differ from background.
QRect InkOutside(const QImage& frame, QRgb background, const QRect& skip) {
  // Starts null, and uniting a null rectangle with a pixel gives that pixel. A frame without ink
  // therefore returns a null box, which the caller can test. The colours are compared exactly, so
  // the frame must be opaque, as an RGB32 image is.
  QRect box;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x)
      if (!skip.contains(x, y) && frame.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

class TestFlagsPage : public QObject {
  Q_OBJECT

 private slots:
  // The table's bitmaps are looked up in the program's resources.
  void initTestCase() { InitializeProgram(); }
  void tableEntries_data();
  void tableEntries();
  void tablesHoldEveryFlagOnce_data();
  void tablesHoldEveryFlagOnce();
  void handPickedEntries_data();
  void handPickedEntries();
  void innerTabsSetUpTheShow_data();
  void innerTabsSetUpTheShow();
  void buttonStartsAndStops_data();
  void buttonStartsAndStops();
  void trackBarShowsChosenState_data();
  void trackBarShowsChosenState();
  void zoneColours_data();
  void zoneColours();
  void layoutMovesTheFlag_data();
  void layoutMovesTheFlag();
  void countryGlidesInPausesAndOut();
  void startingAtTheLastStateWaitsForStepOne_data();
  void startingAtTheLastStateWaitsForStepOne();
  void slideShowRunsThroughTheTable_data();
  void slideShowRunsThroughTheTable();
};

void TestFlagsPage::tableEntries_data() {
  QTest::addColumn<bool>("us");
  QTest::addColumn<int>("index");
  for (const bool us : {false, true})
    for (int index = 1; index <= (us ? USFlagCount : AussieFlagCount); ++index)
      QTest::newRow(Entry(us, index).StateName) << us << index;
}

// Every slide names a flag that the resources hold, a caption that its
// flag's name spells or shortens, and one of its country's zone colours.
void TestFlagsPage::tableEntries() {
  QFETCH(bool, us);
  QFETCH(int, index);
  const TFlagInfo& entry = Entry(us, index);
  const QString bitmap = QString::fromLatin1(entry.BitmapName);
  const QString caption = QString::fromLatin1(entry.StateName);
  HBITMAP picture = LoadBitmap(bitmap);
  QVERIFY2(picture, qPrintable(bitmap));
  QCOMPARE(picture->size(), bitmap == QLatin1String("USALABAMA") ? QSize(12, 12) : QSize(20, 12));
  const QString prefix = QString::fromLatin1(us ? "US" : "AS");
  QVERIFY2(bitmap.startsWith(prefix), qPrintable(bitmap));
  QVERIFY2(Abbreviates(bitmap.mid(prefix.size()), caption),
           qPrintable(QStringLiteral("%1 for \"%2\"").arg(bitmap, caption)));
  const QList<TColor> zones = us ? QList<TColor>{clAqua, clYellow, clWhite, clLime, clRed}
                                 : QList<TColor>{clAqua, clYellow, clWhite};
  QVERIFY2(zones.contains(entry.ZoneColor), qPrintable(caption));
}

// Each table shows every flag of its country in the resources once; the
// country banner's own picture is no slide.
void TestFlagsPage::tablesHoldEveryFlagOnce_data() {
  QTest::addColumn<bool>("us");
  QTest::addColumn<int>("count");
  QTest::newRow("Oz") << false << 8;
  QTest::newRow("US") << true << 51;
}

void TestFlagsPage::tablesHoldEveryFlagOnce() {
  QFETCH(bool, us);
  QFETCH(int, count);
  QCOMPARE(us ? USFlagCount : AussieFlagCount, count);
  QStringList flags =
      QDir(QStringLiteral(":/bitmaps"))
          .entryList({QString::fromLatin1(us ? "US*.bmp" : "AS*.bmp")}, QDir::Files);
  flags.removeAll(QStringLiteral("USA.bmp"));
  QStringList shown;
  for (int index = 1; index <= count; ++index)
    shown << QString::fromLatin1(Entry(us, index).BitmapName) + QStringLiteral(".bmp");
  shown.sort();
  flags.sort();
  QCOMPARE(shown, flags);
}

void TestFlagsPage::handPickedEntries_data() {
  QTest::addColumn<bool>("us");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("bitmap");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<int>("zone");
  QTest::newRow("the first of Oz") << false << 1 << "ASACT"
                                   << "Australian Capital Territory" << int(clAqua);
  QTest::newRow("the program's own spelling of its bitmap") << true << 19 << "USLOISIANA"
                                                            << "Louisiana" << int(clAqua);
  QTest::newRow("the last of the US") << true << 51 << "USWYOMING"
                                      << "Wyoming" << int(clWhite);
}

void TestFlagsPage::handPickedEntries() {
  QFETCH(bool, us);
  QFETCH(int, index);
  QFETCH(QString, bitmap);
  QFETCH(QString, caption);
  QFETCH(int, zone);
  const TFlagInfo& entry = Entry(us, index);
  QCOMPARE(QString::fromLatin1(entry.BitmapName), bitmap);
  QCOMPARE(QString::fromLatin1(entry.StateName), caption);
  QCOMPARE(entry.ZoneColor, zone);
}

// Between them the rows visit both countries with the show stopped and running, and with the
// banner finished and still gliding, since the tab has to reset the page from each of these.
void TestFlagsPage::innerTabsSetUpTheShow_data() {
  QTest::addColumn<bool>("us");
  QTest::addColumn<bool>("running");
  QTest::addColumn<bool>("countryDone");
  QTest::newRow("US States, stopped, banner gliding") << true << false << false;
  QTest::newRow("US States, running, banner done") << true << true << true;
  QTest::newRow("back to Oz, stopped, banner done") << false << false << true;
  QTest::newRow("back to Oz, running, banner gliding") << false << true << false;
}

void TestFlagsPage::innerTabsSetUpTheShow() {
  QFETCH(bool, us);
  QFETCH(bool, running);
  QFETCH(bool, countryDone);
  FlagsPage p;
  // Australia is the tab the page opens on, so the test goes to the US first. Otherwise the click
  // under test would not change the tab.
  if (!us) p.ChooseCountry(true);  // leave from the other tab
  // Both branches move away from state 1, so that the return to it can be seen. Starting goes to
  // state 2 and three ticks lead to 5; the stopped show is put at 4.
  if (running) {
    p.ClickButton();
    p.Tick(p.Flags(), 3);
  } else {
    p.MoveTrackBarTo(4);
  }
  // A finished glide leaves the banner stopped, turned left to right.
  p.Tick(p.Country(), countryDone ? 1000 : 20);
  QCOMPARE(p.Country()->Enabled(), !countryDone);

  p.ChooseCountry(us);
  const int count = us ? 51 : 8;
  QCOMPARE(p.Flags()->Steps(), count);
  QCOMPARE(p.f->Flags.NumberOfFlags->Caption(), QString::number(count));
  QCOMPARE(p.f->Flags.FlagsTrackBar->Min(), 1);
  QCOMPARE(p.f->Flags.FlagsTrackBar->Max(), count);
  // Changing the country resets the state but not whether the show runs, and the button's caption
  // has to agree with that.
  QCOMPARE(p.Flags()->Enabled(), running);
  QCOMPARE(p.f->Flags.FlagsBitBtn->Caption(), QString::fromLatin1(running ? "Stop" : "Start"));
  QCOMPARE(p.Flags()->CurrentStep(), 1);
  QCOMPARE(p.Flags()->Items()->Strings(0),
           QString::fromLatin1(us ? "Alabama" : "Australian Capital Territory"));
  // The first entries of both tables have the same zone colour, so one value serves both
  // countries.
  QCOMPARE(p.Flags()->Color(), clAqua);
  QCOMPARE(p.Flags()->Glyph()->Image(), Picture(us ? "USALABAMA" : "ASACT"));
  QCOMPARE(p.Flags()->Glyph()->Width(), us ? 12 : 20);
  QCOMPARE(p.Flags()->Glyph()->Height(), 12);
  QCOMPARE(p.f->Flags.FlagsTrackBar->Position(), 1);

  // The banner starts again: at once when it had stopped, from step 0 on
  // the next tick when it was still gliding.
  QCOMPARE(p.Country()->Items()->Strings(0),
           QString::fromLatin1(us ? "United States of America" : "Australia"));
  // The Australian banner uses the same picture as the first state, ASACT; the US banner has one
  // of its own. Both are 20 wide, even where the state's glyph beside it is 12.
  QCOMPARE(p.Country()->Glyph()->Image(), Picture(us ? "USA" : "ASACT"));
  QCOMPARE(p.Country()->Glyph()->Width(), 20);
  QVERIFY(p.Country()->Enabled());
  QCOMPARE(p.Country()->CurrentStep(), countryDone ? 1 : 0);
  if (!countryDone) p.Tick(p.Country());
  QCOMPARE(p.Country()->CurrentStep(), 1);
  // A finished glide had left the direction left to right, so here step 1 must have turned it
  // back.
  QCOMPARE(p.Country()->ScrollDirection(), sdRightToLeft);
}

void TestFlagsPage::buttonStartsAndStops_data() {
  QTest::addColumn<bool>("running");
  QTest::newRow("from stopped") << false;
  QTest::newRow("from running") << true;
}

// Clicks twice from either start. The first click must flip the state, the caption and the colour;
// the second must bring back exactly what was noted before.
void TestFlagsPage::buttonStartsAndStops() {
  QFETCH(bool, running);
  FlagsPage p;
  if (running) p.ClickButton();
  QCOMPARE(p.Flags()->Enabled(), running);
  // Read after the optional first click, so that they describe the state the row starts from.
  const QString caption = p.f->Flags.FlagsBitBtn->Caption();
  const TColor colour = p.f->Flags.FlagsBitBtn->Font()->Color();

  p.ClickButton();
  QCOMPARE(p.Flags()->Enabled(), !running);
  // The caption names what the next click does.
  QCOMPARE(p.f->Flags.FlagsBitBtn->Caption(), QString::fromLatin1(running ? "Start" : "Stop"));
  // The colour goes with the action offered: lime for Start while stopped, red for Stop while
  // running.
  QCOMPARE(p.f->Flags.FlagsBitBtn->Font()->Color(), running ? clLime : clRed);

  p.ClickButton();
  QCOMPARE(p.Flags()->Enabled(), running);
  QCOMPARE(p.f->Flags.FlagsBitBtn->Caption(), caption);
  QCOMPARE(p.f->Flags.FlagsBitBtn->Font()->Color(), colour);
}

void TestFlagsPage::trackBarShowsChosenState_data() {
  QTest::addColumn<bool>("us");
  QTest::addColumn<bool>("running");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("step");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("nextName");
  // The stopped rows leave nextName empty, because the test returns before it would use it.
  QTest::newRow("stopped, right arrow")
      << false << false << int(Qt::Key_Right) << 2 << "New South Wales"
      << "";
  QTest::newRow("stopped, end") << false << false << int(Qt::Key_End) << 8 << "Western Australia"
                                << "";
  QTest::newRow("stopped, US end") << true << false << int(Qt::Key_End) << 51 << "Wyoming"
                                   << "";
  // Started, the show stands at state 2; the key moves it from there.
  QTest::newRow("running, right arrow")
      << false << true << int(Qt::Key_Right) << 3 << "Northern Territory"
      << "Queensland";
  QTest::newRow("running, US home") << true << true << int(Qt::Key_Home) << 1 << "Alabama"
                                    << "Alaska";
}

// Presses one key on the track bar and checks that the show jumps to that state without starting
// or stopping. Where it runs, one more tick must go on from the new state.
void TestFlagsPage::trackBarShowsChosenState() {
  QFETCH(bool, us);
  QFETCH(bool, running);
  QFETCH(int, key);
  QFETCH(int, step);
  QFETCH(QString, name);
  QFETCH(QString, nextName);
  FlagsPage p;
  if (us) p.ChooseCountry(true);
  if (running) p.ClickButton();

  QTest::keyClick(p.f->Flags.FlagsTrackBar, static_cast<Qt::Key>(key));
  QCOMPARE(p.Flags()->CurrentStep(), step);
  // Compared with a literal before VerifyShows, which takes its expectations from the program's
  // table and could not notice a wrong entry there.
  QCOMPARE(p.Flags()->Items()->Strings(0), name);
  VerifyShows(p, Entry(us, step), step);
  QCOMPARE(p.Flags()->Enabled(), running);
  QCOMPARE(p.f->Flags.FlagsBitBtn->Caption(), QString::fromLatin1(running ? "Stop" : "Start"));
  if (!running) return;
  p.Tick(p.Flags());  // the show goes on from the chosen state
  QCOMPARE(p.Flags()->CurrentStep(), step + 1);
  QCOMPARE(p.Flags()->Items()->Strings(0), nextName);
  // The link works both ways: the bar moved the show before, and now the show's tick moves the
  // bar.
  QCOMPARE(p.f->Flags.FlagsTrackBar->Position(), step + 1);
}

// The positions count from 1, as in the tables. The rows cover the colours other than the common
// clAqua, and two states that have clAqua.
void TestFlagsPage::zoneColours_data() {
  QTest::addColumn<bool>("us");
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("zone");
  QTest::newRow("Western Australia") << false << 8 << "Western Australia" << int(clWhite);
  QTest::newRow("Northern Territory") << false << 3 << "Northern Territory" << int(clYellow);
  QTest::newRow("South Australia") << false << 5 << "South Australia" << int(clYellow);
  QTest::newRow("Alaska") << true << 2 << "Alaska" << int(clRed);
  QTest::newRow("Hawaii") << true << 12 << "Hawaii" << int(clRed);
  QTest::newRow("California") << true << 5 << "California" << int(clLime);
  QTest::newRow("Oregon") << true << 38 << "Oregon" << int(clLime);
  QTest::newRow("Washington") << true << 48 << "Washington" << int(clLime);
  QTest::newRow("Indianna") << true << 15 << "Indianna" << int(clAqua);
  QTest::newRow("Louisiana") << true << 19 << "Louisiana" << int(clAqua);
}

void TestFlagsPage::zoneColours() {
  QFETCH(bool, us);
  QFETCH(int, position);
  QFETCH(QString, name);
  QFETCH(int, zone);
  FlagsPage p;
  if (us) p.ChooseCountry(true);
  p.MoveTrackBarTo(position);
  QCOMPARE(p.Flags()->Items()->Strings(0), name);
  QCOMPARE(p.Flags()->Color(), zone);
}

// choice is the place in the radio group and layout the value the display must take. Both are
// listed, so the test does not assume that the two numberings agree.
void TestFlagsPage::layoutMovesTheFlag_data() {
  QTest::addColumn<int>("choice");
  QTest::addColumn<int>("layout");
  QTest::newRow("glGlyphLeft") << 0 << int(glGlyphLeft);
  QTest::newRow("glGlyphRight") << 1 << int(glGlyphRight);
  QTest::newRow("glGlyphTop") << 2 << int(glGlyphTop);
  QTest::newRow("glGlyphBottom") << 3 << int(glGlyphBottom);
}

void TestFlagsPage::layoutMovesTheFlag() {
  QFETCH(int, choice);
  QFETCH(int, layout);
  FlagsPage p;
  // The remainder wraps the last choice round to the first: for choice 3 the earlier click goes to
  // 0.
  p.ClickLayout((choice + 1) % 4);  // from another choice, so that each click is a change
  p.ClickLayout(choice);
  QCOMPARE(p.f->Flags.FlagLayout->ItemIndex(), choice);
  QCOMPARE(int(p.Flags()->GlyphLayout()), layout);

  // On the next frame, the flag sits on that side of the name. The event loop
  // composes it; a grab only copies the last frame.
  QCoreApplication::processEvents();
  const QImage frame = p.Flags()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The show is stopped at the first Australian state, so ASACT is the flag to look for.
  // InkOutside then skips its rectangle, and what is left is the name.
  const QRect flag = FindGlyph(frame, Picture("ASACT"));
  QVERIFY(!flag.isNull());
  const QRect text = InkOutside(frame, qRgb(0, 255, 255), flag);  // on clAqua
  QVERIFY(!text.isNull());
  // right() and bottom() are the last pixel inside a rectangle. With a strict comparison the flag
  // and the name may touch but not share a column, or a row for the top and bottom layouts.
  switch (layout) {
    case glGlyphLeft:
      QVERIFY(flag.right() < text.left());
      break;
    case glGlyphRight:
      QVERIFY(flag.left() > text.right());
      break;
    case glGlyphTop:
      QVERIFY(flag.bottom() < text.top());
      break;
    case glGlyphBottom:
      QVERIFY(flag.top() > text.bottom());
      break;
  }
}

// Follows one whole glide of 100 steps. Opening the page has already taken step 1, so 48 ticks
// lead to 49 and the next one to the middle.
void TestFlagsPage::countryGlidesInPausesAndOut() {
  FlagsPage p;
  TKinetext* country = p.Country();
  QVERIFY(country->Enabled());
  QCOMPARE(country->CurrentStep(), 1);
  QCOMPARE(country->ScrollDirection(), sdRightToLeft);
  p.Tick(country, 48);
  QCOMPARE(country->CurrentStep(), 49);
  QCOMPARE(country->ScrollDirection(), sdRightToLeft);

  // In the middle it turns round, its step mirrored onto itself.
  p.Tick(country);
  QCOMPARE(country->CurrentStep(), 50);
  QCOMPARE(country->ScrollDirection(), sdLeftToRight);
  int held = 0;
  // held counts the ticks that start at step 50, including the one that leaves it. The bound of
  // 1000 makes a pause without end fail the comparison instead of hanging the test.
  for (; held < 1000 && country->CurrentStep() == 50; ++held) p.Tick(country);
  QCOMPARE(held, 51);  // 50 ticks of pause, then the step to 51
  QCOMPARE(country->CurrentStep(), 51);
  QCOMPARE(country->ScrollDirection(), sdLeftToRight);

  // Out again, and it stays out: the banner does not repeat.
  p.Tick(country, 48);
  QCOMPARE(country->CurrentStep(), 99);
  QVERIFY(country->Enabled());
  // The tick to step 100 ends the pass: the step returns to 0 and the banner switches itself off,
  // so the five ticks that follow have no effect.
  p.Tick(country);
  QVERIFY(!country->Enabled());
  QCOMPARE(country->CurrentStep(), 0);
  p.Tick(country, 5);
  QCOMPARE(country->CurrentStep(), 0);

  // Reset by the inner tab, step 1 turns it back to right to left.
  p.ChooseCountry(true);
  QVERIFY(country->Enabled());
  QCOMPARE(country->CurrentStep(), 1);
  QCOMPARE(country->ScrollDirection(), sdRightToLeft);
}

void TestFlagsPage::startingAtTheLastStateWaitsForStepOne_data() {
  QTest::addColumn<bool>("us");
  QTest::addColumn<QString>("last");
  QTest::addColumn<QString>("first");
  QTest::newRow("Oz") << false << "Western Australia"
                      << "Australian Capital Territory";
  QTest::newRow("US") << true << "Wyoming"
                      << "Alabama";
}

// Starts the show from its last state. No step after it exists, so the page has to keep showing
// that state at step 0 until the next tick brings state 1.
void TestFlagsPage::startingAtTheLastStateWaitsForStepOne() {
  QFETCH(bool, us);
  QFETCH(QString, last);
  QFETCH(QString, first);
  FlagsPage p;
  if (us) p.ChooseCountry(true);
  const int count = us ? 51 : 8;
  QTest::keyClick(p.f->Flags.FlagsTrackBar, Qt::Key_End);
  QCOMPARE(p.Flags()->CurrentStep(), count);

  // Starting wraps the step to 0, which no state has: the last one stays.
  p.ClickButton();
  QVERIFY(p.Flags()->Enabled());
  QCOMPARE(p.Flags()->CurrentStep(), 0);
  QCOMPARE(p.Flags()->Items()->Strings(0), last);
  // The track bar stays at the end too, although the display's step is already 0, a position the
  // bar does not have.
  VerifyShows(p, Entry(us, count), count);

  p.Tick(p.Flags());
  QCOMPARE(p.Flags()->CurrentStep(), 1);
  QCOMPARE(p.Flags()->Items()->Strings(0), first);
  VerifyShows(p, Entry(us, 1), 1);
}

void TestFlagsPage::slideShowRunsThroughTheTable_data() {
  QTest::addColumn<bool>("us");
  QTest::newRow("Oz") << false;
  QTest::newRow("US") << true;
}

// Walks one whole pass and into the next, checking name, picture, colour and track bar at each
// state.
void TestFlagsPage::slideShowRunsThroughTheTable() {
  QFETCH(bool, us);
  FlagsPage p;
  if (us) p.ChooseCountry(true);
  const int count = us ? 51 : 8;
  p.ClickButton();  // starting moves on from state 1 at once
  // Stops before count, because the tick that shows the last state already resets the step to 0,
  // and the loop's step comparison would fail. For Australia the loop checks 2 to 7, and its sixth
  // tick shows state 8.
  for (int step = 2; step < count; ++step) {
    QCOMPARE(p.Flags()->CurrentStep(), step);
    VerifyShows(p, Entry(us, step), step);
    p.Tick(p.Flags());
  }
  // The tick that shows the last state also ends the pass at step 0; the
  // show goes on with state 1.
  QVERIFY(p.Flags()->Enabled());
  QCOMPARE(p.Flags()->CurrentStep(), 0);
  VerifyShows(p, Entry(us, count), count);
  p.Tick(p.Flags());
  QCOMPARE(p.Flags()->CurrentStep(), 1);
  VerifyShows(p, Entry(us, 1), 1);
  // State 2 comes by a tick this time rather than by the start, which shows that the second pass
  // goes on like the first.
  p.Tick(p.Flags());
  VerifyShows(p, Entry(us, 2), 2);
}

QTEST_MAIN(TestFlagsPage)
#include "tst_flagspage.moc"
