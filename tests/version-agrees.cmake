# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version stands once, in project(); the files that have to repeat it must agree with it:
#   cmake -DVERSION=X.Y.Z -DSOURCE=DIR -P version-agrees.cmake
file(READ "${SOURCE}/data/org.velmora.Velmora.metainfo.xml" metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${metainfo}")
set(metainfo_version "${CMAKE_MATCH_1}")

# The manual page and each of its translations.
file(GLOB pages "${SOURCE}/data/velmora.1" "${SOURCE}/data/man/*/velmora.1")
set(manual_version "")
foreach(page ${pages})
    file(STRINGS "${page}" header REGEX "^\\.TH ")
    string(REGEX MATCH "\"Velmora ([^\"]*)\"" found "${header}")
    if(NOT manual_version OR NOT "${CMAKE_MATCH_1}" STREQUAL "${VERSION}")
        set(manual_version "${CMAKE_MATCH_1}")
    endif()
endforeach()

file(STRINGS "${SOURCE}/debian/changelog" entry LIMIT_COUNT 1)
string(REGEX MATCH "^velmora \\(([^)]*)\\)" found "${entry}")
set(changelog_version "${CMAKE_MATCH_1}")

set(disagree "")
foreach(place metainfo manual changelog)
    if(NOT "${${place}_version}" STREQUAL "${VERSION}")
        string(APPEND disagree " the ${place} says '${${place}_version}';")
    endif()
endforeach()
if(disagree)
    message(FATAL_ERROR "the version is ${VERSION}, but${disagree}")
endif()
message(STATUS "version ${VERSION} agrees in the metainfo, the manual pages and the changelog")
