// The banner pictures: three slots filled at the Load, shown by the images, and the two hover
// strips that switch both corner pictures to one slot.

#include "form/window.h"
#include "team/team_window.h"

namespace team {

namespace {
constexpr int kBannerSlot = 1;
constexpr int kRightSlot = 3;
constexpr int kLeftSlot = 4;
}  // namespace

void TeamWindow::loadPictures() {
  form::PictureSource* source = environment().pictures;
  auto fill = [&](int slot, const char* file) {
    pictures_.at(static_cast<std::size_t>(slot - 1)) =
        source != nullptr ? source->load(file) : std::nullopt;
  };
  fill(kBannerSlot, "RED.bmp");
  fill(kRightSlot, "S.bmp");
  fill(kLeftSlot, "A.bmp");
  showSlots(kBannerSlot, kRightSlot, kLeftSlot);
}

void TeamWindow::showSlots(int image1, int image2, int image3) {
  auto show = [&](std::string_view image, int slot) {
    // An empty slot leaves whatever picture the image shows now.
    if (const auto& file = pictures_.at(static_cast<std::size_t>(slot - 1)))
      window().setPicture(image, *file);
  };
  show("Image1", image1);
  show("Image2", image2);
  show("Image3", image3);
}

void TeamWindow::rightStripMove() {
  showSlots(kBannerSlot, kRightSlot, kRightSlot);
}

void TeamWindow::leftStripMove() {
  showSlots(kBannerSlot, kLeftSlot, kLeftSlot);
}

}  // namespace team
