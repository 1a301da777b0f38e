// The least any Qt Widgets program pays to keep an area of the general
// display's size moving at its rate: a bare widget of that size in a window
// of the main form's size, repainted whole from a finished image every 90 ms
// (the display's interval as the form starts), with nothing composed.
// scripts/idle-cpu.sh measures it beside the demonstration.

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Area : public QWidget {
 public:
  explicit Area(QWidget* parent) : QWidget(parent), FImage(393, 193, QImage::Format_RGB32) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    FImage.fill(Qt::lightGray);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(this).drawImage(event->rect(), FImage, event->rect());
  }

 private:
  QImage FImage;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Idle floor"));
  window.setFixedSize(419, 395);
  Area area(&window);
  area.setGeometry(8, 30, 393, 193);
  window.show();
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, &area, [&area] { area.repaint(); });
  timer.start(90);
  return QApplication::exec();
}
