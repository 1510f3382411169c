// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once

#include <string>
#include <string_view>

#include "identity/identity.h"

namespace line {

// Where authors send word of a fault; both editors name it in their caption.
inline constexpr std::string_view kContactAddress = identity::kBugAddress;

// An editor's caption: "Ver 1.2 of <name> <address> Please write if you find any bugs !"
inline std::string editorCaption(std::string_view name) {
  return "Ver 1.2 of " + std::string(name) + " " + std::string(kContactAddress) +
         " Please write if you find any bugs !";
}

}  // namespace line
