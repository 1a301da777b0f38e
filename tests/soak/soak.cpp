// A long run of the real main form: every page visited, random user actions
// between bursts of timer ticks. Checks that no error escaped to the error
// handler and (in builds without sanitizers) that memory stays flat after
// warm-up: the resident size within 5 %, and where asked, the heap in use
// less what the displays' caches say they hold (bounded by design, and
// filling as new text and fonts come). Qt's own font caches move that heap
// figure by several per cent over a run, so it is a gate for long runs by
// hand (--ticks 1000000 --max-heap-growth 1), not for the test suite.
// Prints its figures.
//   soak [--ticks N] [--seed S] [--no-memory-check] [--max-growth PERCENT]
//        [--max-heap-growth PERCENT] [--statm FILE]

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <cstdio>
#include <random>

#include <malloc.h>
#include <unistd.h>

#include "errorhandler.h"
#include "kinetextform.h"
#include "programstartup.h"
#include "sound.h"
#include "tapplication.h"
#include "tfontdialog.h"
#include "tkinetext.h"
#include "tpagecontrol.h"
#include "tspeedbutton.h"

namespace {

QString StatmPath = QStringLiteral("/proc/self/statm");

// The resident size in KiB, or -1 when it cannot be read: a figure of 0 would
// make any growth look flat.
long ResidentKiB() {
  QFile statm(StatmPath);
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  bool ok = false;
  const long pages = fields.size() > 1 ? fields[1].toLong(&ok) : 0;
  if (!ok || pages <= 0) return -1;
  return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the program holds on the heap, and what the heap keeps free between
// its blocks, in KiB: the resident size alone cannot tell growth that the
// program holds from holes the allocator keeps.
struct HeapKiB {
  std::size_t InUse = 0;
  std::size_t Free = 0;
};
HeapKiB Heap() {
  const struct mallinfo2 info = mallinfo2();
  return {info.uordblks / 1024, info.fordblks / 1024};
}

// Resident pages the program's own memory holds, and those read from files
// (libraries, fonts), in KiB; 0 where the kernel does not say.
struct ResidentSplit {
  long Anon = 0;
  long File = 0;
};
ResidentSplit ResidentByKind() {
  ResidentSplit split;
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return split;
  for (const QByteArray& line : status.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 2) continue;
    if (fields[0] == "RssAnon:") split.Anon = fields[1].toLong();
    if (fields[0] == "RssFile:") split.File = fields[1].toLong();
  }
  return split;
}

struct Options {
  long ticks = 100000;
  unsigned seed = 20261215;
  bool memoryCheck = true;
  double maxGrowth = 5.0;      // percent of the resident size after warm-up
  double maxHeapGrowth = -1;   // percent of the heap in use after warm-up, caches aside; < 0: not checked
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const QByteArray a(argv[i]);
    if (a == "--ticks" && i + 1 < argc) o.ticks = std::atol(argv[++i]);
    else if (a == "--seed" && i + 1 < argc) o.seed = static_cast<unsigned>(std::atol(argv[++i]));
    else if (a == "--no-memory-check") o.memoryCheck = false;
    else if (a == "--max-growth" && i + 1 < argc) o.maxGrowth = std::atof(argv[++i]);
    else if (a == "--max-heap-growth" && i + 1 < argc) o.maxHeapGrowth = std::atof(argv[++i]);
    else if (a == "--statm" && i + 1 < argc) StatmPath = QString::fromLocal8Bit(argv[++i]);
  }
  return o;
}

class Soak {
 public:
  Soak(TKinetextForm& form, unsigned seed) : FForm(form), FRandom(seed) {
    for (TComponent* c : form.Components())
      if (auto* k = dynamic_cast<TKinetext*>(c)) {
        k->SetInterval(5000);  // the soak takes the steps, not the clock
        FDisplays.push_back(k);
      }
    ScriptTheFontDialog();
  }
  ~Soak() { TFontDialog::SetExecuteHook({}); }

