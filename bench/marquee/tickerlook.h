#pragma once

#include <QColor>
#include <QString>

// What every marquee of the comparison shows, whatever draws it: one ticker
// line in a strip, right to left at the same pixels a second. N strips sit
// in one window, kColumns to a row.
namespace TickerLook {

inline const QString kText = QStringLiteral(
    "ACME 102.34 +0.8%   GLOBEX 55.10 -1.2%   INITECH 12.07 +3.1%   UMBRELLA 88.40 -0.4%");
inline constexpr int kStripWidth = 240;
inline constexpr int kStripHeight = 24;
inline constexpr int kColumns = 4;
inline constexpr int kPixelSize = 14;
inline constexpr double kSpeed = 60;  // logical pixels a second
inline const QString kFontFamily = QStringLiteral("Arial");
inline const QColor kBackground = QColor(0x10, 0x18, 0x30);
inline const QColor kForeground = QColor(0xf0, 0xd0, 0x40);

// Size of a window of Count strips.
inline int WindowWidth(int Count) {
  return (Count < kColumns ? Count : kColumns) * kStripWidth;
}
inline int WindowHeight(int Count) {
  return (Count + kColumns - 1) / kColumns * kStripHeight;
}

}  // namespace TickerLook
