// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "app/launcher.h"

#include <array>

#include "form/handler_table.h"

namespace app {

namespace {

using form::Kind;

constexpr std::array<form::ControlSpec, 4> kControls = {{
    {"Label1", Kind::Label, "Editor for Red Alert."},
    {"Command1", Kind::Button, "Trigger editor"},
    {"Command2", Kind::Button, "Team editor"},
    {"Label2", Kind::Label, "Made by Quillmar"},
}};

constexpr std::array<form::HandlerRow<Launcher>, 2> kHandlers = {{
    {"Command1", form::Event::Click, &Launcher::showTriggerEditor},
    {"Command2", form::Event::Click, &Launcher::showTeamEditor},
}};

}  // namespace

Launcher::Launcher(form::Environment env, ShowWindow show)
    : form::WindowModel(form::Window("Program Menu Ver 1.2", {3495, 1725}, kControls), env),
      show_(std::move(show)) {
  window().moveTo(3840, 5055);
}

void Launcher::load() {
  form::centre(window(), {environment().screenWidth, environment().screenHeight});
  // The first control of the tab order holds the focus when the window opens.
  window().setFocus("Command1");
}

bool Launcher::hasHandler(std::string_view control, form::Event event) const {
  return form::findHandler<Launcher>(kHandlers, control, event) != nullptr;
}

bool Launcher::handle(std::string_view control, form::Event event) {
  return form::runHandler<Launcher>(*this, kHandlers, control, event);
}

}  // namespace app
