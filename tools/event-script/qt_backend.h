// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Drives the real widgets with simulated user input (QTest) and reads the widgets back.

#include <memory>

#include "backend.h"
#include "ui/picture_store.h"
#include "ui/window_set.h"

class QLineEdit;

namespace script {

class QtBackend : public Backend {
 public:
  QtBackend() = default;
  ~QtBackend() override;

  void start(form::Environment env) override;
  app::Program& program() override { return *program_; }

  void click(app::WindowId window, std::string_view control) override;
  void move(app::WindowId window, std::string_view control) override;
  void type(app::WindowId window, std::string_view control, const std::string& text) override;
  void choose(app::WindowId window, std::string_view control, int row) override;
  void paste(app::WindowId window, std::string_view control, const std::string& text) override;
  void key(app::WindowId window, std::string_view control, std::string_view key) override;
  void tab(app::WindowId window, std::string_view control) override;
  void key(app::WindowId window, form::Key key) override;
  void close(app::WindowId window) override;
  void activate(app::WindowId window) override;

  std::string text(app::WindowId window, std::string_view control) override;
  bool shown(app::WindowId window, std::string_view control) override;
  int selectedRow(app::WindowId window, std::string_view control) override;
  int rowCount(app::WindowId window, std::string_view control) override;
  std::string item(app::WindowId window, std::string_view control, int row) override;
  int value(app::WindowId window, std::string_view control) override;
  std::string focus(app::WindowId window) override;
  // Which file the picture came from only the model knows; the widget must show that picture.
  std::string picture(app::WindowId window, std::string_view control) override;
  std::vector<app::WindowId> openWindows() override;
  std::string topAt(app::WindowId window, std::string_view control) override;

 private:
  // Where the user acts on a control: the widget on top at the centre of its rectangle, and
  // that point in the widget's own coordinates.
  struct Spot {
    QWidget* widget = nullptr;
    QPoint at;
  };
  Spot spotOf(app::WindowId window, std::string_view control);
  // The built-in picture an image's layout row names.
  std::string_view builtinPictureOf(app::WindowId window, std::string_view control);
  ui::WindowWidget& windowWidget(app::WindowId window);
  QWidget& widget(app::WindowId window, std::string_view control);
  static void settle();
  QLineEdit* editOf(app::WindowId window, std::string_view control);

  // The decoded pictures: the environment's picture source, which the runner owns.
  const ui::PictureStore* pictures_ = nullptr;
  std::unique_ptr<ui::WindowSet> windows_;
  std::unique_ptr<app::Program> program_;
};

}  // namespace script
