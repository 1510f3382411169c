// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// What the widgets tell assistive technology, through Qt's accessible interfaces (the same ones
// the AT-SPI bridge reads): windows are frames named by their captions and described, the check
// strip is a status bar, a list is named by its purpose with its value as the value, decoration
// is out of the tree, and after every handler the line box carries the strip's verdict and
// names what the handler showed.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>

#include "layout/accessible_names.h"
#include "qt_main.h"
#include "screen.h"

namespace {

using app::WindowId;

QAccessibleInterface* iface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

class Accessibility : public ::testing::Test {
 protected:
  Accessibility() {
    screen.program.show(WindowId::Trigger);
    screen.program.show(WindowId::Team);
  }
  QWidget* window(WindowId id) { return screen.windows.find(*screen.program.model(id)); }
  QString description(WindowId id, const char* control) {
    return screen.widget(id, control)->accessibleDescription();
  }
  Screen screen;
};

TEST_F(Accessibility, WindowsAreFramesNamedByCaptionAndDescribed) {
  for (WindowId id : {WindowId::Launcher, WindowId::Trigger, WindowId::Team}) {
    QAccessibleInterface* w = iface(window(id));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->role(), QAccessible::Window) << app::name(id);
    EXPECT_EQ(w->text(QAccessible::Name), window(id)->windowTitle());
    EXPECT_EQ(w->text(QAccessible::Description),
              QString::fromUtf8(layout::windowDescription(app::name(id)).data()));
  }
  EXPECT_EQ(iface(window(WindowId::Trigger))->text(QAccessible::Description),
            QStringLiteral("Trigger editor: composes one [Trigs] line"));
}

// The frames and the hover strips are not among a window's children, every other control is,
// and each child says it belongs there.
TEST_F(Accessibility, DecorationIsOutOfTheTree) {
  for (WindowId id : {WindowId::Trigger, WindowId::Team}) {
    QAccessibleInterface* w = iface(window(id));
    std::set<QString> children;
    for (int i = 0; i < w->childCount(); ++i) {
      QAccessibleInterface* child = w->child(i);
      ASSERT_NE(child, nullptr);
      EXPECT_EQ(w->indexOfChild(child), i);
      children.insert(child->object()->objectName());
    }
    for (const char* decoration : {"Text6", "Text7", "Shape1", "Shape4", "Shape7"})
      EXPECT_FALSE(children.contains(QLatin1String(decoration))) << decoration;
    for (const char* control : {"Text2", "Combo1", "GameCheck", "Command1"})
      EXPECT_TRUE(children.contains(QLatin1String(control))) << control;
  }
}

TEST_F(Accessibility, TheStripIsAStatusBarNamedByItsText) {
  for (WindowId id : {WindowId::Trigger, WindowId::Team}) {
    QAccessibleInterface* strip = iface(screen.widget(id, "GameCheck"));
    EXPECT_EQ(strip->role(), QAccessible::StatusBar);
    EXPECT_EQ(strip->text(QAccessible::Name), QStringLiteral("0 / 127  No line yet."));
  }
}

// Qt names an editable combo box by its value on Linux; ours are named by their purpose, and
// the value stays the value.
TEST_F(Accessibility, ListsAreNamedByPurposeWithTheirValue) {
  const std::tuple<WindowId, const char*, const char*> cases[] = {
      {WindowId::Trigger, "Combo1", "Country Applied"},
      {WindowId::Trigger, "Combo2", "1. Triggered By"},
      {WindowId::Trigger, "Combo4", "1. Action"},
      {WindowId::Trigger, "Combo11", "Paremeter 2 house"},
      {WindowId::Trigger, "Combo21", "Paremeter 3 ship"},
      {WindowId::Team, "Combo18", "Infantery"},
      {WindowId::Team, "Combo24", "Insert Command"},
  };
  for (const auto& [id, control, name] : cases) {
    auto* combo = qobject_cast<QComboBox*>(screen.widget(id, control));
    ASSERT_NE(combo, nullptr) << control;
    QAccessibleInterface* list = iface(combo);
    EXPECT_EQ(list->role(), QAccessible::ComboBox) << control;
    EXPECT_EQ(list->text(QAccessible::Name), QString::fromUtf8(name)) << control;
    EXPECT_EQ(list->text(QAccessible::Value), combo->lineEdit()->text()) << control;
    EXPECT_TRUE(list->state().editable) << control;
    // The edit part holds the focus for the list: it has the list's name too.
    ASSERT_EQ(list->childCount(), 2) << control;
    EXPECT_EQ(list->focusChild()->object(), combo->lineEdit()) << control;
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), QString::fromUtf8(name)) << control;
  }
  EXPECT_EQ(iface(screen.widget(WindowId::Trigger, "Combo1"))->text(QAccessible::Value),
            QStringLiteral("Spain"));
}

