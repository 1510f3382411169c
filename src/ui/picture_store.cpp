#include "ui/picture_store.h"

namespace ui {

std::optional<std::string> PictureStore::load(const std::string& /*fileName*/) {
  return std::nullopt;  // decoding of picture files comes with the banner pictures
}

QImage PictureStore::picture(const std::string& file) const {
  auto it = decoded_.find(file);
  return it == decoded_.end() ? QImage() : it->second;
}

QImage PictureStore::builtin(std::string_view /*imageName*/) {
  QImage image(1, 1, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

}  // namespace ui
