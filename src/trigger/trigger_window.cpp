#include "trigger/trigger_window.h"

#include <array>

namespace trigger {

namespace {
constexpr std::array<form::ControlSpec, 1> kControls = {{{"Text2", form::Kind::TextBox, "Text2"}}};
}

TriggerWindow::TriggerWindow(form::Environment env)
    : form::WindowModel(form::Window("Trigger", {10065, 6015}, kControls), env) {}

void TriggerWindow::load() { form::centre(window(), {environment().screenWidth, environment().screenHeight}); }
bool TriggerWindow::hasHandler(std::string_view, form::Event) const { return false; }
bool TriggerWindow::handle(std::string_view, form::Event) { return false; }
std::optional<std::vector<long>> TriggerWindow::variable(std::string_view) const { return {}; }

}  // namespace trigger
