// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Which control the user meets at a point of a window: the layout's stacking order (earlier rows
// beneath), changed by the model as handlers show controls. Plain code, shared by the binding,
// which mirrors the order onto its widgets, and the model backend of the driver, which has no
// widgets to ask.

#include <vector>

#include "form/window.h"
#include "layout/layout.h"

namespace layout {

// The layout's rows of the controls the window has, bottom first.
std::vector<const ControlLayout*> stackingOrder(const WindowLayout& layout,
                                                const form::Window& window);

// The centre of a control's rectangle, in twips from the client area.
struct Point {
  int x = 0;
  int y = 0;
};
Point centreOf(const ControlLayout& row);

// The visible control on top at the point, or nullptr. Frames take no input: a click goes
// through them to what lies beneath.
const ControlLayout* topControlAt(const WindowLayout& layout, const form::Window& window, Point at);

}  // namespace layout
