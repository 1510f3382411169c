// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/accessibility.h"

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "form/control.h"
#include "layout/accessible_names.h"

namespace ui {

namespace {

// Dynamic property through which applyAccessibleText hands the decoration flag to isDecoration.
constexpr const char* kDecorationProperty = "raDecoration";

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// For these kinds the control's text is its caption and can serve as a name; for other kinds it is
// not used as one.
bool hasCaption(form::Kind kind) {
  return kind == form::Kind::Button || kind == form::Kind::Label || kind == form::Kind::Option ||
         kind == form::Kind::Check;
}

}  // namespace

// Later sources override earlier ones: the control's own caption, then the name its table row
// gives or borrows from another control. An unknown control yields empty text.
AccessibleText accessibleTextFor(const layout::WindowLayout& layout, const form::Window& model,
                                 std::string_view control) {
  AccessibleText text;
  if (!model.has(control)) return text;
  const form::Control& c = model.control(control);
  text.decoration = c.kind == form::Kind::Shape;
  if (hasCaption(c.kind)) text.name = qs(c.text);
  const layout::AccessibleName* entry = layout::accessibleNameOf(layout.id, control);
  if (entry == nullptr) return text;
  // A row can mark a control as decoration but cannot unmark a Shape.
  text.decoration = text.decoration || entry->decoration;
  text.description = qs(entry->description);
  if (!entry->name.empty()) {
    // Used only when the row has no name of its own. The detail tells apart controls sharing a
    // label: a borrowed "Paremeter 2" with detail "house" becomes "Paremeter 2 house".
    text.name = qs(entry->name);
  } else if (!entry->labelledBy.empty() && model.has(entry->labelledBy)) {
    text.name =
        QString::fromStdString(layout::nameFromCaption(model.control(entry->labelledBy).text));
    if (!entry->detail.empty()) text.name += u' ' + qs(entry->detail);
  }
  return text;
}

void applyAccessibleText(QWidget* widget, const AccessibleText& text) {
  widget->setProperty(kDecorationProperty, text.decoration);
  // Empty texts are skipped, so a name or description the widget already has stays.
  if (!text.name.isEmpty()) widget->setAccessibleName(text.name);
  if (!text.description.isEmpty()) widget->setAccessibleDescription(text.description);
  auto* combo = qobject_cast<QComboBox*>(widget);
  // A combo box that is not editable has no line edit.
  if (combo == nullptr || combo->lineEdit() == nullptr) return;
  // The edit part holds the keyboard focus for the list, so it carries the list's name too.
  combo->lineEdit()->setAccessibleName(text.name);
}

void describeWindow(QWidget* window, std::string_view layoutId) {
  window->setAccessibleDescription(qs(layout::windowDescription(layoutId)));
}

// A widget that never got the property reads as false, so it counts as no decoration.
bool isDecoration(const QWidget* widget) {
  return widget->property(kDecorationProperty).toBool();
}

QString LineBoxVoice::update(const layout::WindowLayout& layout, const form::WindowModel& model) {
  const form::Window& w = model.window();
  QString strip;
  for (const layout::ControlLayout& row : layout.controls)
    if (row.status && w.has(row.name)) strip = qs(w.control(row.name).text);
  std::vector<QString> appeared;
  std::set<std::string, std::less<>> shown;
  for (const form::Control& c : w.controls()) {
    if (!c.visible || !form::takesFocus(c.kind)) continue;
    shown.insert(c.name);
    // The first call has nothing to compare with, so it records the visible controls without
    // announcing them.
    if (!started_ || shown_.contains(c.name)) continue;
    const AccessibleText text = accessibleTextFor(layout, w, c.name);
    if (!text.decoration && !text.name.isEmpty()) appeared.push_back(text.name);
  }
  // Replaced rather than merged, so a control that is hidden and later shown again is announced
  // again.
  shown_ = std::move(shown);
  started_ = true;
  QString description = strip;
  if (!appeared.empty()) {
    QStringList names(appeared.begin(), appeared.end());
    // Ends the strip's sentence before the list: "Ready" becomes "Ready.  Now shown: Add."
    if (!description.isEmpty() && !description.endsWith(u'.')) description += u'.';
    description += QStringLiteral("  Now shown: %1.").arg(names.join(QStringLiteral(", ")));
  }
  return description;
}

}  // namespace ui
