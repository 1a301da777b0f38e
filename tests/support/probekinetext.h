#pragma once

#include <QStringList>

#include "tkinetext.h"

/// A display that writes what happens to it into a log: "P<step>" for every
/// frame it paints, and whatever the test's event handlers add.
class ProbeKinetext : public TKinetext {
 public:
  using TKinetext::TKinetext;

  void Paint() override {
    log << QStringLiteral("P%1").arg(CurrentStep());
    TKinetext::Paint();
  }

  /// Logs the three stepping events as "B", "S" and "A".
  void LogSteppingEvents() {
    SetOnBeforeFirstStep([this](TObject*) { log << QStringLiteral("B"); });
    SetOnStep([this](TObject*) { log << QStringLiteral("S"); });
    SetOnAfterLastStep([this](TObject*) { log << QStringLiteral("A"); });
  }

  QString TakeLog() {
    const QString text = log.join(QLatin1Char(' '));
    log.clear();
    return text;
  }

  QStringList log;
};
