#pragma once

// Enumerations that several standard controls share, each with the
// identifiers that stored forms use, by ordinal.

#include <QString>
#include <vector>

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
inline const std::vector<QString> FormBorderStyleIdentifiers = {
    "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"};
/// The two that a control takes.
inline const std::vector<QString> BorderStyleIdentifiers(FormBorderStyleIdentifiers.begin(),
                                                         FormBorderStyleIdentifiers.begin() + 2);

/// One bevel of a panel.
enum TBevelCut : unsigned char { bvNone, bvLowered, bvRaised, bvSpace };
inline const std::vector<QString> BevelCutIdentifiers = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};

/// Scroll bars of a memo.
enum TScrollStyle : unsigned char { ssNone, ssHorizontal, ssVertical, ssBoth };
inline const std::vector<QString> ScrollStyleIdentifiers = {"ssNone", "ssHorizontal", "ssVertical",
                                                            "ssBoth"};

/// Horizontal placement of a control's text. Scoped, because the display
/// control's TTextAlignment uses the same identifiers at global scope.
enum class TAlignment : unsigned char { taLeftJustify, taRightJustify, taCenter };
inline const std::vector<QString> AlignmentIdentifiers = {"taLeftJustify", "taRightJustify",
                                                          "taCenter"};
