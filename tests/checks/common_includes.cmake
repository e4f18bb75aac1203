# game/common is the features' shared base and knows no feature: fails naming every file under
# DIR that includes a game/ directory other than common and events (or climbs out with "..").
# game/events is checked the same way, since common includes it: a feature header reached
# through an event header would tie common into the features all the same.
#   cmake "-DDIR=<src/game/common>|<src/game/events>" -P common_includes.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed common events)
string(REPLACE "|" ";" dirs "${DIR}")
set(files "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE dir_files ${dir}/*)
  list(APPEND files ${dir_files})
endforeach()
list(SORT files)
set(found "")
foreach(path IN LISTS files)
  file(STRINGS ${path} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "[\"<]game/([^/\">]+)/" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
      string(APPEND found "\n  ${path}: ${line}")
    elseif(line MATCHES "[\"<][^\">]*\\.\\./")
      string(APPEND found "\n  ${path}: ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "game/common includes a feature:${found}")
endif()
