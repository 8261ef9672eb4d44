# SPDX-FileCopyrightText: 2026 The Velmora developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings a copy of each translation up to date with the code and fails where a text has none:
# one added to the code and not yet translated, or one marked unfinished.
# cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P translations-finished.cmake
file(GLOB ts_files "${SOURCE_DIR}/ui/translations/*.ts")
if(NOT ts_files)
    message(FATAL_ERROR "no translations in ${SOURCE_DIR}/ui/translations")
endif()
set(failed FALSE)
foreach(ts ${ts_files})
    get_filename_component(name ${ts} NAME)
    configure_file(${ts} ${WORK_DIR}/${name} COPYONLY)
    execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none
                            ${SOURCE_DIR}/ui ${SOURCE_DIR}/engine ${SOURCE_DIR}/platform
                            -ts ${WORK_DIR}/${name}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${name}")
    endif()
    file(STRINGS ${WORK_DIR}/${name} unfinished REGEX "type=\"unfinished\"")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        message(SEND_ERROR "${name}: ${count} texts have no translation")
        set(failed TRUE)
    endif()
endforeach()
if(NOT failed)
    message(STATUS "every text is translated in ${ts_files}")
endif()
