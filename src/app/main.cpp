// The program: the Qt application, the launcher and the editor windows.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "app/program.h"
#include "ui/picture_store.h"
#include "ui/program_icon.h"
#include "ui/twips.h"
#include "ui/window_set.h"

namespace {

// Puts the program's windows on the screen and ends the program with its last window.
class Host : public app::WindowHost {
 public:
  explicit Host(ui::WindowSet& windows) : windows_(windows) {}
  void attach(app::Program& program) { program_ = &program; }

  void windowOpened(app::WindowId id, form::WindowModel& model) override {
    windows_.open(model, [this, id] { program_->close(id); });
  }
  void windowRaised(app::WindowId, form::WindowModel& model) override { windows_.raise(model); }
  void windowClosed(app::WindowId, form::WindowModel& model) override {
    windows_.close(model);
    if (!program_->running()) QCoreApplication::quit();
  }

 private:
  ui::WindowSet& windows_;
  app::Program* program_ = nullptr;
};

bool hasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

int main(int argc, char** argv) {
  if (!hasDisplay()) {
    std::fprintf(stderr,
                 "ra-line-composer: no display to show its windows on; start it under a desktop, "
                 "or without one as: xvfb-run -a %s\n",
                 argv[0]);
    return 1;
  }
  QApplication application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  application.setWindowIcon(ui::programIcon());

  ui::PictureStore pictures;
  ui::WindowSet windows(&pictures);
  Host host(windows);

  form::Environment env;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  env.screenWidth = screen.width() * ui::kTwipsPerPixel;
  env.screenHeight = screen.height() * ui::kTwipsPerPixel;
  env.pictures = &pictures;

  app::Program program(env, &host);
  host.attach(program);
  program.start();
  return application.exec();
}
