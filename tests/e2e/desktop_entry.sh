#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# A dock matches the launcher window to the installed menu entry: by WM_CLASS against the
# entry's StartupWMClass, or by the desktop file's name where the window names it. CTest also
# sets RA_BUILD (the build folder, whose menu entry is installed into a folder of the test's own).
source "$(dirname "$0")/session.sh"
: "${RA_BUILD:?}"

prefix="$work/prefix"
# The menu entry alone (install_manifest.txt of a real install stays as it is).
cmake --install "$RA_BUILD" --component identity --prefix "$prefix" >/dev/null || fail "cmake --install failed"
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} = 1 ] && [ -f "${entries[0]}" ] || fail "not one menu entry: ${entries[*]}"
entry="${entries[0]}"
wm_class="$(sed -n 's/^StartupWMClass=//p' "$entry")"
[ -n "$wm_class" ] || fail "$entry has no StartupWMClass"

start_desktop
start_program
launcher="$(wait_window 'Program Menu Ver 1.2')"

# WM_CLASS(STRING) = "instance", "class": the class is what StartupWMClass names.
class="$(xprop -id "$launcher" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p')"
[ "$class" = "$wm_class" ] || fail "the launcher's WM_CLASS class is '$class', the entry's StartupWMClass '$wm_class'"
# Where Qt names the desktop file on X too (setDesktopFileName), it must be the entry's; Qt 6.4
# names it only on Wayland, as the window's app id.
desktop_file="$(xprop -id "$launcher" _KDE_NET_WM_DESKTOP_FILE |
  sed -n 's/^_KDE_NET_WM_DESKTOP_FILE(UTF8_STRING) = "\(.*\)"$/\1/p')"
if [ -n "$desktop_file" ] && [ "$desktop_file.desktop" != "$(basename "$entry")" ]; then
  fail "the launcher names the desktop file '$desktop_file', the menu entry is $(basename "$entry")"
fi

close_window "$launcher"
wait_program_end
echo "PASS"
