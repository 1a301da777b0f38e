#include "errorhandler.h"

#include <cstdio>

#include "exceptions.h"

TErrorHandler* ErrorHandler() {
  static TErrorHandler handler;
  return &handler;
}

void TErrorHandler::HandleException(std::exception_ptr Error) {
  QString message;
  try {
    std::rethrow_exception(Error);
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  ShowException(message);
}

void TErrorHandler::ShowException(const QString& Message) {
  if (FOnException) {
    // The program's own handler may fail too; nothing may leave here into
    // Qt's event loop, so both messages go to the error output.
    try {
      FOnException(Message);
    } catch (...) {
      std::fprintf(stderr, "%s\n(the error handler failed on it as well)\n", qPrintable(Message));
    }
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(Message));
  if (FErrorBox) FErrorBox(Message);
}
