// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Runs event-script files against a backend and tallies the checks.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"

namespace script {

struct Tally {
  int passed = 0;
  int failed = 0;  // failed checks and errors
};

using BackendFactory = std::function<std::unique_ptr<Backend>()>;
// Decodes pictures for the models; may be null.
using PictureSourceFactory = std::function<std::unique_ptr<form::PictureSource>()>;

// Runs one file in a fresh program; reports to `out`.
Tally runFile(const std::filesystem::path& file, const BackendFactory& makeBackend,
              const PictureSourceFactory& makePictures, std::ostream& out);

// Runs every file, each in a fresh program, and ends with the line "N passed, M failed".
// Returns the driver's exit status: 0 only when nothing failed.
int runFiles(const std::vector<std::string>& files, const BackendFactory& makeBackend,
             const PictureSourceFactory& makePictures, std::ostream& out);

}  // namespace script
