#include "tcomponent.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
  if (FOwner) {
    FOwner->InsertComponent(this);
    // What a designer edits, it edits with everything the form owns.
    FComponentState = FOwner->FComponentState & csDesigning;
  }
}

TComponent::~TComponent() {
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  // Freeing one component may free others (a widget frees its child
  // widgets), and those leave the list themselves, so read it afresh.
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    last->FOwner = nullptr;
    FComponents.pop_back();
    delete last;
  }
}

TComponent* TComponent::FindComponent(const QString& AName) const {
  for (TComponent* c : FComponents)
    if (c->Name().compare(AName, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

void TComponent::SetDesigning(bool Value) {
  if (Value)
    FComponentState |= csDesigning;
  else
    FComponentState &= ~static_cast<unsigned>(csDesigning);
}

void TComponent::SetLoading(bool Value) {
  if (Value)
    FComponentState |= csLoading;
  else
    FComponentState &= ~static_cast<unsigned>(csLoading);
}

void TComponent::InsertComponent(TComponent* AComponent) { FComponents.push_back(AComponent); }

void TComponent::RemoveComponent(TComponent* AComponent) {
  FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent),
                    FComponents.end());
}
