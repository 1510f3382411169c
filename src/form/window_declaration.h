// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What each window declares about itself, in one place and one form for all three windows:
// its id (also the name of its layout table), caption, outer size, design position, controls,
// and the line box where it shows its line.

#include <span>
#include <string>
#include <string_view>

#include "form/control.h"
#include "form/window.h"

namespace form {

struct WindowDeclaration {
  std::string_view id;
  std::string caption;
  Size outer;
  double designLeft = 0;  // twips; where the window stands until its Load centres it
  double designTop = 0;
  std::span<const ControlSpec> controls;
  std::string_view lineBox = {};  // empty for a window without a line
};

}  // namespace form
