// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/program_icon.h"

namespace ui {

QIcon programIcon() {
  return QIcon(QStringLiteral(":/pictures/icon.png"));
}

}  // namespace ui
