// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "compiled_in.h"

#include <CLI/Version.hpp>
#include <nlohmann/json.hpp>

#define RA_TEXT(x) #x
#define RA_NUMBER(x) RA_TEXT(x)

namespace tool {

std::string compiledInLibraries() {
  return "Compiled in:"
         "\n  CLI11 " CLI11_VERSION " (BSD-3-Clause)"
         "\n  nlohmann-json " RA_NUMBER(NLOHMANN_JSON_VERSION_MAJOR) "." RA_NUMBER(
             NLOHMANN_JSON_VERSION_MINOR) "." RA_NUMBER(NLOHMANN_JSON_VERSION_PATCH) " (MIT)"
#ifdef __MINGW32__
         // The Windows program is linked statically (cmake/mingw-w64-x86_64.cmake).
         "\n  winpthreads " __MINGW64_VERSION_STR " (MIT AND BSD-3-Clause)"
         "\n  GCC runtime libraries " __VERSION__ " (GPL-3.0-or-later WITH GCC-exception-3.1)"
#endif
      ;
}

}  // namespace tool
