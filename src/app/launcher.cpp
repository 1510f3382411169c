// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "app/launcher.h"

#include <array>

#include "form/handler_table.h"

namespace app {

namespace {

using form::Kind;

// The button names are shared by the control list, the click rows and the initial focus; the
// start-up probe also finds the buttons by these texts, so a rename must reach it too.
constexpr std::string_view kTriggerEditorButton = "Command1";
constexpr std::string_view kTeamEditorButton = "Command2";

constexpr std::array<form::ControlSpec, 4> kControls = {{
    {"Label1", Kind::Label, "Editor for Red Alert."},
    {kTriggerEditorButton, Kind::Button, "Trigger editor"},
    {kTeamEditorButton, Kind::Button, "Team editor"},
    {"Label2", Kind::Label, "Made by Quillmar"},
}};

}  // namespace

const form::WindowDeclaration& Launcher::declaration() {
  static const form::WindowDeclaration declared{
      .id = "launcher",
      .caption = "Program Menu Ver 1.2",
      .outer = {3495, 1725},
      .designLeft = 3840,
      .designTop = 5055,
      .controls = kControls,
  };
  return declared;
}

// The rows are static, so the returned span stays valid after the call. Being a member, this
// function may name the private handlers.
std::span<const form::HandlerRow<Launcher>> Launcher::handlerTable() {
  static constexpr std::array<form::HandlerRow<Launcher>, 2> kHandlers = {{
      {kTriggerEditorButton, form::Event::Click, &Launcher::showTriggerEditor},
      {kTeamEditorButton, form::Event::Click, &Launcher::showTeamEditor},
  }};
  return kHandlers;
}

// declaration() is static, so it can be called before the base exists. A click calls `show`
// unchecked, and an empty one would throw std::bad_function_call.
Launcher::Launcher(form::Environment env, ShowWindow show)
    : TabledModel(declaration(), env), show_(std::move(show)) {}

// Program::show() calls this before it tells the host of the window, so position and focus are
// already set by then.
void Launcher::load() {
  form::centre(window(), {environment().screenWidth, environment().screenHeight});
  // The first control of the tab order holds the focus when the window opens.
  window().setFocus(kTriggerEditorButton);
}

}  // namespace app
