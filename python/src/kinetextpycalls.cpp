#include "kinetextpycalls.h"

#include "graphicslimits.h"
#include "kinetextengine.h"
#include "kinetextqtvalues.h"
#include "kinetexttextline.h"
#include "picturedata.h"
#include "regularfile.h"
#include "sipAPIkinetext.h"
#include "tbitmap.h"
#include "tfont.h"
#include "tkinetext.h"
#include "tstringlist.h"

namespace KinetextPy {

namespace {

// The GIL for the life of the object: events are raised from Qt's event
// loop, which PyQt runs with the GIL released.
class Gil {
 public:
  Gil() : FState(PyGILState_Ensure()) {}
  ~Gil() { PyGILState_Release(FState); }
  Gil(const Gil&) = delete;
  Gil& operator=(const Gil&) = delete;

 private:
  PyGILState_STATE FState;
};

// A Python callable held by a C++ event. A bound method is held as PyQt
// holds a slot: its function, and its object only weakly, so that a handler
// on the object's own display keeps no cycle alive that Python cannot see;
// once the object has gone the handler does nothing. References are taken
// and given back with the GIL held; after the interpreter has ended they are
// left alone.
class Callable {
 public:
  explicit Callable(PyObject* F) : FFunction(F) {
    if (PyMethod_Check(F)) {
      FSelf = PyWeakref_NewRef(PyMethod_GET_SELF(F), nullptr);
      if (FSelf)
        FFunction = PyMethod_GET_FUNCTION(F);
      else
        PyErr_Clear();  // an object without weak references is held whole
    }
    Py_INCREF(FFunction);
  }
  Callable(const Callable& Other) : FFunction(Other.FFunction), FSelf(Other.FSelf) {
    Gil gil;
    Py_INCREF(FFunction);
    Py_XINCREF(FSelf);
  }
  Callable& operator=(const Callable&) = delete;
  ~Callable() {
    if (!Py_IsInitialized()) return;
    Gil gil;
    Py_DECREF(FFunction);
    Py_XDECREF(FSelf);
  }
  // The callable as it was given (a new reference), None once a bound
  // method's object has gone.
  PyObject* Object() const {
    if (!FSelf) {
      Py_INCREF(FFunction);
      return FFunction;
    }
    PyObject* self = PyWeakref_GetObject(FSelf);
    if (self == Py_None) Py_RETURN_NONE;
    return PyMethod_New(FFunction, self);
  }
  // Python's collector: the references this callable holds.
  int Visit(visitproc visit, void* arg) const {
    Py_VISIT(FFunction);
    Py_VISIT(FSelf);
    return 0;
  }

 protected:
  // Calls the callable with Args (a new reference or nullptr). The call
  // holds its own reference: the handler may delete the display, and so
  // this event, before it returns.
  bool Call(PyObject* Args) const {
    PyObject* f = Object();
    if (!f || f == Py_None) {
      Py_XDECREF(f);
      Py_XDECREF(Args);
      return false;
    }
    const bool done = CallHook(f, Args);
    Py_DECREF(f);
    return done;
  }

