#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
"""Writes the table-driven scripts of this folder: a table of trigger and team lines, each
pasted into its editor and shown exactly, then each next step from the opened line changing
only its own field; and every line of scenario.ini opened and shown again.

Run it from anywhere after changing a line below or the scenario file; commit its output:
    python3 tests/scripts/opening/generate.py
"""

from pathlib import Path

HERE = Path(__file__).resolve().parent
HEADER = ("# SPDX-License-Identifier: GPL-3.0-or-later\n"
          "# Copyright (C) 2026 The Red Alert line composer authors\n"
          "# Written by generate.py from its table; change the table, not this file.\n")

HOUSES = ["Spain", "Greece", "USSR", "England", "Ukraine", "Germany", "France", "Turkey",
          "GoodGuy", "BadGuy", "Neutral", "Special", "Multi 1", "Multi 2", "Multi 3", "Multi 4",
          "Multi 5", "Multi 6", "Multi 7", "Multi 8"]
# (event control, action control) of Option1..Option7, and the insert rows each shows.
MODES = [((0, 0), "1010"), ((0, 1), "1011"), ((1, 0), "1110"), ((3, 0), "1111"),
         ((2, 1), "1111"), ((2, 0), "1110"), ((1, 1), "1111")]
SLOT_ROWS = [("Combo2", "Command3", "Label3"), ("Combo3", "Command4", "Label4"),
             ("Combo4", "Command6", "Label5"), ("Combo5", "Command5", "Label6")]
