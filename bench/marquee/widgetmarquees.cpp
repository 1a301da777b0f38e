/*
 * Fills a fixed-size window with marquees of one kind and counts their paint events. The object
 * filters the events of each display, so both kinds are counted alike.
 */
#include "widgetmarquees.h"

#include <QEvent>

#include "plainmarquee.h"
#include "tickerlook.h"
#include "tkinetext.h"

namespace {

// The ticker line on the display control, moving by Speed.
QWidget* NewKinetext(QWidget* Parent) {
  auto* k = new TKinetext(Parent);
  TStringList lines;
  lines.Add(TickerLook::kText);
  k->SetItems(&lines);
  k->Font()->SetName(TickerLook::kFontFamily);
  k->Font()->SetHeight(-TickerLook::kPixelSize);
  k->Font()->SetColor(FromQRgb(TickerLook::kForeground.rgb()));
  k->SetColor(FromQRgb(TickerLook::kBackground.rgb()));
  k->SetScrollDirection(sdRightToLeft);
  k->SetContinuous(true);
  k->SetSpeed(TickerLook::kSpeed);
  k->SetEnabled(true);
  return k;
}

}  // namespace

// Count must be at least 1, since FramesPerDisplay() divides by it.
WidgetMarquees::WidgetMarquees(Kind Which, int Count) : FCount(Count) {
  using namespace TickerLook;
  FWindow.setWindowTitle(QStringLiteral("Marquees"));
  FWindow.setFixedSize(WindowWidth(Count), WindowHeight(Count));
  for (int i = 0; i < Count; ++i) {
    QWidget* display =
        Which == Kind::Kinetext ? NewKinetext(&FWindow) : new PlainMarquee(kText, kSpeed, &FWindow);
    // Display 5 lands in column 1 of row 1, at (240, 24).
    display->setGeometry(i % kColumns * kStripWidth, i / kColumns * kStripHeight, kStripWidth,
                         kStripHeight);
    // Installed before the window is shown, so the first paints count too.
    display->installEventFilter(this);
  }
  FWindow.show();
}

bool WidgetMarquees::eventFilter(QObject* Watched, QEvent* Event) {
  // Counted before the display handles it; the base filter returns false, so the paint still goes
  // ahead.
  if (Event->type() == QEvent::Paint) ++FPaints;
  return QObject::eventFilter(Watched, Event);
}
