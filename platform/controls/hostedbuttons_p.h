#pragma once

// Qt buttons as the standard controls host them: the whole control reacts
// to the mouse, not only the indicator and the text.

#include <QCheckBox>
#include <QRadioButton>

class WholeAreaCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }
};

/// Not auto-exclusive: the controls keep "one selected, or none" themselves.
class WholeAreaRadioButton : public QRadioButton {
 public:
  explicit WholeAreaRadioButton(QWidget* Parent) : QRadioButton(Parent) { setAutoExclusive(false); }

 protected:
  bool hitButton(const QPoint& Pos) const override { return rect().contains(Pos); }
};
