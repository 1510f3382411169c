// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Prepares the editors while the launcher waits for its first click. An editor's first opening
// pays for much that every later one finds ready: the fonts' glyphs, the button faces, the
// pictures, the first widgets of each kind. Once the launcher has been painted, each editor is
// built once out of sight, painted into a picture and thrown away, unless an editor has been
// opened by then. Nothing of it reaches the screen, the program or the user.

#include <QObject>
#include <functional>

namespace ui {

class PictureStore;

class EditorWarmUp : public QObject {
 public:
  // Watches `launcher` for its first paint; `editorOpened` tells whether the user has opened an
  // editor already, which makes the preparation moot.
  EditorWarmUp(QWidget* launcher, const PictureStore* pictures, std::function<bool()> editorOpened);

  // Builds and paints each editor once, out of sight.
  static void prepareEditors(const PictureStore* pictures);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const PictureStore* pictures_;
  std::function<bool()> editorOpened_;
};

}  // namespace ui
