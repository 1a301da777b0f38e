#include "tstringlist.h"

#include "exceptions.h"

const QString& TStringList::Strings(int Index) const {
  CheckIndex(Index);
  return FStrings[Index];
}

void TStringList::SetStrings(int Index, const QString& Value) {
  CheckIndex(Index);
  FStrings[Index] = Value;
  Changed();
}

int TStringList::Add(const QString& S) {
  FStrings.append(S);
  Changed();
  return Count() - 1;
}

void TStringList::Clear() {
  if (FStrings.isEmpty()) return;
  FStrings.clear();
  Changed();
}

void TStringList::Assign(const TPersistent* Source) {
  const auto* other = dynamic_cast<const TStringList*>(Source);
  if (!other) AssignError(Source);
  if (other == this) return;
  BeginUpdate();
  FStrings = other->FStrings;
  FChangedInBatch = true;
  EndUpdate();
}

void TStringList::EndUpdate() {
  if (FUpdateCount == 0) return;
  if (--FUpdateCount == 0 && FChangedInBatch) {
    FChangedInBatch = false;
    if (FOnChange) FOnChange(this);
  }
}

void TStringList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

void TStringList::Changed() {
  if (FUpdateCount > 0) {
    FChangedInBatch = true;
    return;
  }
  if (FOnChange) FOnChange(this);
}
