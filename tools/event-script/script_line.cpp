// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "script_line.h"

namespace script {

namespace {
// Splits a script line into words in one left-to-right pass, where a single index is shared by the
// blank, comment, quoted and bare-word branches. The first malformed word ends the pass, and the
// words finished before it stay in the result beside the error.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}
}  // namespace

SplitResult split(std::string_view line) {
  SplitResult result;
  std::size_t i = 0;
  while (i < line.size()) {
    if (isBlank(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    Word word;
    if (line[i] == '"') {
      word.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\') {
          // \r, \n and \t stand for a CR, a line feed and a tab, as pasted text holds them.
          const char escaped = i < line.size() ? line[i] : '\0';
          // A backslash at the very end of the line gives '\0' here, which is refused like any
          // other unknown escape.
          if (escaped != '"' && escaped != '\\' && escaped != 'r' && escaped != 'n' &&
              escaped != 't') {
            result.error = "a backslash in a quoted word must be followed by \", \\, r, n or t";
            return result;
          }
          ++i;
          c = escaped == 'r' ? '\r' : escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        }
        word.text += c;
      }
      if (!closed) {
        result.error = "the quoted word has no closing quote";
        return result;
      }
      // Refuses "a"b, but lets "a"#b through, because the # there starts a comment.
      if (i < line.size() && !isBlank(line[i]) && line[i] != '#') {
        result.error = "a quoted word must be followed by a blank";
        return result;
      }
    } else {
      // Only a # at the start of a word begins a comment, so a#b stays one word.
      while (i < line.size() && !isBlank(line[i])) {
        if (line[i] == '"') {
          result.error = "a quote inside a bare word";
          return result;
        }
        word.text += line[i++];
      }
    }
    result.words.push_back(std::move(word));
  }
  return result;
}

}  // namespace script