TEST_F(Accessibility, TheLineBoxCarriesTheVerdictAndWhatAppeared) {
  screen.click(WindowId::Trigger, "Option1");
  const QString afterMode = description(WindowId::Trigger, "Text2");
  EXPECT_TRUE(afterMode.startsWith(screen.widget<QLabel>(WindowId::Trigger, "GameCheck")->text()))
      << afterMode.toStdString();
  EXPECT_TRUE(
      afterMode.contains(QStringLiteral("Now shown: 1. Triggered By, Insert event 1, 1. Action, "
                                        "Insert action 1.")))
      << afterMode.toStdString();
  EXPECT_EQ(screen.focus(WindowId::Trigger), "Text2");

  // "Entered By" takes a house: the picker and Add appear, and the house -1 is a warning.
  auto* events = screen.widget<QComboBox>(WindowId::Trigger, "Combo2");
  events->setCurrentIndex(events->findText(QStringLiteral("Entered By")));
  screen.model(WindowId::Trigger).window().selectRow("Combo2", events->currentIndex());
  screen.click(WindowId::Trigger, "Command3");
  const QString afterInsert = description(WindowId::Trigger, "Text2");
  EXPECT_TRUE(afterInsert.contains(QStringLiteral("Warning: 'Entered By' has house -1")))
      << afterInsert.toStdString();
  EXPECT_TRUE(afterInsert.contains(QStringLiteral("Now shown: "))) << afterInsert.toStdString();
  EXPECT_TRUE(afterInsert.contains(QStringLiteral("house"))) << afterInsert.toStdString();

  // A handler that shows nothing new leaves only the verdict.
  screen.click(WindowId::Trigger, "Command1");
  const QString afterName = description(WindowId::Trigger, "Text2");
  EXPECT_FALSE(afterName.contains(QStringLiteral("Now shown"))) << afterName.toStdString();
  EXPECT_EQ(afterName, screen.widget<QLabel>(WindowId::Trigger, "GameCheck")->text());
}

TEST_F(Accessibility, TheTeamLineBoxNamesTheFlagBoxesACreationModeShows) {
  screen.click(WindowId::Team, "Option2");
  const QString said = description(WindowId::Team, "Text2");
  EXPECT_TRUE(said.startsWith(screen.widget<QLabel>(WindowId::Team, "GameCheck")->text()))
      << said.toStdString();
  EXPECT_TRUE(
      said.endsWith(QStringLiteral("Now shown: Evade other units, Passive team, Autocreate team.")))
      << said.toStdString();
  // Another mode shows the same boxes: nothing new appeared.
  screen.click(WindowId::Team, "Option3");
  EXPECT_FALSE(description(WindowId::Team, "Text2").contains(QStringLiteral("Now shown")));
}

// An arrow key changes the row without opening the list: the value follows, the name stays.
TEST_F(Accessibility, ARowPickedWithTheArrowKeysIsTheValue) {
  auto* houses = screen.widget<QComboBox>(WindowId::Trigger, "Combo1");
  houses->setFocus();
  QTest::keyClick(houses, Qt::Key_Down);
  QAccessibleInterface* list = iface(houses);
  EXPECT_EQ(list->text(QAccessible::Value), QStringLiteral("Greece"));
  EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Country Applied"));
  EXPECT_EQ(list->focusChild()->text(QAccessible::Name), QStringLiteral("Country Applied"));
}

}  // namespace

RA_QT_TEST_MAIN()
