#include "line/integer_text.h"
#include "trigger/trigger_window.h"

namespace trigger {

void TriggerWindow::newName() {
  form::Window& w = window();
  cells_[kNameCell] = w.text("Text1");
  w.setText("Text1", cells_[kNameCell]);
  w.setFocus("Text1");
  // Unlike ShowTriggerLine, the line box is not emptied first.
  lineText_ = cells_.join(1, kCellCount);
  w.setText("Text2", lineText_);
  w.setFocus("Text2");
}

void TriggerWindow::countryApplied() {
  cells_[kHouseCell] = "," + line::integerText(window().selectedRow("Combo1"));
  showLine();
}

void TriggerWindow::repeat() {
  form::Window& w = window();
  lineText_.clear();
  cells_[kRepeatCell] = w.text("Text8");
  w.setText("Text8", cells_[kRepeatCell]);
  w.setFocus("Text8");
  lineText_ = cells_.join(1, kCellCount);
  w.setText("Text2", lineText_);
  w.setFocus("Text2");
}

void TriggerWindow::clearTrigger() {
  writeDefaults(1);
  showLine();
  window().setText("Text8", "0");
  hideInsertRows();
}

}  // namespace trigger
