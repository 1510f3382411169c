// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Drives the plain window models, with the toolkit behaviour of the form around each handler.

#include <map>
#include <memory>

#include "backend.h"

namespace script {

class ModelBackend : public Backend {
 public:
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
  void activate(app::WindowId /*window*/) override {}

  std::string text(app::WindowId window, std::string_view control) override;
  bool shown(app::WindowId window, std::string_view control) override;
  int selectedRow(app::WindowId window, std::string_view control) override;
  int rowCount(app::WindowId window, std::string_view control) override;
  std::string item(app::WindowId window, std::string_view control, int row) override;
  int value(app::WindowId window, std::string_view control) override;
  std::string focus(app::WindowId window) override;
  std::string picture(app::WindowId window, std::string_view control) override;
  std::vector<app::WindowId> openWindows() override;
  std::string topAt(app::WindowId window, std::string_view control) override;

 private:
  form::WindowModel& model(app::WindowId window) { return *program_->model(window); }
  // After a step, whether the line box of a window holds the focus with its whole text
  // selected, as the binding leaves it after every handler and the toolkit after a Tab.
  void noteSelection(app::WindowId window, bool whole);
  std::unique_ptr<app::Program> program_;
  std::map<app::WindowId, bool> lineSelected_;
};

}  // namespace script
