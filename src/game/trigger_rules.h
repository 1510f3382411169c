// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What the game reads of each event and action: which field, as what, and which events tie the
// trigger to its house. Row n belongs to event or action number n (trigger/lists.h names them).

#include <array>
#include <string_view>

#include "trigger/lists.h"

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
  Number,  // a plain number: credits, a time, a count, a sound
};

// Of these the game reads the low byte only.
constexpr bool readsLowByte(DataKind k) {
  switch (k) {
    case DataKind::House:
    case DataKind::Building:
    case DataKind::Vehicle:
    case DataKind::Infantry:
    case DataKind::Aircraft:
    case DataKind::Theme:
    case DataKind::Movie:
    case DataKind::SpecialWeapon:
    case DataKind::Quarry:
      return true;
    default:
      return false;
  }
}

// What an event does when its data names house -1.
enum class NoHouse { Nothing, FiresAtOnce, NeverFires };

struct EventRule {
  Reads reads;
  DataKind kind;
  std::string_view label;  // the parameter in words
  bool attachesToHouse;    // the trigger's own house must be a house, or the game crashes
  NoHouse noHouse = NoHouse::Nothing;
};

struct ActionRule {
  Reads reads;
  DataKind kind;
  std::string_view label;
};

namespace rules {
constexpr EventRule none(bool attaches = false) {
  return {Reads::Nothing, DataKind::None, {}, attaches};
}
constexpr EventRule data(DataKind k, std::string_view label, bool attaches = false,
                         NoHouse noHouse = NoHouse::Nothing) {
  return {Reads::Data, k, label, attaches, noHouse};
}
constexpr EventRule houseEvent(bool attaches, NoHouse noHouse) {
  return data(DataKind::House, "house", attaches, noHouse);
}
constexpr ActionRule act(DataKind k, std::string_view label) {
  return {Reads::Data, k, label};
}
constexpr ActionRule nothing{Reads::Nothing, DataKind::None, {}};
constexpr ActionRule team{Reads::Team, DataKind::None, "team"};
constexpr ActionRule trigger{Reads::Trigger, DataKind::None, "trigger"};
constexpr ActionRule house = act(DataKind::House, "house");
constexpr ActionRule waypoint = act(DataKind::Waypoint, "waypoint");
}  // namespace rules

inline constexpr std::array<EventRule, trigger::kEventNames.size()> kEventRules = {{
    rules::none(),                                       // 0 No Event
    rules::houseEvent(false, NoHouse::NeverFires),       // 1 Entered By
    rules::none(),                                       // 2 Spied By
    rules::houseEvent(true, NoHouse::FiresAtOnce),       // 3 Thieved By
    rules::none(),                                       // 4 Discovered By Player
    rules::houseEvent(true, NoHouse::FiresAtOnce),       // 5 House Discovered
    rules::none(),                                       // 6 Attacked By Anybody
    rules::none(),                                       // 7 Destroyed By Anybody
    rules::none(true),                                   // 8 Any Event
    rules::houseEvent(true, NoHouse::FiresAtOnce),       // 9 Destroyed, Units, All
    rules::houseEvent(true, NoHouse::FiresAtOnce),       // 10 Destroyed, Buildings, All
    rules::houseEvent(true, NoHouse::FiresAtOnce),       // 11 Destroyed, All
    rules::data(DataKind::Number, "credits", true),      // 12 Credits Exceed
    rules::data(DataKind::Number, "time (1/10th min)"),  // 13 Elapsed Time
    rules::none(),                                       // 14 Mission Timer Expired
    rules::data(DataKind::Number, "count", true),        // 15 Destroyed Buildings #
    rules::data(DataKind::Number, "count", true),        // 16 Destroyed Units #
    rules::none(true),                                   // 17 No Factories left
    rules::none(true),                                   // 18 Civilians Evacuated
    rules::data(DataKind::Building, "building", true),   // 19 Build Building Type
    rules::data(DataKind::Vehicle, "vehicle", true),     // 20 Build Unit Type
    rules::data(DataKind::Infantry, "infantry", true),   // 21 Build Infantery Type
    rules::data(DataKind::Aircraft, "aircraft", true),   // 22 Build Aircraft Type
    {Reads::Team, DataKind::None, "team", false},        // 23 Leaves Map ( Team )
    rules::houseEvent(false, NoHouse::NeverFires),       // 24 Zone Entry by
    rules::houseEvent(false, NoHouse::NeverFires),       // 25 Crosses Horisontal line
    rules::houseEvent(false, NoHouse::NeverFires),       // 26 Crosses Vertical line
    rules::data(DataKind::Global, "global"),             // 27 Global is Set
    rules::data(DataKind::Global, "global"),             // 28 Global is Clear
    rules::data(DataKind::Number, "number", true),       // 29 Destroyed, Fakes, All
    rules::houseEvent(true, NoHouse::FiresAtOnce),       // 30 Low Power
    rules::none(),                                       // 31 All Bridges Destroyed
    rules::data(DataKind::Building, "building", true),   // 32 Buildings Exists
}};

