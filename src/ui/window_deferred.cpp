// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The widgets of controls that are hidden at the Load. Most of an editor's pickers stay hidden
// until a handler needs them, and an editable combo box with its list is the dearest widget to
// build, so they are built when first shown, or when someone asks for the widget by name, and
// then end up exactly as createGui() would have left them: same look, same place in the
// stacking order, same tab order, same accessible name, the model's current properties.

#include "ui/window_widget.h"

#include <algorithm>
#include <vector>

#include "layout/stacking.h"

namespace ui {

QWidget* WindowWidget::builtWidget(std::string_view control) const {
  auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* WindowWidget::buildDeferred(std::string_view control) {
  auto it = deferred_.find(control);
  if (it == deferred_.end() || model_ == nullptr) return nullptr;
  const Deferred deferred = it->second;
  deferred_.erase(it);
  const form::Control& c = model_->window().control(control);
  QWidget* widget = buildControl(c, *deferred.row);
  applyAccessibleText(widget, deferred.accessible);
  // The new widget goes just beneath the first widget built that the window stacks above it.
  const std::vector<const layout::ControlLayout*> order =
      layout::stackingOrder(layout_, model_->window());
  auto at = std::find(order.begin(), order.end(), deferred.row);
  for (auto later = at == order.end() ? at : at + 1; later != order.end(); ++later)
    if (QWidget* above = builtWidget((*later)->name)) {
      widget->stackUnder(above);
      break;
    }
  chainTabOrder();
  connectEvents(widget);
  // Hidden for good, even when the window is shown later; applyControl() shows it if need be.
  widget->hide();
  const bool wasUpdating = updating_;
  updating_ = true;
  applyControl(c, widget);
  updating_ = wasUpdating;
  return widget;
}

}  // namespace ui
