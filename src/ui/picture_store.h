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
  // A built-in picture by its resource (as an image's layout row names it); a null image for
  // none.
  static QImage builtin(std::string_view resource);

 private:
  std::map<std::string, QImage> decoded_;
};

}  // namespace ui