TEAM_MODES = [0, 8, 16, 24]
INFANTRY = ["E1", "E2", "E3", "E4", "E6", "E7", "SPY", "THF", "MEDI", "GNRL", "DOG", "C1", "C2",
            "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "EINSTEIN", "DELPHI", "CHAN"]


def q(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\r", "\\r").replace(
        "\n", "\\n").replace("\t", "\\t") + '"'


def number(field):
    """The field as the game's atoi reads it."""
    text = field.strip(",: ")
    sign, digits = 1, ""
    if text[:1] in "+-":
        sign = -1 if text[0] == "-" else 1
        text = text[1:]
    for c in text:
        if not c.isdigit():
            break
        digits += c
    return sign * int(digits) if digits else 0


def low_byte_signed(value):
    low = value & 0xFF
    return low - 256 if low > 127 else low


class Line:
    """A line as its editor's cells: the name, then the value cells with their separators."""

    def __init__(self, name, cells):
        self.name, self.cells = name, list(cells)

    def text(self):
        return self.name + "=" + "".join(self.cells)

    def copy(self):
        return Line(self.name, self.cells)


def cells_of(text):
    """Splits the value of a line written with ',' and ':' into cells, each with its separator."""
    name, value = text.split("=", 1)
    cells, cell = [], ""
    for c in value:
        if c in ",:" and cell.strip(",: ") != "":
            cells.append(cell)
            cell = ""
        cell += c
    cells.append(cell)
    return Line(name, cells)


# ---- trigger lines: one for each control mode, and one whose controls no mode writes ----

TRIGGERS = [
    "Raid=0,1,0,0,1,-1,-255,0,-1,-1,12,-1,0,-1,0,-1,-1,-1",
    "Win=1,2,0,1,13,-1,600,0,-1,-1,1,-1,-1,-254,15,-1,-1,-1",
    "Both = 0, 3, 1, 0, 27, -1, 5, 28, -1, 6, 28, -1, -1, 5, 0, -1, -1, -1",
    "Pair=0,4,3,0,19,-1,21,20,-1,3,4,2,-1,-1,7,3,-1,-1",
    "Any=2,5,2,1,6,-1,-1,7,-1,-1,16,-1,-1,-1,17,-1,-1,4",
    "OrOne=0,6,2,0,21,-1,2,22,-1,1,10,-1,-1,3,0,-1,-1,-1",
    "All7=0,-248,1,1,24,-1,-247,30,-1,8,33,-1,-1,2,35,-1,-1,6",
    "Odd=0,0,3,1,8,-1,-1,8,-1,-1,36,-1,-1,-1,99,-1,-1,-1",
]
TRIGGER_CLEARED = "Name=0,0,0,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1"


def trigger_mode(line):
    controls = (number(line.cells[2]), number(line.cells[3]))
    for i, (mode, rows) in enumerate(MODES):
        if mode == controls:
            return i + 1, rows
    return 0, "1" + ("1" if controls[0] else "0") + "1" + ("1" if controls[1] else "0")


def trigger_opened_checks(line):
    out = [f"expect line {q(line.text())}", f"expect text Text2 {q(line.text())}",
           f"expect text Text1 {q(line.name)}", "expect focus Text2"]
    mode, rows = trigger_mode(line)
    for i in range(1, 8):
        out.append(f"expect value Option{i} {1 if i == mode else 0}")
    shown = [c for r, slot in zip(rows, SLOT_ROWS) if r == "1" for c in slot]
    hidden = [c for r, slot in zip(rows, SLOT_ROWS) if r == "0" for c in slot]
    out.append("expect shown " + " ".join(shown))
    out.append("expect hidden Command7 " + " ".join(hidden))
    house = low_byte_signed(number(line.cells[1]))
    if 0 <= house < 20:
        out.append(f"expect text Combo1 {q(HOUSES[house])}")
    return out


def trigger_steps(line):
    """(steps, expected line) of each next step from the opened line."""
    rows = trigger_mode(line)[1]
    steps = []
    after = line.copy()
    after.cells[1] = ",2"
    steps.append((["choose Combo1 \"USSR\"", "click Add1"], after))
    after = line.copy()
    after.name = "Other"
    steps.append((["type Text1 \"Other\"", "click Command1"], after))
    after = line.copy()
    after.cells[0] = "2"
    steps.append((["type Text8 2", "click Command11"], after))
    if rows[1] == "1":
        after = line.copy()
        after.cells[7:10] = [",8", ",-1", ",-1"]
        steps.append((["choose Combo3 \"Any Event\"", "click Command4"], after))
    if rows[3] == "1":
        after = line.copy()
        after.cells[14:18] = [",15", ",-1", ",-1", ",-1"]
        steps.append((["choose Combo5 \"Allow win\"", "click Command5"], after))
    steps.append((["click Command2"], cells_of(TRIGGER_CLEARED)))
    return steps


def editor_script(intro, button, window, lines, opened_checks, next_steps):
    """Each line pasted into its editor and checked, then each next step from it."""
    out = [HEADER + intro, f"click {button}", f"window {window}"]
    for text in lines:
        line = cells_of(text)
        out.append(f"\n# {text}")
        out.append(f"paste Text2 {q(text)}")
        out += opened_checks(line)
        for steps, after in next_steps(line):
            out.append(f"paste Text2 {q(text)}")
            out.append(f"expect line {q(text)}")
            out += steps
            out.append(f"expect line {q(after.text())}")
    return "\n".join(out) + "\n"


# ---- team lines: 0, 1, 5 and 44 classes, 0 and 20 missions, typed codes, every mode ----

def team(name, house, flags, classes, missions, head=("0", "0", "5", "6", "-1")):
    cells = [str(house), f",{flags}"] + [f",{v}" for v in head] + [f",{len(classes)}"]
    for code, count in classes:
        cells += [f",{code}", f":{count}"]
    cells.append(f",{len(missions)}")
    for mission, argument in missions:
        cells += [f",{mission}", f":{argument}"]
    return Line(name, cells).text()


FIVE = [("E1", 5), ("2TNK", 2), ("HELI", 1), ("SS", 1), ("DOG", 3)]
TWENTY = [(3, w) for w in range(10)] + [(0, 4), (7, 0), (5, 30), (9, 0), (1, 2), (16, 8),
                                        (12, 1), (13, 4), (15, 0), (6, 3)]
FORTY_FOUR = [(INFANTRY[i % len(INFANTRY)], i % 9 + 1) for i in range(44)]
TEAMS = [
    team("Empty", 1, 0, [], []),
    team("Lone", 2, 9, [("E1", 5)], []),
    team("Five", 3, 18, FIVE, []),
    team("FiveTwenty", 4, 31, FIVE, TWENTY),
    team("Mass", 5, 4, FORTY_FOUR, []),
    team("Bare", 6, 8, [], [(3, 2)]),
    team("Typed", 7, 16, [("XYZ", 3), ("e1", 2)], [(0, 1)]),
    team("Modes0", 8, 7, [("E2", 1)], [(8, 0)], ("1", "2", "3", "4", "0")),
    team("Modes8", 9, 15, [("E3", 1)], [(9, 0)]),
    team("Modes16", 10, 23, [("E4", 1)], [(10, 0)]),
    team("Modes24", 11, 28, [("E6", 1)], [(11, 0)]),
    "Spaced = 2, 9, 0, 0, 5, 6, -1, 2, E1:5, 3TNK , 2 , 1, 3:4",
]
TEAM_CLEARED = "Name=1,4,0,0,5,6,7,1,A:A,0"


def team_counts(line):
    classes = number(line.cells[7])
    return classes, number(line.cells[8 + 2 * classes])


def team_opened_checks(line):
    out = [f"expect line {q(line.text())}", f"expect text Text2 {q(line.text())}",
           f"expect text Text1 {q(line.name)}", "expect focus Text2"]
    flags = number(line.cells[1])
    for i, mode in enumerate(TEAM_MODES):
        out.append(f"expect value Option{i + 1} {1 if flags & 24 == mode else 0}")
    for box, bit in (("rep", 1), ("Check1", 2), ("Check2", 4)):
        out.append(f"expect value {box} {1 if flags & bit else 0}")
    out.append("expect hidden rep Check1 Check2 Text8 Text9 Combo2 Command7 Combo18 Combo19")
    classes, missions = team_counts(line)
    out.append(f"expect var ClassCursor {2 * classes - 2 if classes else -4}")
    out.append(f"expect var MissionCursor {2 * missions - 2}")
    out.append(f"expect text Combo1 {q(HOUSES[number(line.cells[0])])}")
    return out


def team_steps(line):
    classes, missions = team_counts(line)
    used = 2 + len(line.cells)
    steps = []
    after = line.copy()
    after.cells[0] = "2"
    steps.append((["choose Combo1 \"USSR\"", "click Add1"], after))
    after = line.copy()
    after.name = "Other"
    steps.append((["type Text1 \"Other\"", "click Command1"], after))
    # One more class: the Grenadier, three of them, behind the last class.
    after = line.copy()
    if used + 2 <= 100 and classes < 44:
        after.cells[7] = f",{classes + 1}"
        at = 8 + 2 * classes
        after.cells[at:at] = [",E2", ":3"]
    steps.append((["click Command4", "choose Combo18 \"Grenadier\"", "move Text8", "type Text8 3",
                   "click Command4"], after))
    # One more mission: Move to waypoint 5, behind the last mission.
    after = line.copy()
    if used + 2 <= 100:
        after.cells[8 + 2 * classes] = f",{missions + 1}"
        after.cells += [",3", ":5"]
        steps.append((["choose Combo24 \"Move to waypoint\"", "click Command3", "type Text9 5",
                       "click Command7"], after))
    else:
        steps.append((["choose Combo24 \"Move to waypoint\"", "click Command3",
                       "expect hidden Command7"], after))
    steps.append((["click Command2"], cells_of(TEAM_CLEARED)))
    return steps


# ---- the scenario file: every line of [Trigs] and [TeamTypes] opened as it is written ----

def scenario_script():
    raw = (HERE / "scenario.ini").read_bytes().decode("latin-1")
    out = [HEADER + "# Every trigger and team line of scenario.ini, pasted with its line end as a "
           "copy from the\n# file gives it, opens and shows again exactly.",
           "click Command1", "click Command2"]
    section = None
    for physical in raw.split("\n"):
        stripped = physical.strip()
        if stripped.startswith("["):
            section = stripped
            continue
        if not stripped or section not in ("[Trigs]", "[TeamTypes]"):
            continue
        out.append("window " + ("trigger" if section == "[Trigs]" else "team"))
        out.append(f"paste Text2 {q(physical + chr(10))}")
        out.append(f"expect line {q(stripped)}")
        out.append(f"expect text Text2 {q(stripped)}")
    return "\n".join(out) + "\n"


(HERE / "trigger_lines.script").write_text(editor_script(
    "# Trigger lines of every control mode pasted into the trigger editor, and each next step\n"
    "# from the opened line.", "Command1", "trigger", TRIGGERS, trigger_opened_checks,
    trigger_steps))
(HERE / "team_lines.script").write_text(editor_script(
    "# Team lines pasted into the team editor, and each next step from the opened line.",
    "Command2", "team", TEAMS, team_opened_checks, team_steps))
if (HERE / "scenario.ini").exists():
    (HERE / "scenario_lines.script").write_text(scenario_script())