inline constexpr std::array<ActionRule, trigger::kActionNames.size()> kActionRules = {{
    rules::nothing,                                         // 0 No action
    rules::house,                                           // 1 Winner is
    rules::house,                                           // 2 Loser is
    rules::house,                                           // 3 Production begins
    rules::team,                                            // 4 Create team
    rules::team,                                            // 5 Destroy team
    rules::house,                                           // 6 All to hunt
    rules::team,                                            // 7 Reinforcement (team)
    rules::waypoint,                                        // 8 Drop zone flare (waypoint)
    rules::house,                                           // 9 Fire sale
    rules::act(DataKind::Movie, "movie"),                   // 10 Play movie
    rules::act(DataKind::TextId, "text id"),                // 11 Text trigger (ID number)
    rules::trigger,                                         // 12 Destroy trigger
    rules::house,                                           // 13 Autocreate begins
    rules::nothing,                                         // 14 NOTHING
    rules::nothing,                                         // 15 Allow win
    rules::nothing,                                         // 16 Reveal all map
    rules::waypoint,                                        // 17 Reveal around waypoint
    rules::waypoint,                                        // 18 Reveal zone of waypoint
    rules::act(DataKind::Number, "sound effect"),           // 19 Play sound effect
    rules::act(DataKind::Theme, "theme"),                   // 20 Play music theme
    rules::act(DataKind::Number, "speech"),                 // 21 Play speech
    rules::trigger,                                         // 22 Force trigger
    rules::nothing,                                         // 23 Timer start
    rules::nothing,                                         // 24 Timer stop
    rules::act(DataKind::Number, "time (1/10th min)"),      // 25 Timer extend
    rules::act(DataKind::Number, "time (1/10th min)"),      // 26 Timer shorten
    rules::act(DataKind::Number, "time (1/10th min)"),      // 27 Timer set
    rules::act(DataKind::Global, "global"),                 // 28 Global set
    rules::act(DataKind::Global, "global"),                 // 29 Global clear
    rules::act(DataKind::Number, "0 off, 1 on"),            // 30 Auto base building
    rules::nothing,                                         // 31 Grow shroud one 'step'
    rules::nothing,                                         // 32 Destroy attached building
    rules::act(DataKind::SpecialWeapon, "special weapon"),  // 33 Add 1-time special weapon
    rules::act(DataKind::SpecialWeapon, "special weapon"),  // 34 Add repeating special weapon
    rules::act(DataKind::Quarry, "target"),                 // 35 Preferred target
    rules::nothing,                                         // 36 Launch nukes
}};

// The actions that crash the game when they run with house -1.
inline constexpr int kAllToHunt = 6;
// The events that crash the game with a global above 29, and the action with a text id limit.
inline constexpr int kTextTrigger = 11;

}  // namespace game
