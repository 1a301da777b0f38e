#include "formsnapshot_p.h"

#include "tbitmap.h"
#include "tcomponent.h"
#include "tfont.h"
#include "tstringlist.h"

namespace {

// A copy of the contents of a stored object, of the kinds a form stores.
std::unique_ptr<TPersistent> CopyOf(TPersistent* object) {
  std::unique_ptr<TPersistent> copy;
  if (dynamic_cast<TFont*>(object))
    copy = std::make_unique<TFont>();
  else if (dynamic_cast<TStringList*>(object))
    copy = std::make_unique<TStringList>();
  else if (dynamic_cast<TBitmap*>(object))
    copy = std::make_unique<TBitmap>();
  else
    return nullptr;
  copy->Assign(object);
  return copy;
}

bool IsOrdinal(TPropKind kind) {
  return kind == TPropKind::Integer || kind == TPropKind::Boolean ||
         kind == TPropKind::Enumeration || kind == TPropKind::Color || kind == TPropKind::Set ||
         kind == TPropKind::Double;
}

}  // namespace

TComponentSnapshot::TComponentSnapshot(TComponent& Component, const TPropList& Properties)
    : FComponent(Component), FName(Component.Name()), FBoundHandlers(Component.BoundHandlers()) {
  for (const TPropInfo& p : Properties) {
    Saved saved;
    saved.Property = &p;
    if (IsOrdinal(p.Kind))
      saved.Ordinal = p.GetOrdinal(Component);
    else if (p.Kind == TPropKind::String || p.Kind == TPropKind::Component)
      saved.Text = p.GetString(Component);
    else if (p.Kind == TPropKind::Object)
      saved.Object = CopyOf(p.GetObject(Component));
    else if (p.Kind == TPropKind::Event && p.GetEvent)
      saved.Handler = p.GetEvent(Component);
    FSaved.push_back(std::move(saved));
  }
}

TComponentSnapshot::~TComponentSnapshot() = default;

void TComponentSnapshot::Restore() {
  // A setter may move other properties (an alignment moves the bounds, a
  // client size the size), so go over the values until they all stand.
  for (int pass = 0; pass < 3; ++pass) {
    bool changed = false;
    for (Saved& saved : FSaved) changed = RestoreValue(saved, pass == 0) || changed;
    if (!changed) break;
  }
  for (Saved& saved : FSaved) {
    if (!saved.Handler.has_value()) continue;
    try {
      saved.Property->SetEvent(FComponent, saved.Handler);
    } catch (...) {
      // The handler was bound before; nothing is lost by going on.
    }
  }
  FComponent.SetName(FName);
  FComponent.BoundHandlers() = FBoundHandlers;
}

bool TComponentSnapshot::RestoreValue(Saved& Value, bool FirstPass) {
  const TPropInfo& p = *Value.Property;
  // The read's own error is the one to report: a value the component held
  // before is set again, and one it refuses now leaves the others to go on.
  try {
    if (IsOrdinal(p.Kind)) {
      if (p.GetOrdinal(FComponent) == Value.Ordinal) return false;
      p.SetOrdinal(FComponent, Value.Ordinal);
      return true;
    }
    if (p.Kind == TPropKind::String || p.Kind == TPropKind::Component) {
      if (p.GetString(FComponent) == Value.Text) return false;
      p.SetString(FComponent, Value.Text);
      return true;
    }
    if (p.Kind == TPropKind::Object && Value.Object && FirstPass)
      p.GetObject(FComponent)->Assign(Value.Object.get());
  } catch (...) {
  }
  return false;
}
