#pragma once

// Tab widget of TPageControl that knows whether the user is acting on it.

#include <QEvent>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

/// Counts, in Depth, the user's input being handled; a tab change made
/// while it is positive was made by the user.
class UserInputScope {
 public:
  explicit UserInputScope(int& Depth) : FDepth(Depth) { ++FDepth; }
  ~UserInputScope() { --FDepth; }
  UserInputScope(const UserInputScope&) = delete;
  UserInputScope& operator=(const UserInputScope&) = delete;

  static bool IsUserInput(const QEvent* Event) {
    switch (Event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }

 private:
  int& FDepth;
};

class PageTabBar : public QTabBar {
 public:
  PageTabBar(int& Depth, QWidget* Parent) : QTabBar(Parent), FDepth(Depth) {}

 protected:
  bool event(QEvent* Event) override {
    if (!UserInputScope::IsUserInput(Event)) return QTabBar::event(Event);
    UserInputScope scope(FDepth);
    return QTabBar::event(Event);
  }

 private:
  int& FDepth;
};

class PageTabWidget : public QTabWidget {
 public:
  explicit PageTabWidget(QWidget* Parent) : QTabWidget(Parent) {
    setTabBar(new PageTabBar(FUserInput, this));
  }
  bool InUserInput() const { return FUserInput > 0; }

 protected:
  // Ctrl+Tab and Ctrl+PageUp/PageDown reach the tab widget, not the bar.
  void keyPressEvent(QKeyEvent* Event) override {
    UserInputScope scope(FUserInput);
    QTabWidget::keyPressEvent(Event);
  }

 private:
  int FUserInput = 0;
};
