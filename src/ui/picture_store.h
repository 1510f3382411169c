// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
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
  // Looks for fileName in the current directory: the exact name first, then, when that cannot
  // be had, the names that equal it ignoring case, in byte order. Only a regular file holding
  // a complete Windows bitmap within the size bounds counts; anything else is passed over
  // silently.
  std::optional<std::string> load(const std::string& fileName) override;
  // The picture decoded from this file (as load() named it); a null image when there is none.
  QImage picture(const std::string& file) const;
  // The built-in picture of Image1, Image2 or Image3; a null image for any other name.
  static QImage builtin(std::string_view imageName);

 private:
  std::map<std::string, QImage> decoded_;
};

}  // namespace ui
