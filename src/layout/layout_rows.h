// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The kinds of layout row that the window tables are made of.

#include <string_view>

#include "layout/layout.h"

namespace layout::rows {

// Frames and pictures draw their own colours; command buttons keep the platform's button face,
// with the small bold font.
constexpr ControlLayout unpainted(std::string_view name, int left, int top, int width, int height) {
  return {.name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .foreground = std::nullopt,
          .background = std::nullopt};
}

// The frames of the groups: a red border of width 2, no fill.
constexpr ControlLayout frame(std::string_view name, int left, int top, int width, int height) {
  return unpainted(name, left, top, width, height);
}

constexpr ControlLayout image(std::string_view name, int left, int top, int width, int height) {
  return unpainted(name, left, top, width, height);
}

constexpr ControlLayout button(std::string_view name, int left, int top, int width, int height) {
  return unpainted(name, left, top, width, height);
}

// Labels, option buttons, check boxes, text boxes and combo boxes: white "Arial" 6.75 bold on
// black.
constexpr ControlLayout plain(std::string_view name, int left, int top, int width, int height) {
  return {.name = name, .left = left, .top = top, .width = width, .height = height};
}

// The hover strips: borderless, black, in the default font and text colour.
constexpr ControlLayout strip(std::string_view name, int left, int top, int width, int height) {
  return {.name = name,
          .left = left,
          .top = top,
          .width = width,
          .height = height,
          .font = Font::Window,
          .foreground = std::nullopt,
          .border = false};
}

}  // namespace layout::rows
