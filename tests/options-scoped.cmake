# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails where the top folder sets compile or link options for every target in it.
if(NOT "${COMPILE}" STREQUAL "" OR NOT "${LINK}" STREQUAL "")
    message(FATAL_ERROR "options set for the whole folder: compile '${COMPILE}', link '${LINK}'")
endif()
message(STATUS "no folder-wide compile or link options")
