// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Standard input and the program's arguments; a named file is read through files::RegularFile.
#include "input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "files/regular_file.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace tool {

// Gives one way of reading over two sources, a file named by its path and standard input for "-".
// The choice is made once, in open, and kept as the presence or absence of the optional in Handle,
// which each read looks at again. A named file is handed to the caller only when refusal finds no
// reason against it. What differs between Windows and other systems sits in helpers of the same
// name.
struct InputFile::Handle {
  std::optional<files::RegularFile> file;  // none: standard input
};

namespace {

#ifdef _WIN32

std::filesystem::path fromUtf8(const std::string& name) {
  // From char8_t the path takes the bytes as UTF-8; from plain char it would use the code page.
  return std::filesystem::path(
      std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::string toUtf8(const wchar_t* text) {
  // With length -1 the size counts the terminating NUL: "ab" gives 3, an empty text 1 and a
  // failure 0.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
  out.pop_back();  // the terminating NUL
  return out;
}

void binaryStandardInput() {
  // In text mode the C runtime would turn CR LF into LF and take Ctrl-Z for the end of the input.
  _setmode(_fileno(stdin), _O_BINARY);
}

long readStandardInput(char* buffer, std::size_t size, std::string& problem) {
  const std::size_t n = std::fread(buffer, 1, size, stdin);
  // Bytes that arrived before an error are returned first; the error is reported only when nothing
  // was read.
  if (n == 0 && std::ferror(stdin)) {
    problem = std::string("cannot read: ") + std::strerror(errno);
    return -1;
  }
  return static_cast<long>(n);
}

#else

std::filesystem::path fromUtf8(const std::string& name) {
  return std::filesystem::path(name);
}

void binaryStandardInput() {}

long readStandardInput(char* buffer, std::size_t size, std::string& problem) {
  for (;;) {
    const ssize_t n = ::read(STDIN_FILENO, buffer, size);
    if (n >= 0) return static_cast<long>(n);
    // A signal interrupted the call before any byte arrived, so it is tried again.
    if (errno == EINTR) continue;
    problem = std::string("cannot read: ") + std::strerror(errno);
    return -1;
  }
}

#endif

// Why the file is not read, or nothing.
std::string refusal(const files::RegularFile& file) {
  using Refusal = files::RegularFile::Refusal;
  switch (file.refusal()) {
    case Refusal::None:
      return {};
    case Refusal::CannotOpen:
      return "cannot open: " + file.error();
    case Refusal::CannotLook:
      return "cannot read: " + file.error();
    case Refusal::Directory:
      return "is a directory, not a scenario file";
    case Refusal::Fifo:
      return "is a FIFO (named pipe); give it to standard input with '-' instead";
    case Refusal::NotRegular:
      break;
  }
  return "is not a regular file; give it to standard input with '-' instead";
}

}  // namespace

#ifdef _WIN32
std::vector<std::string> utf8Arguments(int argc, wchar_t** argv) {
  std::vector<std::string> out;
  for (int i = 0; i < argc; ++i) out.push_back(toUtf8(argv[i]));
  return out;
}
#endif

std::unique_ptr<InputFile> InputFile::open(const std::string& path, std::string& problem) {
  auto handle = std::make_unique<Handle>();
  if (path == "-") {
    binaryStandardInput();
    return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
  }
  handle->file.emplace(fromUtf8(path));
  // This empties problem when the file is accepted, while the "-" branch leaves it as the caller
  // passed it.
  problem = refusal(*handle->file);
  if (!problem.empty()) return nullptr;
  return std::unique_ptr<InputFile>(new InputFile(std::move(handle)));
}

// Defined here, where Handle is complete, because unique_ptr cannot delete an incomplete type.
InputFile::~InputFile() = default;

long InputFile::read(char* buffer, std::size_t size, std::string& problem) {
  if (!handle_->file) return readStandardInput(buffer, size, problem);
  const long long n = handle_->file->read(buffer, size);
  if (n < 0) problem = "cannot read: " + handle_->file->error();
  return static_cast<long>(n);
}

InputFile::InputFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

}  // namespace tool
