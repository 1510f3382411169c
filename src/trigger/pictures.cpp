/*
 * Fills numbered picture slots from the environment's picture source and shows them in three image
 * controls. The strip handlers only choose among slots already filled, so loadPictures has to run
 * before they have any effect.
 */
#include <array>
#include <string_view>
#include <utility>

#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::loadPictures() {
  constexpr std::array<std::pair<int, std::string_view>, 3> kFiles = {{
      {1, "RED.bmp"},
      {3, "S.bmp"},
      {4, "a.bmp"},
  }};
  form::PictureSource* source = environment().pictures;
  // Slots count from 1, so slot 3 is pictures_[2]; with no source all three become empty.
  for (const auto& [slot, file] : kFiles)
    pictures_[static_cast<std::size_t>(slot - 1)] =
        source != nullptr ? source->load(std::string(file)) : std::nullopt;
  showSlot("Image1", 1);
  showSlot("Image2", 3);
  showSlot("Image3", 4);
}

// A slot that holds no picture leaves the image's current picture in place.
void TriggerWindow::showSlot(std::string_view image, int slot) {
  const std::optional<std::string>& file = pictures_[static_cast<std::size_t>(slot - 1)];
  if (file) window().setPicture(image, *file);
}

void TriggerWindow::rightStripMove() {
  showSlot("Image1", 1);
  showSlot("Image2", 3);
  showSlot("Image3", 3);
}

void TriggerWindow::leftStripMove() {
  showSlot("Image1", 1);
  showSlot("Image2", 4);
  showSlot("Image3", 4);
}

}  // namespace trigger
