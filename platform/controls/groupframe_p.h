#pragma once

// The frame of group boxes and radio groups: an etched line around the
// control, with the caption set into the top line.

#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "tcolor.h"

/// Height of the caption line, which the frame's top edge runs through.
inline int GroupCaptionHeight(const QWidget& Widget) {
  return QFontMetrics(Widget.font()).height();
}

/// Fills Widget with Background and draws the frame and Caption in
/// TextColor.
inline void PaintGroupFrame(QWidget& Widget, const QString& Caption, TColor Background,
                            TColor TextColor) {
  QPainter painter(&Widget);
  const QRect all = Widget.rect();
  painter.fillRect(all, ToQColor(Background));
  const int top = GroupCaptionHeight(Widget) / 2;
  const QRect frame(0, top, all.width() - 1, all.height() - top - 1);
  if (frame.width() < 2 || frame.height() < 2) return;
  painter.setPen(ToQColor(clBtnHighlight));
  painter.drawRect(frame.adjusted(1, 1, 0, 0));
  painter.setPen(ToQColor(clBtnShadow));
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  if (Caption.isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  QRect text = painter.fontMetrics().boundingRect(QRect(8, 0, all.width() - 16, all.height()),
                                                  flags, Caption);
  painter.fillRect(text.adjusted(-1, 0, 1, 0), ToQColor(Background));
  painter.setPen(ToQColor(TextColor));
  painter.drawText(text, flags, Caption);
}
