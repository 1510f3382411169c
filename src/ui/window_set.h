// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The program's open windows on the screen: one WindowWidget per open window model.

#include <functional>
#include <map>
#include <memory>

#include "form/window_host.h"
#include "form/window_model.h"
#include "ui/picture_store.h"
#include "ui/window_widget.h"

namespace ui {

class WindowSet : public form::WindowHost {
 public:
  explicit WindowSet(const PictureStore* pictures);
  ~WindowSet() override;

  // What to do when the user closes a window: the owner tells its program, which then closes
  // the window here through windowClosed().
  void onUserClose(std::function<void(form::WindowModel&)> closeRequested) {
    closeRequested_ = std::move(closeRequested);
  }

  // Builds and shows the window of a freshly loaded model.
  void windowOpened(form::WindowModel& model) override;
  // Brings the window to the front.
  void windowRaised(form::WindowModel& model) override;
  void windowClosed(form::WindowModel& model) override;
  WindowWidget* find(const form::WindowModel& model) const;

 private:
  const PictureStore* pictures_;
  std::function<void(form::WindowModel&)> closeRequested_;
  std::map<const form::WindowModel*, WindowWidget*> widgets_;
  QMetaObject::Connection focusConnection_;
};

}  // namespace ui
