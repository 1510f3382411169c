// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Tells when a window has first been painted: at its first paint event the probe queues a call,
// which runs once the paint and the flush to the screen are done. And clicks a button, at once
// or after the pause that RA_STARTUP_PAUSE_MS names (a person's click comes a while after the
// window has appeared).

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <ctime>
#include <functional>

namespace startup {

// CLOCK_MONOTONIC is one clock for all processes, so a child's time and its parent's compare.
inline long long monotonicNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// A press and release in the middle of a button, as the pointer gives them.
inline void clickOn(QWidget* button) {
  const QPointF at = QPointF(button->rect().center());
  const QPointF global = button->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
}

// Runs `click` at once, or after the pause before the first click.
inline void afterPause(const std::function<void()>& click) {
  const char* pause = std::getenv("RA_STARTUP_PAUSE_MS");
  const int ms = pause == nullptr ? 0 : std::atoi(pause);
  if (ms <= 0)
    click();
  else
    QTimer::singleShot(ms, click);
}

class FirstPaint : public QObject {
 public:
  // Calls painted() once, after the first paint of a widget for which isTarget() holds.
  FirstPaint(std::function<bool(QWidget*)> isTarget, std::function<void()> painted)
      : isTarget_(std::move(isTarget)), painted_(std::move(painted)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        isTarget_(static_cast<QWidget*>(watched))) {
      seen_ = true;
      qApp->removeEventFilter(this);
      QMetaObject::invokeMethod(qApp, painted_, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::function<bool(QWidget*)> isTarget_;
  std::function<void()> painted_;
  bool seen_ = false;
};

}  // namespace startup
