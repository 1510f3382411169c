// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/window_set.h"

#include <QApplication>
#include <QPixmapCache>
#include <stdexcept>

namespace ui {

WindowSet::WindowSet(const PictureStore* pictures) : pictures_(pictures) {
  // The style would keep the small pictures it draws (button faces, indicators) in the
  // application's picture cache under the identity of each widget's palette; they count for
  // nothing against the cache's limit, so every window opened and closed would leave its
  // pictures behind for good. Drawing them afresh costs the windows next to nothing.
  QPixmapCache::setCacheLimit(0);
  focusConnection_ =
      QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
        if (now == nullptr) return;
        for (auto& [model, widget] : widgets_)
          if (widget->isAncestorOf(now)) widget->noteFocus(now);
      });
}

WindowSet::~WindowSet() {
  QObject::disconnect(focusConnection_);
  // Detached first: a widget that loses the focus as it goes reaches no model.
  for (auto& [model, widget] : widgets_) {
    widget->detach();
    delete widget;
  }
}

void WindowSet::windowOpened(form::WindowModel& model) {
  const layout::WindowLayout* layout = layout::layoutFor(model.id());
  if (layout == nullptr) throw std::logic_error("no layout for window " + std::string(model.id()));
  auto* widget = new WindowWidget(
      model, *layout, pictures_,
      [this, &model] {
        if (closeRequested_) closeRequested_(model);
      },
      WindowWidget::Shown::WhileBuilding);
  widgets_[&model] = widget;
  widget->fitToFrame();
  widget->updateControls();
  widget->raise();
  widget->activateWindow();
}

void WindowSet::windowRaised(form::WindowModel& model) {
  WindowWidget* widget = find(model);
  if (widget == nullptr) return;
  widget->showNormal();
  widget->raise();
  widget->activateWindow();
}

void WindowSet::windowClosed(form::WindowModel& model) {
  auto it = widgets_.find(&model);
  if (it == widgets_.end()) return;
  WindowWidget* widget = it->second;
  widgets_.erase(it);
  widget->detach();
  widget->hide();
  // The widget may be inside its own close event: let Qt delete it once that has returned.
  widget->deleteLater();
}

WindowWidget* WindowSet::find(const form::WindowModel& model) const {
  auto it = widgets_.find(&model);
  return it == widgets_.end() ? nullptr : it->second;
}

}  // namespace ui
