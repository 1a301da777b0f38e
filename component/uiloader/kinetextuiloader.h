#pragma once

#include <Kinetext/kinetextuiloader_export.h>

#include <QUiLoader>

/// A QUiLoader for .ui files that hold TKinetext displays, loaded at run
/// time by a program that links Kinetext.
///
/// Displays are made as the program's own TKinetext (not the Designer
/// plugin's copy), so that the program can reach them as TKinetext and
/// hook into them. Before Qt's loader applies a display's properties, each
/// property that takes one of the display's identifiers (ScrollDirection,
/// TextAlignment, GlyphLayout, TextStyle, TopObject) is checked: an
/// identifier that names none of its values, a set of several identifiers
/// (a|b) or an identifier given to a property that takes none is named in a
/// warning, and that property is left out, so the display keeps its value.
/// Qt's own loader would hand such a value on as a number that cannot tell
/// the name, or as the values of the set or-ed into another one. A file
/// nested more than kUiDepth elements deep is refused with a warning that
/// names the bound, and nothing of it is built.
class KINETEXT_UILOADER_EXPORT KinetextUiLoader : public QUiLoader {
  Q_OBJECT

 public:
  /// Elements inside one another that a file may hold, the outermost
  /// counted: many times what a form of nested layouts needs, and well
  /// within the stack that Qt's recursive reader takes for each.
  static constexpr int kUiDepth = 256;

  /// A loader with Qt's plugin paths, as QUiLoader has them.
  explicit KinetextUiLoader(QObject* Parent = nullptr);

  /// Reads the whole of Device and builds its widgets, as QUiLoader::load
  /// does, after the checks above. A file that is not well-formed goes to
  /// Qt's loader as it is, which reports it (errorString()); a file nested
  /// too deep gives nullptr and the warning alone. Hides
  /// QUiLoader::load, which is not virtual: call it on a KinetextUiLoader.
  QWidget* load(QIODevice* Device, QWidget* ParentWidget = nullptr);

  /// Makes a TKinetext for the class name "TKinetext", and what QUiLoader
  /// makes for any other.
  QWidget* createWidget(const QString& ClassName, QWidget* Parent = nullptr,
                        const QString& Name = QString()) override;
};
