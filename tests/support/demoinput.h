#pragma once

#include <QTabBar>
#include <QTest>

#include "tpagecontrol.h"
#include "ttabsheet.h"

/// Selects a page of a page control by clicking its tab, as a user does.
inline void ClickTab(TPageControl* Pages, TTabSheet* Page) {
  // The page control's own tab bar is the first one below it.
  QTabBar* bar = Pages->findChild<QTabBar*>();
  QVERIFY(bar);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(Page->PageIndex()).center());
}
