// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The user's side of a window: the widgets' signals and events forwarded to the model through
// the toolkit's rules (form/user_actions.h), the keys, and the option group.

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "form/user_actions.h"
#include "ui/line_copy.h"
#include "ui/window_parts.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// The text a user's edit leaves in the box, within kMaxTyped: Qt cuts a paste at the limit
// even between the two halves of a character beyond the Basic Multilingual Plane, whose lone
// first half then goes too, as the models count whole characters.
QString typedText(QLineEdit* edit) {
  if (edit->maxLength() != kMaxTyped) edit->setMaxLength(kMaxTyped);
  QString text = edit->text();
  if (text.size() == kMaxTyped && text.back().isHighSurrogate()) {
    text.chop(1);
    const QSignalBlocker blocker(edit);
    edit->setText(text);
  }
  return text;
}

}  // namespace

void WindowWidget::connectEvents(QWidget* only) {
  for (auto& [name, widget] : widgets_) {
    if (only != nullptr && widget != only) continue;
    const std::string control = name;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      connect(button, &QAbstractButton::clicked, this,
              [this, control] { userAction(control, form::Event::Click); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      connect(combo, &QComboBox::editTextChanged, this, [this, control, combo] {
        if (updating_ || model_ == nullptr) return;
        model_->window().setText(control, typedText(combo->lineEdit()).toStdString());
        model_->window().setFocus(control);
      });
      connect(combo, &QComboBox::activated, this, [this, control](int row) {
        if (updating_ || model_ == nullptr) return;
        model_->window().selectRow(control, row);
        model_->window().setFocus(control);
      });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      connect(edit, &QLineEdit::textEdited, this, [this, control, edit] {
        if (updating_ || model_ == nullptr) return;
        model_->window().setFocus(control);
        if (control == model_->lineBox()) {
          // The line box's own edit: the model marks it edited and says so in the strip.
          model_->editLine(typedText(edit).toStdString());
          updateControls();
          return;
        }
        model_->window().setText(control, typedText(edit).toStdString());
      });
    }
  }
}

void WindowWidget::userAction(const std::string& control, form::Event event) {
  if (model_ == nullptr) return;
  if (event == form::Event::Click) {
    // A check box's new value is the one the toolkit has just given its widget.
    auto* box = qobject_cast<QAbstractButton*>(widgetFor(control));
    if (form::click(*model_, control,
                    box != nullptr ? std::optional<int>(box->isChecked() ? 1 : 0) : std::nullopt) !=
        form::ActionError::None)
      return;
  } else if (form::move(*model_, control) != form::ActionError::None) {
    return;
  }
  updateControls();
  if (event == form::Event::Click) applyModelFocus();
}

bool WindowWidget::moveInOptionGroup(const std::string& option, int key) {
  const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                   : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                               : 0;
  if (step == 0) return false;
  // The toolkit's rule, as the models have it: the next option is clicked and keeps the focus.
  form::arrowInGroup(*model_, layout_.tabOrder, option, step);
  updateControls();
  return true;
}

void WindowWidget::copyLine() const {
  if (model_ == nullptr || model_->lineBox().empty()) return;
  if (auto* line = qobject_cast<QLineEdit*>(widgetFor(model_->lineBox()))) ui::copyLine(*line);
}

void WindowWidget::focusedByUser(const std::string& control) {
  form::focusByUser(*model_, control);
  updateControls();
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (model_ == nullptr) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      const std::string control = controlOf(watched);
      if (!control.empty() && model_->hasHandler(control, form::Event::MouseMove))
        userAction(control, form::Event::MouseMove);
      break;
    }
    case QEvent::FocusIn: {
      // Only the user's own moves count: not a handler's, nor the focus that comes back with
      // a reactivated window.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool byUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::MouseFocusReason;
      if (!byUser || updating_) break;
      if (const std::string control = controlOf(watched); !control.empty()) focusedByUser(control);
      break;
    }
    case QEvent::Wheel:
      if (auto* combo = qobject_cast<QComboBox*>(watched); combo != nullptr && !combo->hasFocus())
        return true;
      break;
    case QEvent::KeyPress: {
      if (!model_->lineBox().empty() && copiesTheLine(watched, event)) {
        copyLine();
        return true;
      }
      // Return and keypad Enter press the focused button, as Space does.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (auto* option = qobject_cast<QRadioButton*>(watched)) {
        const std::string name = controlOf(option);
        if (key == Qt::Key_Space && !form::spacePresses(model_->window(), name)) return true;
        if (moveInOptionGroup(name, key)) return true;
      }
      auto* button = qobject_cast<QPushButton*>(watched);
      if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ui
