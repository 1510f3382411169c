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

// The built-in pictures of the banner, the same in both editors, drawn by
// scripts/draw_pictures.py and compiled into the program.
inline constexpr std::string_view kBannerPicture = ":/pictures/builtin/image1.bmp";
inline constexpr std::string_view kRightCornerPicture = ":/pictures/builtin/image2.bmp";
inline constexpr std::string_view kLeftCornerPicture = ":/pictures/builtin/image3.bmp";

constexpr ControlLayout image(std::string_view name, int left, int top, int width, int height,
                              std::string_view builtinPicture) {
  ControlLayout row = unpainted(name, left, top, width, height);
  row.builtinPicture = builtinPicture;
  return row;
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
