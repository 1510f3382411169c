// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The [Digest] rule: SHA-1 against the standard's test vectors, the stored digest decoded as
// the game decodes it, and the hash of the form in which the game saves a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/scenario_check.h"
#include "game/scenario_digest.h"
#include "game/sha1.h"

namespace {

std::string hex(const game::Sha1::Digest& d) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char b : d) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// FIPS 180 and RFC 3174 test vectors, and pieces that cross the 64-byte blocks.
TEST(GameDigest, Sha1OfTheStandardVectors) {
  struct Case {
    std::string text;
    int repeat;
    std::string digest;
  };
  const std::vector<Case> cases = {
      {"", 1, "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", 1, "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", 1,
       "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
      {"a", 1000000, "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
      {"0123456701234567012345670123456701234567012345670123456701234567", 10,
       "dea356a2cddd90c7a7ecedc5ebb563934f460452"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 10) + " x" + std::to_string(c.repeat));
    std::string all;
    for (int i = 0; i < c.repeat; ++i) all += c.text;
    game::Sha1 whole;
    whole.add(all);
    EXPECT_EQ(hex(whole.finish()), c.digest);
    for (std::size_t size : {1U, 3U, 63U, 65U}) {
      game::Sha1 pieces;
      for (std::size_t at = 0; at < all.size(); at += size)
        pieces.add(std::string_view(all).substr(at, size));
      EXPECT_EQ(hex(pieces.finish()), c.digest) << "pieces of " << size;
    }
  }
}

// Whether the game finds a digest in [Digest] values.
bool present(const std::vector<std::string>& values) {
  game::StoredDigest stored;
  for (const std::string& v : values) stored.value(v);
  return stored.present();
}

// RFC 4648 test vectors, cut into values at every place: the game pours the values into one
// stream of characters, four at a time.
TEST(GameDigest, StoredDigestReadsBase64AcrossValues) {
  // 20 bytes, and their base64 form.
  game::Sha1 sha;
  sha.add("abc");
  const game::Sha1::Digest digest = sha.finish();
  const std::string text = "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=";  // a9993e36...0d89d
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    game::StoredDigest stored;
    stored.value(text.substr(0, cut));
    stored.value(text.substr(cut));
    EXPECT_TRUE(stored.matches(digest)) << "cut at " << cut;
  }
  game::StoredDigest wrong;
  wrong.value("rZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
  EXPECT_FALSE(wrong.matches(digest));
  game::StoredDigest shorter;  // 19 bytes: the game compares 20
  shorter.value("qZk+NkcGgWq6PiVxeFDCbJzQ2A==");
  EXPECT_TRUE(shorter.present());
  EXPECT_FALSE(shorter.matches(digest));
  EXPECT_FALSE(present({}));
  // BASE64.CPP Base64_Decode writes a byte for every group, even one of '=' alone.
  EXPECT_TRUE(present({"===="}));
}

// The RFC 4648 vectors: decoded as the game does, then hashed; the same hash as the bytes.
TEST(GameDigest, StoredDigestDecodesTheRfcVectors) {
  // A 20-byte digest made of each vector's bytes and the base64 of the rest: 'f' + 19 bytes.
  const std::vector<std::pair<std::string, std::string>> vectors = {
      {"f", "Zg=="},        {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [bytes, text] : vectors) {
    SCOPED_TRACE(text);
    // The vector's characters, then "AAAA" groups for zero bytes up to 21 bytes at least.
    game::StoredDigest stored;
    stored.value(text);
    for (int i = 0; i < 7; ++i) stored.value("AAAA");
    game::Sha1::Digest expected{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
      expected[i] = static_cast<unsigned char>(bytes[i]);
    // A vector that ends with '=' padding: its group gives fewer bytes, zeros follow.
    EXPECT_TRUE(stored.matches(expected));
  }
}

// The file as the game saves it: kept sections and entries only, trimmed, comments stripped.
TEST(GameDigest, SavedFormOfAFile) {
  game::SavedFormDigest form;
  form.section("Basic");
  form.entry("Name", "X");
  form.section("Empty");
  form.section("Trigs");
  form.entry("A", "1");
  form.entry("B", "2");
  game::Sha1 expected;
  expected.add("[Basic]\r\nName=X\r\n\r\n[Trigs]\r\nA=1\r\nB=2\r\n\r\n");
  EXPECT_EQ(hex(form.finish()), hex(expected.finish()));
}

std::string withDigest(const std::string& body) {
  // The digest of the body's saved form, as the game writes it (INI.CPP Put_UUBlock).
  game::SavedFormDigest form;
  form.section("Basic");
  form.entry("NewINIFormat", "3");
  form.section("Trigs");
  form.entry("T", "0,1,0,0,13,-1,5,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1");
  const game::Sha1::Digest d = form.finish();
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string b64;
  for (std::size_t i = 0; i < d.size(); i += 3) {
    const auto byte = [&](std::size_t k) { return k < d.size() ? unsigned{d[k]} : 0U; };
    const unsigned v = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
    b64 += digits[(v >> 18) & 63];
    b64 += digits[(v >> 12) & 63];
    b64 += i + 1 < d.size() ? digits[(v >> 6) & 63] : '=';
    b64 += i + 2 < d.size() ? digits[v & 63] : '=';
  }
  return body + "[Digest]\n1=" + b64 + "\n";
}

// What the check says of a file's [Digest]: nothing when it matches, however the file is
// written (blanks, comments, CRs, sections without entries), an error at the header otherwise.
TEST(GameDigest, TheCheckComparesTheDigestWithTheFile) {
  struct Case {
    std::string body;
    bool stale;
  };
  const std::string line = "T=0,1,0,0,13,-1,5,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1\n";
  const std::vector<Case> cases = {
      {"[Basic]\nNewINIFormat=3\n[Trigs]\n" + line, false},
      {"; before the first header\n[ Basic ]\r\nNewINIFormat = 3 ; the layout\r\n[Empty]\n"
       "[Trigs]\n" +
           line + "nothing=\n",
       false},
      {"[Basic]\nNewINIFormat=3\n[Trigs]\n" + line + "U=1\n", true},
      {"[Basic]\nNewINIFormat=3\n[Trigs]\n" + line + "[Other]\nK=V\n", true},
      {"[Basic]\nNewINIFormat=2\n[Trigs]\n" + line, true},
      // Of two [Digest] sections the game reads one and hashes the other with the file.
      {"[Basic]\nNewINIFormat=3\n[Digest]\n1=AAAA\n[Trigs]\n" + line, true},
      // A [Digest] without entries is not kept: the one after it is the only one.
      {"[Basic]\nNewINIFormat=3\n[Digest]\n; none\n[Trigs]\n" + line, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const std::string text = withDigest(c.body);
    const game::FileReport r = game::checkScenario(text);
    std::size_t digestErrors = 0;
    for (const game::FileDiagnostic& d : r.diagnostics)
      if (d.diagnostic.message.find("[Digest] does not match") != std::string::npos) {
        ++digestErrors;
        EXPECT_EQ(d.diagnostic.severity, game::Severity::Error);
        EXPECT_NE(d.diagnostic.message.find("delete the [Digest] section"), std::string::npos);
        const std::string before = text.substr(0, text.find("[Digest]"));
        EXPECT_EQ(d.line,
                  1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n')));
      }
    EXPECT_EQ(digestErrors, c.stale ? 1U : 0U);
  }
}

}  // namespace
