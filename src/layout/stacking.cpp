// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "layout/stacking.h"

#include <algorithm>

namespace layout {

// Works out which control lies on top. The layout's rows are filtered to the controls the window
// has, then sorted by their raised value, and topControlAt walks the result from the top down. The
// pointers refer to the layout's own rows, so its table must outlive them.
std::vector<const ControlLayout*> stackingOrder(const WindowLayout& layout,
                                                const form::Window& window) {
  std::vector<const ControlLayout*> order;
  order.reserve(layout.controls.size());
  for (const ControlLayout& row : layout.controls)
    if (window.has(row.name)) order.push_back(&row);
  // A stable sort keeps the layout's order among the controls never raised.
  std::stable_sort(order.begin(), order.end(), [&](const ControlLayout* a, const ControlLayout* b) {
    // Lower values lie beneath: rows A, B, C, D with raised 0, 2, 0, 1 come out as A, C, D, B.
    return window.control(a->name).raised < window.control(b->name).raised;
  });
  return order;
}

Point centreOf(const ControlLayout& row) {
  // Integer halves drop the remainder: left 7680 and width 735 give x = 7680 + 367 = 8047.
  return {row.left + row.width / 2, row.top + row.height / 2};
}

const ControlLayout* topControlAt(const WindowLayout& layout, const form::Window& window,
                                  Point at) {
  const std::vector<const ControlLayout*> order = stackingOrder(layout, window);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const ControlLayout& row = **it;
    const form::Control& c = window.control(row.name);
    // Hidden controls must be skipped here, because stackingOrder keeps them.
    if (!c.visible || c.kind == form::Kind::Shape) continue;
    // The right and bottom edges are outside: left 120 and width 100 cover 120 to 219, so controls
    // that share an edge never both match.
    if (at.x >= row.left && at.x < row.left + row.width && at.y >= row.top &&
        at.y < row.top + row.height)
      return &row;
  }
  return nullptr;
}

}  // namespace layout
