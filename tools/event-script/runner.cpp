// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

#include "form/user_actions.h"
#include "inspection/model_state.h"
#include "layout/layout.h"
#include "script_line.h"

namespace script {

namespace {

namespace fs = std::filesystem;
using app::WindowId;

// A step the user could not do, or a malformed line: the file stops.
struct StepError {
  // Printed by run() after the file name and line number.
  std::string message;
};

std::optional<long long> parseInteger(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be the number. "12a" stops at the a and is refused, as are an empty text,
  // a leading plus or blank, and a value too large for long long.
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> parseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::istringstream in(text);
  double value = 0;
  in >> value;
  // Reading "12.5" reaches the end and is accepted at once. With "12.5x" the stream stops early,
  // the x is then read as a further character, and the text is refused. Trailing blanks pass,
  // because reading that character skips them and finds nothing.
  if (!in || !in.eof()) {
    char rest = 0;
    if (in.fail() || (in >> rest)) return std::nullopt;
  }
  return value;
}

std::string quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Quotes and backslashes get a backslash, so the end of a text stays clear in a message: a"b
    // is printed as "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string twips(double value) {
  std::ostringstream out;
  // The default of 6 digits would print 1234567.5 as 1.23457e+06, and a failed position check
  // could then show a value that looks equal to the expected one.
  out.precision(15);
  out << value;
  return out.str();
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
  return out;
}

// Runs one script against one backend. run() reads the lines and step() acts on the words of each,
// with current_ as the window that steps and checks apply to. The program starts at the first step
// that is neither screen nor dir, which must therefore come before it. A step first checks against
// the model that a user could do it, and only then goes to the backend. A malformed or impossible
// step throws StepError and ends the file, while a check that does not hold is counted and the
// script goes on.
class FileRun {
 public:
  // The backend, the picture source and the stream are only referred to, so they must outlive the
  // run.
  FileRun(const fs::path& file, Backend& backend, form::PictureSource* pictures, std::ostream& out)
      : file_(file), backend_(backend), pictures_(pictures), out_(out) {}

