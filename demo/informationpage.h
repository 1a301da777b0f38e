#pragma once

#include "formbinding.h"

class TGroupBox;
class TImage;
class TLabel;
class TMemo;
class TPanel;

#define KT_INFORMATION_PAGE_COMPONENTS(X) \
  X(TGroupBox, GroupBox1)                 \
  X(TLabel, Label3)                       \
  X(TLabel, Label4)                       \
  X(TPanel, Panel1)                       \
  X(TImage, Image1)                       \
  X(TMemo, Memo2)                         \
  X(TMemo, Memo1)

/// The "Information" page: what the description says, and nothing to do.
struct TInformationPage {
  KT_DECLARE_MEMBERS(KT_INFORMATION_PAGE_COMPONENTS, KT_NO_HANDLERS)
};
