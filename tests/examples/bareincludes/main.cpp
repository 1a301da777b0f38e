// Bare includes as a program of the release before wrote them.

#include <exceptions.h>
#include <tkinetext.h>
#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TKinetext display(nullptr);
  try {
    display.Items()->SetStrings(1000, QStringLiteral("none"));
  } catch (const Exception&) {
    std::puts("refused: a line that is not there");
    return 0;
  }
  return 1;
}
