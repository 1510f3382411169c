#pragma once
// The team window model.

#include "form/window_model.h"
#include "line/cells.h"

namespace team {

class TeamWindow : public form::WindowModel {
 public:
  explicit TeamWindow(form::Environment env);

  std::string_view id() const override { return "team"; }
  void load() override;
  bool hasHandler(std::string_view control, form::Event event) const override;
  bool handle(std::string_view control, form::Event event) override;
  int cellCount() const override { return cells_.count(); }
  std::string cell(int index) const override { return cells_[index]; }
  std::optional<std::vector<long>> variable(std::string_view name) const override;

 private:
  line::Cells cells_{100};
  std::string lineText_;
};

}  // namespace team
