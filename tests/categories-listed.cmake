# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every logging category the code declares is listed in the categories file that KDE's debug
# settings read, and the file lists none that the code lacks.
# cmake -DSOURCE_DIR=... -P categories-listed.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/app/*.cpp ${SOURCE_DIR}/ui/*.cpp
     ${SOURCE_DIR}/engine/*.cpp ${SOURCE_DIR}/platform/*.cpp)
set(declared)
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "Q_LOGGING_CATEGORY\\(")
    foreach(line ${lines})
        string(REGEX REPLACE ".*Q_LOGGING_CATEGORY\\([^,]*, *\"([^\"]*)\".*" "\\1" name "${line}")
        list(APPEND declared ${name})
    endforeach()
endforeach()
file(STRINGS ${SOURCE_DIR}/data/velmora.categories entries REGEX "^[a-z]")
set(listed)
foreach(entry ${entries})
    string(REGEX REPLACE " .*" "" name "${entry}")
    list(APPEND listed ${name})
endforeach()
list(SORT declared)
list(SORT listed)
if(NOT declared STREQUAL listed)
    message(FATAL_ERROR "the code declares ${declared}; velmora.categories lists ${listed}")
endif()
message(STATUS "velmora.categories lists ${listed}")
