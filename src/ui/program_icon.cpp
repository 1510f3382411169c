#include "ui/program_icon.h"

namespace ui {

QIcon programIcon() {
  return QIcon(QStringLiteral(":/pictures/icon.png"));
}

}  // namespace ui
