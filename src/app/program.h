// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The program: which windows are open, showing them (create and Load, or raise), closing
// them, and the end when the last window closes.

#include <array>
#include <memory>
#include <vector>

#include "app/window_id.h"
#include "form/window_host.h"
#include "form/window_model.h"

namespace app {

class Program {
 public:
  explicit Program(form::Environment env, form::WindowHost* host = nullptr);
  ~Program();

  // Shows the launcher, the start window.
  void start();
  // Creates and loads the window when it is not open, otherwise brings it to the front.
  void show(WindowId id);
  // A closed editor starts afresh when it is shown again.
  void close(WindowId id);
  // The same for the window of this model; nothing when it is not one of the program's.
  void close(const form::WindowModel& window);

  bool isOpen(WindowId id) const { return model(id) != nullptr; }
  form::WindowModel* model(WindowId id) const;
  std::vector<WindowId> openWindows() const;
  // The windows from back to front: the last one shown or raised is in front.
  const std::vector<WindowId>& stacking() const { return stacking_; }
  bool running() const { return !stacking_.empty(); }

 private:
  std::unique_ptr<form::WindowModel> create(WindowId id);
  static std::size_t slot(WindowId id) { return static_cast<std::size_t>(id); }

  form::Environment env_;
  form::WindowHost* host_;
  std::array<std::unique_ptr<form::WindowModel>, 3> models_;
  std::vector<WindowId> stacking_;
};

}  // namespace app
