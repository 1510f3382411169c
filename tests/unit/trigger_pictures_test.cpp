// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/user_actions.h"
#include "trigger/trigger_window.h"

namespace {

// Answers by file name; a name it does not hold has no picture.
class FakePictures : public form::PictureSource {
 public:
  explicit FakePictures(std::map<std::string, std::string> files) : files_(std::move(files)) {}
  std::optional<std::string> load(const std::string& fileName) override {
    asked.push_back(fileName);
    auto it = files_.find(fileName);
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  std::vector<std::string> asked;

 private:
  std::map<std::string, std::string> files_;
};

struct Pictures {
  std::string image1, image2, image3;
  bool operator==(const Pictures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pictures& p) {
  return out << '[' << p.image1 << ", " << p.image2 << ", " << p.image3 << ']';
}

Pictures shown(const trigger::TriggerWindow& model) {
  const form::Window& w = model.window();
  return {w.control("Image1").picture, w.control("Image2").picture, w.control("Image3").picture};
}

TEST(TriggerPictures, LoadAsksForTheThreeFilesAndHoverSwitchesTheCornersEachTime) {
  FakePictures files({{"RED.bmp", "RED.bmp"}, {"S.bmp", "S.bmp"}, {"a.bmp", "A.BMP"}});
  trigger::TriggerWindow model(form::Environment{.pictures = &files});
  model.load();
  EXPECT_EQ(files.asked, (std::vector<std::string>{"RED.bmp", "S.bmp", "a.bmp"}));
  EXPECT_EQ(shown(model), (Pictures{"RED.bmp", "S.bmp", "A.BMP"}));

  form::move(model, "Text6");
  EXPECT_EQ(shown(model), (Pictures{"RED.bmp", "S.bmp", "S.bmp"}));
  form::move(model, "Text7");
  EXPECT_EQ(shown(model), (Pictures{"RED.bmp", "A.BMP", "A.BMP"}));
  // Every move sets the pictures again, even when they already show them.
  model.window().setPicture("Image2", "");
  form::move(model, "Text7");
  EXPECT_EQ(shown(model), (Pictures{"RED.bmp", "A.BMP", "A.BMP"}));
  EXPECT_EQ(files.asked.size(), 3u);  // hovering reads no file
}

TEST(TriggerPictures, ASlotWithoutPictureLeavesTheImagesCurrentPicture) {
  FakePictures files({{"RED.bmp", "RED.bmp"}, {"a.bmp", "a.bmp"}});
  trigger::TriggerWindow model(form::Environment{.pictures = &files});
  model.load();
  EXPECT_EQ(shown(model), (Pictures{"RED.bmp", "", "a.bmp"}));  // Image2 keeps its built-in
  form::move(model, "Text7");
  EXPECT_EQ(shown(model), (Pictures{"RED.bmp", "a.bmp", "a.bmp"}));
  form::move(model, "Text6");  // slot 3 is empty: the corners stay as they are
  EXPECT_EQ(shown(model), (Pictures{"RED.bmp", "a.bmp", "a.bmp"}));
}

TEST(TriggerPictures, WithoutAPictureSourceEveryImageKeepsItsBuiltInPicture) {
  trigger::TriggerWindow model(form::Environment{});
  model.load();
  form::move(model, "Text6");
  form::move(model, "Text7");
  EXPECT_EQ(shown(model), (Pictures{"", "", ""}));
  EXPECT_EQ(model.window().text("Text2"), "");  // hovering shows no line
}

}  // namespace
