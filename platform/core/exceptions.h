#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QString>
#include <stdexcept>

/// Base of the errors that the platform layer raises. The message is kept as
/// a QString so that names and numbers reach the user unchanged.
class KINETEXT_PLATFORMCORE_EXPORT Exception : public std::runtime_error {
 public:
  explicit Exception(const QString& message)
      : std::runtime_error(message.toStdString()), FMessage(message) {}
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};

/// An object could not take the contents of another (Assign).
class KINETEXT_PLATFORMCORE_EXPORT EConvertError : public Exception {
  using Exception::Exception;
};

/// A list was indexed outside its items.
class KINETEXT_PLATFORMCORE_EXPORT EStringListError : public Exception {
  using Exception::Exception;
};

/// An operation was called on an object that is not in a state to do it.
class KINETEXT_PLATFORMCORE_EXPORT EInvalidOperation : public Exception {
  using Exception::Exception;
};

/// Stored data (a bitmap, a sound, a form) could not be read.
class KINETEXT_PLATFORMCORE_EXPORT EReadError : public Exception {
  using Exception::Exception;
};

/// An object could not be written as stored data (a form description).
class KINETEXT_PLATFORMCORE_EXPORT EWriteError : public Exception {
  using Exception::Exception;
};