  Tally run() {
    // Binary mode passes line ends to the splitter as they stand in the file, whatever the
    // platform.
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
      out_ << file_.string() << ":0: error: cannot read the file\n";
      // An unreadable file counts as one failure, so the exit code shows it even if every other
      // file passes.
      return {0, 1};
    }
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      // Kept for check(), which prints the line of a failed expectation.
      line_ = number;
      SplitResult split = script::split(text);
      try {
        if (split.error) throw StepError{*split.error};
        if (!split.words.empty()) step(split.words);
      } catch (const StepError& e) {
        out_ << file_.string() << ':' << number << ": error: " << e.message << '\n';
        ++tally_.failed;
        break;
      }
    }
    return tally_;
  }

 private:
  void step(const std::vector<Word>& words) {
    const std::string& verb = words[0].text;
    // These two are handled before ensureStarted(), because they set what the program starts with:
    // the screen size and the current folder.
    if (verb == "screen") return screen(words);
    if (verb == "dir") return directory(words);
    ensureStarted();
    if (verb == "window") {
      arity(words, 2);
      current_ = openWindow(words[1].text);
      backend_.activate(current_);
    } else if (verb == "click") {
      arity(words, 2);
      const form::Control& c = control(words[1].text);
      reach(form::Verb::Click, c);
      backend_.click(current_, c.name);
    } else if (verb == "move") {
      arity(words, 2);
      const form::Control& c = control(words[1].text);
      reach(form::Verb::Move, c);
      backend_.move(current_, c.name);
    } else if (verb == "type") {
      arity(words, 3);
      const form::Control& c = control(words[1].text);
      reach(form::Verb::Type, c);
      backend_.type(current_, c.name, words[2].text);
    } else if (verb == "paste") {
      arity(words, 3);
      const form::Control& c = control(words[1].text);
      // A paste falls under the same conditions as typing, so a read-only box refuses both.
      reach(form::Verb::Type, c);
      backend_.paste(current_, c.name, words[2].text);
    } else if (verb == "choose") {
      arity(words, 3);
      const form::Control& c = control(words[1].text);
      // The row is looked up only in a visible combo box. For anything else 0 stands in, so that
      // reach() names the real obstacle instead of a missing row.
      const int row = c.kind == form::Kind::Combo && c.visible ? rowOf(c, words[2]) : 0;
      reach(form::Verb::Choose, c, row);
      backend_.choose(current_, c.name, row);
    } else if (verb == "tab") {
      arity(words, 2);
      const form::Control& c = control(words[1].text);
      // The Move verb is asked only to learn whether the control is hidden. Its other refusals are
      // ignored, since the focus tests below decide those.
      if (form::refusal(model().window(), form::Verb::Move, c.name) == form::ActionError::Hidden)
        throw StepError{c.name + " is hidden"};
      if (!form::takesFocus(c)) throw StepError{c.name + " takes no keyboard focus"};
      // An option group has a single Tab stop, so tabbing to another of its options is an error
      // that names the stop. A window without a layout table skips this test.
      if (const layout::WindowLayout* table = layout::layoutFor(model().id());
          table != nullptr && !form::isTabStop(model().window(), table->tabOrder, c.name))
        throw StepError{c.name + " is no Tab stop: the option group stops at " +
                        std::string(form::groupStop(model().window(), table->tabOrder))};
      backend_.tab(current_, c.name);
    } else if (verb == "key") {
      if (words.size() < 2) throw StepError{"key needs at least one key"};
      // The keys go one at a time, and press() looks up the focus anew for each. In "key Tab
      // Space" the Space goes to the control that the Tab reached.
      for (std::size_t i = 1; i < words.size(); ++i) press(words[i].text);
    } else if (verb == "close") {
      arity(words, 1);
      backend_.close(current_);
    } else if (verb == "print") {
      arity(words, 2);
      if (words[1].text != "line") throw StepError{"print takes only: line"};
      out_ << backend_.text(current_, lineBox()) << '\n';
    } else if (verb == "expect") {
      if (words.size() < 2) throw StepError{"expect needs what to check"};
      expect(words);
    } else {
      throw StepError{"unknown step " + quote(verb)};
    }
  }

  void screen(const std::vector<Word>& words) {
    // The count includes the verb itself, here and in the other steps.
    arity(words, 3);
    if (started_) throw StepError{"screen must come before the program starts"};
    auto w = parseNumber(words[1].text);
    auto h = parseNumber(words[2].text);
    if (!w || !h) throw StepError{"screen takes two numbers of twips"};
    env_.screenWidth = *w;
    env_.screenHeight = *h;
  }

  void directory(const std::vector<Word>& words) {
    arity(words, 2);
    if (started_) throw StepError{"dir must come before the program starts"};
    // The folder is taken from the script's own place, not from the current folder. For /s/a.txt,
    // "dir data" means /s/data, while an absolute path replaces the first part. A second dir step
    // starts from /s again.
    fs::path dir = file_.parent_path() / words[1].text;
    std::error_code ec;
    // This changes the folder of the whole process, which is why runFile() restores it afterwards.
    fs::current_path(dir, ec);
    if (ec) throw StepError{"cannot enter the folder " + dir.string()};
  }

  void ensureStarted() {
    if (started_) return;
    started_ = true;
    // Null when the run has no picture factory, as in the build with the model backend alone.
    env_.pictures = pictures_;
    backend_.start(env_);
    // Steps before the first window step act on the launcher.
    current_ = WindowId::Launcher;
  }

  static void arity(const std::vector<Word>& words, std::size_t count) {
    // For "type", count is 3 and the message says 2 arguments. For a check the words after
    // "expect" are counted, its kind included.
    if (words.size() != count)
      throw StepError{words[0].text + " takes " + std::to_string(count - 1) + " argument(s)"};
  }

  WindowId openWindow(const std::string& name) {
    auto id = app::windowNamed(name);
    // A name that does not exist and a window that is not open get separate messages, so a typing
    // error in a script is easy to tell from a wrong state.
    if (!id) throw StepError{"unknown window " + quote(name)};
    if (!backend_.program().isOpen(*id)) throw StepError{"the " + name + " window is not open"};
    return *id;
  }

  form::WindowModel& model() {
    // Looked up anew at each call, because current_ may name a window that an earlier step has
    // closed.
    form::WindowModel* m = backend_.program().model(current_);
    if (m == nullptr)
      throw StepError{"the " + std::string(app::name(current_)) + " window is not open"};
    return *m;
  }

  const form::Control& control(const std::string& name) {
    form::WindowModel& m = model();
    // Asked first, so that a wrong name becomes an error with the script's line. The reference
    // returned points into the window model and shows its present state.
    if (!m.window().has(name))
      throw StepError{"the " + std::string(app::name(current_)) + " window has no control " +
                      quote(name)};
    return m.window().control(name);
  }

  // The current window's line box.
  std::string lineBox() {
    const std::string_view box = model().lineBox();
    if (box.empty())
      throw StepError{"the " + std::string(app::name(current_)) + " window shows no line"};
    return control(std::string(box)).name;
  }

  // A step the user could not do is an error: the toolkit refuses it, or the user cannot reach
  // the control where it is seen, because another control covers its centre.
  void reach(form::Verb verb, const form::Control& c, int row = 0) {
    // The row matters for Choose only; the other verbs leave it at 0.
    switch (form::refusal(model().window(), verb, c.name, row)) {
      case form::ActionError::None:
        break;
      case form::ActionError::UnknownControl:
        throw StepError{"the window has no control " + quote(c.name)};
      case form::ActionError::Hidden:
        throw StepError{c.name + " is hidden"};
      case form::ActionError::ReadOnly:
        throw StepError{c.name + " is read-only"};
      case form::ActionError::WrongKind:
        throw StepError{c.name + (verb == form::Verb::Click
                                      ? " is no button, option button or check box"
                                  : verb == form::Verb::Type ? " takes no typing"
                                                             : " is not a combo box")};
      case form::ActionError::NoSuchRow:
        throw StepError{c.name + " has no row " + std::to_string(row)};
      case form::ActionError::NoFocus:
        throw StepError{c.name + " takes no keyboard focus"};
    }
    // Asked after the refusals, so a hidden control is reported as hidden and not as covered by
    // whatever is seen in its place.
    const std::string top = backend_.topAt(current_, c.name);
    if (top.empty()) throw StepError{c.name + " cannot be reached at its centre"};
    if (top != c.name) throw StepError{c.name + " is covered by " + top + " at its centre"};
  }

  // One key pressed where the current window's focus is.
  void press(const std::string& name) {
    static constexpr std::pair<std::string_view, form::Key> kKeys[] = {
        {"Tab", form::Key::Tab},    {"Shift+Tab", form::Key::ShiftTab}, {"Up", form::Key::Up},
        {"Down", form::Key::Down},  {"Left", form::Key::Left},          {"Right", form::Key::Right},
        {"Space", form::Key::Space}};
    // The keys a text box takes for its own: the line box opens, restores or undoes with them.
    static constexpr std::string_view kTextKeys[] = {"Return", "Escape", "Ctrl+Z"};
    // The focus comes from the model with either backend, so both accept or refuse the same keys.
    const form::Window& w = model().window();
    if (std::find(std::begin(kTextKeys), std::end(kTextKeys), name) != std::end(kTextKeys)) {
      if (w.focus().empty())
        throw StepError{"no control of the window holds the focus for " + name};
      const form::Control& c = control(w.focus());
      // Return, Escape and Ctrl+Z are sent by control name, and the backends expect a text box for
      // them.
      if (c.kind != form::Kind::TextBox)
        throw StepError{name + " goes to a text box here, not to " + c.name};
      // The box must also be open to typing and not covered at its centre, although the key itself
      // needs no click.
      reach(form::Verb::Type, c);
      backend_.key(current_, c.name, name);
      return;
    }
    const auto* found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                     [&](const auto& k) { return k.first == name; });
    if (found == std::end(kKeys))
      throw StepError{"unknown key " + quote(name) +
                      " (Tab, Shift+Tab, Up, Down, Left, Right, Space, Return, Escape, Ctrl+Z)"};
    // The remaining keys may move the focus or press a control. One that would change the content
    // of the focused control is refused, and its message names that control.
    switch (form::keyRefusal(w, found->second)) {
      case form::ActionError::None:
        break;
      case form::ActionError::NoFocus:
        throw StepError{"no control of the window holds the focus for " + name};
      default:
        throw StepError{name + " on " + w.focus() + " would edit or turn it, not move or press"};
    }
    backend_.key(current_, found->second);
  }

  int rowOf(const form::Control& c, const Word& word) {
    // A bare number is an index and a quoted one is text. With rows "10" and "20", a bare 1 gives
    // the second row and "10" in quotes the first. A bare 10 is an error and is not tried as text.
    if (!word.quoted) {
      if (auto n = parseInteger(word.text)) {
        if (*n < 0 || *n >= static_cast<long long>(c.rows.size()))
          throw StepError{c.name + " has no row " + word.text};
        return static_cast<int>(*n);
      }
    }
    // Of equal rows the first is taken; a later one can only be chosen by its index.
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      if (c.rows[i] == word.text) return static_cast<int>(i);
    throw StepError{c.name + " has no row " + quote(word.text)};
  }

  void check(bool held, const std::string& expected, const std::string& got) {
    if (held) {
      ++tally_.passed;
      return;
    }
    // A failed check is counted and printed without a throw, so the checks after it still run.
    ++tally_.failed;
    out_ << file_.string() << ':' << line_ << ": expected " << expected << ", got " << got << '\n';
  }

  void checkText(const std::string& what, const std::string& expected, const std::string& got) {
    check(expected == got, what + " " + quote(expected), quote(got));
  }

  void checkNumber(const std::string& what, long long expected, long long got) {
    check(expected == got, what + " " + std::to_string(expected), std::to_string(got));
  }

  long long integerArgument(const Word& word) {
    auto n = parseInteger(word.text);
    if (!n) throw StepError{quote(word.text) + " is not a whole number"};
    return *n;
  }

  void expect(const std::vector<Word>& words) {
    const std::string& what = words[1].text;
    if (what == "line") {
      arity(words, 3);
      checkText("line", words[2].text, backend_.text(current_, lineBox()));
    } else if (what == "text") {
      arity(words, 4);
      const std::string& name = control(words[2].text).name;
      checkText("text of " + name, words[3].text, backend_.text(current_, name));
    } else if (what == "shown" || what == "hidden") {
      if (words.size() < 3) throw StepError{"expect " + what + " needs control names"};
      const bool wantShown = what == "shown";
      // Each name is a check of its own: "expect shown a b" adds two to the tally, and one failure
      // does not stop the other.
      for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& name = control(words[i].text).name;
        const bool isShown = backend_.shown(current_, name);
        check(isShown == wantShown, name + (wantShown ? " shown" : " hidden"),
              isShown ? "shown" : "hidden");
      }
    } else if (what == "row") {
      arity(words, 4);
      // A control of another kind is an error here, so a backend's answer of -1 or 0 for it is
      // never taken for a result.
      const std::string& name = combo(words[2].text);
      checkNumber("selected row of " + name, integerArgument(words[3]),
                  backend_.selectedRow(current_, name));
    } else if (what == "rows") {
      arity(words, 4);
      const std::string& name = combo(words[2].text);
      checkNumber("row count of " + name, integerArgument(words[3]),
                  backend_.rowCount(current_, name));
    } else if (what == "item") {
      arity(words, 5);
      const std::string& name = combo(words[2].text);
      const long long row = integerArgument(words[3]);
      const int count = backend_.rowCount(current_, name);
      // A missing row is a failed check and not an error, so the script goes on. With 3 rows, row
      // 3 fails and the message says "3 rows". The test also keeps the cast to int below within
      // range.
      if (row < 0 || row >= count) {
        check(false, name + " row " + std::to_string(row) + " " + quote(words[4].text),
              std::to_string(count) + " rows");
        return;
      }
      checkText(name + " row " + std::to_string(row), words[4].text,
                backend_.item(current_, name, static_cast<int>(row)));
    } else if (what == "value") {
      arity(words, 4);
      const form::Control& c = control(words[2].text);
      if (c.kind != form::Kind::Check && c.kind != form::Kind::Option)
        throw StepError{c.name + " has no value"};
      checkNumber("value of " + c.name, integerArgument(words[3]),
                  backend_.value(current_, c.name));
    } else if (what == "focus") {
      arity(words, 3);
      const std::string& name = control(words[2].text).name;
      const std::string got = backend_.focus(current_);
      checkText("focus on", name, got);
    } else if (what == "cell") {
      arity(words, 4);
      form::WindowModel& m = model();
      const long long index = integerArgument(words[2]);
      // Cells are numbered from 1. Unlike a missing row, a number out of range stops the file.
      if (index < 1 || index > inspection::cellCount(m))
        throw StepError{"the window has no cell " + words[2].text};
      checkText("cell " + words[2].text, words[3].text,
                inspection::cell(m, static_cast<int>(index)));
    } else if (what == "var") {
      if (words.size() < 4) throw StepError{"expect var needs a name and its values"};
      auto values = inspection::variable(model(), words[2].text);
      if (!values) throw StepError{"the window has no variable " + quote(words[2].text)};
      // Both lists are compared as text, in order and in length. Expecting 1 2 fails against 1 2
      // 3, and an expected 01 does not match 1.
      std::vector<std::string> expected, got;
      for (std::size_t i = 3; i < words.size(); ++i) expected.push_back(words[i].text);
      for (long v : *values) got.push_back(std::to_string(v));
      check(expected == got, words[2].text + " " + joinWords(expected), joinWords(got));
    } else if (what == "picture") {
      arity(words, 4);
      const form::Control& c = control(words[2].text);
      if (c.kind != form::Kind::Image) throw StepError{c.name + " is not an image"};
      checkText("picture of " + c.name, words[3].text, backend_.picture(current_, c.name));
    } else if (what == "position") {
      arity(words, 4);
      auto left = parseNumber(words[2].text);
      auto top = parseNumber(words[3].text);
      if (!left || !top) throw StepError{"expect position takes two numbers of twips"};
      const form::Window& w = model().window();
      // The comparison is exact, with no tolerance, so a script must give a fractional position in
      // full.
      check(*left == w.left() && *top == w.top(), "position " + words[2].text + " " + words[3].text,
            twips(w.left()) + " " + twips(w.top()));
    } else if (what == "top") {
      arity(words, 3);
      const std::string& name = control(words[2].text).name;
      // A hidden control fails the check here, before topAt() could name whatever lies in its
      // place.
      if (!backend_.shown(current_, name)) {
        check(false, name + " on top", "hidden");
      } else {
        const std::string top = backend_.topAt(current_, name);
        check(top == name, name + " on top", top.empty() ? "nothing" : top + " on top");
      }
    } else if (what == "windows") {
      std::vector<std::string> expected, got;
      // With no names the check is that no window is open. A name that does not exist is an error,
      // as it could never match.
      for (std::size_t i = 2; i < words.size(); ++i) {
        if (!app::windowNamed(words[i].text))
          throw StepError{"unknown window " + quote(words[i].text)};
        expected.push_back(words[i].text);
      }
      for (WindowId id : backend_.openWindows()) got.emplace_back(app::name(id));
      // Both lists are sorted, so neither the order in the script nor the order of opening
      // matters.
      std::sort(expected.begin(), expected.end());
      std::sort(got.begin(), got.end());
      check(expected == got, "windows " + joinWords(expected), joinWords(got));
    } else {
      throw StepError{"unknown check " + quote(what)};
    }
  }

  const std::string& combo(const std::string& name) {
    const form::Control& c = control(name);
    if (c.kind != form::Kind::Combo) throw StepError{name + " is not a combo box"};
    // The name is returned from the control and not from the argument, so the reference lives as
    // long as the control does.
    return c.name;
  }

  // An absolute path, so that dir steps and messages do not depend on the current folder.
  fs::path file_;
  Backend& backend_;
  form::PictureSource* pictures_;
  std::ostream& out_;
  form::Environment env_;
  bool started_ = false;
  WindowId current_ = WindowId::Launcher;
  int line_ = 0;
  Tally tally_;
};

}  // namespace

