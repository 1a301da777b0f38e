#pragma once

// The glue between the display's C++ events and Python: handlers that hold
// a Python callable, and the hook calls that hand a line or a glyph to
// Python in Qt's types and take back what Python changed.

#include <Python.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "kinetexttypes.h"
#include "tcolor.h"
#include "tobject.h"

class Exception;
class QColor;
class QObject;
class TBitmap;
class TCustomKinetext;
class TFont;
class TKinetext;
struct KinetextTextLine;

namespace KinetextPy {

/// Prints the pending Python error through sys.excepthook; the display goes
/// on as if the hook had changed nothing.
void ReportError();

/// Sets the Python error that matches E: ValueError for a value out of
/// range, TypeError for a wrong kind, RuntimeError otherwise.
void SetError(const Exception& E);
/// Runs Change; an exception of the component model's becomes the Python
/// error SetError gives, and false is returned.
bool Guarded(const std::function<void()>& Change);
/// Hands Value to Set as a colour number; an invalid QColor is a
/// ValueError.
bool SetQColor(const QColor& Value, const std::function<void(TColor)>& Set);
/// Sets the colour of Display's font.
void SetFontColor(TCustomKinetext* Display, TColor Value);
/// @{
/// Sets Display's glyph from an image (nullptr or a null image empties it)
/// or from a BMP or PNG file. A file that is missing, not a regular file or
/// too long is an OSError; one that holds no such picture within the
/// limits a ValueError; either way the glyph stays.
bool SetGlyphImage(TCustomKinetext* Display, const QImage* Value);
bool SetGlyphFile(TCustomKinetext* Display, const QString& FileName);
/// @}
/// Sets Display's lines, within the display's limits.
bool SetItems(TCustomKinetext* Display, const QStringList& Value);

/// Calls a Python method that overrides a hook with Args (a new reference
/// or nullptr); true when it returned normally, its error reported.
bool CallHook(PyObject* Method, PyObject* Args);

/// @{
/// An event that calls F (None or nullptr: no handler). F is held by the
/// event; the GIL must be held.
TNotifyEvent NotifyEvent(PyObject* F);
TDrawTextLineEvent DrawTextLineEvent(PyObject* F);
TDrawGlyphEvent DrawGlyphEvent(PyObject* F);
/// @}
/// @{
/// The Python callable behind an event (a new reference), None when the
/// event is empty or was set from C++.
PyObject* CallableOf(const TNotifyEvent& Event);
PyObject* CallableOf(const TDrawTextLineEvent& Event);
PyObject* CallableOf(const TDrawGlyphEvent& Event);
/// @}

/// @{
/// Python's collector and the handlers Python set on Display: Visit is
/// handed every object they hold, so that a handler that holds its display
/// (a lambda, a closure, a functools.partial) makes a cycle the collector
/// sees; Clear empties them to break it. Handlers set from C++ are left
/// alone.
int VisitHandlers(const TKinetext& Display, visitproc Visit, void* Arg);
void ClearHandlers(TKinetext& Display);
/// @}
/// @{
/// What PyQt's QObject gives the collector of Object (the slots connected
/// to it): a class with collector code of its own takes the place of its
/// base classes', so it hands these on.
int VisitQObject(QObject* Object, visitproc Visit, void* Arg);
int ClearQObject(QObject* Object);
/// @}

/// What a hook written in Python does with the line it is handed: true
/// when it returned normally. The GIL is held while it runs.
using LineCall = std::function<bool(PyObject* Line)>;
using GlyphCall = std::function<bool(PyObject* Glyph)>;

/// Hands the line to Call as a TextLine and, when Call returned normally,
/// takes back its text, font and colour.
void CallWithLine(QString& LineText, TFont* LineFont, TTextStyle Style, int LineIndex,
                  double PercentDone, const LineCall& Call);
/// Hands a copy of the glyph to Call as a QImage and, when Call returned
/// normally, draws what it changed onto the glyph.
void CallWithGlyph(TBitmap* Glyph, const GlyphCall& Call);

/// @{
/// The C++ hook handed to a Python method that overrides it.
void LineToMethod(PyObject* Method, QString& LineText, TFont* LineFont, TTextStyle Style,
                  int LineIndex, double PercentDone);
void GlyphToMethod(PyObject* Method, TBitmap* Glyph, double PercentDone);
/// @}

/// @{
/// Python's call of the C++ hook of a base class: Base sees the line (or
/// glyph) in the component model's types, and what it changed comes back
/// into the Python object. False, with the Python error set, when the line
/// or glyph could not be handed over.
bool LineThroughBase(KinetextTextLine& Line,
                     const std::function<void(QString& LineText, TFont* LineFont)>& Base);
bool GlyphThroughBase(QImage& Glyph, const std::function<void(TBitmap* Glyph)>& Base);
/// @}

}  // namespace KinetextPy
