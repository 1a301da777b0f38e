#pragma once

#include <QString>
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "tpropinfo.h"

class TComponent;

/// What reading a form may change in the component it reads into: its name,
/// its published properties and the names of its bound handlers, taken
/// before the read so that a failed read can put them back.
class TComponentSnapshot {
 public:
  TComponentSnapshot(TComponent& Component, const TPropList& Properties);
  ~TComponentSnapshot();
  TComponentSnapshot(const TComponentSnapshot&) = delete;
  TComponentSnapshot& operator=(const TComponentSnapshot&) = delete;

  /// Sets every property back through its setter in stream order, the
  /// values before the events, then the name and the bound handlers.
  void Restore();

 private:
  struct Saved {
    const TPropInfo* Property = nullptr;
    std::int64_t Ordinal = 0;
    QString Text;
    std::unique_ptr<TPersistent> Object;
    std::any Handler;
  };

  bool RestoreValue(Saved& Value, bool FirstPass);

  TComponent& FComponent;
  QString FName;
  std::map<QString, QString> FBoundHandlers;
  std::vector<Saved> FSaved;
};
