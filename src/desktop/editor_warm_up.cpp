// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "desktop/editor_warm_up.h"

#include <QEvent>
#include <QImage>
#include <QTimer>

#include "layout/layout.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"
#include "ui/screen_environment.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

constexpr int kQuietMilliseconds = 50;

template <typename Editor>
void paintOnce(const PictureStore* pictures) {
  // A model of its own, without the picture files: the Load leaves the built-in pictures.
  Editor model(screenEnvironment(nullptr));
  model.load();
  WindowWidget widget(model, *layout::layoutFor(model.id()), pictures, {});
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  widget.render(&image);
}

}  // namespace

EditorWarmUp::EditorWarmUp(QWidget* launcher, const PictureStore* pictures,
                           std::function<bool()> editorOpened)
    : QObject(launcher), pictures_(pictures), editorOpened_(std::move(editorOpened)) {
  launcher->installEventFilter(this);
}

void EditorWarmUp::prepareEditors(const PictureStore* pictures) {
  paintOnce<trigger::TriggerWindow>(pictures);
  paintOnce<team::TeamWindow>(pictures);
}

bool EditorWarmUp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return false;
  watched->removeEventFilter(this);
  // A moment after the paint has reached the screen, sooner than anyone clicks, and only while
  // the launcher is alone.
  QTimer::singleShot(kQuietMilliseconds, this, [this] {
    if (!editorOpened_()) prepareEditors(pictures_);
  });
  return false;
}

}  // namespace ui
