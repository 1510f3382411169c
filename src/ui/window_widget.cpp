// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/window_widget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QLineEdit>
#include <algorithm>

#include "layout/twips.h"
#include "ui/accessibility.h"
#include "ui/accessible_interfaces.h"
#include "ui/light_controls_style.h"
#include "ui/line_box_input.h"
#include "ui/plain_tool_tips.h"
#include "ui/window_parts.h"

namespace ui {

WindowWidget::WindowWidget(form::WindowModel& model, const layout::WindowLayout& layout,
                           const PictureStore* pictures, std::function<void()> onUserClose,
                           Shown shown)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      model_(&model),
      layout_(layout),
      pictures_(pictures),
      onUserClose_(std::move(onUserClose)) {
  installAccessibleInterfaces();
  installLightControlsStyle();
  setAttribute(Qt::WA_DeleteOnClose, false);
  createGui(shown);
  connectEvents();
  if (auto* line = qobject_cast<QLineEdit*>(builtWidget(model_->lineBox())))
    new LineBoxInput(
        line, [this] { return model_; },
        [this] {
          updateControls();
          applyModelFocus();
        },
        {{QStringLiteral("Copy line"), [this] { copyLine(); }}});
  updateControls();
}

void WindowWidget::createGui(Shown shown) {
  const form::Window& w = model_->window();
  setObjectName(QString::fromUtf8(model_->id().data(), static_cast<int>(model_->id().size())));
  setWindowTitle(qs(w.caption()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour(layout_.background));
  palette.setColor(QPalette::WindowText, colour(layout_.foreground));
  setPalette(palette);
  setAutoFillBackground(true);
  // Most controls use the small bold font: they inherit it from the window instead of each
  // setting its own, which would send every widget and its parts a font change.
  setFont(fontFor(layout::Font::SmallBold));

  options_ = new QButtonGroup(this);
  options_->setExclusive(true);
  plainToolTips_ = new PlainToolTips(this);

  // The client area shows every control whole, however small the outer size is.
  fitOuterSize(QSize(0, 0));
  move(layout::toPixels(w.left()), layout::toPixels(w.top()));
  // Controls built into a shown window stay hidden until updateControls() shows them.
  if (shown == Shown::WhileBuilding) show();

  for (const layout::ControlLayout& row : layout_.controls) {
    if (!w.has(row.name)) continue;
    const form::Control& control = w.control(row.name);
    if (!row.builtinPicture.empty()) builtinPictures_.emplace(control.name, row.builtinPicture);
    // A control hidden at the Load gets its widget when it is first shown or asked for.
    if (control.visible)
      buildControl(control, row);
    else
      deferred_.emplace(control.name, Deferred{&row, accessibleTextFor(layout_, w, row.name)});
  }

  for (auto& [name, widget] : widgets_)
    applyAccessibleText(widget, accessibleTextFor(layout_, w, name));
  describeWindow(this, layout_.id);

  chainTabOrder();
}

void WindowWidget::fitOuterSize(QSize frame) {
  int right = 0;
  int bottom = 0;
  for (const layout::ControlLayout& row : layout_.controls) {
    if (!model_->window().has(row.name)) continue;
    right = std::max(right, layout::toPixels(row.left + row.width));
    bottom = std::max(bottom, layout::toPixels(row.top + row.height));
  }
  const form::Size outer = model_->window().outerSize();
  setFixedSize(std::max(layout::toPixels(outer.width) - frame.width(), right),
               std::max(layout::toPixels(outer.height) - frame.height(), bottom));
}

void WindowWidget::chainTabOrder() {
  // Only the controls of the tab order take the focus from the keyboard.
  QWidget* previous = nullptr;
  for (std::string_view name : layout_.tabOrder) {
    auto it = widgets_.find(name);
    if (it == widgets_.end()) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, it->second);
    previous = it->second;
  }
}

bool WindowWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Show) fitToFrame();
  return handled;
}

void WindowWidget::fitToFrame() {
  if (model_ == nullptr) return;
  const int frameWidth = frameGeometry().width() - geometry().width();
  const int frameHeight = frameGeometry().height() - geometry().height();
  const QSize frame(frameWidth, frameHeight);
  if (frame == fittedFrame_ || frameWidth < 0 || frameHeight < 0) return;
  fittedFrame_ = frame;
  fitOuterSize(frame);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closing_ || model_ == nullptr) return;
  closing_ = true;
  if (onUserClose_) onUserClose_();
}

void WindowWidget::detach() {
  model_ = nullptr;
  // Clicks and keys that the window system delivered together with the close still arrive;
  // a disabled window and its controls take none of them.
  setEnabled(false);
}

QWidget* WindowWidget::widgetFor(std::string_view control) const {
  auto it = widgets_.find(control);
  if (it != widgets_.end()) return it->second;
  // Building a deferred widget changes nothing that the window shows.
  return const_cast<WindowWidget*>(this)->buildDeferred(control);
}

std::string WindowWidget::controlOf(const QObject* widget) const {
  for (const QObject* o = widget; o != nullptr && o != this; o = o->parent()) {
    auto it = names_.find(const_cast<QObject*>(o));
    if (it != names_.end()) return it->second;
  }
  return {};
}

std::string WindowWidget::focusedControl() const {
  return controlOf(focusWidget());
}

void WindowWidget::noteFocus(QWidget* now) {
  if (updating_ || model_ == nullptr) return;
  if (const std::string control = controlOf(now); !control.empty())
    model_->window().setFocus(control);
}

}  // namespace ui
