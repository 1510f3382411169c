// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/accessible_interfaces.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "ui/accessibility.h"
#include "ui/window_widget.h"

namespace ui {

namespace {

// A window as a frame, named by its caption, with its controls as children less decoration.
class AccessibleWindow : public QAccessibleWidget {
 public:
  explicit AccessibleWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> kids = children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(kids[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<QWidget*> kids = children();
    for (std::size_t i = 0; i < kids.size(); ++i)
      if (kids[i] == child->object()) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<QWidget*> children() const {
    std::vector<QWidget*> kids;
    for (QObject* o : widget()->children()) {
      auto* kid = qobject_cast<QWidget*>(o);
      if (kid != nullptr && !kid->isWindow() && !isDecoration(kid)) kids.push_back(kid);
    }
    return kids;
  }
};

// The check strip as the window's status bar, named by its text.
class AccessibleStrip : public QAccessibleWidget {
 public:
  explicit AccessibleStrip(QLabel* strip) : QAccessibleWidget(strip, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// An editable list named by its accessible name, its value the text of its edit part; the
// children, states and actions as Qt's own combo box has them.
class AccessibleCombo : public QAccessibleWidget {
 public:
  explicit AccessibleCombo(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  int childCount() const override { return combo()->lineEdit() != nullptr ? 2 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
    if (index == 1 && combo()->lineEdit() != nullptr)
      return QAccessible::queryAccessibleInterface(combo()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    if (child->object() == combo()->view()) return 0;
    if (combo()->lineEdit() != nullptr && child->object() == combo()->lineEdit()) return 1;
    return -1;
  }
  // The list is the focus proxy of its edit part, which is where the keyboard focus is.
  QAccessibleInterface* focusChild() const override {
    return combo()->lineEdit() != nullptr ? child(1) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    QString value =
        combo()->lineEdit() != nullptr ? combo()->lineEdit()->text() : combo()->currentText();
    if (t == QAccessible::Value) return value;
    if (t == QAccessible::Name && combo()->accessibleName().isEmpty()) return value;
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = combo()->view()->isVisible();
    s.editable = combo()->isEditable();
    return s;
  }
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (combo()->view()->isVisible())
      combo()->hidePopup();
    else
      combo()->showPopup();
  }
  QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* factory(const QString& key, QObject* object) {
  if (key == QLatin1String("QComboBox")) {
    return new AccessibleCombo(static_cast<QComboBox*>(object));
  }
  if (key == QLatin1String("QLabel")) {
    if (auto* strip = dynamic_cast<StatusStrip*>(object)) return new AccessibleStrip(strip);
  } else if (key == QLatin1String("QWidget")) {
    if (auto* window = dynamic_cast<WindowWidget*>(object)) return new AccessibleWindow(window);
  }
  return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
