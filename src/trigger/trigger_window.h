#pragma once
// The trigger window model.

#include "form/window_model.h"
#include "line/cells.h"

namespace trigger {

class TriggerWindow : public form::WindowModel {
 public:
  explicit TriggerWindow(form::Environment env);

  std::string_view id() const override { return "trigger"; }
  void load() override;
  bool hasHandler(std::string_view control, form::Event event) const override;
  bool handle(std::string_view control, form::Event event) override;
  int cellCount() const override { return cells_.count(); }
  std::string cell(int index) const override { return cells_[index]; }
  std::optional<std::vector<long>> variable(std::string_view name) const override;

 private:
  line::Cells cells_{20};
  std::string lineText_;
};

}  // namespace trigger
