// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Gives every control of a window its accessible name, so that screen readers and UI
// automation find it: a captioned control by its caption, a box or list by the caption of the
// label or button beside it (ui/accessible_names.h).

#include <QWidget>
#include <string_view>

#include "form/window.h"
#include "layout/layout.h"

namespace ui {

// The accessible name of a control, from the window's layout and its model's controls as they
// are now; empty when it has none.
QString accessibleNameFor(const layout::WindowLayout& layout, const form::Window& model,
                          std::string_view control);

}  // namespace ui
