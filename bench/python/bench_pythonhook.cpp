// What a line hook written in Python costs per frame beside the same hook in
// C++ (samplehooks.h), on a display of 4 lines, and what a display made from
// Python costs with no hook beside one made in C++. The Python side runs in
// an interpreter embedded here, on the module as built; each hook call takes
// the GIL as it does under a PyQt event loop, which runs with it released.

#include <Python.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "../ratioreporter.h"
#include "samplehooks.h"
#include "tkinetext.h"
#include "tstringlist.h"

namespace {

const char* const kSetUp = R"(
import sys
sys.path.insert(0, module_dir)
from PyQt6 import sip
from PyQt6.QtGui import QColor
import kinetext

def number_and_colour(sender, line):
    line.Text = f"{line.LineIndex} {line.Text}"
    red = int(255 * min(max(line.PercentDone, 0), 100) / 100)
    line.Color = QColor(red, 0, 255 - red)
    if line.LineIndex == 1:
        line.Font.setBold(True)

def display(hooked):
    shown = kinetext.TKinetext()
    shown.resize(320, 120)
    shown.SetItems(["Kinetext", "from Python", "third line", "4"])
    if hooked:
        shown.SetOnDrawTextLine(number_and_colour)
    shown.show()
    kept.append(shown)
    return sip.unwrapinstance(shown)

kept = []
hooked = display(True)
plain = display(False)
)";

TKinetext* gPythonHooked = nullptr;
TKinetext* gPythonPlain = nullptr;

TKinetext* CppDisplay(bool hooked) {
  auto* shown = new TKinetext(static_cast<TComponent*>(nullptr));
  shown->resize(320, 120);
  TStringList lines;
  for (const char* line : {"Kinetext", "from Python", "third line", "4"}) lines.Add(line);
  shown->SetItems(&lines);
  if (hooked)
    shown->SetOnDrawTextLine(
        [](TObject*, QString& text, TFont* font, TTextStyle, int index, double percent) {
          samplehooks::NumberAndColour(text, font, index, percent);
        });
  shown->show();
  return shown;
}

void Frames(benchmark::State& state, TKinetext* display) {
  int step = 0;
  for (auto _ : state) {
    step = step % display->Steps() + 1;
    display->SetCurrentStep(step);
  }
}

void BM_LineHook_Cpp(benchmark::State& state) {
  static TKinetext* display = CppDisplay(true);
  Frames(state, display);
}
void BM_LineHook_Python(benchmark::State& state) {
  Frames(state, gPythonHooked);
}
void BM_NoHook_Cpp(benchmark::State& state) {
  static TKinetext* display = CppDisplay(false);
  Frames(state, display);
}
void BM_NoHook_Python(benchmark::State& state) {
  Frames(state, gPythonPlain);
}
BENCHMARK(BM_LineHook_Cpp);
BENCHMARK(BM_LineHook_Python);
BENCHMARK(BM_NoHook_Cpp);
BENCHMARK(BM_NoHook_Python);

// The address of the display that the set-up code named Name.
TKinetext* DisplayNamed(PyObject* globals, const char* name) {
  PyObject* address = PyDict_GetItemString(globals, name);
  return address ? static_cast<TKinetext*>(PyLong_AsVoidPtr(address)) : nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Py_Initialize();
  PyObject* globals = PyModule_GetDict(PyImport_AddModule("__main__"));
  PyObject* moduleDir = PyUnicode_FromString(KINETEXT_PYTHON_PATH);
  PyDict_SetItemString(globals, "module_dir", moduleDir);
  Py_DECREF(moduleDir);
  PyObject* done = PyRun_String(kSetUp, Py_file_input, globals, globals);
  if (!done) {
    PyErr_Print();
    return 1;
  }
  Py_DECREF(done);
  gPythonHooked = DisplayNamed(globals, "hooked");
  gPythonPlain = DisplayNamed(globals, "plain");
  PyThreadState* released = PyEval_SaveThread();

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto ratio = [&](const char* a, const char* b) {
    if (reporter.cpuTimes.count(a) && reporter.cpuTimes.count(b) && reporter.cpuTimes[b] > 0)
      std::printf("%s / %s: %.2f times the CPU per frame\n", a, b,
                  reporter.cpuTimes[a] / reporter.cpuTimes[b]);
  };
  ratio("BM_LineHook_Python", "BM_LineHook_Cpp");
  ratio("BM_NoHook_Python", "BM_NoHook_Cpp");

  PyEval_RestoreThread(released);
  return 0;
}
