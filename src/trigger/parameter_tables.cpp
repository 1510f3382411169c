// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "trigger/parameter_tables.h"

#include "game/trigger_rules.h"

namespace trigger {

namespace {

template <typename Rule, std::size_t N>
constexpr std::array<ParameterEntry, N> editorColumn(const std::array<Rule, N>& rules) {
  std::array<ParameterEntry, N> entries{};
  for (std::size_t i = 0; i < N; ++i) entries[i] = rules[i].editor;
  return entries;
}

}  // namespace

// The editor's column of the rows that also say how the game reads each event and action.
const std::array<ParameterEntry, kEventNames.size()> kEventParameters =
    editorColumn(game::kEventRules);
const std::array<ParameterEntry, kActionNames.size()> kActionParameters =
    editorColumn(game::kActionRules);

ParameterEntry parameterEntry(bool event, int row) {
  if (row < 0) return {};
  const auto index = static_cast<std::size_t>(row);
  if (event) return index < kEventParameters.size() ? kEventParameters[index] : ParameterEntry{};
  return index < kActionParameters.size() ? kActionParameters[index] : ParameterEntry{};
}

}  // namespace trigger
