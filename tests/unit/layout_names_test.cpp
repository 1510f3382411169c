// Each window's model and its layout table name the same controls, and the accessible names
// name only controls that exist, each by a caption that the window shows.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "app/program.h"
#include "trigger/pickers.h"
#include "ui/accessible_names.h"
#include "ui/layout.h"

namespace app {
// Test names and failures show the window by its name.
void PrintTo(WindowId id, std::ostream* out) {
  *out << name(id);
}
}  // namespace app

namespace {

using app::WindowId;

class Names : public ::testing::TestWithParam<WindowId> {
 protected:
  static app::Program& opened(app::Program& program) {
    program.start();
    program.show(GetParam());
    return program;
  }
  app::Program program{form::Environment{}};
  const form::Window& model = opened(program).model(GetParam())->window();
  const ui::WindowLayout* layout = ui::layoutFor(app::name(GetParam()));
};

TEST_P(Names, ModelAndLayoutNameTheSameControls) {
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->id, app::name(GetParam()));
  std::multiset<std::string> placed;
  for (const ui::ControlLayout& row : layout->controls) placed.emplace(row.name);
  std::multiset<std::string> declared;
  for (const form::Control& c : model.controls()) declared.insert(c.name);
  EXPECT_EQ(placed, declared);
  for (std::string_view name : layout->tabOrder) EXPECT_TRUE(model.has(name)) << name;
}

TEST_P(Names, AccessibleNamesNameDeclaredControlsByShownCaptions) {
  for (const ui::AccessibleName& entry : ui::accessibleNamesFor(app::name(GetParam()))) {
    EXPECT_TRUE(model.has(entry.control)) << entry.control;
    EXPECT_NE(entry.labelledBy.empty(), entry.name.empty()) << entry.control;
    if (entry.labelledBy.empty()) continue;
    ASSERT_TRUE(model.has(entry.labelledBy)) << entry.labelledBy;
    EXPECT_FALSE(model.text(entry.labelledBy).empty()) << entry.labelledBy;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Names,
                         ::testing::Values(WindowId::Launcher, WindowId::Trigger, WindowId::Team),
                         [](const auto& info) { return std::string(app::name(info.param)); });

// The trigger window's pickers share one place and are shown with the label of their
// parameter, so that label names them.
TEST(TriggerPickerNames, EachPickerIsNamedByTheLabelOfItsParameter) {
  std::map<std::string_view, std::string_view> labelledBy;
  for (const ui::AccessibleName& entry : ui::accessibleNamesFor("trigger"))
    labelledBy[entry.control] = entry.labelledBy;
  for (int parameter = 1; parameter <= trigger::kParameterCount; ++parameter)
    for (int kind = 1; kind <= trigger::kPickerKinds; ++kind) {
      const std::string_view picker = trigger::pickerFor(parameter, kind);
      EXPECT_EQ(labelledBy[picker],
                trigger::kParameterLabels[static_cast<std::size_t>(parameter - 1)])
          << picker;
    }
}

}  // namespace