  // One random thing a user might do.
  void Act() {
    switch (Pick(6)) {
      case 0: ClickTab(FForm.PageControl2); break;
      case 1: ClickTab(FForm.General.PageControl1); break;
      case 2: ClickTab(FForm.Flags.FlagsPageControl); break;
      case 3: ClickAButton(); break;
      case 4: PressKeyOnASlider(); break;
      case 5: ChooseAFont(); break;
    }
  }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i)
      for (TKinetext* k : FDisplays) k->TimerTick(nullptr);
    FTicks += count;
    QCoreApplication::processEvents();
  }

  long TicksTaken() const { return FTicks; }

  /// What the displays' caches hold, by their own count, in KiB.
  std::size_t CachedKiB() const {
    std::size_t bytes = 0;
    for (const TKinetext* k : FDisplays) bytes += k->Composer()->CachedBytes();
    return bytes / 1024;
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }

  void ClickTab(TPageControl* pages) {
    QTabBar* bar = pages->findChild<QTabBar*>();
    if (!bar || !bar->isVisible() || bar->count() == 0) return;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Pick(bar->count())).center());
  }

  // A visible button, check box or radio button of the shown pages.
  void ClickAButton() {
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* b : FForm.findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && !qobject_cast<QTabBar*>(b->parentWidget())) buttons << b;
    if (buttons.isEmpty()) return;
    QAbstractButton* b = buttons[Pick(buttons.size())];
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }

  void PressKeyOnASlider() {
    QList<QSlider*> sliders;
    for (QSlider* s : FForm.findChildren<QSlider*>())
      if (s->isVisible()) sliders << s;
    if (sliders.isEmpty()) return;
    static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown,
                                   Qt::Key_Home, Qt::Key_End};
    QTest::keyClick(sliders[Pick(sliders.size())], keys[Pick(6)]);
  }

  // The font dialog is scripted for the whole run: a click on "Font" from
  // ClickAButton must not open a real dialog and wait for a person.
  void ScriptTheFontDialog() {
    TFontDialog::SetExecuteHook([this](TFont& choice) {
      static const char* faces[] = {"Arial", "Times New Roman", "Courier New", "Garamond",
                                    "No Such Face", "Book Antiqua"};
      static const TColor colors[] = {clRed, clGreen, clNavy, clSilver, clBlue, clBlack};
      choice.SetName(QString::fromLatin1(faces[Pick(6)]));
      choice.SetSize(4 + Pick(40));
      choice.SetColor(colors[Pick(6)]);
      return Pick(4) != 0;  // now and then the user cancels
    });
  }

  void ChooseAFont() { FForm.General.FontBtnClick(FForm.General.FontBtn); }

  TKinetextForm& FForm;
  std::mt19937 FRandom;
  std::vector<TKinetext*> FDisplays;
  long FTicks = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  const Options options = Parse(argc, argv);
  QApplication app(argc, argv);
  InitializeProgram();
  QStringList errors;
  ErrorHandler()->SetOnException([&](const QString& message) { errors << message; });
  SetSoundPlayer([](const TWaveFile&) { return true; });

  Application()->CreateForm(KinetextForm);
  KinetextForm->Show();
  Soak soak(*KinetextForm, options.seed);

  // Font engines and glyph caches fill up during the first part of the run.
  const long warmUpTicks = std::max(1L, options.ticks / 3);
  long residentAfterWarmUp = 0;
  // The heap in use less what the caches hold.
  long ownHeapAfterWarmUp = 0;
  const auto ownHeapKiB = [&soak] { return long(Heap().InUse) - long(soak.CachedKiB()); };
  long nextReport = options.ticks / 10;
  while (soak.TicksTaken() < options.ticks) {
    soak.Act();
    soak.Ticks(50);
    if (!residentAfterWarmUp && soak.TicksTaken() >= warmUpTicks) {
      residentAfterWarmUp = ResidentKiB();
      ownHeapAfterWarmUp = ownHeapKiB();
    }
    if (soak.TicksTaken() >= nextReport) {
      const HeapKiB heap = Heap();
      const ResidentSplit split = ResidentByKind();
      std::printf(
          "soak: %ld ticks, resident %ld KiB (%ld own, %ld from files), heap %zu KiB in use "
          "(%zu KiB of it in caches) and %zu KiB free\n",
          soak.TicksTaken(), ResidentKiB(), split.Anon, split.File, heap.InUse, soak.CachedKiB(),
          heap.Free);
      nextReport += options.ticks / 10;
    }
  }
  const long residentAtEnd = ResidentKiB();
  const long ownHeapAtEnd = ownHeapKiB();

  KinetextForm->DoDestroy();
  delete KinetextForm;
  KinetextForm = nullptr;
  SetSoundPlayer({});

  const double growth = residentAfterWarmUp > 0 && residentAtEnd > 0
                            ? 100.0 * double(residentAtEnd - residentAfterWarmUp) / residentAfterWarmUp
                            : 0.0;
  const double heapGrowth =
      ownHeapAfterWarmUp > 0
          ? 100.0 * double(ownHeapAtEnd - ownHeapAfterWarmUp) / ownHeapAfterWarmUp
          : 0.0;
  std::printf("soak: %ld ticks, seed %u, %lld errors reported\n", soak.TicksTaken(), options.seed,
              static_cast<long long>(errors.size()));
  std::printf("soak: resident %ld KiB after warm-up, %ld KiB at the end (%+.1f%%)\n",
              residentAfterWarmUp, residentAtEnd, growth);
  std::printf("soak: heap in use less caches %ld KiB after warm-up, %ld KiB at the end (%+.2f%%)\n",
              ownHeapAfterWarmUp, ownHeapAtEnd, heapGrowth);
  for (const QString& e : errors.mid(0, 5)) std::printf("soak: error: %s\n", qPrintable(e));
  bool ok = errors.isEmpty();
  if (options.memoryCheck && (residentAfterWarmUp < 0 || residentAtEnd < 0)) {
    std::printf("soak: FAIL resident size unreadable from %s\n", qPrintable(StatmPath));
    ok = false;
  } else if (options.memoryCheck && growth > options.maxGrowth) {
    std::printf("soak: FAIL memory grew by more than %g%% after warm-up\n", options.maxGrowth);
    ok = false;
  } else if (options.memoryCheck && options.maxHeapGrowth >= 0 &&
             heapGrowth > options.maxHeapGrowth) {
    std::printf("soak: FAIL the heap in use, caches aside, grew by more than %g%% after warm-up\n",
                options.maxHeapGrowth);
    ok = false;
  }
  std::printf("soak: %s\n", ok ? "PASS" : "FAIL");
  return ok ? 0 : 1;
}
