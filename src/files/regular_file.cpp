// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Every call to the operating system for a file's bytes lives in this file.
#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

#ifdef _WIN32

namespace {

// The system's error in the C library's words where it has them, as std::filesystem gives it.
std::error_condition lastError() {
  return std::error_code(static_cast<int>(GetLastError()), std::system_category())
      .default_error_condition();
}

}  // namespace

RegularFile::RegularFile(const std::filesystem::path& path) {
  // Device names (CON, COM1, ...) open in every folder, so the type is told by what was
  // opened; FILE_FLAG_BACKUP_SEMANTICS lets a folder open, to be told as one.
  handle_ = CreateFileW(path.c_str(), GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle_ == INVALID_HANDLE_VALUE) {
    error_ = lastError();
    refusal_ = Refusal::CannotOpen;
    return;
  }
  if (GetFileType(handle_) != FILE_TYPE_DISK) {
    refusal_ = Refusal::NotRegular;
    return;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle_, &info)) {
    error_ = lastError();
    refusal_ = Refusal::CannotLook;
    return;
  }
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
    refusal_ = Refusal::Directory;
    return;
  }
  size_ = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

RegularFile::~RegularFile() {
  if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
}

long long RegularFile::read(char* buffer, std::size_t size) {
  if (refusal_ != Refusal::None || done_ >= size_) return 0;
  const DWORD want = static_cast<DWORD>(std::min<std::uint64_t>({size, size_ - done_, 1U << 30}));
  DWORD n = 0;
  if (!ReadFile(handle_, buffer, want, &n, nullptr)) {
    error_ = lastError();
    return -1;
  }
  done_ += n;
  return n;
}

#else

RegularFile::RegularFile(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer; it has no effect on a regular file.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = std::generic_category().default_error_condition(errno);
    refusal_ = Refusal::CannotOpen;
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    error_ = std::generic_category().default_error_condition(errno);
    refusal_ = Refusal::CannotLook;
  } else if (S_ISDIR(info.st_mode)) {
    refusal_ = Refusal::Directory;
  } else if (S_ISFIFO(info.st_mode)) {
    refusal_ = Refusal::Fifo;
  } else if (!S_ISREG(info.st_mode) || info.st_size < 0) {
    refusal_ = Refusal::NotRegular;
  } else {
    size_ = static_cast<std::uint64_t>(info.st_size);
  }
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

long long RegularFile::read(char* buffer, std::size_t size) {
  // A file of one piece, as most are, takes one read, not a second one that finds nothing.
  if (refusal_ != Refusal::None || done_ >= size_) return 0;
  size = static_cast<std::size_t>(std::min<std::uint64_t>(size, size_ - done_));
#ifdef POSIX_FADV_SEQUENTIAL
  // Read-ahead helps only a file that takes more than one read.
  if (done_ == 0 && size_ > size) ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) {
      done_ += static_cast<std::uint64_t>(n);
      return n;
    }
    if (errno == EINTR) continue;
    error_ = std::generic_category().default_error_condition(errno);
    return -1;
  }
}

#endif

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::size_t maxBytes) {
  RegularFile file(path);
  if (file.refusal() != RegularFile::Refusal::None || file.size() > maxBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(file.size()), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const long long n = file.read(bytes.data() + got, bytes.size() - got);
    if (n < 0) return std::nullopt;
    if (n == 0) break;  // the file shrank meanwhile: keep what it holds now
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace files