 private:
  PyObject* FFunction;
  PyObject* FSelf = nullptr;  // a weak reference to a bound method's object
};

// The Python object of the display that raised an event.
PyObject* SenderObject(TObject* Sender) {
  if (auto* display = dynamic_cast<TKinetext*>(Sender))
    return sipConvertFromType(display, sipType_TKinetext, nullptr);
  Py_RETURN_NONE;
}

struct NotifyHandler : Callable {
  using Callable::Callable;
  void operator()(TObject* Sender) const {
    Gil gil;
    Call(Py_BuildValue("(N)", SenderObject(Sender)));
  }
};

struct DrawTextLineHandler : Callable {
  using Callable::Callable;
  void operator()(TObject* Sender, QString& LineText, TFont* LineFont, TTextStyle Style,
                  int LineIndex, double PercentDone) const {
    Gil gil;
    CallWithLine(LineText, LineFont, Style, LineIndex, PercentDone, [&](PyObject* Line) {
      return Call(Py_BuildValue("(NO)", SenderObject(Sender), Line));
    });
  }
};

struct DrawGlyphHandler : Callable {
  using Callable::Callable;
  void operator()(TObject* Sender, TBitmap* Glyph, double PercentDone) const {
    Gil gil;
    CallWithGlyph(Glyph, [&](PyObject* Image) {
      return Call(Py_BuildValue("(NOd)", SenderObject(Sender), Image, PercentDone));
    });
  }
};

template <class Handler, class Event>
Event EventOf(PyObject* F) {
  if (!F || F == Py_None) return {};
  return Event(Handler(F));
}

template <class Handler, class Event>
PyObject* CallableIn(const Event& E) {
  if (const Handler* h = E.template target<Handler>()) return h->Object();
  Py_RETURN_NONE;
}

template <class Handler, class Event>
int VisitIn(const Event& E, visitproc Visit, void* Arg) {
  const Handler* h = E.template target<Handler>();
  return h ? h->Visit(Visit, Arg) : 0;
}

// Empties the event if Python set it. The handler is let go only once the
// event is empty: letting go may run Python code that reaches the display.
template <class Handler, class Event>
void ClearIn(TKinetext& Display, const Event& (TKinetext::*Get)() const,
             void (TKinetext::*Set)(Event)) {
  if (!(Display.*Get)().template target<Handler>()) return;
  const Event held = (Display.*Get)();
  (Display.*Set)(Event());
}

}  // namespace

int VisitHandlers(const TKinetext& Display, visitproc Visit, void* Arg) {
  for (const TNotifyEvent* e :
       {&Display.OnBeforeFirstStep(), &Display.OnStep(), &Display.OnAfterLastStep()})
    if (const int r = VisitIn<NotifyHandler>(*e, Visit, Arg)) return r;
  if (const int r = VisitIn<DrawTextLineHandler>(Display.OnDrawTextLine(), Visit, Arg)) return r;
  return VisitIn<DrawGlyphHandler>(Display.OnDrawGlyph(), Visit, Arg);
}

void ClearHandlers(TKinetext& Display) {
  using K = TKinetext;
  ClearIn<NotifyHandler, TNotifyEvent>(Display, &K::OnBeforeFirstStep, &K::SetOnBeforeFirstStep);
  ClearIn<NotifyHandler, TNotifyEvent>(Display, &K::OnStep, &K::SetOnStep);
  ClearIn<NotifyHandler, TNotifyEvent>(Display, &K::OnAfterLastStep, &K::SetOnAfterLastStep);
  ClearIn<DrawTextLineHandler, TDrawTextLineEvent>(Display, &K::OnDrawTextLine,
                                                   &K::SetOnDrawTextLine);
  ClearIn<DrawGlyphHandler, TDrawGlyphEvent>(Display, &K::OnDrawGlyph, &K::SetOnDrawGlyph);
}

int VisitQObject(QObject* Object, visitproc Visit, void* Arg) {
  const auto* type = reinterpret_cast<const sipClassTypeDef*>(sipType_QObject);
  return type->ctd_traverse ? type->ctd_traverse(Object, Visit, Arg) : 0;
}

int ClearQObject(QObject* Object) {
  const auto* type = reinterpret_cast<const sipClassTypeDef*>(sipType_QObject);
  return type->ctd_clear ? type->ctd_clear(Object) : 0;
}

void SetError(const Exception& E) {
  PyObject* type = PyExc_RuntimeError;
  if (dynamic_cast<const ERangeError*>(&E))
    type = PyExc_ValueError;
  else if (dynamic_cast<const EConvertError*>(&E))
    type = PyExc_TypeError;
  PyErr_SetString(type, E.Message().toUtf8().constData());
}

bool Guarded(const std::function<void()>& Change) {
  try {
    Change();
    return true;
  } catch (const Exception& e) {
    SetError(e);
    return false;
  }
}

bool SetQColor(const QColor& Value, const std::function<void(TColor)>& Set) {
  if (!Value.isValid()) {
    PyErr_SetString(PyExc_ValueError, "an invalid QColor names no colour");
    return false;
  }
  Set(KinetextQtValues::FromQColor(Value));
  return true;
}

void SetFontColor(TCustomKinetext* Display, TColor Value) {
  TFont font;
  font.Assign(Display->Font());
  font.SetColor(Value);
  Display->SetFont(&font);
}

bool SetGlyphImage(TCustomKinetext* Display, const QImage* Value) {
  if (!Value || Value->isNull()) {
    Display->SetGlyph(nullptr);
    return true;
  }
  return Guarded([&] {
    TBitmap glyph;
    glyph.SetHandle(std::make_unique<QImage>(*Value));
    Display->SetGlyph(&glyph);
  });
}

bool SetGlyphFile(TCustomKinetext* Display, const QString& FileName) {
  // Read as the QML item reads its glyph: a file that is not a regular one
  // or is too long is not read at all, and only a BMP or PNG within the
  // limits is taken.
  const QByteArray name = FileName.toUtf8();
  QByteArray data;
  const QString unread = ReadRegularFile(FileName, data);
  if (!unread.isEmpty()) {
    PyErr_Format(PyExc_OSError, "cannot read the glyph %s: %s", name.constData(),
                 unread.toUtf8().constData());
    return false;
  }
  TBitmap glyph;
  const QString refused = LoadPictureData(data, glyph);
  if (!refused.isEmpty()) {
    PyErr_Format(PyExc_ValueError, "the glyph %s is not taken: %s", name.constData(),
                 refused.toUtf8().constData());
    return false;
  }
  return Guarded([&] { Display->SetGlyph(&glyph); });
}

bool SetItems(TCustomKinetext* Display, const QStringList& Value) {
  return Guarded([&] {
    TStringList items;
    for (const QString& line : Value) items.Add(line);
    Display->Engine()->SetItems(&items);
  });
}

bool CallHook(PyObject* Method, PyObject* Args) {
  if (!Args) {
    ReportError();
    return false;
  }
  PyObject* result = PyObject_CallObject(Method, Args);
  Py_DECREF(Args);
  if (!result) {
    ReportError();
    return false;
  }
  Py_DECREF(result);
  return true;
}

void ReportError() {
  // PyErr_Print hands the error to sys.excepthook; no exception of Python's
  // may stay pending once control goes back to C++.
  if (PyErr_Occurred()) PyErr_Print();
}

TNotifyEvent NotifyEvent(PyObject* F) {
  return EventOf<NotifyHandler, TNotifyEvent>(F);
}
TDrawTextLineEvent DrawTextLineEvent(PyObject* F) {
  return EventOf<DrawTextLineHandler, TDrawTextLineEvent>(F);
}
TDrawGlyphEvent DrawGlyphEvent(PyObject* F) {
  return EventOf<DrawGlyphHandler, TDrawGlyphEvent>(F);
}

PyObject* CallableOf(const TNotifyEvent& Event) {
  return CallableIn<NotifyHandler>(Event);
}
PyObject* CallableOf(const TDrawTextLineEvent& Event) {
  return CallableIn<DrawTextLineHandler>(Event);
}
PyObject* CallableOf(const TDrawGlyphEvent& Event) {
  return CallableIn<DrawGlyphHandler>(Event);
}

void CallWithLine(QString& LineText, TFont* LineFont, TTextStyle Style, int LineIndex,
                  double PercentDone, const LineCall& Call) {
  Gil gil;
  auto* line = new KinetextTextLine(LineText, *LineFont, Style, LineIndex, PercentDone);
  // Python owns the object: a hook that keeps it keeps a line of its own.
  PyObject* object = sipConvertFromNewType(line, sipType_KinetextTextLine, nullptr);
  if (!object) {
    ReportError();
    return;
  }
  if (Call(object)) {
    // A value the hook handed back and the line refuses is its error too.
    if (!Guarded([&] { line->ApplyTo(LineText, *LineFont); })) ReportError();
  }
  Py_DECREF(object);
}

void CallWithGlyph(TBitmap* Glyph, const GlyphCall& Call) {
  Gil gil;
  const QImage before = Glyph->Image();
  auto* image = new QImage(before);
  PyObject* object = sipConvertFromNewType(image, sipType_QImage, nullptr);
  if (!object) {
    ReportError();
    return;
  }
  // Drawing on the image detaches it from the glyph's pixels: its cache key
  // then tells that the hook drew.
  if (Call(object) && image->cacheKey() != before.cacheKey() && !image->isNull()) {
    const QSizeF size = image->deviceIndependentSize();
    Glyph->Canvas()->DrawImage(
        Rect(0, 0, Glyph->Width(), Glyph->Height()), *image,
        Rect(0, 0, static_cast<int>(size.width()), static_cast<int>(size.height())));
  }
  Py_DECREF(object);
}

void LineToMethod(PyObject* Method, QString& LineText, TFont* LineFont, TTextStyle Style,
                  int LineIndex, double PercentDone) {
  CallWithLine(LineText, LineFont, Style, LineIndex, PercentDone,
               [&](PyObject* Line) { return CallHook(Method, Py_BuildValue("(O)", Line)); });
}

void GlyphToMethod(PyObject* Method, TBitmap* Glyph, double PercentDone) {
  CallWithGlyph(Glyph, [&](PyObject* Image) {
    return CallHook(Method, Py_BuildValue("(Od)", Image, PercentDone));
  });
}

bool LineThroughBase(KinetextTextLine& Line,
                     const std::function<void(QString& LineText, TFont* LineFont)>& Base) {
  QString text;
  TFont font;
  if (!Guarded([&] { Line.ApplyTo(text, font); })) return false;
  Base(text, &font);
  Line.Reset(text, font);
  return !PyErr_Occurred();
}

bool GlyphThroughBase(QImage& Glyph, const std::function<void(TBitmap* Glyph)>& Base) {
  TBitmap bitmap;
  if (!Glyph.isNull() && !Guarded([&] { bitmap.SetHandle(std::make_unique<QImage>(Glyph)); }))
    return false;
  Base(&bitmap);
  Glyph = bitmap.Image();
  return !PyErr_Occurred();
}

}  // namespace KinetextPy
