#pragma once

#include <QStringList>

#include "errorhandler.h"

/// Collects what reaches the program's error handler while it lives, and puts
/// the default handler back on every way out of the scope (a failed QVERIFY
/// returns early), so no later test calls a handler that captured a local
/// that is gone.
class TErrorLog {
 public:
  TErrorLog() {
    ErrorHandler()->SetOnException([this](const QString& m) { Messages << m; });
  }
  ~TErrorLog() { ErrorHandler()->SetOnException({}); }
  TErrorLog(const TErrorLog&) = delete;
  TErrorLog& operator=(const TErrorLog&) = delete;

  QStringList Messages;
};
