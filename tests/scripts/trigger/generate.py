#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
"""Writes the table-driven trigger scripts of this folder: the lists as the window shows them,
and an Insert of every event and action in every slot with what it must show and record.

Run it from anywhere after changing an expectation below; commit its output with it:
    python3 tests/scripts/trigger/generate.py
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent

HOUSES = ["Spain", "Greece", "USSR", "England", "Ukraine", "Germany", "France", "Turkey",
          "GoodGuy", "BadGuy", "Neutral", "Special", "Multi 1", "Multi 2", "Multi 3", "Multi 4",
          "Multi 5", "Multi 6", "Multi 7", "Multi 8"]

# (name, parameter number, picker) per event; picker None: takes no parameter.
EVENTS = [
    ("No Event", None, None),
    ("Entered By", 2, "Combo11"),
    ("Spied By", None, None),
    ("Thieved By", 2, "Text4"),
    ("Discovered By Player", None, None),
    ("House Discovered", 2, "Combo11"),
    ("Attacked By Anybody", None, None),
    ("Destroyed By Anybody", None, None),
    ("Any Event", None, None),
    ("Destroyed, Units, All", 2, "Combo11"),
    ("Destroyed, Buildings, All", 2, "Combo11"),
    ("Destroyed, All", 2, "Combo11"),
    ("Credits Exceed", 2, "Text4"),
    ("Elapsed Time", 2, "Text4"),
    ("Mission Timer Expired", None, None),
    ("Destroyed Buildings #", 2, "Text4"),  # a count in both slots
    ("Destroyed Units #", 2, "Text4"),  # a count in both slots
    ("No Factories left", None, None),  # no parameter in either slot
    ("Civilians Evacuated", None, None),
    ("Build Building Type", 2, "Combo12"),
    ("Build Unit Type", 2, "Combo14"),
    ("Build Infantery Type", 2, "Combo13"),
    ("Build Aircraft Type", 2, "Combo15"),
    ("Leaves Map ( Team )", 1, "Text3"),
    ("Zone Entry by", 2, "Combo11"),
    ("Crosses Horisontal line", 2, "Text4"),
    ("Crosses Vertical line", 2, "Text4"),
    ("Global is Set", 2, "Text4"),
    ("Global is Clear", 2, "Text4"),
    ("Destroyed, Fakes, All", 2, "Text4"),
    ("Low Power", 2, "Combo11"),
    ("All Bridges Destroyed", None, None),
    ("Buildings Exists", 2, "Combo12"),
]

ACTIONS = [
    ("No action", None, None),
    ("Winner is", 3, "Combo16"),
    ("Loser is", 3, "Combo16"),
    ("Production begins", 3, "Combo16"),
    ("Create team", 1, "Text3"),
    ("Destroy team", 1, "Text3"),
    ("All to hunt", 3, "Combo16"),
    ("Reinforcement (team)", 1, "Text3"),
    ("Drop zone flare (waypoint)", 3, "Text5"),
    ("Fire sale", 3, "Combo16"),
    ("Play movie", 3, "Text5"),  # the game reads the movie from the third parameter
    ("Text trigger (ID number)", 3, "Text5"),
    ("Destroy trigger", 2, "Text4"),
    ("Autocreate begins", 3, "Combo16"),
    (" NOTHING ", None, None),
    ("Allow win", None, None),
    ("Reveal all map", None, None),
    ("Reveal around waypoint", 3, "Text5"),
    ("Reveal zone of waypoint", 3, "Text5"),
    ("Play sound effect", 3, "Text5"),
    ("Play music theme", 3, "Text5"),
    ("Play speech", 3, "Text5"),
    ("Force trigger", 2, "Text4"),
    ("Timer start", None, None),
    ("Timer stop", None, None),
    ("Timer extend (1/10th min)", 3, "Text5"),
    ("Timer shorten (1/10th min)", 3, "Text5"),
    ("Timer set (1/10th min)", 3, "Text5"),
    ("Global set", 3, "Text5"),
    ("Global clear", 3, "Text5"),
    ("Auto base building", 3, "Text5"),  # 0 off, 1 on: typed
    ("Grow shroud one 'step'", None, None),
    ("Destroy attached building", None, None),
    ("Add 1-time special weapon", 3, "Text5"),
    ("Add repeating special weapon", 3, "Text5"),
    ("Preferred target", 3, "Text5"),
    ("Launch nukes", None, None),
]

BUILDINGS = [
    "Allied Technology Centre", "Iron Curtain", "Weapons Factory", "Chronosphere", "Pillbox",
    "Camouflaged Pillbox", "Radar Dome", "Gap Generator", "Gun Turret", "Anti-Aircraft Gun",
    "Flame Turret", "Construction Yard", "Ore Refinery", "Ore Silo", "Helicopter Pad", "SAM Site",
    "Airfield", "Power Plant", "Advanced Power Plant", "Soviet Technology Centre", "Hospital",
    "Barracks (Soviet)", "Barracks (Allied)", "Dog Kennel", "Service Depot",
    "Bio-Research Laboratory", "Technology Centre/Prison", "Ship Yard", "Sub Pen", "Missile Silo",
    "Forward Command Post", "Tesla Coil", "Fake Weapons Factory", "Fake Construction Yard",
    "Fake Ship Yard", "Fake Sub Pen", "Fake Radar Dome", "Sandbag Wall", "Chain Link Fence",
    "Concrete Wall", "Barbwire Fence", "Wood Fence", "Wire Fence", "Anti-vehicle mine",
    "Anti-personnel mine",
]

INFANTRY = ["Rifle Infantry", "Grenadier", "Rocket Soldier", "Flamethrower", "Engineer", "Tanya",
            "Spy", "Thief", "Field Medic", "General", "Attack Dog", "Joe", "Barry", "Shelly",
            "Maria", "Karen", "Steve", "Phil", "Dwight", "Erik", "Scientist", "Prof.Einstein",
            "Agent Delphi", "Agent Chan"]
VEHICLES = ["Mammoth Tank", "Heavy Tank", "Medium Tank", "Light Tank", "APC", "Mine Layer",
            "Ranger", "Ore Truck", "Artillery", "Radar Jammer", "Gap Generator",
            "Construction Vehicle", "V2 Rocket Launcher", "Convoy Truck"]
AIRCRAFT = ["Chinook Helicopter", "Badger Bomber", "Spy Plane", "MIG Attack Plane",
            "Yak Attack Plane", "Longbow Helicopter", "Hind Helicopter"]
SHIPS = ["Submarine", "Destroyer", "Cruiser", "Transporter", "Gun Boat"]

# Picker kind as PendingParam records it, by the picker's name.
KIND = {"Text3": 1, "Text4": 1, "Text5": 1, "Combo11": 2, "Combo16": 2, "Combo12": 3,
        "Combo13": 4, "Combo14": 5, "Combo15": 6}
LABEL = {1: "Label7", 2: "Label8", 3: "Label9"}
PARAMETER_AREA = (["Label7", "Label8", "Label9", "Text3", "Text4", "Text5"]
                  + [f"Combo{n}" for n in range(6, 24)] + ["Command7"])

# slot: (combo, Insert button, number cell, parameter count, list)
SLOTS = {
    1: ("Combo2", "Command3", 7, 2, EVENTS),
    2: ("Combo3", "Command4", 10, 2, EVENTS),
    3: ("Combo4", "Command6", 13, 3, ACTIONS),
    4: ("Combo5", "Command5", 17, 3, ACTIONS),
}
SLOT_NAMES = {1: "first event", 2: "second event", 3: "first action", 4: "second action"}
FILES = {1: "inserts_every_event_first_slot", 2: "inserts_every_event_second_slot",
         3: "inserts_every_action_first_slot", 4: "inserts_every_action_second_slot"}


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


SPDX = ["# SPDX-License-Identifier: GPL-3.0-or-later",
        "# Copyright (C) 2026 The Red Alert line composer authors"]


def header(lines, text):
    lines.extend(SPDX)
    lines.append("# Generated by generate.py: edit the expectations there.")
    lines.extend("# " + line for line in text.splitlines())


def open_trigger(lines, mode=None):
    lines += ["window launcher", "click Command1", "window trigger"]
    if mode:
        lines.append(f"click {mode}")


def insert_script(slot):
    combo, button, number_cell, parameters, table = SLOTS[slot]
    lines = []
    header(lines, f"Insert of every {'event' if slot <= 2 else 'action'} in the {SLOT_NAMES[slot]} "
                  "slot: its number\nand fresh parameter cells, and the label, picker and \"Add\" "
                  "it shows with the entry\nPendingParam records. Each Insert first hides what the "
                  "one before showed.")
    open_trigger(lines, "Option4")  # all four insert rows
    for number, (name, parameter, picker) in enumerate(table):
        lines.append("")
        lines.append(f"choose {combo} {quote(name)}")
        lines.append(f"click {button}")
        lines.append(f"expect cell {number_cell} ,{number}")
        for p in range(1, parameters + 1):
            value = ",1" if (slot <= 2 and name == "Spied By" and p == 2) else ",-1"
            lines.append(f"expect cell {number_cell + p} {value}")
        if picker is None:
            lines.append("expect var PendingParam 0 0 0")
            lines.append("expect hidden " + " ".join(PARAMETER_AREA))
        else:
            shown = [LABEL[parameter], picker, "Command7"]
            lines.append(f"expect var PendingParam {parameter} {KIND[picker]} {slot}")
            lines.append("expect shown " + " ".join(shown))
            lines.append("expect hidden " + " ".join(c for c in PARAMETER_AREA if c not in shown))
        lines.append("expect focus Text2")
    return "\n".join(lines) + "\n"


def parameter_buttons_script():
    """Every parameter button after every kind of earlier Insert, in every slot: the box and
    label that the button shows lie on top of whatever the Insert showed at their place, and
    "Add" writes what was typed there."""
    lines = []
    header(lines, "Each parameter button after each kind of earlier Insert, in every slot: the\n"
                  "button's box and label come to the top of the pickers, boxes and labels that\n"
                  "share their place, so the user types into the box that \"Add\" reads.")
    open_trigger(lines)
    for slot, (combo, button, number_cell, parameters, table) in SLOTS.items():
        kinds = {}
        for name, parameter, picker in table:
            kinds.setdefault((parameter, picker), name)
        for (_, picker), name in kinds.items():
            for p in range(1, 4):
                value = f"{slot}{p}"
                lines.append("")
                lines.append(f"# {SLOT_NAMES[slot]}: {name}, then parameter {p}")
                lines.append("click Option4")
                lines.append(f"choose {combo} {quote(name)}")
                lines.append(f"click {button}")
                lines.append(f"click Command{7 + p}")
                lines.append(f"expect top Text{2 + p}")
                lines.append(f"expect top {LABEL[p]}")
                lines.append(f"expect text {LABEL[p]} \"Paremeter {p}\"")
                lines.append(f"type Text{2 + p} {value}")
                lines.append("click Command7")
                for q in range(1, parameters + 1):
                    default = ",1" if (slot <= 2 and name == "Spied By" and q == 2) else ",-1"
                    # An Insert that takes no parameter leaves no entry for "Add" to complete.
                    written = q == p and picker is not None
                    lines.append(f"expect cell {number_cell + q} {',' + value if written else default}")
    return "\n".join(lines) + "\n"


def lists_script():
    lists = [
        ("house list", ["Combo1", "Combo6", "Combo11", "Combo16"], HOUSES),
        ("event list", ["Combo2", "Combo3"], [e[0] for e in EVENTS]),
        ("action list", ["Combo4", "Combo5"], [a[0] for a in ACTIONS]),
        ("building list", ["Combo7", "Combo12", "Combo17"], BUILDINGS),
        ("infantry list", ["Combo8", "Combo13", "Combo18"], INFANTRY),
        ("vehicle list", ["Combo9", "Combo14", "Combo19"], VEHICLES),
        ("aircraft list", ["Combo10", "Combo15", "Combo20"], AIRCRAFT),
        ("ship list", ["Combo21", "Combo22", "Combo23"], SHIPS),
    ]
    lines = []
    header(lines, "Every list of the trigger window as the Load leaves it: the row count, row 0\n"
                  "selected and shown, every row of each copy in order.")
    open_trigger(lines)
    for title, combos, names in lists:
        for combo in combos:
            lines.append("")
            lines.append(f"# {combo}: the {title}")
            lines.append(f"expect rows {combo} {len(names)}")
            lines.append(f"expect row {combo} 0")
            lines.append(f"expect text {combo} {quote(names[0])}")
            for row, name in enumerate(names):
                lines.append(f"expect item {combo} {row} {quote(name)}")
    return "\n".join(lines) + "\n"


def main():
    outputs = {f"{FILES[slot]}.script": insert_script(slot) for slot in SLOTS}
    outputs["lists_after_load.script"] = lists_script()
    outputs["parameter_box_on_top.script"] = parameter_buttons_script()
    for name, text in outputs.items():
        (HERE / name).write_text(text)
        print("wrote", HERE / name)


if __name__ == "__main__":
    main()
