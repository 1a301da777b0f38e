// A newsroom window: a news ticker whose line of headlines loops without a
// break and takes up new headlines every few seconds while it runs, and a
// status bar whose message moves only when it is too long to read where it
// stands.
//   kinetext_ticker [--check | --picture FILE]

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <Kinetext/Platform/tfont.h>
#include <Kinetext/tkinetext.h>

#include "tickercheck.h"

namespace {

const QStringList kHeadlines = {
    QStringLiteral("Markets close higher for a third day"),
    QStringLiteral("Rain moves in from the west tonight"),
    QStringLiteral("Council approves the new tram line"),
    QStringLiteral("Harbour bridge reopens after repairs"),
    QStringLiteral("Home side wins the cup in extra time"),
    QStringLiteral("Library opens on Sundays from March"),
    QStringLiteral("Night trains return from Monday"),
};

// The ticker's one line: three headlines from First on, round the list.
QString HeadlinesFrom(int First) {
  QStringList shown;
  for (int i = 0; i < 3; ++i) shown << kHeadlines[(First + i) % kHeadlines.size()];
  return shown.join(QStringLiteral("   \u2022   "));
}

const QString kReady = QStringLiteral("Ready");
const QString kDownloading = QStringLiteral(
    "Downloading tonight's edition: 12 of 48 stories, 3.2 MB of 11.5 MB, about 20 seconds "
    "left; pictures follow once the text is in");

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Evening news"));
  auto* central = new QWidget(&window);
  auto* layout = new QVBoxLayout(central);
  window.setCentralWidget(central);

  auto* ticker = new TKinetext(central);
  ticker->SetQtItems({HeadlinesFrom(0)});
  ticker->Font()->SetName(QStringLiteral("DejaVu Sans"));
  ticker->Font()->SetSize(14);
  ticker->Font()->SetStyle(fsBold);
  ticker->SetQtColor(QColor(0x9b, 0x11, 0x1e));
  ticker->SetQtFontColor(Qt::white);
  ticker->SetScrollDirection(sdRightToLeft);
  ticker->SetContinuous(true);
  ticker->SetSpeed(60);           // logical pixels a second, however long the line
  ticker->SetPauseOnHover(true);  // holds still under the pointer, to be read
  ticker->SetFadeWidth(32);       // headlines fade in and out at the edges
  ticker->SetGap(48);             // the line loops, each copy 48 pixels behind the last
  ticker->setFixedHeight(40);
  layout->addWidget(ticker);

  // A new headline every five seconds, while the ticker runs: the copies on
  // screen keep theirs, and the next copy brings the new line.
  int first = 0;
  const auto nextHeadline = [&] { ticker->SetQtItems({HeadlinesFrom(++first)}); };
  QTimer headlines;
  QObject::connect(&headlines, &QTimer::timeout, nextHeadline);
  headlines.start(5000);

  auto* story = new QLabel(QStringLiteral("Point at the ticker to hold it still."), central);
  story->setAlignment(Qt::AlignCenter);
  layout->addWidget(story, 1);
  auto* download = new QPushButton(QStringLiteral("Download the edition"), central);
  download->setCheckable(true);
  layout->addWidget(download, 0, Qt::AlignCenter);

  auto* status = new TKinetext(window.statusBar());
  status->SetQtItems({kReady});
  status->Font()->SetName(QStringLiteral("DejaVu Sans"));
  status->Font()->SetSize(9);
  status->SetQtColor(window.palette().window().color());
  status->SetQtFontColor(window.palette().windowText().color());
  status->SetContinuous(true);
  status->SetSpeed(40);
  status->SetOverflowOnly(true);  // still while the message fits, moving while it does not
  status->SetFadeWidth(16);
  status->setFixedHeight(22);
  window.statusBar()->addWidget(status, 1);
  QObject::connect(download, &QPushButton::toggled, status,
                   [status](bool on) { status->SetQtItems({on ? kDownloading : kReady}); });

  ticker->SetEnabled(true);
  status->SetEnabled(true);
  window.resize(560, 170);
  window.show();
  return tickercheck::Run(app, {&window, ticker, status, download, nextHeadline});
}
