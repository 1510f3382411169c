// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The file's bytes made lines: what each line holds, and the same lines however the bytes are
// cut into pieces (every cut of small texts, and random pieces of random texts).
#include "game/line_splitter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Stands for "none" in nulAt, loneCr and loneCrColumn, so a plain line can be written as {"a=1",
// 3} and the constructor's defaults fill in the rest.
constexpr std::size_t npos = game::SplitLine::npos;

// Owns its text and CR columns, so it stays valid once the splitter has moved on. mayHoldNonAscii
// is not copied, so the comparisons of cut texts do not cover that flag; the last test does.
struct Line {
  Line(std::string kept_ = {}, std::size_t length_ = 0, std::size_t nulAt_ = npos,
       std::size_t loneCr_ = npos, std::size_t loneCrColumn_ = npos,
       std::vector<std::size_t> droppedCrs_ = {}, bool last_ = false)
      : kept(std::move(kept_)),
        length(length_),
        nulAt(nulAt_),
        loneCr(loneCr_),
        loneCrColumn(loneCrColumn_),
        droppedCrs(std::move(droppedCrs_)),
        last(last_) {}
  std::string kept;
  // Counts the characters left after CRs are dropped, and goes on past the kept ones: 300 'k', a
  // CR and an 'm' give 301 while kept stops at 256.
  std::size_t length;
  std::size_t nulAt;
  std::size_t loneCr;
  std::size_t loneCrColumn;
  // A dropped CR's column is counted in the text without CRs. "ab\r\rc\r\r\n" gives 2, 2, 3: two
  // CRs before 'c' and one after it, while the CR next to the line feed is part of the line end
  // and is not listed.
  std::vector<std::size_t> droppedCrs;
  bool last;  // handed on by finish(): no line feed ended it

  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& l) {
  out << "{\"";
  for (char c : l.kept) {
    if (c == '\0')
      out << "\\0";
    else if (c == '\r')
      out << "\\r";
    else
      out << c;
  }
  out << "\" length " << l.length << " nul " << l.nulAt << " lone CR " << l.loneCr << "/"
      << l.loneCrColumn << " CRs";
  for (std::size_t at : l.droppedCrs) out << " " << at;
  return out << (l.last ? " last}" : "}");
}

Line copied(const game::SplitLine& s, bool last) {
  return {std::string(s.kept),
          s.length,
          s.nulAt,
          s.loneCr,
          s.loneCrColumn,
          {s.droppedCrs.begin(), s.droppedCrs.end()},
          last};
}

// finish() must come after the last piece, and it hands on a line only if something follows the
// last line feed: "a=1\nb=2\n" gets nothing from it, "a=1" gets its one line.
std::vector<Line> split(const std::vector<std::string_view>& pieces) {
  game::LineSplitter splitter;
  std::vector<Line> lines;
  for (std::string_view piece : pieces)
    splitter.feed(piece, true,
                  [&](const game::SplitLine& s) { lines.push_back(copied(s, false)); });
  splitter.finish([&](const game::SplitLine& s) { lines.push_back(copied(s, true)); });
  return lines;
}

std::vector<Line> whole(std::string_view text) {
  return split({text});
}

using namespace std::string_literals;

TEST(LineSplitter, WhatEachLineHolds) {
  struct Case {
    std::string text;
    std::vector<Line> lines;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"a=1\nb=2\n", {{"a=1", 3}, {"b=2", 3}}},
      {"a=1\r\n\r\n", {{"a=1", 3}, {"", 0}}},
      {"a=1", {{"a=1", 3, npos, npos, npos, {}, true}}},
      // A CR before the end of the input is the line's end, as before a line feed.
      {"a=1\r", {{"a=1", 3, npos, npos, npos, {}, true}}},
      {"\r", {{"", 0, npos, npos, npos, {}, true}}},
      {"a\rb\n", {{"ab", 2, npos, 1, 1, {1}}}},
      {"a\r\rb\r\n", {{"ab", 2, npos, 1, 1, {1, 1}}}},
      {"ab\r\rc\r\r\n", {{"abc", 3, npos, 2, 2, {2, 2, 3}}}},
      {"a\0b\n"s, {{"a\0b"s, 3, 1}}},
      {"\0\0\n"s, {{"\0\0"s, 2, 0}}},
      {"x\rz\0y\r\n"s, {{"xz\0y"s, 4, 2, 1, 1, {1}}}},
      {"\0x\ry\n"s, {{"\0xy"s, 3, 0, 2, 2, {2}}}},
      {std::string(300, 'k') + "\n", {{std::string(256, 'k'), 300}}},
      {std::string(300, 'k') + "\r" + "m\n", {{std::string(256, 'k'), 301, npos, 300, 300, {300}}}},
  };
  for (const Case& c : cases) EXPECT_EQ(whole(c.text), c.lines) << Line{c.text};
}

