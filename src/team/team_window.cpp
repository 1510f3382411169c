#include "team/team_window.h"

#include <array>

namespace team {

namespace {
constexpr std::array<form::ControlSpec, 1> kControls = {{{"Text2", form::Kind::TextBox, "Text2"}}};
}

TeamWindow::TeamWindow(form::Environment env)
    : form::WindowModel(form::Window("Team", {9225, 5430}, kControls), env) {}

void TeamWindow::load() { form::centre(window(), {environment().screenWidth, environment().screenHeight}); }
bool TeamWindow::hasHandler(std::string_view, form::Event) const { return false; }
bool TeamWindow::handle(std::string_view, form::Event) { return false; }
std::optional<std::vector<long>> TeamWindow::variable(std::string_view) const { return {}; }

}  // namespace team
