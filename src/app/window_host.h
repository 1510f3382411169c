#pragma once
// Whatever puts the program's windows on a screen (the Qt binding) hears of them here.

#include "app/window_id.h"
#include "form/window_model.h"

namespace app {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void windowOpened(WindowId id, form::WindowModel& model) = 0;
  virtual void windowRaised(WindowId id, form::WindowModel& model) = 0;
  // Called before the model is destroyed.
  virtual void windowClosed(WindowId id, form::WindowModel& model) = 0;
};

}  // namespace app
