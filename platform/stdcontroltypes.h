#pragma once

// Enumerations that several standard controls share. The identifiers are the
// ones stored forms use.

/// Frame of a window or a control. Controls take only bsNone and bsSingle;
/// bsSingle on a form means a fixed-size frame.
enum TFormBorderStyle : unsigned char {
  bsNone,
  bsSingle,
  bsSizeable,
  bsDialog,
  bsToolWindow,
  bsSizeToolWin,
};
using TBorderStyle = TFormBorderStyle;

/// One bevel of a panel.
enum TBevelCut : unsigned char { bvNone, bvLowered, bvRaised, bvSpace };

/// Scroll bars of a memo.
enum TScrollStyle : unsigned char { ssNone, ssHorizontal, ssVertical, ssBoth };

/// Horizontal placement of a control's text. Scoped, because the display
/// control's TTextAlignment uses the same identifiers at global scope.
enum class TAlignment : unsigned char { taLeftJustify, taRightJustify, taCenter };
