#pragma once

#include "exceptions.h"

/// The command line asks for something that cannot be done as asked; the
/// usage text follows the message.
class EUsageError : public Exception {
  using Exception::Exception;
};

/// A render could not be carried out: an unknown display, a pass that ends
/// too soon, an output that cannot be written.
class ERenderError : public Exception {
  using Exception::Exception;
};
