#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

/// A marquee written as a Qt program would write one by hand: its own
/// QTimer at the screen's refresh interval update()s it, and each paint
/// draws the line with drawText where the time since the start puts it.
class PlainMarquee : public QWidget {
 public:
  PlainMarquee(const QString& Text, double Speed, QWidget* Parent);

 protected:
  void paintEvent(QPaintEvent* Event) override;

 private:
  QString FText;
  double FSpeed;
  int FTextWidth;
  QElapsedTimer FClock;
  QTimer FTimer;
};
