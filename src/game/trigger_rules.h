// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Each event and action in one row: what the editor asks for, what the game reads of it and
// what it does with a value out of range (which field, as what, the range it uses safely, what
// a value outside it does). Row n belongs to event or action number n (line/trigger_lists.h names
// them).

#include <array>
#include <string_view>

#include "game/diagnostic.h"
#include "game/limits.h"
#include "game/number.h"
#include "line/trigger_lists.h"
#include "line/trigger_pickers.h"

namespace game {

enum class Reads {
  Nothing,
  Team,     // the team field: an index into [TeamTypes]
  Trigger,  // the trigger field: an index into [Trigs]
  Data,     // the data field, as `kind` says
};

enum class DataKind {
  None,
  House,
  Building,
  Vehicle,
  Infantry,
  Aircraft,
  Waypoint,
  TextId,
  Global,
  Theme,
  Movie,
  SpecialWeapon,
  Quarry,
  Switch,  // 0 off, anything else on
  Number,  // a plain number: credits, a time, a count, a sound
};

// How much of the data field the game reads: TEVENT.H and TACTION.H hold the data as a union
// of a long with byte-sized types (HousesType, StructType, ThemeType, SpecialWeaponType, ...
// are `char`, QuarryType `unsigned char`), so of these only the low byte counts.
enum class ByteRead { Whole, Signed, Unsigned };

constexpr ByteRead byteRead(DataKind k) {
  switch (k) {
    case DataKind::House:
    case DataKind::Building:
    case DataKind::Vehicle:
    case DataKind::Infantry:
    case DataKind::Aircraft:
    case DataKind::Theme:
    case DataKind::Movie:  // TACTION.CPP: Play_Movie(VQType(char(Data.Movie)))
    case DataKind::SpecialWeapon:
      return ByteRead::Signed;
    case DataKind::Quarry:
    case DataKind::Switch:
      return ByteRead::Unsigned;
    default:
      return ByteRead::Whole;
  }
}

constexpr int readAs(ByteRead how, int value) {
  switch (how) {
    case ByteRead::Signed:
      return lowByteSigned(value);
    case ByteRead::Unsigned:
      return lowByte(value);
    default:
      return value;
  }
}

// A byte field written as a number of another byte: the game's own editor stores a byte into
// a data union that holds -1, so house 1 is written -255; a value in this range reads as the
// byte the game means and deserves no word of its own.
constexpr bool fitsAByte(int value) {
  return value >= -256 && value <= 255;
}

// The values the game uses safely, and what it does with another.
struct Bounds {
  int low = 0, high = -1;  // empty: every value is used safely
  Severity severity = Severity::Warning;
  std::string_view outcome = {};  // what the game does with another value
  // -1 means none, and the game then does nothing (a warning of its own).
  bool noneDoesNothing = false;
  bool active() const { return low <= high; }
  bool holds(int v) const { return !active() || (v >= low && v <= high); }
};

struct EventRule {
  trigger::ParameterEntry editor;  // what the editor asks for
  Reads reads;
  DataKind kind;
  std::string_view label;  // the parameter in words
  bool attachesToHouse;    // the trigger's own house must be a house, or the game crashes
  Bounds bounds = {};      // of the data, or of the team's index
  // What the event does when the trigger's own house is no house, where that is not a crash.
  std::string_view withoutHouse = {};
};

// What an action needs of the trigger's own house.
enum class TriggerHouse {
  Any,
  House,               // a house, or it writes through a null house
  HouseOrNoneAsFirst,  // as action 1: a house or -1, or ~TriggerClass writes out of bounds
};

struct ActionRule {
  trigger::ParameterEntry editor;
  Reads reads;
  DataKind kind;
  std::string_view label;
  Bounds bounds = {};  // of the data; of a team or trigger index, the severity of a missing one
  TriggerHouse triggerHouse = TriggerHouse::Any;
};

namespace rules {

inline constexpr Bounds kHouses{0, kHouseCount - 1};

constexpr Bounds houses(Severity s, std::string_view outcome, bool noneDoesNothing = false) {
  return {0, kHouseCount - 1, s, outcome, noneDoesNothing};
}
// A team or trigger index that names no line: the severity and what the game then does.
constexpr Bounds missing(Severity s, std::string_view outcome) {
  return {0, -1, s, outcome};
}

constexpr EventRule none(bool attaches = false) {
  return {{}, Reads::Nothing, DataKind::None, {}, attaches};
}
constexpr EventRule data(DataKind k, std::string_view label, bool attaches = false, Bounds b = {}) {
  return {{}, Reads::Data, k, label, attaches, b};
}
// TEVENT.CPP TEventClass::operator(): a house event with a data house that As_Pointer does not
// find either compares owners with it (never true) or skips its test (true at once).
constexpr EventRule neverFires() {
  return data(DataKind::House, "house", false,
              houses(Severity::Warning, "the event never happens, so the trigger never fires"));
}
constexpr EventRule firesAtOnce(bool attaches) {
  return data(
      DataKind::House, "house", attaches,
      houses(Severity::Warning, "the event is true at once, so the trigger fires at the start"));
}
// The team test runs only for a trigger house that As_Pointer finds; without one the event
// falls through to true.
constexpr EventRule leavesMap() {
  return {{},
          Reads::Team,
          DataKind::None,
          "team",
          false,
          missing(Severity::Warning, "the event never happens, so the trigger never fires"),
          "the event is true at once, so the trigger fires at the start"};
}
// TEVENT.CPP: GlobalFlags[Data.Value], unchecked, of 30 globals; the event only reads.
constexpr Bounds kGlobalRead{0, kMaxGlobal, Severity::Warning,
                             "the game reads memory that is no global, so the event is true or "
                             "false by chance"};

constexpr ActionRule act(DataKind k, std::string_view label, Bounds b = {},
                         TriggerHouse h = TriggerHouse::Any) {
  return {{}, Reads::Data, k, label, b, h};
}
constexpr ActionRule nothing(TriggerHouse h = TriggerHouse::Any) {
  return {{}, Reads::Nothing, DataKind::None, {}, {}, h};
}
constexpr ActionRule team(Severity s, std::string_view outcome) {
  return {{}, Reads::Team, DataKind::None, "team", missing(s, outcome)};
}
constexpr ActionRule trigger(Severity s, std::string_view outcome) {
  return {{}, Reads::Trigger, DataKind::None, "trigger", missing(s, outcome)};
}
inline constexpr ActionRule kHouseCompared = act(DataKind::House, "house");
// TACTION.CPP: Begin_Production, State and IsAlerted through As_Pointer(Data.House), skipped
// for HOUSE_NONE only.
inline constexpr ActionRule kHouseUnlessNone = act(
    DataKind::House, "house",
    houses(Severity::Error, "the game writes through a null house when the trigger fires", true));
inline constexpr Bounds kWaypoints{0, kMaxWaypoint, Severity::Error,
                                   "the game reads outside its waypoints when the trigger fires"};
inline constexpr ActionRule waypoint = act(DataKind::Waypoint, "waypoint", kWaypoints);
inline constexpr Bounds kTexts{0, kMaxTextId, Severity::Error,
                               "the game reads outside its texts when the trigger fires"};
// SCENARIO.CPP ScenarioClass::Set_Global_To checks the index.
inline constexpr Bounds kGlobalSet{0, kMaxGlobal, Severity::Warning,
                                   "the game ignores it, as there is no such global"};
// TACTION.CPP: hptr->SuperWeapon[Data.Special], unchecked, of SPC_COUNT (8).
inline constexpr Bounds kSpecialWeapons{0, kSpecialWeaponCount - 1, Severity::Error,
                                        "the game writes outside its special weapons when the "
                                        "trigger fires"};
inline constexpr ActionRule specialWeapon =
    act(DataKind::SpecialWeapon, "special weapon", kSpecialWeapons, TriggerHouse::House);

}  // namespace rules

// What the editor asks for: the parameter (1 to 3) and its picker, or none.
namespace editor {
inline constexpr trigger::ParameterEntry kNone{};
constexpr trigger::ParameterEntry typed(int parameter) {
  return {parameter, trigger::kTyped};
}
constexpr trigger::ParameterEntry second(int kind) {
  return {2, kind};
}
inline constexpr trigger::ParameterEntry kThirdHouse{3, trigger::kHouse};
}  // namespace editor

template <typename Rule>
constexpr Rule ask(trigger::ParameterEntry editor, Rule rule) {
  rule.editor = editor;
  return rule;
}

// One row per event: what the editor asks for (which parameter, from which picker) and how the
// game reads it. TEVENT.CPP TEventClass::operator() and Attaches_To; TRIGTYPE.CPP Attaches_To.
inline constexpr std::array<EventRule, trigger::kEventNames.size()> kEventRules = {{
    ask(editor::kNone, rules::none()),                          // 0 No Event
    ask(editor::second(trigger::kHouse), rules::neverFires()),  // 1 Entered By
    // The second parameter is always 1.
    ask({0, trigger::kNoPicker, ",1"}, rules::none()),               // 2 Spied By
    ask(editor::typed(2), rules::firesAtOnce(true)),                 // 3 Thieved By
    ask(editor::kNone, rules::none()),                               // 4 Discovered By Player
    ask(editor::second(trigger::kHouse), rules::firesAtOnce(true)),  // 5 House Discovered
    ask(editor::kNone, rules::none()),                               // 6 Attacked By Anybody
    ask(editor::kNone, rules::none()),                               // 7 Destroyed By Anybody
    ask(editor::kNone, rules::none(true)),                           // 8 Any Event
    ask(editor::second(trigger::kHouse), rules::firesAtOnce(true)),  // 9 Destroyed, Units, All
    ask(editor::second(trigger::kHouse), rules::firesAtOnce(true)),  // 10 Destroyed, Buildings
    ask(editor::second(trigger::kHouse), rules::firesAtOnce(true)),  // 11 Destroyed, All
    ask(editor::typed(2), rules::data(DataKind::Number, "credits", true)),      // 12 Credits Exceed
    ask(editor::typed(2), rules::data(DataKind::Number, "time (1/10th min)")),  // 13 Elapsed Time
    ask(editor::kNone, rules::none()),  // 14 Mission Timer Expired
    // A count, in both slots.
    ask(editor::typed(2),
        rules::data(DataKind::Number, "count", true)),  // 15 Destroyed Buildings #
    ask(editor::typed(2), rules::data(DataKind::Number, "count", true)),  // 16 Destroyed Units #
    // Watches the trigger's own house.
    ask(editor::kNone, rules::none(true)),  // 17 No Factories left
    ask(editor::kNone, rules::none(true)),  // 18 Civilians Evacuated
    ask(editor::second(trigger::kBuilding),
        rules::data(DataKind::Building, "building", true)),  // 19 Build Building Type
    ask(editor::second(trigger::kVehicle),
        rules::data(DataKind::Vehicle, "vehicle", true)),  // 20 Build Unit Type
    ask(editor::second(trigger::kInfantry),
        rules::data(DataKind::Infantry, "infantry", true)),  // 21 Build Infantery Type
    ask(editor::second(trigger::kAircraft),
        rules::data(DataKind::Aircraft, "aircraft", true)),  // 22 Build Aircraft Type
    // Compares team types only: a team that is not there never leaves.
    ask(editor::typed(1), rules::leavesMap()),                  // 23 Leaves Map ( Team )
    ask(editor::second(trigger::kHouse), rules::neverFires()),  // 24 Zone Entry by
    ask(editor::typed(2), rules::neverFires()),                 // 25 Crosses Horisontal line
    ask(editor::typed(2), rules::neverFires()),                 // 26 Crosses Vertical line
    ask(editor::typed(2),
        rules::data(DataKind::Global, "global", false, rules::kGlobalRead)),  // 27 Global is Set
    ask(editor::typed(2),
        rules::data(DataKind::Global, "global", false, rules::kGlobalRead)),  // 28 Global is Clear
    ask(editor::typed(2), rules::data(DataKind::Number, "number", true)),     // 29 Destroyed, Fakes
    ask(editor::second(trigger::kHouse), rules::firesAtOnce(true)),           // 30 Low Power
    ask(editor::kNone, rules::none()),  // 31 All Bridges Destroyed
    ask(editor::second(trigger::kBuilding),
        rules::data(DataKind::Building, "building", true)),  // 32 Buildings Exists
}};

// One row per action, likewise. TACTION.CPP TActionClass::operator(); TRIGGER.CPP ~TriggerClass
// for "Allow win".
inline constexpr std::array<ActionRule, trigger::kActionNames.size()> kActionRules = {{
    ask(editor::kNone, rules::nothing()),               // 0 No action
    ask(editor::kThirdHouse, rules::kHouseCompared),    // 1 Winner is
    ask(editor::kThirdHouse, rules::kHouseCompared),    // 2 Loser is
    ask(editor::kThirdHouse, rules::kHouseUnlessNone),  // 3 Production begins
    // Team->Create_One_Of() through a null pointer.
    ask(editor::typed(1),
        rules::team(Severity::Error, "the game crashes when the trigger fires")),  // 4 Create team
    // Destroy_All_Of only compares team types.
    ask(editor::typed(1),
        rules::team(Severity::Warning, "the action does nothing")),  // 5 Destroy team
    // As_Pointer(Data.House)->Do_All_To_Hunt(), unchecked.
    ask(editor::kThirdHouse,
        rules::act(DataKind::House, "house",
                   rules::houses(Severity::Error,
                                 "the game crashes when the trigger fires"))),  // 6 All to hunt
    ask(editor::typed(1),
        rules::team(Severity::Error,
                    "the game crashes when the trigger fires")),  // 7 Reinforcement
    ask(editor::typed(3), rules::waypoint),                       // 8 Drop zone flare
    ask(editor::kThirdHouse, rules::kHouseUnlessNone),            // 9 Fire sale
    // The game reads the movie from the third parameter.
    ask(editor::typed(3), rules::act(DataKind::Movie, "movie")),  // 10 Play movie
    ask(editor::typed(3),
        rules::act(DataKind::TextId, "text id", rules::kTexts)),  // 11 Text trigger (ID number)
    // Compares trigger types only.
    ask(editor::typed(2),
        rules::trigger(Severity::Warning, "the action does nothing")),     // 12 Destroy trigger
    ask(editor::kThirdHouse, rules::kHouseUnlessNone),                     // 13 Autocreate begins
    ask(editor::kNone, rules::nothing()),                                  // 14 NOTHING
    ask(editor::kNone, rules::nothing(TriggerHouse::HouseOrNoneAsFirst)),  // 15 Allow win
    ask(editor::kNone, rules::nothing()),                                  // 16 Reveal all map
    ask(editor::typed(3), rules::waypoint),  // 17 Reveal around waypoint
    ask(editor::typed(3), rules::waypoint),  // 18 Reveal zone of waypoint
    ask(editor::typed(3), rules::act(DataKind::Number, "sound effect")),  // 19 Play sound effect
    ask(editor::typed(3), rules::act(DataKind::Theme, "theme")),          // 20 Play music theme
    ask(editor::typed(3), rules::act(DataKind::Number, "speech")),        // 21 Play speech
    // Find_Or_Make(Trigger) of a slot that holds no trigger.
    ask(editor::typed(2),
        rules::trigger(Severity::Error,
                       "the game uses a slot with no trigger when the trigger fires")),  // 22
    ask(editor::kNone, rules::nothing()),                                      // 23 Timer start
    ask(editor::kNone, rules::nothing()),                                      // 24 Timer stop
    ask(editor::typed(3), rules::act(DataKind::Number, "time (1/10th min)")),  // 25 Timer extend
    ask(editor::typed(3), rules::act(DataKind::Number, "time (1/10th min)")),  // 26 Timer shorten
    ask(editor::typed(3), rules::act(DataKind::Number, "time (1/10th min)")),  // 27 Timer set
    ask(editor::typed(3), rules::act(DataKind::Global, "global", rules::kGlobalSet)),  // 28
    ask(editor::typed(3), rules::act(DataKind::Global, "global", rules::kGlobalSet)),  // 29
    // 0 off, 1 on; hptr->IsBaseBuilding through the trigger's house, unchecked.
    ask(editor::typed(3), rules::act(DataKind::Switch, "base building", {},
                                     TriggerHouse::House)),  // 30 Auto base building
    ask(editor::kNone, rules::nothing()),                    // 31 Grow shroud one 'step'
    ask(editor::kNone, rules::nothing()),                    // 32 Destroy attached building
    ask(editor::typed(3), rules::specialWeapon),             // 33 Add 1-time special weapon
    ask(editor::typed(3), rules::specialWeapon),             // 34 Add repeating special weapon
    ask(editor::typed(3), rules::act(DataKind::Quarry, "target")),  // 35 Preferred target
    ask(editor::kNone, rules::nothing()),                           // 36 Launch nukes
}};

// TRIGGER.CPP TriggerClass::Spring: a linked trigger runs action 2 when event 2 fires.
inline constexpr int kLinkedEvents = 3;

}  // namespace game
