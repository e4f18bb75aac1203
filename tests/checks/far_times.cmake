# The times a screenshot shows sit around the clock it runs on, as a live server's do: fails
# naming every moment of a screenshot fixture or a dev-server scenario more than a year from its
# clock, so no countdown reads years and no date another year.
# A moment is a number of nine digits or more given to a name of a time.
#   fixtures (*.cpp, *.h under FIXTURES, a |-list) run on the in-game fixture's clock, the
#     kLoginConfigTime of CLOCK_HEADER.
#   scenarios (*.textproto under SCENARIOS): a file's clock is its pinned `now:`; a file without
#     one runs on the real clock, so its moments must be ${NOW+N} or ${NOW-N}. Either way an
#     offset from NOW is at most a year.
#   cmake "-DFIXTURES=<dir>|<dir>" -DCLOCK_HEADER=<login_road.h> -DSCENARIOS=<dir> -P far_times.cmake
cmake_minimum_required(VERSION 3.25)
set(year 31622400)  # 366 days
set(found "")

# A moment `n` more than a year from `clock`, written at `where`.
function(check_moment where n clock)
  math(EXPR gap "${n} - ${clock}")
  if(gap LESS 0)
    math(EXPR gap "0 - ${gap}")
  endif()
  if(gap GREATER year)
    set(found "${found}\n  ${where}: ${n} lies ${gap} s from the clock ${clock}" PARENT_SCOPE)
  endif()
endfunction()

# An offset from NOW of more than a year.
function(check_offsets where line)
  string(REGEX MATCHALL "\\$\\{NOW[+-][0-9]+\\}" offsets "${line}")
  foreach(o IN LISTS offsets)
    string(REGEX REPLACE "\\$\\{NOW[+-]([0-9]+)\\}" "\\1" n "${o}")
    if(n GREATER year)
      set(found "${found}\n  ${where}: ${o} is more than a year from the clock" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(STRINGS ${CLOCK_HEADER} clock_line REGEX "kLoginConfigTime = [0-9]+")
if(NOT clock_line MATCHES "kLoginConfigTime = ([0-9]+)")
  message(FATAL_ERROR "${CLOCK_HEADER} names no kLoginConfigTime")
endif()
set(fixture_clock ${CMAKE_MATCH_1})

# The moments of one file: numbers given to a name of a time (server_time: N, end_time = N,
# set_time(N), ZeroTimeOf(N), kOpenUtc = N), read against `clock`; with no clock, any is a fault.
function(check_file path clock)
  file(STRINGS ${path} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^ *(#|//)")
      continue()
    endif()
    check_offsets("${path}" "${line}")
    string(REGEX MATCHALL "[A-Za-z_]*([Tt]ime|[Uu]tc|UTC|[Mm]idnight|[Cc]lock)[A-Za-z_]*[\"']? *[:=(] *[0-9]+" hits
                          "${line}")
    foreach(hit IN LISTS hits)
      string(REGEX REPLACE ".*[:=(] *" "" n "${hit}")
      if(n LESS 100000000)
        continue()  # a span or a count, not a moment
      endif()
      if(clock STREQUAL "")
        string(APPEND found "\n  ${path}: ${hit} on the real clock (write \${NOW+N} or \${NOW-N})")
      else()
        check_moment("${path}" ${n} ${clock})
      endif()
    endforeach()
  endforeach()
  set(found "${found}" PARENT_SCOPE)
endfunction()

string(REPLACE "|" ";" fixture_dirs "${FIXTURES}")
set(fixtures "")
foreach(dir IN LISTS fixture_dirs)
  file(GLOB dir_files ${dir}/*.cpp ${dir}/*.h)
  list(APPEND fixtures ${dir_files})
endforeach()
list(SORT fixtures)
foreach(path IN LISTS fixtures)
  check_file(${path} ${fixture_clock})
endforeach()

file(GLOB scenarios ${SCENARIOS}/*.textproto)
list(SORT scenarios)
foreach(path IN LISTS scenarios)
  file(STRINGS ${path} pinned REGEX "^now: *[0-9]+")
  string(REGEX REPLACE "^now: *" "" clock "${pinned}")
  check_file(${path} "${clock}")
endforeach()

if(found)
  message(FATAL_ERROR "moments more than a year from their clock:${found}")
endif()
