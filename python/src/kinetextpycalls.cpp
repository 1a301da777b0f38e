#include "kinetextpycalls.h"

#include "graphicslimits.h"
#include "kinetextengine.h"
#include "kinetextqtvalues.h"
#include "kinetexttextline.h"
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

// A Python callable held by a C++ event. The reference is taken and given
// back with the GIL held; after the interpreter has ended it is left alone.
class Callable {
 public:
  explicit Callable(PyObject* F) : FObject(F) { Py_INCREF(FObject); }
  Callable(const Callable& Other) : FObject(Other.FObject) {
    Gil gil;
    Py_INCREF(FObject);
  }
  Callable& operator=(const Callable&) = delete;
  ~Callable() {
    if (!Py_IsInitialized()) return;
    Gil gil;
    Py_DECREF(FObject);
  }
  PyObject* Object() const { return FObject; }

 protected:
  // Calls the callable with Args (a new reference or nullptr), holding its
  // own reference for the call: the handler may delete the display, and so
  // this event, before it returns.
  static bool Call(PyObject* F, PyObject* Args) {
    Py_INCREF(F);
    const bool done = CallHook(F, Args);
    Py_DECREF(F);
    return done;
  }

 private:
  PyObject* FObject;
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
    Call(Object(), Py_BuildValue("(N)", SenderObject(Sender)));
  }
};

struct DrawTextLineHandler : Callable {
  using Callable::Callable;
  void operator()(TObject* Sender, QString& LineText, TFont* LineFont, TTextStyle Style,
                  int LineIndex, double PercentDone) const {
    Gil gil;
    PyObject* f = Object();
    CallWithLine(LineText, LineFont, Style, LineIndex, PercentDone, [&](PyObject* Line) {
      return Call(f, Py_BuildValue("(NO)", SenderObject(Sender), Line));
    });
  }
};

struct DrawGlyphHandler : Callable {
  using Callable::Callable;
  void operator()(TObject* Sender, TBitmap* Glyph, double PercentDone) const {
    Gil gil;
    PyObject* f = Object();
    CallWithGlyph(Glyph, [&](PyObject* Image) {
      return Call(f, Py_BuildValue("(NOd)", SenderObject(Sender), Image, PercentDone));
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
  PyObject* f = Py_None;
  if (const Handler* h = E.template target<Handler>()) f = h->Object();
  Py_INCREF(f);
  return f;
}

}  // namespace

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
  const QImage image(FileName);
  if (image.isNull()) {
    PyErr_Format(PyExc_OSError, "cannot read a picture from %s", FileName.toUtf8().constData());
    return false;
  }
  return SetGlyphImage(Display, &image);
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
