// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <optional>
#include <string_view>

namespace app {

enum class WindowId { Launcher, Trigger, Team };

std::string_view name(WindowId id);  // "launcher", "trigger", "team"
std::optional<WindowId> windowNamed(std::string_view name);

}  // namespace app
