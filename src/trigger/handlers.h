// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The trigger window's one table of handlers by (control, event).

#include <span>

#include "form/handler_table.h"
#include "trigger/trigger_window.h"

namespace trigger {

std::span<const form::HandlerRow<TriggerWindow>> handlerTable();

}  // namespace trigger
