// Every caption of the demonstration's window fits the space its control
// gives it: the faces that stand in for the form's fonts must be no wider
// than the layout was drawn for. CTest runs it at scale 1 and at scale 2.

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "demoform.h"
#include "tgroupbox.h"
#include "tlabel.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "tradiogroup.h"
#include "ttabsheet.h"

namespace {

/// A caption as it is drawn: "&" marks the next letter and is not shown,
/// "&&" shows one "&".
QString Shown(const QString& Caption) {
  QString shown;
  for (int i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == QLatin1Char('&') && i + 1 < Caption.size()) ++i;
    shown += Caption[i];
  }
  return shown;
}

/// Width and height that Text takes in Widget's font, on Widget's screen,
/// from the top left corner of its text cell: across, its advance or as far
/// as its pixels reach where the last glyph overhangs (italics, bold); down,
/// as far as its pixels reach. Qt's bounding boxes are a font's outer
/// bounds, larger than what is drawn, so the text is drawn here and its
/// last pixels found.
QSize TextSize(const QWidget* Widget, const QString& Text) {
  const QFontMetricsF metrics(Widget->font(), Widget);
  const qreal advance = metrics.horizontalAdvance(Text);
  const int margin = qCeil(metrics.height());
  const qreal ratio = Widget->devicePixelRatioF();
  QImage image(QSize(qCeil(advance) + 2 * margin, 2 * margin) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(Widget->font());
  painter.setPen(Qt::black);
  painter.drawText(QPointF(0, metrics.ascent()), Text);
  painter.end();
  int right = -1;
  int bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) {
        right = std::max(right, x);
        bottom = y;
      }
  const qreal inkRight = (right + 1) / ratio;
  return {qCeil(std::max(advance, inkRight) - 1e-9), qCeil((bottom + 1) / ratio - 1e-9)};
}

/// The area in which a Qt button draws its text, as its style lays it out.
QRect ButtonTextArea(const QAbstractButton* Button) {
  QStyleOptionButton option;
  option.initFrom(Button);
  option.text = Button->text();
  const QStyle* style = Button->style();
  if (qobject_cast<const QRadioButton*>(Button))
    return style->subElementRect(QStyle::SE_RadioButtonContents, &option, Button);
  if (qobject_cast<const QCheckBox*>(Button))
    return style->subElementRect(QStyle::SE_CheckBoxContents, &option, Button);
  if (qobject_cast<const QPushButton*>(Button))
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, Button);
  // A tool button's label fills it inside its frame.
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, Button);
  return Button->rect().adjusted(frame, frame, -frame, -frame);
}

struct Caption {
  QString where;  // class and text, for the failure message
  QSize needed;
  QSize space;
};

/// Adds every caption that Window shows now to All, with the space it has.
void AddCaptions(QWidget* Window, QMap<QString, Caption>& All) {
  auto add = [&](const QWidget* w, const QString& text, QSize space) {
    if (text.isEmpty() || !w->isVisible()) return;
    const QString where = QStringLiteral("%1 \"%2\"").arg(w->metaObject()->className(), text);
    All.insert(where, {where, TextSize(w, Shown(text)), space});
  };
  for (const QAbstractButton* button : Window->findChildren<QAbstractButton*>()) {
    if (qobject_cast<const QTabBar*>(button->parentWidget())) continue;  // scroll arrows
    add(button, button->text(), ButtonTextArea(button).size());
  }
  for (const QWidget* w : Window->findChildren<QWidget*>()) {
    // A label draws its caption across its own area, a group its caption on
    // its top line between 8 pixels of frame at each side.
    if (const auto* label = dynamic_cast<const TLabel*>(w)) {
      if (!label->WordWrap()) add(label, label->Caption(), label->size());
    } else if (const auto* group = dynamic_cast<const TGroupBox*>(w)) {
      add(group, group->Caption(), QSize(group->width() - 16, group->height()));
    } else if (const auto* radios = dynamic_cast<const TRadioGroup*>(w)) {
      add(radios, radios->Caption(), QSize(radios->width() - 16, radios->height()));
    } else if (const auto* panel = dynamic_cast<const TPanel*>(w)) {
      add(panel, panel->Caption(), panel->contentsRect().size());
    }
  }
  // A tab is as wide as its caption needs; it fits while the bar shows it whole.
  for (const QTabBar* bar : Window->findChildren<QTabBar*>()) {
    if (!bar->isVisible()) continue;
    for (int i = 0; i < bar->count(); ++i) {
      const QRect tab = bar->tabRect(i);
      const bool whole = bar->rect().contains(tab) && bar->elideMode() == Qt::ElideNone;
      const QString where = QStringLiteral("tab \"%1\"").arg(bar->tabText(i));
      All.insert(where, {where, TextSize(bar, Shown(bar->tabText(i))),
                         whole ? tab.size() : QSize(0, 0)});
    }
  }
}

/// Shows each page of Pages in turn, and each page of the page controls on
/// it, adding what the window shows each time.
void VisitPages(QWidget* Window, TPageControl* Pages, QMap<QString, Caption>& All) {
  const TTabSheet* was = Pages->ActivePage();
  for (int i = 0; i < Pages->PageCount(); ++i) {
    TTabSheet* page = Pages->Pages(i);
    Pages->SetActivePage(page);
    AddCaptions(Window, All);
    // Components have no meta-object of their own: find them as widgets.
    for (QWidget* w : page->findChildren<QWidget*>())
      if (auto* inner = dynamic_cast<TPageControl*>(w)) VisitPages(Window, inner, All);
  }
  Pages->SetActivePage(const_cast<TTabSheet*>(was));
}

}  // namespace

class TestCaptionsFit : public QObject {
  Q_OBJECT

 private slots:
  void everyCaptionFits();
};

void TestCaptionsFit::everyCaptionFits() {
  DemoForm f;
  QMap<QString, Caption> captions;
  VisitPages(&*f, f->PageControl2, captions);
  const QStringList checked = captions.keys();
  QStringList cut;
  for (const Caption& c : captions) {
    if (c.needed.width() > c.space.width() || c.needed.height() > c.space.height())
      cut << QStringLiteral("%1 needs %2 x %3, has %4 x %5")
                 .arg(c.where)
                 .arg(c.needed.width())
                 .arg(c.needed.height())
                 .arg(c.space.width())
                 .arg(c.space.height());
  }
  // The walk reaches every page, the radio groups' items and the tabs.
  for (const char* expected : {"\"taRightJustify\"", "\"Rockies/Great Basin\"",
                               "tab \"US States\"", "\"Text alignment\""})
    QVERIFY2(checked.filter(QLatin1String(expected)).size() > 0, expected);
  QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("\n") + cut.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestCaptionsFit)
#include "tst_captionsfit.moc"
