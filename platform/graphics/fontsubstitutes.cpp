#include "fontsubstitutes.h"

#include <QFont>
#include <QStringList>
#include <mutex>

void InstallFontSubstitutes() {
  static std::once_flag once;
  std::call_once(once, [] {
    struct Substitute {
      const char* face;
      const char* standIn;
    };
    static const Substitute table[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Garamond", "EB Garamond"},
        {"Book Antiqua", "P052"},
        {"Matura MT Script Capitals", "Z003"},
    };
    for (const Substitute& s : table)
      QFont::insertSubstitutions(
          QString::fromLatin1(s.face),
          QStringList() << QString::fromLatin1(s.standIn) << QStringLiteral("DejaVu Sans"));
  });
}
