// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "line/banner_pictures.h"

#include <string_view>

namespace line {

// Loads the banner's pictures into numbered slots and puts them on the window's images. Slots
// count from 1 and the array from 0, so slot 4 is element 3. A null source or a failed load
// empties the slot, even one filled by an earlier load.
void BannerPictures::load(form::Window& window, form::PictureSource* source) {
  auto fill = [&](int slot, const std::string& file) {
    slots_.at(static_cast<std::size_t>(slot - 1)) =
        source != nullptr ? source->load(file) : std::nullopt;
  };
  fill(kBannerSlot, "RED.bmp");
  fill(kRightSlot, "S.bmp");
  fill(kLeftSlot, leftCornerFile_);
  show(window, kRightSlot, kLeftSlot);
}

// The slots only get read here, so the hover strips can switch corners at will without loading
// files again. They are empty until load has run, and a call before that changes nothing.
void BannerPictures::show(form::Window& window, int rightCorner, int leftCorner) const {
  auto showSlot = [&](std::string_view image, int slot) {
    if (const auto& file = slots_.at(static_cast<std::size_t>(slot - 1)))
      window.setPicture(image, *file);
  };
  showSlot(kBannerImage, kBannerSlot);
  showSlot(kRightCornerImage, rightCorner);
  showSlot(kLeftCornerImage, leftCorner);
}

}  // namespace line
