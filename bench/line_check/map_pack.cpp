// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "map_pack.h"

#include <fstream>
#include <random>
#include <stdexcept>

namespace bench {

namespace {

// scenario() picks an entry with pick(8), so that bound has to follow the number of codes here.
constexpr std::string_view kCodes[] = {"E1", "E2", "E3", "1TNK", "2TNK", "JEEP", "APC", "MIG"};
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string scenario(int n, std::mt19937& random) {
  // The remainder gives 0 to below - 1, so below must be positive; zero would divide by zero. Each
  // call advances the generator shared by all the files.
  const auto pick = [&](int below) { return static_cast<int>(random() % below); };
  std::string s = "; generated scenario " + std::to_string(n) + "\n[Basic]\nName=Map " +
                  std::to_string(n) + "\nNewINIFormat=3\nPlayer=Greece\n\n[MapPack]\n";
  // 40 numbered lines of 70 random characters, 2800 in all: bulk in the shape of base64, not an
  // encoded map.
  for (int line = 1; line <= 40; ++line) {
    s += std::to_string(line) + "=";
    for (int i = 0; i < 70; ++i) s += kBase64[static_cast<std::size_t>(pick(64))];
    s += "\n";
  }
  s += "\n[TeamTypes]\n";
  for (int t = 0; t < 60; ++t) {
    s += "Team" + std::to_string(t) + "=" + std::to_string(pick(8)) + "," +
         std::to_string(pick(32)) + ",0,0," + std::to_string(1 + pick(5)) + "," +
         std::to_string(pick(20)) + "," + std::to_string(pick(80) - 1) + ",";
    // The count goes in front of its entries, so two classes read like 2,E1:4,APC:9.
    const int classes = 1 + pick(3);
    s += std::to_string(classes);
    for (int c = 0; c < classes; ++c)
      s += "," + std::string(kCodes[pick(8)]) + ":" + std::to_string(1 + pick(9));
    // May be 0, which writes the count alone with no pairs behind it.
    const int missions = pick(4);
    s += "," + std::to_string(missions);
    for (int m = 0; m < missions; ++m)
      s += "," + std::to_string(pick(17)) + ":" + std::to_string(pick(30));
    // Comes after the counted missions, so neither count covers it; with 60 teams, about 1.5 per
    // file.
    if (pick(40) == 0) s += ",E9:1";  // an ignored field, now and then
    s += "\n";
  }
  s += "\n[Trigs]\n";
  for (int t = 0; t < 80; ++t) {
    // About two of the 80 triggers in a file get -1, the others a house from 0 to 7.
    const int house = pick(40) == 0 ? -1 : pick(8);  // now and then a crash
    s += "Trigger" + std::to_string(t) + "=" + std::to_string(pick(3)) + "," +
         std::to_string(house) + ",0,1," + std::to_string(pick(33)) + ",-1," +
         std::to_string(pick(8)) + ",0,-1,-1," + std::to_string(pick(37)) + "," +
         std::to_string(pick(60)) + "," + std::to_string(pick(80)) + "," +
         std::to_string(pick(30)) + ",0,-1,-1,-1\n";
  }
  s += "\n[Waypoints]\n";
  for (int w = 0; w < 40; ++w)
    s += std::to_string(w) + "=" + std::to_string(1000 + pick(15000)) + "\n";
  return s;
}

}  // namespace

std::vector<std::string> writeMapPack(const std::string& folder, int count, std::size_t& bytes) {
  // The fixed seed makes runs of one build repeat, and a smaller count yields the first files of a
  // larger pack.
  std::mt19937 random(15);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    std::string name = "m" + std::to_string(n) + ".ini";
    const std::string text = scenario(n, random);
    // Binary mode keeps newlines as they are, so text.size() is the size on disk. The folder must
    // already exist.
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out << text;
    // A failed open also leaves the stream in a failed state, so this test covers it too; files
    // written earlier stay behind.
    if (!out) throw std::runtime_error("cannot write " + folder + "/" + name);
    bytes += text.size();
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace bench
