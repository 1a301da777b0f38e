#include "fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <mutex>

namespace {

struct Substitute {
  const char* face;
  const char* standIn;
};

const Substitute kTable[] = {
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    // The forms were laid out for this narrow bitmap face; a sans face of
    // ordinary width cuts the longer captions (a radio button's
    // "taRightJustify"), a narrow one keeps them whole at every scale.
    {"MS Sans Serif", "Nimbus Sans Narrow"},
    {"Garamond", "EB Garamond"},
    {"Book Antiqua", "P052"},
    {"Matura MT Script Capitals", "Z003"},
};

QStringList StandIns(const char* standIn) {
  return QStringList() << QString::fromLatin1(standIn) << QStringLiteral("DejaVu Sans");
}

}  // namespace

void InstallFontSubstitutes() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (const Substitute& s : kTable)
      QFont::insertSubstitutions(QString::fromLatin1(s.face), StandIns(s.standIn));
  });
}

QString InstalledFace(const QString& Face) {
  // Only the faces of the table have stand-ins; the answer is kept by row.
  // The font database needs the application.
  const auto row = std::find_if(std::begin(kTable), std::end(kTable), [&](const Substitute& s) {
    return Face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0;
  });
  if (row == std::end(kTable) || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return Face;
  static QMutex mutex;
  static std::array<std::optional<QString>, std::size(kTable)> known;
  const QMutexLocker lock(&mutex);
  std::optional<QString>& answer = known[row - std::begin(kTable)];
  if (answer) return *answer;
  const QStringList families = QFontDatabase::families();
  // A family that several foundries make is listed once for each, as
  // "Family [Foundry]".
  auto installed = [&](const QString& f) {
    const QString withFoundry = f + QStringLiteral(" [");
    return std::any_of(families.begin(), families.end(), [&](const QString& family) {
      return family.compare(f, Qt::CaseInsensitive) == 0 ||
             family.startsWith(withFoundry, Qt::CaseInsensitive);
    });
  };
  QString face = Face;
  if (!installed(Face)) {
    for (const QString& standIn : StandIns(row->standIn))
      if (installed(standIn)) {
        face = standIn;
        break;
      }
  }
  answer = face;
  return face;
}
