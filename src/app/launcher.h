// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The launcher: two buttons that show the editor windows.

#include <functional>

#include "app/window_id.h"
#include "form/window_model.h"

namespace app {

class Launcher : public form::WindowModel {
 public:
  using ShowWindow = std::function<void(WindowId)>;
  Launcher(form::Environment env, ShowWindow show);

  std::string_view id() const override { return "launcher"; }
  void load() override;
  bool hasHandler(std::string_view control, form::Event event) const override;
  bool handle(std::string_view control, form::Event event) override;

  void showTriggerEditor() { show_(WindowId::Trigger); }
  void showTeamEditor() { show_(WindowId::Team); }

 private:
  ShowWindow show_;
};

}  // namespace app
