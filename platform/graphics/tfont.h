#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QFont>
#include <QString>
#include <optional>
#include <vector>

#include "tcolor.h"
#include "tobject.h"

/// Flags of TFont::Style.
enum TFontStyle : unsigned {
  fsBold = 1u << 0,
  fsItalic = 1u << 1,
  fsUnderline = 1u << 2,
  fsStrikeOut = 1u << 3,
};
using TFontStyles = unsigned;

enum TFontPitch : unsigned char { fpDefault, fpVariable, fpFixed };

/// Stored identifiers: of the style flags by bit, of the pitches by ordinal.
inline const std::vector<QString> FontStyleIdentifiers = {"fsBold", "fsItalic", "fsUnderline",
                                                          "fsStrikeOut"};
inline const std::vector<QString> FontPitchIdentifiers = {"fpDefault", "fpVariable", "fpFixed"};

/// A font description. Height is in pixels (negative: the character height,
/// positive: the cell height); Size is in points at 96 pixels per inch.
/// Every change of an attribute raises OnChange.
class KINETEXT_PLATFORMGRAPHICS_EXPORT TFont : public TPersistent {
 public:
  TFont();

  const QString& Name() const { return FName; }
  void SetName(const QString& Value);
  int Height() const { return FHeight; }
  /// A height beyond MaxFontPixels either way is refused with ERangeError
  /// and changes nothing.
  void SetHeight(int Value);
  /// Points at 96 pixels per inch: -Height * 72 / 96, rounded.
  int Size() const;
  /// Refused like SetHeight when the height it makes is out of range.
  void SetSize(int Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);

  /// Copies name, height, style, pitch and colour from another TFont and
  /// raises OnChange once. Throws EConvertError for nil or another class.
  void Assign(const TPersistent* Source) override;
  bool SameAs(const TFont& Other) const;

  /// The Qt font these attributes describe (face names go through the
  /// platform's stand-in table).
  const QFont& ToQFont() const;
  /// A number naming the Qt font: fonts whose Qt fonts are equal have the
  /// same one (while the process-wide table of recent fonts holds it).
  /// Caches key on it instead of comparing Qt fonts.
  quint64 Identity() const {
    ToQFont();
    return FIdentity;
  }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  /// Process-wide switch for smoothing text edges; tests that check text
  /// pixels turn it off.
  static void SetAntialiasing(bool Value);

 protected:
  const char* ClassName() const override { return "TFont"; }

 private:
  void Changed();

  QString FName = QStringLiteral("MS Sans Serif");
  int FHeight = -11;
  TFontStyles FStyle = 0;
  TFontPitch FPitch = fpDefault;
  TColor FColor = clWindowText;
  TNotifyEvent FOnChange;
  // Made when first asked for: a default Qt font costs a look at the
  // application's font under a lock, too dear for every font copied.
  mutable std::optional<QFont> FQFont;
  mutable quint64 FIdentity = 0;
};
