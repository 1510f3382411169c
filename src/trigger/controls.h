// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Every control of the trigger window, declared once: name, kind, design text, design
// visibility. The layout table in ui/ places the same names.

#include <span>

#include "form/control.h"

namespace trigger {

std::span<const form::ControlSpec> controlTable();

}  // namespace trigger
