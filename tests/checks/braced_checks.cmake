# A gtest check under an unbraced `if` expands to an if-else that g++ (the release preset) warns
# of as a dangling else; clang (the dev preset) stays quiet. Fails naming every such line.
#   cmake "-DDIRS=<dir>|<dir>" -P braced_checks.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" dirs "${DIRS}")
set(found "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE files ${dir}/*.cpp ${dir}/*.h)
  foreach(f IN LISTS files)
    file(READ ${f} text)
    # `if (...) EXPECT_...(` on one line, or with the check alone on the next line.
    string(REGEX MATCHALL "[^\n]*if[ \t]*\\([^\n]*\\)[ \t]*\n?[ \t]*(EXPECT|ASSERT)_[A-Z_]+\\(" hits "${text}")
    foreach(h IN LISTS hits)
      string(REGEX REPLACE "[ \t\n]+" " " h "${h}")
      string(STRIP "${h}" h)
      cmake_path(RELATIVE_PATH f BASE_DIRECTORY ${dir} OUTPUT_VARIABLE rel)
      string(APPEND found "\n  ${rel}: ${h}")
    endforeach()
  endforeach()
endforeach()
if(NOT found STREQUAL "")
  message(FATAL_ERROR "checks under an unbraced if (brace the if's body):${found}")
endif()
