// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The model's side of a window: after every handler, each control's properties mirrored onto
// its widget under signal blockers, the stacking a handler changed, the option group's Tab stop
// and the focus where the model put it.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

#include "form/user_actions.h"
#include "ui/picture_label.h"
#include "ui/window_parts.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// Typing and pasting stop at kMaxTyped code units; the program's own text (a line longer than
// that) is shown whole. The box's limit is lowered again with the user's first edit.
void setLimitedText(QLineEdit* edit, const QString& text) {
  const int limit = std::max(kMaxTyped, static_cast<int>(text.size()));
  if (edit->maxLength() != limit) edit->setMaxLength(limit);
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

void WindowWidget::applyControl(const form::Control& c, QWidget* widget) {
  const QSignalBlocker blocker(widget);
  if (widget->isHidden() == c.visible) widget->setVisible(c.visible);
  if (const QString tip = qs(c.toolTip); widget->toolTip() != tip) widget->setToolTip(tip);
  const QString text = qs(c.text);
  switch (c.kind) {
    case form::Kind::Button:
    case form::Kind::Option:
    case form::Kind::Check: {
      auto* button = static_cast<QAbstractButton*>(widget);
      if (button->text() != text) button->setText(text);
      if (c.kind != form::Kind::Button && button->isChecked() != (c.value != 0)) {
        options_->setExclusive(false);
        button->setChecked(c.value != 0);
        options_->setExclusive(true);
      }
      break;
    }
    case form::Kind::TextBox: {
      setLimitedText(static_cast<QLineEdit*>(widget), text);
      break;
    }
    case form::Kind::Combo: {
      auto* combo = static_cast<QComboBox*>(widget);
      const QSignalBlocker editBlocker(combo->lineEdit());
      std::vector<std::string>& shown = shownRows_[c.name];
      if (shown != c.rows) {
        // One call for all rows: row by row, the list model signals every insertion.
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(c.rows.size()));
        for (const std::string& row : c.rows) rows.append(qs(row));
        combo->clear();
        combo->addItems(rows);
        shown = c.rows;
      }
      if (c.selected >= 0 && combo->currentIndex() != c.selected)
        combo->setCurrentIndex(c.selected);
      setLimitedText(combo->lineEdit(), text);
      break;
    }
    case form::Kind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      const bool status = label->property(kStatusProperty).toBool();
      if (label->text() != text) {
        label->setText(text);
        // The strip's accessible name is its text, for the screen readers' status bar command;
        // they hear its changes through the line box's description (ui/accessibility.h).
        if (status) {
          label->setAccessibleName(text);
          label->setAccessibleDescription(qs(c.toolTip));
        }
      }
      if (status) showTone(label, c.tone);
      break;
    }
    case form::Kind::Image: {
      auto [it, fresh] = shownPictures_.try_emplace(c.name, c.picture);
      if (fresh || it->second != c.picture) {
        it->second = c.picture;
        QImage image = c.picture.empty() || pictures_ == nullptr
                           ? PictureStore::builtin(builtinPictures_[c.name])
                           : pictures_->picture(c.picture);
        static_cast<PictureLabel*>(widget)->setPicture(image);
      }
      break;
    }
    case form::Kind::Shape:
      break;
  }
}

void WindowWidget::mirrorStacking() {
  const form::Window& w = model_->window();
  if (w.raiseCount() == mirroredRaises_) return;
  std::vector<const form::Control*> lifted;
  for (const form::Control& c : w.controls())
    if (c.raised > mirroredRaises_) lifted.push_back(&c);
  std::sort(lifted.begin(), lifted.end(),
            [](const form::Control* a, const form::Control* b) { return a->raised < b->raised; });
  for (const form::Control* c : lifted)
    if (QWidget* widget = widgetFor(c->name)) widget->raise();
  mirroredRaises_ = w.raiseCount();
}

void WindowWidget::applyGroupStop() {
  // Tab and Shift+Tab stop once in the group, at the option that form::groupStop() names; Qt
  // itself would stop at the option that last had the focus.
  const std::string_view stop = form::groupStop(model_->window(), layout_.tabOrder);
  for (QAbstractButton* option : options_->buttons()) {
    const Qt::FocusPolicy policy = controlOf(option) == stop ? Qt::StrongFocus : Qt::ClickFocus;
    if (option->focusPolicy() != policy) option->setFocusPolicy(policy);
  }
}

void WindowWidget::followModelFocus() {
  const std::string& focus = model_->window().focus();
  if (QWidget* target = widgetFor(focus); target != nullptr && !target->isHidden())
    if (focusedControl() != focus) target->setFocus(Qt::OtherFocusReason);
}

void WindowWidget::applyModelFocus() {
  const form::Window& w = model_->window();
  updating_ = true;
  followModelFocus();
  updating_ = false;
  // After a handler has shown the line, its whole text is selected, ready for Ctrl+C.
  if (!model_->lineBox().empty() && w.focus() == model_->lineBox())
    if (auto* line = qobject_cast<QLineEdit*>(widgetFor(model_->lineBox()))) line->selectAll();
}

void WindowWidget::updateControls() {
  if (model_ == nullptr) return;
  updating_ = true;
  const form::Window& w = model_->window();
  if (windowTitle() != qs(w.caption())) setWindowTitle(qs(w.caption()));
  for (const form::Control& c : w.controls())
    if (QWidget* widget = c.visible ? widgetFor(c.name) : builtWidget(c.name))
      applyControl(c, widget);
  // Before the focus moves there, so that the screen reader reads it with the line.
  if (QWidget* line = builtWidget(model_->lineBox()))
    if (const QString said = lineVoice_.update(layout_, *model_);
        line->accessibleDescription() != said)
      line->setAccessibleDescription(said);
  mirrorStacking();
  applyGroupStop();
  followModelFocus();
  updating_ = false;
}

}  // namespace ui
