// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "form/control.h"

namespace form {

bool takesFocus(Kind kind) {
  switch (kind) {
    case Kind::Button:
    case Kind::TextBox:
    case Kind::Combo:
    case Kind::Option:
    case Kind::Check:
      return true;
    case Kind::Label:
    case Kind::Image:
    case Kind::Shape:
      return false;
  }
  return false;
}

bool takesFocus(const Control& control) {
  return takesFocus(control.kind) && !control.unseen;
}

}  // namespace form
