// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Maps (control name, event) to a member function of a window model. Each model declares one
// such table (its static handlerTable()); the binding and the event-script driver reach every
// handler through it. A handler that serves several controls alike takes the control's row of
// its own data table as a template argument, so a row cannot be missing.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "form/window_model.h"

namespace form {

template <class Model>
struct HandlerRow {
  std::string_view control;
  Event event;
  void (Model::*run)();
};

// One table of the rows of several, in turn: a model's table can begin with rows it shares.
template <class Model, std::size_t... Sizes>
constexpr std::array<HandlerRow<Model>, (Sizes + ...)> joinRows(
    const std::array<HandlerRow<Model>, Sizes>&... parts) {
  std::array<HandlerRow<Model>, (Sizes + ...)> rows{};
  auto at = rows.begin();
  ((at = std::copy(parts.begin(), parts.end(), at)), ...);
  return rows;
}

template <class Model>
const HandlerRow<Model>* findHandler(std::span<const HandlerRow<Model>> table,
                                     std::string_view control, Event event) {
  for (const HandlerRow<Model>& row : table)
    if (row.control == control && row.event == event) return &row;
  return nullptr;
}

template <class Model>
bool runHandler(Model& model, std::span<const HandlerRow<Model>> table, std::string_view control,
                Event event) {
  const HandlerRow<Model>* row = findHandler(table, control, event);
  if (row == nullptr) return false;
  (model.*(row->run))();
  return true;
}

// A window model whose handlers are found in Model::handlerTable().
template <class Model>
class TabledModel : public WindowModel {
 public:
  using WindowModel::WindowModel;

  bool hasHandler(std::string_view control, Event event) const override {
    return findHandler<Model>(Model::handlerTable(), control, event) != nullptr;
  }
  bool handle(std::string_view control, Event event) override {
    return runHandler<Model>(static_cast<Model&>(*this), Model::handlerTable(), control, event);
  }
};

}  // namespace form
