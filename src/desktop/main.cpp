// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The program: the Qt application, the launcher and the editor windows.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "desktop/desktop_session.h"
#include "game/text.h"
#include "identity/identity.h"

namespace {

// Exit status of a command line the program does not take, as getopt-based tools have it.
constexpr int kUsageError = 2;

bool hasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// What the command line gave, fit for the terminal: an argument may hold escape sequences.
QString shown(const QString& given) {
  return QString::fromStdString(game::printable(given.toStdString()));
}

void print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

// Answers --help and --version and refuses every other argument. Runs before the
// QApplication, under a QCoreApplication that needs no display, so both answer on a terminal
// without one. Returns the exit status when the program is to end here.
std::optional<int> answerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  QCoreApplication core(argc, argv);
  QCommandLineParser parser;
  // "-platform" and the like are one unknown option, not eight unknown letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("Composes trigger lines and team lines of Red Alert scenario files.\n"
                     "Started without arguments it shows its launcher window."));
  // Not addHelpOption(): its --help-all lists Qt's own options, which this program does not take.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  const QString name = QCoreApplication::applicationName();
  if (!parser.parse(QCoreApplication::arguments())) {
    print(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                      .arg(name, shown(parser.errorText())));
    return kUsageError;
  }
  if (!parser.positionalArguments().isEmpty()) {
    print(stderr, QStringLiteral("%1: takes no arguments, but was given '%2'\nTry '%1 --help' "
                                 "for more information.\n")
                      .arg(name, shown(parser.positionalArguments().constFirst())));
    return kUsageError;
  }
  if (parser.isSet(help)) {
    print(stdout, parser.helpText());
    return 0;
  }
  if (parser.isSet(version)) {
    print(stdout, QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion()));
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName(QStringLiteral("ra-line-composer"));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(identity::kVersion));
  if (const std::optional<int> status = answerCommandLine(argc, argv)) return *status;
  if (!hasDisplay()) {
    std::fprintf(stderr,
                 "ra-line-composer: no display to show its windows on; start it under a desktop, "
                 "or without one as: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  // Docks and Wayland compositors find the menu entry, and with it the icon, by this name.
  QGuiApplication::setDesktopFileName(QString::fromUtf8(identity::kAppId));
  ui::DesktopSession session(application);
  session.start();
  return QApplication::exec();
}
