# The generated controller header and the list cannot disagree: runs the generator on small
# lists and checks what it writes or how it refuses.
#   cmake -DGENERATOR=<all_controllers.cmake> -DWORK=<scratch dir> -P controller_list_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/src/game/alpha/alpha_ctrl.h "#pragma once\n")
file(WRITE ${WORK}/src/game/beta/beta_ctrl.h "#pragma once\n")
set(alpha [[CONTROLLER(AlphaCtrl, "game/alpha/alpha_ctrl.h")]])
set(beta [[CONTROLLER(BetaCtrl, "game/beta/beta_ctrl.h")]])

function(run_case name text ok regex)
  file(WRITE ${WORK}/${name}.inc "${text}")
  expect_script(${name} ${GENERATOR} ${ok} "${regex}"
                -DLIST=${WORK}/${name}.inc -DSOURCE_ROOT=${WORK}/src -DOUTPUT=${WORK}/${name}.h)
  if(NOT ok AND EXISTS ${WORK}/${name}.h)
    message(SEND_ERROR "${name}: a refused list still wrote its header")
  endif()
endfunction()

# Comments and blank lines are skipped; a header shared by two rows is included once, in order.
run_case(good "// fixture\n${beta}\n\n${alpha}\nCONTROLLER(AlphaShopCtrl, \"game/alpha/alpha_ctrl.h\")\n" TRUE "")
file(READ ${WORK}/good.h generated)
string(REGEX MATCHALL "#include \"[^\"]+\"" includes "${generated}")
set(expected [[#include "game/alpha/alpha_ctrl.h"]] [[#include "game/beta/beta_ctrl.h"]])
if(NOT includes STREQUAL expected)
  message(SEND_ERROR "good: generated includes are '${includes}', expected '${expected}'")
endif()

run_case(missing_header "${alpha}\n// the next one names a file nobody wrote\nCONTROLLER(GammaCtrl, \"game/gamma/gamma_ctrl.h\")\n${beta}\n"
         FALSE "missing_header\\.inc:3: GammaCtrl: the header game/gamma/gamma_ctrl\\.h does not exist")
run_case(unreadable_row "${alpha}\nCONTROLLER(DeltaCtrl, game/beta/beta_ctrl.h)\n"
         FALSE "unreadable_row\\.inc:2: cannot read the row CONTROLLER\\(DeltaCtrl, game/beta/beta_ctrl\\.h\\)")
run_case(listed_twice "${alpha}\n${beta}\n${alpha}\n" FALSE "listed_twice\\.inc:3: AlphaCtrl is listed twice")
