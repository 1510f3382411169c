#include "ui/layout.h"

namespace ui {

// Filled in with the window's whole layout.
const WindowLayout kTriggerLayout{.id = "trigger"};

}  // namespace ui
