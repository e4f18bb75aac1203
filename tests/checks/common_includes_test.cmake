# The include check itself: a small tree with allowed and feature includes.
#   cmake -DCHECK=<common_includes.cmake> -DWORK=<scratch dir> -P common_includes_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/clean/a.h "#pragma once\n#include \"game/common/base.h\"\n#include \"game/events/x.h\"\n#include <vector>\n")
expect_script(clean ${CHECK} TRUE "" -DDIR=${WORK}/clean)

file(COPY ${WORK}/clean/a.h DESTINATION ${WORK}/dirty)
file(WRITE ${WORK}/dirty/deep/b.cpp "#include \"game/common/base.h\"\n  #  include \"game/bag/bag_ctrl.h\"\n")
file(WRITE ${WORK}/dirty/c.h "#include \"game/modules/modules_controller.h\"\n")
file(WRITE ${WORK}/dirty/d.inc "#include \"../mainui/mainui_ctrl.h\"\n")
expect_script(dirty ${CHECK} FALSE "game/common includes a feature" -DDIR=${WORK}/dirty)
foreach(bad "c\\.h: #include \"game/modules/modules_controller\\.h\""
            "b\\.cpp: # include \"game/bag/bag_ctrl\\.h\""
            "d\\.inc: #include \"\\.\\./mainui/mainui_ctrl\\.h\"")
  if(NOT dirty_output MATCHES "${bad}")
    message(SEND_ERROR "dirty: '${bad}' is not named:\n${dirty_output}")
  endif()
endforeach()
if(dirty_output MATCHES "a\\.h:")
  message(SEND_ERROR "dirty: a file with allowed includes only is named:\n${dirty_output}")
endif()
