// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The Qt face of one window model. createGui() builds the widgets from the window's layout
// table, connectEvents() forwards the user's actions to the model's handlers, and after every
// handler updateControls() mirrors every control property of the model onto its widget under
// signal blockers, so that pushing state never fires a widget's own signals back.

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form/window_model.h"
#include "ui/layout.h"
#include "ui/picture_store.h"

class QButtonGroup;

namespace ui {

class WindowWidget : public QWidget {
 public:
  WindowWidget(form::WindowModel& model, const WindowLayout& layout, const PictureStore* pictures,
               std::function<void()> onUserClose);

  // The window's model is about to be destroyed: from now on the window takes no input and
  // never touches the model again, however long Qt keeps the widget before deleting it.
  void detach();
  // The widget of a control, found by its name (also its objectName); nullptr when unknown.
  QWidget* widgetFor(std::string_view control) const;
  // The control that holds this window's keyboard focus, by name; empty when none.
  std::string focusedControl() const;

  void updateControls();
  // The keyboard moved the focus (Tab, or a click the model did not see).
  void noteFocus(QWidget* now);
  // Sizes the client area once the window manager's frame is known.
  void fitToFrame();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The window manager tells the frame's size only once it has framed the window.
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createGui();
  void connectEvents();
  QWidget* createWidget(const form::Control& control, const ControlLayout& layout);
  void applyLook(QWidget* widget, const ControlLayout& layout) const;
  // Option buttons and check boxes draw their indicator small enough for their row.
  void fitIndicator(QWidget* button);
  void applyControl(const form::Control& control, QWidget* widget);
  // A user action on a control: the toolkit gives it the focus, then its handler runs.
  void userAction(const std::string& control, form::Event event);

  form::WindowModel* model_;  // nullptr once detached
  const WindowLayout& layout_;
  const PictureStore* pictures_;
  std::function<void()> onUserClose_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
  std::map<QObject*, std::string> names_;  // widgets and their inner parts to control names
  std::map<std::string, std::vector<std::string>, std::less<>> shownRows_;
  std::map<std::string, std::string, std::less<>> shownPictures_;
  QButtonGroup* options_ = nullptr;
  std::map<int, QStyle*> indicatorStyles_;  // by indicator size, owned by this window
  bool updating_ = false;
  bool closing_ = false;
  QSize fittedFrame_;
};

}  // namespace ui
