// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The three pictures along the top of both editors: four slots filled from files at the Load
// (slot 2 stays empty), shown by the banner and the two corner images, and switched by the
// hover strips. The editors differ only in the name of the left corner's file.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "form/picture_source.h"
#include "form/window.h"

namespace line {

// The controls of the banner, the same in both editors.
inline constexpr std::string_view kBannerImage = "Image1";
inline constexpr std::string_view kRightCornerImage = "Image2";
inline constexpr std::string_view kLeftCornerImage = "Image3";
inline constexpr std::string_view kRightStrip = "Text6";
inline constexpr std::string_view kLeftStrip = "Text7";

class BannerPictures {
 public:
  explicit BannerPictures(std::string leftCornerFile)
      : leftCornerFile_(std::move(leftCornerFile)) {}

  // Fills the slots from "RED.bmp", "S.bmp" and the left corner's file (no source: no pictures),
  // then shows slot 1 in Image1, slot 3 in Image2 and slot 4 in Image3.
  void load(form::Window& window, form::PictureSource* source);
  // The right strip (Text6) shows slot 3 in both corners, the left strip (Text7) slot 4.
  void showRightStrip(form::Window& window) const { show(window, kRightSlot, kRightSlot); }
  void showLeftStrip(form::Window& window) const { show(window, kLeftSlot, kLeftSlot); }

 private:
  static constexpr int kBannerSlot = 1;
  static constexpr int kRightSlot = 3;
  static constexpr int kLeftSlot = 4;

  // An empty slot (its file could not be had) leaves the image's current picture in place.
  void show(form::Window& window, int rightCorner, int leftCorner) const;

  std::string leftCornerFile_;
  std::array<std::optional<std::string>, 4> slots_{};  // element 0 is slot 1
};

}  // namespace line
