/*
 * Scrolls a line of text by repainting the whole strip at each timer tick. The position comes from
 * elapsed time, not from counting ticks, so a late paint does not slow the text.
 */
#include "plainmarquee.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

#include "tickerlook.h"

PlainMarquee::PlainMarquee(const QString& Text, double Speed, QWidget* Parent)
    : QWidget(Parent), FText(Text), FSpeed(Speed) {
  setAttribute(Qt::WA_OpaquePaintEvent);  // the paint fills the whole strip
  QFont font(TickerLook::kFontFamily);
  font.setPixelSize(TickerLook::kPixelSize);
  setFont(font);
  FTextWidth = fontMetrics().horizontalAdvance(FText);
  connect(&FTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  FClock.start();
  // Cut to whole milliseconds: 60 Hz gives 16.
  FTimer.start(static_cast<int>(1000 / QGuiApplication::primaryScreen()->refreshRate()));
}

void PlainMarquee::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), TickerLook::kBackground);
  painter.setPen(TickerLook::kForeground);
  // In at the right edge, out at the left, then again.
  const double pass = width() + FTextWidth;
  // With a 240 pixel strip, 600 pixel text and 60 pixels a second, 15 s gives 900 mod 840 = 60, so
  // x is 180.
  const double moved = std::fmod(static_cast<double>(FClock.elapsed()) * FSpeed / 1000, pass);
  const QFontMetrics metrics = fontMetrics();
  const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
  painter.drawText(QPointF(width() - moved, baseline), FText);
}
