// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The Qt face of one window model. createGui() builds the widgets from the window's layout
// table, connectEvents() forwards the user's actions to the model's handlers, and after every
// handler updateControls() mirrors every control property of the model onto its widget under
// signal blockers, so that pushing state never fires a widget's own signals back. Its parts:
// window_widget.cpp builds and places, window_look.cpp gives the look, window_input.cpp takes
// the user's actions, window_mirror.cpp mirrors the model, window_deferred.cpp builds late.

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "form/window_model.h"
#include "layout/layout.h"
#include "ui/accessibility.h"
#include "ui/picture_store.h"

class QAbstractButton;
class QButtonGroup;

namespace ui {

class WindowWidget : public QWidget {
 public:
  // When the window is to be seen at once, it is shown before its controls are built: the
  // window manager frames and maps it while they are, and nothing of it is painted before the
  // window system asks, which is after they all are.
  enum class Shown { Later, WhileBuilding };
  WindowWidget(form::WindowModel& model, const layout::WindowLayout& layout,
               const PictureStore* pictures, std::function<void()> onUserClose,
               Shown shown = Shown::Later);

  // The window's model is about to be destroyed: from now on the window takes no input and
  // never touches the model again, however long Qt keeps the widget before deleting it.
  void detach();
  // The widget of a control, found by its name (also its objectName); nullptr when unknown.
  QWidget* widgetFor(std::string_view control) const;
  // The control that holds this window's keyboard focus, by name; empty when none.
  std::string focusedControl() const;
  // The control a widget (or an inner part of one, such as a combo's edit part) belongs to;
  // empty for none.
  std::string controlOf(const QObject* widget) const;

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
  void createGui(Shown shown);
  // Forwards the user's actions on every widget, or on `only` when given.
  void connectEvents(QWidget* only = nullptr);
  // The widget of one control: created, named, placed and given its look.
  QWidget* buildControl(const form::Control& control, const layout::ControlLayout& row);
  // Builds the widget of a control deferred at the Load, as createGui() would have, and gives
  // it the model's current properties; nullptr when the control is not deferred.
  QWidget* buildDeferred(std::string_view control);
  // The widget of a control when it has one already.
  QWidget* builtWidget(std::string_view control) const;
  void chainTabOrder();
  // The client area shows every control whole, however small the outer size less the window
  // manager's frame is.
  void fitOuterSize(QSize frame);
  QWidget* createWidget(const form::Control& control, const layout::ControlLayout& layout);
  static void applyLook(QWidget* widget, const layout::ControlLayout& layout);
  void applyControl(const form::Control& control, QWidget* widget);
  // A user action on a control: the toolkit gives it the focus, then its handler runs.
  void userAction(const std::string& control, form::Event event);
  // An arrow key on an option button chooses the next or previous option of the group.
  bool moveInOptionGroup(const std::string& option, int key);
  // Only the option that holds the group's Tab stop takes the focus by Tab.
  void applyGroupStop();
  // Ctrl+C anywhere and the line box's "Copy line".
  void copyLine() const;
  // The user moved the keyboard focus onto a control (Tab, Shift+Tab, a click).
  void focusedByUser(const std::string& control);
  // Lifts the widgets of the controls a handler has shown, in the order it showed them.
  void mirrorStacking();
  // Gives the focus to the control where the model says, with the line box's text selected.
  void applyModelFocus();
  // Moves the keyboard focus onto the model's focused control when it is elsewhere.
  void followModelFocus();

  form::WindowModel* model_;  // nullptr once detached
  const layout::WindowLayout& layout_;
  const PictureStore* pictures_;
  std::function<void()> onUserClose_;
  std::map<std::string, QWidget*, std::less<>> widgets_;
  // Controls hidden at the Load, whose widgets are built when first needed (window_deferred.cpp).
  struct Deferred {
    const layout::ControlLayout* row;
    AccessibleText accessible;  // as the Load left the captions
  };
  std::map<std::string, Deferred, std::less<>> deferred_;
  std::map<QObject*, std::string> names_;  // widgets and their inner parts to control names
  std::map<std::string, std::vector<std::string>, std::less<>> shownRows_;
  std::map<std::string, std::string, std::less<>> shownPictures_;
  std::map<std::string, std::string_view, std::less<>> builtinPictures_;  // images' resources
  QButtonGroup* options_ = nullptr;
  QObject* plainToolTips_ = nullptr;  // shows every control's tooltip as plain text
  LineBoxVoice lineVoice_;
  int mirroredRaises_ = 0;
  bool updating_ = false;
  bool closing_ = false;
  QSize fittedFrame_;
};

}  // namespace ui
