# The far-time check itself: fixtures and scenarios with moments near and far from their clocks.
#   cmake -DCHECK=<far_times.cmake> -DWORK=<scratch dir> -P far_times_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/login_road.h "inline constexpr std::int64_t kLoginConfigTime = 1700000000;\n")
set(args -DCLOCK_HEADER=${WORK}/login_road.h -DFIXTURES=${WORK}/clean/shots -DSCENARIOS=${WORK}/clean/scenarios)
file(WRITE ${WORK}/clean/shots/a_test.cpp
     "// end_time = 4102444800 in a comment\nk->set_time(1700086400);\ne->set_value(2000000000LL + id);\n"
     "Open(\"{end_time = \" + std::to_string(now + 86400) + \"}\");\nm->set_rest_time(3600);\n")
file(WRITE ${WORK}/clean/scenarios/real.textproto
     "# server_time: 1714737600 in a comment\nbody: \"deal_time: \${NOW-7200} rest_time: 3600 value: 2000000101\"\n")
file(WRITE ${WORK}/clean/scenarios/pinned.textproto "now: 1798200000\nbody: \"open_server_time: 1798018200\"\n")
expect_script(clean ${CHECK} TRUE "" ${args})

file(WRITE ${WORK}/dirty/shots/b_test.cpp "Open(\"{act_name = 'x', end_time = 4102444800}\");\n"
                                          "hp->FlushTimeAt(TimeCtrl::ZeroTimeOf(1800000000));\n")
file(WRITE ${WORK}/dirty/scenarios/real.textproto "body: \"deal_time: 1767225600\"\n")
file(WRITE ${WORK}/dirty/scenarios/pinned.textproto "now: 1798200000\nbody: \"server_time: 1714737600\"\n")
file(WRITE ${WORK}/dirty/scenarios/offset.textproto "body: \"end_time: \${NOW+315360000}\"\n")
expect_script(dirty ${CHECK} FALSE "moments more than a year from their clock" -DCLOCK_HEADER=${WORK}/login_road.h
              -DFIXTURES=${WORK}/dirty/shots -DSCENARIOS=${WORK}/dirty/scenarios)
foreach(bad "b_test\\.cpp: 4102444800 lies" "b_test\\.cpp: 1800000000 lies" "real\\.textproto: deal_time: 1767225600 on the real clock"
            "pinned\\.textproto: 1714737600 lies" "offset\\.textproto: \\$\\{NOW\\+315360000\\}")
  if(NOT dirty_output MATCHES "${bad}")
    message(SEND_ERROR "dirty: '${bad}' is not named:\n${dirty_output}")
  endif()
endforeach()
