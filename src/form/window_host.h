// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Whatever puts a program's windows on a screen (the Qt binding) hears of them here.

#include "form/window_model.h"

namespace form {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void windowOpened(WindowModel& model) = 0;
  virtual void windowRaised(WindowModel& model) = 0;
  // Called before the model is destroyed, when it no longer counts among the open windows.
  virtual void windowClosed(WindowModel& model) = 0;
};

}  // namespace form
