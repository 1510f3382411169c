# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
# Writes a text file for Windows readers: the files INPUTS (a ;-list) one after another, each
# after a rule of "=" when there are several, with CRLF line ends, as OUTPUT.
#   cmake -DOUTPUT=... -DINPUTS=... [-DHEADING=text] -P windows-text.cmake
set(text "")
if(DEFINED HEADING)
  string(APPEND text "${HEADING}\n")
endif()
list(LENGTH INPUTS count)
foreach(input ${INPUTS})
  file(READ ${input} part)
  if(count GREATER 1)
    string(REPEAT "=" 78 rule)
    string(APPEND text "\n${rule}\n\n")
  endif()
  string(APPEND text "${part}")
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
