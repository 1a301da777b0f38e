// Start-up and the message loop of a program built from forms.

#include "tapplication.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QPalette>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleFactory>
#include <csignal>
#include <memory>

#include "errorbox.h"
#include "tform.h"

namespace {

int gSignalPipe[2] = {-1, -1};
bool gSignalsCaught = false;

void OnTerminationSignal(int) {
  const char byte = 1;
  // Only async-signal-safe work here: the event loop does the rest.
  [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &byte, 1);
}

// The desktop scheme the forms were drawn for: grey button faces with white
// highlights and dark grey shadows.
QPalette ClassicPalette() {
  QPalette p = QApplication::style()->standardPalette();
  const QColor face(0xC0, 0xC0, 0xC0);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::Button, face);
    p.setColor(group, QPalette::Light, Qt::white);
    p.setColor(group, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    p.setColor(group, QPalette::Dark, QColor(0x80, 0x80, 0x80));
    p.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(group, QPalette::Shadow, Qt::black);
    p.setColor(group, QPalette::WindowText, Qt::black);
    p.setColor(group, QPalette::ButtonText, Qt::black);
    p.setColor(group, QPalette::Base, Qt::white);
    p.setColor(group, QPalette::Text, Qt::black);
    p.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    p.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  p.setColor(QPalette::Disabled, QPalette::Window, face);
  p.setColor(QPalette::Disabled, QPalette::Button, face);
  return p;
}

}  // namespace

TApplication* Application() {
  static TApplication application;
  return &application;
}

void TApplication::Initialize() {
  InstallErrorBox();
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
    QApplication::setStyle(fusion);
  QApplication::setPalette(ClassicPalette());
}

void TApplication::CatchTerminationSignals() {
  if (gSignalsCaught) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0) return;
  gSignalsCaught = true;
  // A signal that comes before Run waits in the pipe until Run reads it.
  std::signal(SIGTERM, OnTerminationSignal);
  std::signal(SIGINT, OnTerminationSignal);
}

int TApplication::Run() {
  if (!FMainForm) return 0;
  // SIGTERM and SIGINT close the main form, so the program ends as when
  // the user closes the window.
  CatchTerminationSignals();
  std::unique_ptr<QSocketNotifier> notifier;
  if (gSignalsCaught) {
    notifier = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] {
      char byte = 0;
      [[maybe_unused]] const ssize_t got = ::read(gSignalPipe[0], &byte, 1);
      if (FMainForm) FMainForm->Close();
    });
  }
  FMainForm->Show();
  const int code = QApplication::exec();
  // Signals from here on wait in the pipe again; the program is ending.
  notifier.reset();
  TForm* form = FMainForm;
  FMainForm = nullptr;
  form->DoDestroy();
  delete form;
  return code;
}
