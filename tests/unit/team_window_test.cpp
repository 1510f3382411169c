// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/user_actions.h"
#include "inspection/model_state.h"
#include "line/contact.h"
#include "team/team_window.h"

namespace {

// Answers with the files it was given; any other name has no picture.
struct FakePictures : form::PictureSource {
  // Keyed by the name the window asks for; the value is what it gets back. The two can differ in
  // case, as with "A.bmp" and "a.BMP", which shows that an image holds the returned string and not
  // the requested name.
  std::map<std::string, std::string> files;
  // Holds each request in order, failed ones included, so a size that stays at 3 proves that
  // hovering reads no file.
  std::vector<std::string> asked;
  std::optional<std::string> load(const std::string& fileName) override {
    asked.push_back(fileName);
    // A lookup with operator[] would insert an empty string for an unknown name and return it as a
    // picture, so the miss has to be told apart here.
    auto it = files.find(fileName);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

// The window gets a raw pointer to pictures, so pictures is declared before model: members are
// destroyed in reverse order and the source outlives the window. The model is optional because its
// environment must be filled in before it can be built.
struct TeamWindowTest : ::testing::Test {
  FakePictures pictures;
  std::optional<team::TeamWindow> model;

  // Set pictures.files before calling this, because load() asks for the files. A second call
  // destroys the earlier window and builds a new one, so references from an earlier call must not
  // be used afterwards.
  team::TeamWindow& open() {
    form::Environment env;
    env.screenWidth = 9600;
    env.screenHeight = 7200;
    env.pictures = &pictures;
    model.emplace(env);
    model->load();
    return *model;
  }
  // An empty picture name means that the image still shows its built-in picture; the word
  // "builtin" makes that readable in a failure message.
  std::string picture(std::string_view image) const {
    const std::string& file = model->window().control(image).picture;
    return file.empty() ? "builtin" : file;
  }
  // Dereferences the result unchecked, so the name must be one that the model exposes. A test for
  // an unknown name has to call inspection::variable itself.
  std::vector<long> var(std::string_view name) const { return *inspection::variable(*model, name); }
};

TEST_F(TeamWindowTest, WindowStartsAtItsDesignPlaceAndTheLoadCentresIt) {
  team::TeamWindow fresh{form::Environment{}};
  EXPECT_EQ(fresh.window().caption(), "Ver 1.2 of Korvane " + std::string(line::kContactAddress) +
                                          " Please write if you find any bugs !");
  EXPECT_EQ(fresh.window().left(), 1890);
  EXPECT_EQ(fresh.window().top(), 2190);
  team::TeamWindow& w = open();
  EXPECT_EQ(w.window().outerSize().width, 9225);
  // The design's 5430 twips and the check strip below.
  EXPECT_EQ(w.window().outerSize().height, 5790);
  // Centred on the 9600 by 7200 screen that open() sets: (9600 - 9225) / 2 = 187.5 across and
  // (7200 - 5790) / 2 = 705 down. The height counts the 360 twips of the check strip, so changing
  // the strip moves the window too.
  EXPECT_EQ(w.window().left(), 187.5);
  EXPECT_EQ(w.window().top(), 705);
}

TEST_F(TeamWindowTest, PicturesFillSlotsOneThreeFourAndHoverSwitchesBothCorners) {
  pictures.files = {{"RED.bmp", "RED.bmp"}, {"S.bmp", "S.bmp"}, {"A.bmp", "a.BMP"}};
  team::TeamWindow& w = open();
  // The order of requests fixes the slots: RED.bmp goes to slot 1, S.bmp to slot 3 and A.bmp to
  // slot 4. Text6 then puts slot 3 in Image2 and Image3, and Text7 puts slot 4 there; Image1 keeps
  // slot 1 throughout.
  EXPECT_EQ(pictures.asked, (std::vector<std::string>{"RED.bmp", "S.bmp", "A.bmp"}));
  EXPECT_EQ(picture("Image1"), "RED.bmp");
  EXPECT_EQ(picture("Image2"), "S.bmp");
  EXPECT_EQ(picture("Image3"), "a.BMP");
  form::move(w, "Text6");
  EXPECT_EQ(picture("Image2"), "S.bmp");
  EXPECT_EQ(picture("Image3"), "S.bmp");
  form::move(w, "Text7");
  EXPECT_EQ(picture("Image1"), "RED.bmp");
  EXPECT_EQ(picture("Image2"), "a.BMP");
  EXPECT_EQ(picture("Image3"), "a.BMP");
  // Loading once: the strips show the slots, they never read the files again.
  EXPECT_EQ(pictures.asked.size(), 3u);
}

TEST_F(TeamWindowTest, AnEmptySlotLeavesTheImagesCurrentPicture) {
  pictures.files = {{"A.bmp", "A.bmp"}};
  team::TeamWindow& w = open();
  EXPECT_EQ(picture("Image1"), "builtin");
  EXPECT_EQ(picture("Image2"), "builtin");
  EXPECT_EQ(picture("Image3"), "A.bmp");
  form::move(w, "Text7");
  EXPECT_EQ(picture("Image2"), "A.bmp");
  form::move(w, "Text6");  // slot 3 is empty: both corners keep the slot-4 picture
  EXPECT_EQ(picture("Image2"), "A.bmp");
  EXPECT_EQ(picture("Image3"), "A.bmp");
}

TEST_F(TeamWindowTest, NoPictureSourceKeepsTheBuiltInPictures) {
  // Built here and not through open(), which would hand the window the fake source.
  team::TeamWindow w{form::Environment{}};
  w.load();
  form::move(w, "Text6");
  for (std::string_view image : {"Image1", "Image2", "Image3"})
    EXPECT_TRUE(w.window().control(image).picture.empty()) << image;
}

// HideEntryControls can hide the box of an entry that is only shown; the entry must not be
// stuck: its next click shows the box again and it stays shown until the pointer arms it.
TEST_F(TeamWindowTest, ShownEntriesRecoverAfterTheirControlsWereHidden) {
  struct Case {
    const char* button;
    const char* box;
    // Position in EntryState counted from 1, so the check below subtracts 1: Command8 has element
    // 5 and reads index 4.
    std::size_t element;
  };
  const Case cases[] = {
      {"Command8", "Text3", 5},   {"Command9", "Text3", 6},   {"Command11", "Text10", 7},
      {"Command12", "Text11", 8}, {"Command13", "Text12", 9}, {"Command4", "Text8", 1},
      {"Command5", "Text8", 2},   {"Command6", "Text8", 3},   {"Command10", "Text8", 4},
  };
  for (const Case& c : cases) {
    // A fresh window for each row, so that no entry left over from the row before can affect the
    // states.
    team::TeamWindow& w = open();
    ASSERT_EQ(form::click(w, c.button), form::ActionError::None) << c.button;
    inspection::hideEntryControls(w);
    EXPECT_FALSE(w.window().isVisible(c.box)) << c.button;
    ASSERT_EQ(form::click(w, c.button), form::ActionError::None) << c.button;
    EXPECT_TRUE(w.window().isVisible(c.box)) << c.button;
    EXPECT_EQ(var("EntryState")[c.element - 1], 1) << c.button;
    // The order matters: the pointer has to reach the box before the third click, or that click
    // would leave the entry shown instead of completing it.
    ASSERT_EQ(form::move(w, c.box), form::ActionError::None) << c.button;
    ASSERT_EQ(form::type(w, c.box, "9"), form::ActionError::None) << c.button;
    ASSERT_EQ(form::click(w, c.button), form::ActionError::None) << c.button;
    // All nine states are compared, not just this entry's, so a click that disturbed another entry
    // fails as well.
    EXPECT_EQ(var("EntryState"), std::vector<long>(9, 0)) << c.button;
    EXPECT_FALSE(w.window().isVisible(c.box)) << c.button;
  }
}

TEST_F(TeamWindowTest, HideEntryControlsChangesNoVariableAndNoCell) {
  team::TeamWindow& w = open();
  // These clicks take the window out of its freshly loaded state, so that the snapshots below have
  // more to compare than the defaults.
  form::click(w, "Command11");
  form::click(w, "Command3");
  std::vector<std::string> before;
  for (int i = 1; i <= w.cellCount(); ++i) before.push_back(w.cell(i));
  const auto states = var("EntryState");
  const auto pending = var("PendingParam");
  inspection::hideEntryControls(w);
  for (std::string_view name : {"Text8", "Text9", "Text10", "Text11", "Text12", "Text3", "Combo2",
                                "Combo18", "Combo19", "Combo20", "Combo21", "Command7", "Label2"})
    EXPECT_FALSE(w.window().isVisible(name)) << name;
  for (int i = 1; i <= w.cellCount(); ++i) EXPECT_EQ(w.cell(i), before[std::size_t(i - 1)]);
  EXPECT_EQ(var("EntryState"), states);
  EXPECT_EQ(var("PendingParam"), pending);
}

// The mission Add is only reachable through its button, but a direct call while nothing fits
// must not write past the record either.
TEST_F(TeamWindowTest, HandlersCalledDirectlyOnAFullRecordWriteNothingOutside) {
  team::TeamWindow& w = open();
  // Each round enters one class: a click opens the entry, the pointer arms it and a second click
  // completes it. The first class leaves the cursor at 0 and each further one adds 2, so 44
  // classes end at 86 and the 45th round is refused.
  for (int k = 0; k < 45; ++k) {
    form::click(w, "Command4");
    form::move(w, "Text8");
    form::click(w, "Command4");
  }
  // The 45th class would push the mission count past cell 100.
  ASSERT_EQ(var("ClassCursor"), std::vector<long>{86});
  // handle() runs a handler without the checks that form::click makes on behalf of a user, which
  // is how these calls get through on a full record.
  for (const char* handler : {"Command3", "Command7", "Command7", "Command4", "Command3"})
    EXPECT_NO_THROW(w.handle(handler, form::Event::Click)) << handler;
  EXPECT_EQ(var("MissionCursor"), std::vector<long>{-2});
  // Class 44 takes cells 97 and 98, and its count is a bare colon because nothing was typed. The
  // mission count follows in 99, and 100 keeps its default.
  EXPECT_EQ(w.cell(98), ":");
  EXPECT_EQ(w.cell(99), ",0");
  EXPECT_EQ(w.cell(100), ",0");
}

TEST_F(TeamWindowTest, VariablesAreReadByTheirNames) {
  team::TeamWindow& w = open();
  EXPECT_EQ(var("PendingParam").size(), 3u);
  EXPECT_EQ(var("EntryState").size(), 9u);
  for (std::string_view one : {"ClassCursor", "MissionCursor", "OptionFlags", "LastCell"})
    EXPECT_EQ(var(one).size(), 1u) << one;
  // The cells are not offered as a variable; they are read through cell() and cellCount().
  EXPECT_FALSE(inspection::variable(w, "LineCells").has_value());
  EXPECT_EQ(w.cellCount(), 100);
}

}  // namespace