Tally runFile(const fs::path& file, const BackendFactory& makeBackend,
              const PictureSourceFactory& makePictures, std::ostream& out) {
  const fs::path startDir = fs::current_path();
  // Resolved before a dir step can change what a relative path means.
  const fs::path absolute = fs::absolute(file);
  // Declared before the backend, which uses it through the environment, so it is destroyed after
  // it.
  std::unique_ptr<form::PictureSource> pictures = makePictures ? makePictures() : nullptr;
  Tally tally;
  {
    // The block ends the backend, and with it the program, while the script's folder is still the
    // current one.
    std::unique_ptr<Backend> backend = makeBackend();
    FileRun run(absolute, *backend, pictures.get(), out);
    tally = run.run();
  }
  std::error_code ec;
  // The next file's relative path is resolved from the folder the run began in. The error code
  // form is used so that a failure here does not throw and lose the tally.
  fs::current_path(startDir, ec);
  return tally;
}

int runFiles(const std::vector<std::string>& files, const BackendFactory& makeBackend,
             const PictureSourceFactory& makePictures, std::ostream& out) {
  Tally total;
  for (const std::string& file : files) {
    // Every file gets its own backend and picture source, so no window state passes from one
    // script to the next, and an error in one does not keep the others from running.
    const Tally t = runFile(file, makeBackend, makePictures, out);
    total.passed += t.passed;
    total.failed += t.failed;
  }
  out << total.passed << " passed, " << total.failed << " failed" << std::endl;
  // The exit code is 1 for any failed check or step. A script without checks or errors adds
  // nothing to either count and leaves it at 0.
  return total.failed == 0 ? 0 : 1;
}

}  // namespace script
