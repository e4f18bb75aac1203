# Writes all_controllers.h from the header column of controller_list.inc, so the list is the
# only place a controller is named. A row whose header does not exist, a row the generator
# cannot read, or a class listed twice stops the configure step naming the row.
#
# Included by src/game/CMakeLists.txt, or run on its own (as the tests do):
#   cmake -DLIST=<controller_list.inc> -DSOURCE_ROOT=<src> -DOUTPUT=<all_controllers.h> -P all_controllers.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(client_generate_all_controllers list_file source_root output)
  file(STRINGS ${list_file} lines ENCODING UTF-8)
  get_filename_component(list_name ${list_file} NAME)
  set(headers "")
  set(classes "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(STRIP "${line}" row)
    if(row STREQUAL "" OR row MATCHES "^//")
      continue()
    endif()
    if(NOT row MATCHES "^CONTROLLER\\(([A-Za-z_][A-Za-z0-9_]*), \"([A-Za-z0-9_/]+\\.h)\"\\)$")
      message(FATAL_ERROR "${list_name}:${number}: cannot read the row ${row}; "
                          "write CONTROLLER(Class, \"game/<dir>/<file>.h\")")
    endif()
    set(class ${CMAKE_MATCH_1})
    set(header ${CMAKE_MATCH_2})
    if(NOT EXISTS ${source_root}/${header})
      message(FATAL_ERROR "${list_name}:${number}: ${class}: the header ${header} does not exist")
    endif()
    if(class IN_LIST classes)
      message(FATAL_ERROR "${list_name}:${number}: ${class} is listed twice")
    endif()
    list(APPEND classes ${class})
    list(APPEND headers ${header})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  list(SORT headers)
  set(includes "")
  foreach(header IN LISTS headers)
    list(APPEND includes "#include \"${header}\"")
  endforeach()
  list(JOIN includes "\n" includes)
  # Written only when the text changes, so a reconfigure rebuilds nothing needlessly.
  file(CONFIGURE OUTPUT ${output} CONTENT [==[
#pragma once
// Generated from controller_list.inc: every header its rows name, so the X-macro can name
// the classes.
@includes@
]==] @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  client_generate_all_controllers(${LIST} ${SOURCE_ROOT} ${OUTPUT})
endif()