// A line of more CRs than the splitter keeps columns of: the first ones are kept.
TEST(LineSplitter, KeepsTheFirstDroppedCrs) {
  std::string text;
  // The CR after the n-th 'x' stands at column n once earlier CRs are dropped, so the last of the
  // first kKeep columns equals kKeep itself. The 300th CR touches the line feed and ends the line.
  for (int i = 0; i < 300; ++i) text += "x\r";
  text += "\n";
  const std::vector<Line> lines = whole(text);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].length, 300u);
  ASSERT_EQ(lines[0].droppedCrs.size(), game::LineSplitter::kKeep);
  EXPECT_EQ(lines[0].droppedCrs.back(), game::LineSplitter::kKeep);
  EXPECT_EQ(lines[0].loneCr, 1u);
}

TEST(LineSplitter, EveryCutOfSmallTexts) {
  const std::vector<std::string> texts = {
      "a=1\nb=2\n",      "a=1\r\nb=2\r\n", "a\rb\r\rc\n\r", "\r\r\n\r\n\r",
      "x\0y\r\0\n\0"s,   "[T]\n;c\r\nk=v", "\n\n\r\n",      std::string(260, 'q') + "\r\rz\n",
      "a\r\n\rb\r\r\n\r"};
  for (const std::string& text : texts) {
    const std::vector<Line> expected = whole(text);
    const std::string_view t = text;
    for (std::size_t i = 0; i <= t.size(); ++i) {
      EXPECT_EQ(split({t.substr(0, i), t.substr(i)}), expected) << "cut at " << i;
      // Two cuts grow with the square of the length: the text of 264 characters would need about
      // 35,000 splits, so it gets single cuts only.
      if (t.size() > 40) continue;
      for (std::size_t j = i; j <= t.size(); ++j)
        EXPECT_EQ(split({t.substr(0, i), t.substr(i, j - i), t.substr(j)}), expected)
            << "cuts at " << i << " and " << j;
    }
  }
}

TEST(LineSplitter, RandomTextsInRandomPieces) {
  // The length 11 takes in the NUL that closes the literal as well as the one written inside it,
  // so CR, line feed and NUL are each twice as likely as a letter.
  constexpr std::string_view kBytes = std::string_view("ab=,\r\r\n\n\0 ", 11);
  std::uint64_t seed = 22;
  const auto next = [&](std::uint64_t below) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return (seed >> 33) % below;
  };
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const std::uint64_t length = next(round % 4 ? 60 : 700);  // past the kept 256
    for (std::uint64_t i = 0; i < length; ++i) text += kBytes[next(kBytes.size())];
    std::vector<std::string_view> pieces;
    // A piece of size 0 leaves `at` where it is and the loop draws again. substr shortens the last
    // piece when it would run past the text.
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t size = next(12);  // empty pieces too
      pieces.push_back(std::string_view(text).substr(at, size));
      at += size;
    }
    ASSERT_EQ(split(pieces), whole(text)) << "round " << round;
  }
}

// Only the bytes that were looked at and found ASCII say so.
TEST(LineSplitter, TellsWhetherALineMayHoldNonAscii) {
  game::LineSplitter splitter;
  std::vector<bool> may;
  const auto sink = [&](const game::SplitLine& s) { may.push_back(s.mayHoldNonAscii); };
  splitter.feed("a=1\nb=2\n", true, sink);
  splitter.feed("a=\xe9\n", true, sink);
  splitter.feed("a=1\n", false, sink);
  splitter.feed("a=1", true, sink);
  splitter.feed("\n", true, sink);
  // The last line is plain ASCII in both of its pieces and still reports true, as does the one fed
  // with false. So true means "not known to be ASCII", and only false is a promise.
  EXPECT_EQ(may, (std::vector<bool>{false, false, true, true, true}));
}

}  // namespace
