// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/accessibility.h"

#include "layout/accessible_names.h"

namespace ui {

namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool hasCaption(form::Kind kind) {
  return kind == form::Kind::Button || kind == form::Kind::Label || kind == form::Kind::Option ||
         kind == form::Kind::Check;
}

}  // namespace

QString accessibleNameFor(const layout::WindowLayout& layout, const form::Window& model,
                          std::string_view control) {
  if (!model.has(control)) return {};
  const form::Control& c = model.control(control);
  if (hasCaption(c.kind)) return qs(c.text);
  for (const layout::AccessibleName& entry : layout::accessibleNamesFor(layout.id)) {
    if (entry.control != control) continue;
    if (entry.labelledBy.empty() || !model.has(entry.labelledBy)) return qs(entry.name);
    return qs(model.control(entry.labelledBy).text);
  }
  return {};
}

}  // namespace ui
