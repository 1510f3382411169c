// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Tells the end-to-end tests where a control lies, so that they click where a person would:
//   e2e-place WINDOW CONTROL          the control's centre
//   e2e-place WINDOW CONTROL arrow    the drop-down arrow of a combo box
//   e2e-place WINDOW CONTROL edge     a point just inside the control's left edge
//   e2e-place WINDOW CONTROL rect     the control's rectangle: left, top, width, height
//   e2e-place WINDOW CONTROL row TEXT the row of TEXT in a combo box after the window's Load
//   e2e-place WINDOW list             every control: name, centre, kind (and a combo's arrow)
// Places are pixels from the window's client area, from the layout tables at 15 twips a pixel.

#include <cstdio>
#include <string>
#include <string_view>

#include "app/program.h"
#include "layout/layout.h"
#include "layout/twips.h"

namespace {

int rowOf(std::string_view window, std::string_view control, std::string_view text) {
  const std::optional<app::WindowId> id = app::windowNamed(window);
  if (!id) return -1;
  app::Program program{form::Environment{}};
  program.start();
  program.show(*id);
  const form::Window& w = program.model(*id)->window();
  if (!w.has(control)) return -1;
  const auto& rows = w.control(control).rows;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i] == text) return static_cast<int>(i);
  return -1;
}

const char* kindName(form::Kind kind) {
  switch (kind) {
    case form::Kind::Button:
      return "button";
    case form::Kind::TextBox:
      return "text";
    case form::Kind::Combo:
      return "combo";
    case form::Kind::Option:
      return "option";
    case form::Kind::Check:
      return "check";
    case form::Kind::Label:
      return "label";
    case form::Kind::Image:
      return "image";
    case form::Kind::Shape:
      return "shape";
  }
  return "other";
}

int list(std::string_view window) {
  const std::optional<app::WindowId> id = app::windowNamed(window);
  const layout::WindowLayout* table = layout::layoutFor(window);
  if (!id || table == nullptr) {
    std::fprintf(stderr, "e2e-place: no window %s\n", std::string(window).c_str());
    return 1;
  }
  app::Program program{form::Environment{}};
  program.start();
  program.show(*id);
  const form::Window& w = program.model(*id)->window();
  for (const layout::ControlLayout& row : table->controls) {
    if (!w.has(row.name)) continue;
    const int left = layout::toPixels(row.left);
    const int width = layout::toPixels(row.width);
    const int x = left + width / 2;
    const int y = layout::toPixels(row.top) + layout::toPixels(row.height) / 2;
    const form::Kind kind = w.control(row.name).kind;
    std::printf("%s %d %d %s", std::string(row.name).c_str(), x, y, kindName(kind));
    if (kind == form::Kind::Combo) std::printf(" %d", left + width - 6);
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: e2e-place WINDOW CONTROL [arrow|edge|rect|row TEXT]\n");
    return 2;
  }
  const std::string_view window = argv[1];
  const std::string_view control = argv[2];
  if (control == "list") return list(window);
  const std::string_view what = argc > 3 ? argv[3] : "";

  if (what == "row") {
    const int row = argc > 4 ? rowOf(window, control, argv[4]) : -1;
    if (row < 0) {
      std::fprintf(stderr, "e2e-place: %s has no row \"%s\"\n", argv[2], argc > 4 ? argv[4] : "");
      return 1;
    }
    std::printf("%d\n", row);
    return 0;
  }

  const layout::WindowLayout* layout = layout::layoutFor(window);
  const layout::ControlLayout* row = layout == nullptr ? nullptr : layout::rowFor(*layout, control);
  if (row == nullptr) {
    std::fprintf(stderr, "e2e-place: no control %s in window %s\n", argv[2], argv[1]);
    return 1;
  }
  const int left = layout::toPixels(row->left);
  const int top = layout::toPixels(row->top);
  const int width = layout::toPixels(row->width);
  const int height = layout::toPixels(row->height);
  if (what == "rect") {
    std::printf("%d %d %d %d\n", left, top, width, height);
    return 0;
  }
  int x = left + width / 2;
  if (what == "arrow") x = left + width - 6;
  if (what == "edge") x = left + 2;
  std::printf("%d %d\n", x, top + height / 2);
  return 0;
}
