// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The user's own input into an editor's line box, handed to the model: a paste (Ctrl+V,
// Shift+Insert, the context menu's "Paste") over the box's whole text or a text drop opens the
// text as the line; Return opens an edited box's text, Escape puts the line back; Ctrl+Z (and
// the context menu's "Undo") right after an opening undoes it. Any other paste or edit stays
// the box's own, which the binding reports to the model as an edit.

#include <QObject>
#include <functional>
#include <vector>

#include "form/window_model.h"
#include "ui/line_box_menu.h"

class QLineEdit;

namespace ui {

class LineBoxInput : public QObject {
 public:
  // `model` gives the window's model, nullptr once the window is detached; `shown` mirrors the
  // model onto the window after each of these steps, the line box's whole text selected.
  // `entries` go beneath the box's standard context menu entries.
  LineBoxInput(QLineEdit* box, std::function<form::WindowModel*()> model,
               std::function<void()> shown, std::vector<LineBoxEntry> entries);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens the text where it replaces the whole box; false where the box's own paste applies.
  bool pasteOver(const QString& text, bool whole);
  void paste();
  void undo();
  void contextMenu(const QPoint& at);

  QLineEdit* box_;
  std::function<form::WindowModel*()> model_;
  std::function<void()> shown_;
  std::vector<LineBoxEntry> entries_;
};

}  // namespace ui
