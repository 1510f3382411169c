#pragma once
// The program's open windows on the screen: one WindowWidget per open window model.

#include <functional>
#include <map>
#include <memory>

#include "form/window_model.h"
#include "ui/picture_store.h"
#include "ui/window_widget.h"

namespace ui {

class WindowSet {
 public:
  explicit WindowSet(const PictureStore* pictures);
  ~WindowSet();

  // Builds and shows the window of a freshly loaded model. onUserClose runs when the user
  // closes it; the owner then calls close().
  WindowWidget& open(form::WindowModel& model, std::function<void()> onUserClose);
  void raise(form::WindowModel& model);
  void close(form::WindowModel& model);
  WindowWidget* find(const form::WindowModel& model) const;

 private:
  const PictureStore* pictures_;
  std::map<const form::WindowModel*, WindowWidget*> widgets_;
  QMetaObject::Connection focusConnection_;
};

}  // namespace ui
