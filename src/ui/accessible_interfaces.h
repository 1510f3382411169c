// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The program's own accessible interfaces, where Qt's own would tell assistive technology the
// wrong thing: the windows are frames (Qt makes a plain top-level widget a filler) without their
// decoration among the children, the check strip is a status bar, and a list is named by its
// purpose (Qt names an editable combo box by its value on Linux and expects a labelled-by
// relation, which a list labelled by a button cannot have) with the value kept as its value.

namespace ui {

// Installs them for the whole application; once, however often called.
void installAccessibleInterfaces();

}  // namespace ui
