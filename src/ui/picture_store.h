#pragma once
// Decodes the banner picture files for the models and keeps the decoded pictures for the
// widgets, and holds each image's built-in picture.

#include <QImage>
#include <map>
#include <string>
#include <string_view>

#include "form/picture_source.h"

namespace ui {

class PictureStore : public form::PictureSource {
 public:
  std::optional<std::string> load(const std::string& fileName) override;
  // The picture decoded from this file (as load() named it); a null image when there is none.
  QImage picture(const std::string& file) const;
  // The built-in picture of Image1, Image2 or Image3.
  static QImage builtin(std::string_view imageName);

 private:
  std::map<std::string, QImage> decoded_;
};

}  // namespace ui
