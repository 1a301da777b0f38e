#pragma once

#include <QString>
#include <memory>

class TForm;
class TKinetext;

/// The form a render takes its display from: the demonstration's main window
/// with its handlers bound, or a form read from a file. Shown off screen as
/// the program shows its window, and destroyed as the program destroys it.
class RenderForm {
 public:
  /// An empty FormFile means the demonstration's own window. A file whose
  /// form is of the demonstration's class gets its handlers too; any other
  /// form is read without handlers. Throws EReadError or ERenderError.
  explicit RenderForm(const QString& FormFile);
  ~RenderForm();
  RenderForm(const RenderForm&) = delete;
  RenderForm& operator=(const RenderForm&) = delete;

  /// The display called Name, with the pages that hold it brought to the
  /// front as a user's clicks would, so that the form's page handlers run.
  /// Throws ERenderError naming the form's displays when there is none.
  TKinetext* Display(const QString& Name);

 private:
  std::unique_ptr<TForm> FForm;
};
