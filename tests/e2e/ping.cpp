// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Asks a window whether its program still answers, as a window manager does before it offers
// to kill a program that is "not responding" (_NET_WM_PING):
//   e2e-ping WINDOW [LIMIT_MS]   prints the answer's time in milliseconds; exit 1 without an
//                                answer within LIMIT_MS (default 5000), 2 on bad arguments
// A program answers from its event loop, so a program stuck in a handler, a layout or a loop
// stays silent.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool isAnswer(const XEvent& e, Atom protocols, Atom ping, Window window, long stamp) {
  return e.type == ClientMessage && e.xclient.message_type == protocols &&
         static_cast<Atom>(e.xclient.data.l[0]) == ping && e.xclient.data.l[1] == stamp &&
         static_cast<Window>(e.xclient.data.l[2]) == window;
}

// Sends the window manager's ping to the window and waits up to `limit` ms for the answer:
// prints the time it took and gives 0, or gives 1.
int pingWindow(Display* display, Window window, long limit) {
  const Window root = DefaultRootWindow(display);
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
  // The answer goes to the root window, to whoever listens to its children's changes.
  XSelectInput(display, root, StructureNotifyMask);

  using Clock = std::chrono::steady_clock;
  const auto sent = Clock::now();
  const long stamp = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count() &
                                       0x7fffffff);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = protocols;
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(ping);
  request.xclient.data.l[1] = stamp;
  request.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display, window, False, NoEventMask, &request);
  XFlush(display);

  for (;;) {
    while (XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
      if (isAnswer(e, protocols, ping, window, stamp)) {
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
        std::printf("%ld\n", static_cast<long>(took));
        return 0;
      }
    }
    const long waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count();
    if (waited >= limit) {
      std::fprintf(stderr, "e2e-ping: window 0x%lx did not answer within %ld ms\n", window, limit);
      return 1;
    }
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(limit - waited));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: e2e-ping WINDOW [LIMIT_MS]\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const long limit = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 5000;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr || window == 0) {
    std::fprintf(stderr, "e2e-ping: no display or no window\n");
    if (display != nullptr) XCloseDisplay(display);
    return 2;
  }
  const int status = pingWindow(display, window, limit);
  XCloseDisplay(display);  // the sanitizers' leak check runs at the exit
  return status;
}
