// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <memory>

#include "backend.h"

namespace script {

// A backend that drives the plain window models, with the toolkit behaviour of the form around
// each handler.
std::unique_ptr<Backend> makeModelBackend();

}  // namespace script
