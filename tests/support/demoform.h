#pragma once

#include <QTest>
#include <memory>

#include "kinetextform.h"
#include "programstartup.h"
#include "sound.h"
#include "tapplication.h"
#include "tfont.h"

/// The real main form for a test: built from its form description with the
/// program's look, shown on the test's platform, and destroyed as the
/// program destroys it. Clips are recorded instead of played.
class DemoForm {
 public:
  DemoForm() {
    InitializeProgram();
    SetSoundPlayer([this](const TWaveFile&) {
      ++clipsPlayed;
      return true;
    });
    form = std::make_unique<TKinetextForm>(nullptr);
    form->Show();
  }
  ~DemoForm() {
    form->DoDestroy();
    form.reset();
    SetSoundPlayer({});
  }
  DemoForm(const DemoForm&) = delete;
  DemoForm& operator=(const DemoForm&) = delete;

  TKinetextForm* operator->() const { return form.get(); }
  TKinetextForm& operator*() const { return *form; }

  std::unique_ptr<TKinetextForm> form;
  int clipsPlayed = 0;
};
