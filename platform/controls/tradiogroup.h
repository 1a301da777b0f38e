#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <QRect>
#include <memory>
#include <vector>

#include "tpropinfo.h"
#include "tstdcontrol.h"
#include "tstringlist.h"

class QRadioButton;

/// The cell of item Index when Count items are laid out in Columns columns
/// inside Area, filled column by column: the first ceil(Count / Columns)
/// items make the first column, top to bottom. Columns below 1 count as 1.
KINETEXT_PLATFORMCONTROLS_EXPORT QRect RadioGroupCell(const QRect& Area, int Count, int Columns,
                                                      int Index);

/// A framed group of radio buttons, one per line of Items. ItemIndex is the
/// selected item, -1 for none. OnClick is raised when the user selects an
/// item that was not selected; setting ItemIndex from code raises nothing.
class KINETEXT_PLATFORMCONTROLS_EXPORT TRadioGroup : public TStdControl {
 public:
  explicit TRadioGroup(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TRadioGroup() override;

  /// The captions of the buttons; every change rebuilds them. Their
  /// OnChange is the group's own link to the buttons; leave it alone.
  TStringList* Items() const { return FItems.get(); }
  /// Copies Value into Items.
  void SetItems(const TStringList* Value);
  int ItemIndex() const { return FItemIndex; }
  /// -1 deselects all; throws EInvalidOperation outside -1..Items.Count-1.
  void SetItemIndex(int Value);
  int Columns() const { return FColumns; }
  /// Kept within 1..16.
  void SetColumns(int Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TRadioGroup"; }
  void CaptionChanged() override { update(); }
  void FontChanged() override;
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  /// A click on the frame is not a choice.
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  void RebuildButtons();
  void ArrangeButtons();
  void ShowSelection();
  void UserClicked(int Index);

  std::unique_ptr<TStringList> FItems;
  std::vector<QRadioButton*> FButtons;
  int FItemIndex = -1;
  int FColumns = 1;
};
