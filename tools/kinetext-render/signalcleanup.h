#pragma once

#include <QString>

/// What a render is writing, taken away when SIGINT, SIGTERM or SIGHUP ends
/// the program (Ctrl-C, kill, a closed terminal). The program then ends as
/// the signal ends it by default, so that its caller sees which it was.
///
/// The handlers do only what is safe inside one: they remove folders by
/// the names kept here, with the files in them, newest first.
namespace SignalCleanup {
/// Installs the handlers; once, before anything is written.
void Install();
}  // namespace SignalCleanup

/// While it lives, Folder and the files in it are removed if a signal ends
/// the program. It does not remove the folder when it goes.
class RemovedOnSignal {
 public:
  explicit RemovedOnSignal(const QString& Folder);
  ~RemovedOnSignal();
  RemovedOnSignal(const RemovedOnSignal&) = delete;
  RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;

 private:
  int FSlot;
};

/// While it lives, a signal waits: it ends the program (and removes what is
/// kept) only once this goes, so that a step of several file operations is
/// not cut in two. Held ones may nest.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
};
