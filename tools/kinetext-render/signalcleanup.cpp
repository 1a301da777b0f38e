#include "signalcleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "rendererror.h"

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Folders by name; a slot whose name is empty is free. A render keeps two:
// its output folder, then the staging folder inside it, which is removed
// first as it holds the later slot.
constexpr int kSlots = 4;
char gFolders[kSlots][PATH_MAX];

// Who may touch gFolders: nobody (kIdle), the program between changes
// (kHeld), or a handler that is ending it (kEnding). A signal that comes
// while held is kept in gPending for the release to act on.
enum : int { kIdle, kHeld, kEnding };
std::atomic<int> gState{kIdle};
std::atomic<int> gPending{0};
int gHeldDepth = 0;  // the program's own thread only
static_assert(std::atomic<int>::is_always_lock_free, "used inside signal handlers");

// Unlinks every entry of the folder and then the folder; a folder that is
// not there is let be. Only system calls: nothing here may allocate.
void RemoveFolder(const char* Path) {
  for (int pass = 0; pass < 8; ++pass) {
    const int fd = ::open(Path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    alignas(dirent64) static char entries[16384];
    for (ssize_t n; (n = ::getdents64(fd, entries, sizeof entries)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
        at += entry->d_reclen;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) ::unlinkat(fd, name, 0);
      }
    }
    ::close(fd);
    if (::rmdir(Path) == 0 || errno != ENOTEMPTY) return;
  }
}

[[noreturn]] void RemoveAndEnd(int Signal) {
  for (int slot = kSlots - 1; slot >= 0; --slot)
    if (gFolders[slot][0] != '\0') RemoveFolder(gFolders[slot]);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  for (const int s : kSignals) ::sigaction(s, &byDefault, nullptr);
  // Blocked while its handler runs: it ends the program once let through.
  ::raise(Signal);
  sigset_t only;
  ::sigemptyset(&only);
  ::sigaddset(&only, Signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::_exit(128 + Signal);  // not reached
}

void OnSignal(int Signal) {
  gPending.store(Signal);
  int idle = kIdle;
  // Held: the release finishes what this began.
  if (gState.compare_exchange_strong(idle, kEnding)) RemoveAndEnd(Signal);
}

void Hold() {
  if (gHeldDepth++ > 0) return;
  for (int idle = kIdle; !gState.compare_exchange_strong(idle, kHeld); idle = kIdle)
    ::sched_yield();  // a handler on another thread is ending the program
}

void Release() {
  if (--gHeldDepth > 0) return;
  gState.store(kIdle);
  if (const int signal = gPending.load()) {
    int idle = kIdle;
    if (gState.compare_exchange_strong(idle, kEnding)) RemoveAndEnd(signal);
    for (;;) ::pause();  // the handler that took it ends the program
  }
}

}  // namespace

void SignalCleanup::Install() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  ::sigemptyset(&action.sa_mask);
  // One cleanup at a time: the others wait while it runs.
  for (const int s : kSignals) ::sigaddset(&action.sa_mask, s);
  for (const int s : kSignals) ::sigaction(s, &action, nullptr);
}

RemovedOnSignal::RemovedOnSignal(const QString& Folder) {
  const QByteArray name = QFile::encodeName(Folder);
  if (name.isEmpty() || name.size() >= PATH_MAX)
    throw ERenderError(QStringLiteral("cannot write into %1: its name is too long").arg(Folder));
  const SignalsHeld held;
  FSlot = 0;
  while (FSlot < kSlots && gFolders[FSlot][0] != '\0') ++FSlot;
  if (FSlot == kSlots)
    throw ERenderError(
        QStringLiteral("cannot write into %1: too many folders at once").arg(Folder));
  std::memcpy(gFolders[FSlot], name.constData(), static_cast<size_t>(name.size()) + 1);
}

RemovedOnSignal::~RemovedOnSignal() {
  const SignalsHeld held;
  gFolders[FSlot][0] = '\0';
}

SignalsHeld::SignalsHeld() {
  Hold();
}

SignalsHeld::~SignalsHeld() {
  Release();
}
