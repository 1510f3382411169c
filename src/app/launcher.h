// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The launcher: two buttons that show the editor windows.

#include <functional>
#include <span>

#include "app/window_id.h"
#include "form/handler_table.h"
#include "form/window_declaration.h"

namespace app {

class Launcher : public form::TabledModel<Launcher> {
 public:
  using ShowWindow = std::function<void(WindowId)>;
  Launcher(form::Environment env, ShowWindow show);

  static const form::WindowDeclaration& declaration();
  static std::span<const form::HandlerRow<Launcher>> handlerTable();

  void load() override;

 private:
  void showTriggerEditor() { show_(WindowId::Trigger); }
  void showTeamEditor() { show_(WindowId::Team); }

  ShowWindow show_;
};

}  // namespace app
