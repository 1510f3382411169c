// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/line_box_input.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "form/typed_text.h"

namespace ui {

LineBoxInput::LineBoxInput(QLineEdit* box, std::function<form::WindowModel*()> model,
                           std::function<void()> shown, std::vector<LineBoxEntry> entries)
    : QObject(box),
      box_(box),
      model_(std::move(model)),
      shown_(std::move(shown)),
      entries_(std::move(entries)) {
  box->installEventFilter(this);
}

bool LineBoxInput::pasteOver(const QString& text, bool whole) {
  form::WindowModel* model = model_();
  if (model == nullptr || !whole) return false;
  model->pasteLine(form::capTyped(text.toStdString()));
  shown_();
  return true;
}

void LineBoxInput::paste() {
  const bool whole = box_->text().isEmpty() || box_->selectedText() == box_->text();
  if (!pasteOver(QGuiApplication::clipboard()->text(), whole)) box_->paste();
}

void LineBoxInput::undo() {
  form::WindowModel* model = model_();
  if (model == nullptr) return;
  if (model->undoOpen()) {
    shown_();
    return;
  }
  // The box's own undo of what the user typed; an edit like any other.
  if (!box_->isUndoAvailable()) return;
  box_->undo();
  model->editLine(box_->text().toStdString());
  shown_();
  box_->deselect();
}

namespace {

// An entry of the box's standard context menu: by its object name where Qt gives one, else by
// the text Qt gives it, translated as Qt translates it ("&Paste\tCtrl+V").
bool isEntry(const QAction* action, const char* objectName, const QString& text) {
  return action->objectName() == QLatin1String(objectName) || action->text().startsWith(text);
}

}  // namespace

void LineBoxInput::contextMenu(const QPoint& at) {
  std::unique_ptr<QMenu> menu(box_->createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    if (isEntry(action, "edit-paste", QLineEdit::tr("&Paste"))) {
      action->disconnect();
      connect(action, &QAction::triggered, this, [this] { paste(); });
    } else if (isEntry(action, "edit-undo", QLineEdit::tr("&Undo"))) {
      form::WindowModel* model = model_();
      action->disconnect();
      action->setEnabled(box_->isUndoAvailable() || (model != nullptr && model->canUndoOpen()));
      connect(action, &QAction::triggered, this, [this] { undo(); });
    }
  }
  addLineBoxEntries(*menu, entries_);
  menu->exec(at);
}

bool LineBoxInput::eventFilter(QObject* watched, QEvent* event) {
  // Only the user's input asks for the model: the box hears of other events (a focus change, a
  // hide) while its window is being destroyed too.
  const QEvent::Type type = event->type();
  const bool input =
      type == QEvent::KeyPress || type == QEvent::Drop || type == QEvent::ContextMenu;
  if (watched != box_ || !input || model_() == nullptr) return QObject::eventFilter(watched, event);
  switch (type) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Paste)) {
        paste();
        return true;
      }
      if (key->matches(QKeySequence::Undo)) {
        undo();
        return true;
      }
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        model_()->takeLine();
        shown_();
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        model_()->restoreLine();
        shown_();
        return true;
      }
      break;
    }
    case QEvent::Drop: {
      // Text dragged within the box itself is moved there, an edit like typing.
      auto* drop = static_cast<QDropEvent*>(event);
      if (drop->mimeData()->hasText() && drop->source() != box_) {
        drop->acceptProposedAction();
        pasteOver(drop->mimeData()->text(), true);
        return true;
      }
      break;
    }
    case QEvent::ContextMenu:
      contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace ui
