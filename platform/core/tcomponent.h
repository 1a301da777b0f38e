#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QString>
#include <map>
#include <vector>

#include "tobject.h"

/// Flags of TComponent::ComponentState.
enum TComponentStateFlag : unsigned {
  csLoading = 1u << 0,    ///< stored values are being applied
  csDesigning = 1u << 1,  ///< a form designer is editing the component
};
using TComponentState = unsigned;

/// A named component with an owner. The owner frees what it owns when it is
/// freed; a component freed earlier leaves its owner's list by itself.
class KINETEXT_PLATFORMCORE_EXPORT TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  const std::vector<TComponent*>& Components() const { return FComponents; }
  /// The owned component with this name (case-insensitive), or nullptr.
  TComponent* FindComponent(const QString& AName) const;

  const QString& Name() const { return FName; }
  void SetName(const QString& Value) { FName = Value; }
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }

  /// Names of the handlers a stored form bound to this component's events,
  /// by event name, so that a form writer can write them back.
  std::map<QString, QString>& BoundHandlers() { return FBoundHandlers; }
  const std::map<QString, QString>& BoundHandlers() const { return FBoundHandlers; }

  TComponentState ComponentState() const { return FComponentState; }
  bool Designing() const { return (FComponentState & csDesigning) != 0; }
  /// Lets a host such as a form designer mark the component as edited.
  void SetDesigning(bool Value);
  void SetLoading(bool Value);

 protected:
  const char* ClassName() const override { return "TComponent"; }
  /// Frees the owned components. ~TComponent does; a subclass whose own
  /// destructor must outlive them (a control, whose child widgets reach
  /// its event handling as they go) calls it first.
  void DestroyComponents();

 private:
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  QString FName;
  int FTag = 0;
  TComponentState FComponentState = 0;
  std::map<QString, QString> FBoundHandlers;
};
