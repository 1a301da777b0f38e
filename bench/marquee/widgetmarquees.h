#pragma once

#include <QObject>
#include <QWidget>

/// A window of Count widget marquees of one kind, four to a row, shown at
/// once; counts the paints that reach each of them.
class WidgetMarquees : public QObject {
 public:
  enum class Kind { Kinetext, Plain };

  WidgetMarquees(Kind Which, int Count);
  /// Paints so far, a mean over the displays.
  double FramesPerDisplay() const { return static_cast<double>(FPaints) / FCount; }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  QWidget FWindow;
  int FCount;
  long long FPaints = 0;
};
