// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "app/window_id.h"

namespace app {

std::string_view name(WindowId id) {
  switch (id) {
    case WindowId::Launcher:
      return "launcher";
    case WindowId::Trigger:
      return "trigger";
    case WindowId::Team:
      return "team";
  }
  return "";
}

std::optional<WindowId> windowNamed(std::string_view n) {
  for (WindowId id : {WindowId::Launcher, WindowId::Trigger, WindowId::Team})
    if (name(id) == n) return id;
  return std::nullopt;
}

}  // namespace app
