#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <functional>

class TObject;

/// The one-parameter event of the component model: the sender only.
using TNotifyEvent = std::function<void(TObject* Sender)>;

/// Root of the component model's class tree. Objects are freed through it.
class KINETEXT_PLATFORMCORE_EXPORT TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

/// An object whose contents can be copied from another object with Assign.
class KINETEXT_PLATFORMCORE_EXPORT TPersistent : public TObject {
 public:
  /// Copies the contents of Source into this object. Throws EConvertError
  /// when Source is of a class this object cannot take its contents from.
  virtual void Assign(const TPersistent* Source);

 protected:
  /// Raises the assignment error for Source; called when no class knows how
  /// to copy Source into this object.
  [[noreturn]] void AssignError(const TPersistent* Source) const;
  virtual const char* ClassName() const { return "TPersistent"; }
};
