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

void nameForAccessibility(QWidget* window, const layout::WindowLayout& layout,
                          const form::Window& model) {
  auto widgetFor = [window](std::string_view name) {
    return window->findChild<QWidget*>(qs(name), Qt::FindDirectChildrenOnly);
  };
  for (const layout::ControlLayout& row : layout.controls) {
    if (!model.has(row.name)) continue;
    const form::Control& control = model.control(row.name);
    if (QWidget* widget = widgetFor(row.name); widget != nullptr && hasCaption(control.kind))
      widget->setAccessibleName(qs(control.text));
  }
  for (const layout::AccessibleName& entry : layout::accessibleNamesFor(layout.id)) {
    QWidget* widget = widgetFor(entry.control);
    if (widget == nullptr) continue;
    if (entry.labelledBy.empty() || !model.has(entry.labelledBy)) {
      widget->setAccessibleName(qs(entry.name));
      continue;
    }
    widget->setAccessibleName(qs(model.control(entry.labelledBy).text));
  }
}

}  // namespace ui
