// The form: fixed frame, title-bar buttons, centring on first show, and the
// create and destroy events.

#include <QScreen>
#include <QtTest>

#include "errorlog.h"
#include "exceptions.h"
#include "tapplication.h"
#include "tform.h"

// Drives a TForm through its setters and checks what Qt then reports: size, title, window flags
// and position, and after that the order of the create and destroy events. Each test builds its
// own ownerless form on the stack, so no form state passes from one test to the next.
// titleBarButtons runs once for each row added by titleBarButtons_data. The tests that call Show
// wait for the window to be exposed before they measure it, because the window system may apply
// size and position late.
class TestTForm : public QObject {
  Q_OBJECT

 private slots:
  void singleBorderKeepsClientSize();
  void titleBarButtons_data();
  void titleBarButtons();
  void screenCenterCentresOnFirstShow();
  void createAndDestroyEvents();
};

void TestTForm::singleBorderKeepsClientSize() {
  TForm form(nullptr);
  form.SetBorderStyle(bsSingle);
  form.SetClientWidth(419);
  form.SetClientHeight(395);
  form.SetCaption("Demonstrate TKinetext");
  form.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.windowTitle(), QStringLiteral("Demonstrate TKinetext"));
  // What the user's dragging of the frame asks for is refused.
  form.resize(600, 500);
  QCOMPARE(form.size(), QSize(419, 395));
  // Code may still change the client size.
  form.SetClientWidth(300);
  QCOMPARE(form.size(), QSize(300, 395));
  form.resize(600, 500);
  QCOMPARE(form.size(), QSize(300, 395));
  // A sizeable frame lets go.
  form.SetBorderStyle(bsSizeable);
  form.resize(600, 500);
  QCOMPARE(form.size(), QSize(600, 500));
}

void TestTForm::titleBarButtons_data() {
  QTest::addColumn<int>("borderStyle");
  QTest::addColumn<unsigned>("icons");
  QTest::addColumn<bool>("close");
  QTest::addColumn<bool>("minimize");
  QTest::addColumn<bool>("maximize");

  QTest::newRow("single, system menu only")
      << int(bsSingle) << unsigned(biSystemMenu) << true << false << false;
  // biMaximize is set, yet no maximize button is expected: a button needs both its icon and a
  // border style that allows it.
  QTest::newRow("single, all") << int(bsSingle) << unsigned(biSystemMenu | biMinimize | biMaximize)
                               << true << true << false;
  QTest::newRow("sizeable, all") << int(bsSizeable)
                                 << unsigned(biSystemMenu | biMinimize | biMaximize) << true << true
                                 << true;
  QTest::newRow("dialog, all") << int(bsDialog) << unsigned(biSystemMenu | biMinimize | biMaximize)
                               << true << false << false;
  // Without biSystemMenu the other two icons have no effect, even on a sizeable frame.
  QTest::newRow("no system menu") << int(bsSizeable) << unsigned(biMinimize | biMaximize) << false
                                  << false << false;
}

void TestTForm::titleBarButtons() {
  QFETCH(int, borderStyle);
  QFETCH(unsigned, icons);
  TForm form(nullptr);
  form.SetBorderStyle(static_cast<TFormBorderStyle>(borderStyle));
  form.SetBorderIcons(icons);
  const Qt::WindowFlags flags = form.windowFlags();
  // Without this flag Qt may choose the title-bar buttons itself, and the three hints below would
  // not decide them.
  QVERIFY(flags & Qt::CustomizeWindowHint);
  QTEST(bool(flags & Qt::WindowCloseButtonHint), "close");
  QTEST(bool(flags & Qt::WindowMinimizeButtonHint), "minimize");
  QTEST(bool(flags & Qt::WindowMaximizeButtonHint), "maximize");
}

void TestTForm::screenCenterCentresOnFirstShow() {
  TForm form(nullptr);
  form.SetPosition(poScreenCenter);
  form.SetBounds(235, 73, 419, 395);
  form.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  const QPoint centre = form.screen()->availableGeometry().center();
  const QPoint offset = form.frameGeometry().center() - centre;
  // Integer centres can differ by rounding, so one pixel on one axis passes: (1,0) gives 1, but
  // (1,1) gives 2 and fails.
  QVERIFY2(offset.manhattanLength() <= 1,
           qPrintable(QStringLiteral("%1,%2 off centre").arg(offset.x()).arg(offset.y())));
}

void TestTForm::createAndDestroyEvents() {
  TErrorLog log;
  const QStringList& reported = log.Messages;
  // Declared outside the block so that it outlives the form and can show whether the destructor
  // added an event.
  QStringList events;
  {
    TForm form(nullptr);
    form.SetOnCreate([&](TObject* sender) {
      QCOMPARE(sender, static_cast<TObject*>(&form));
      events << "create";
      // Thrown after the event is recorded. DoCreate has to hand the error to the log, as an
      // escaping exception would end the test here.
      throw EInvalidOperation("create failed");
    });
    form.SetOnDestroy([&](TObject*) { events << "destroy"; });
    form.DoCreate();
    QCOMPARE(reported, QStringList{"create failed"});
    form.DoDestroy();
    form.DoDestroy();
  }
  // Raised once each; the destructor itself raises nothing.
  QCOMPARE(events, (QStringList{"create", "destroy"}));
}

QTEST_MAIN(TestTForm)
#include "tst_tform.moc"
