// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// one-byte-at-a-time FILE: writes the file to standard output, a pipe, one byte a write, and
// writes the next byte only once the reader has taken the one before: every read of the
// reader gets one byte.
#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const int fd = ::open(argv[1], O_RDONLY);
  if (fd < 0) return 2;
  char c;
  while (::read(fd, &c, 1) == 1) {
    if (::write(STDOUT_FILENO, &c, 1) != 1) return 1;
    for (int waiting = 0;; sched_yield()) {
      if (::ioctl(STDOUT_FILENO, FIONREAD, &waiting) != 0) return 2;
      if (waiting == 0) break;
    }
  }
  ::close(fd);
  return 0;
}
