#pragma once

#include <QQmlApplicationEngine>
#include <QString>
#include <atomic>

class QQmlComponent;

/// A window of Count QML marquees, four to a row: the grid in
/// marquee-grid.qml with the marquee of DelegateFile in each cell. Counts the
/// window's frames.
class QuickMarquees {
 public:
  QuickMarquees(const QString& DelegateFile, int Count);
  ~QuickMarquees();
  /// What went wrong loading the files; empty when the window is up.
  QString Error() const { return FError; }
  /// Frames the window has shown so far.
  double Frames() const { return static_cast<double>(FFrames.load()); }

 private:
  QQmlApplicationEngine FEngine;
  QQmlComponent* FDelegate = nullptr;
  QString FError;
  std::atomic<long long> FFrames{0};
};
