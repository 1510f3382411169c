// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Picture files are decoded outside the models: the model asks by file name and remembers the
// name of the file it got, so it stays free of any toolkit.

#include <optional>
#include <string>

namespace form {

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // Looks the file up in the current directory and decodes it. Returns the name of the file
  // the picture came from, as it stands in the directory, or nothing when no picture can be had.
  virtual std::optional<std::string> load(const std::string& fileName) = 0;
};

// What a window model needs from the machine it runs on.
struct Environment {
  double screenWidth = 15360;  // twips; 1024 x 768 pixels at 15 twips a pixel
  double screenHeight = 11520;
  PictureSource* pictures = nullptr;  // none: every image keeps its built-in picture
};

}  // namespace form
