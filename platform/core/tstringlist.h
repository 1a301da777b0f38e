#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QStringList>

#include "tobject.h"

/// A list of strings that tells its owner about every change through
/// OnChange: after each single change, and once at the end of a batch
/// bracketed by BeginUpdate and EndUpdate.
class KINETEXT_PLATFORMCORE_EXPORT TStringList : public TPersistent {
 public:
  TStringList() = default;

  int Count() const { return static_cast<int>(FStrings.size()); }
  /// The string at Index; throws EStringListError outside 0..Count-1.
  const QString& Strings(int Index) const;
  void SetStrings(int Index, const QString& Value);
  int Add(const QString& S);
  void Clear();
  const QStringList& ToStringList() const { return FStrings; }

  /// Copies the lines of another TStringList; raises OnChange once.
  /// Throws EConvertError for nil or any other class.
  void Assign(const TPersistent* Source) override;

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

 protected:
  const char* ClassName() const override { return "TStringList"; }

 private:
  void CheckIndex(int Index) const;
  void Changed();

  QStringList FStrings;
  int FUpdateCount = 0;
  bool FChangedInBatch = false;
  TNotifyEvent FOnChange;
};
