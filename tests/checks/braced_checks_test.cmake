# The braced-check scan itself: braced and loop-only checks pass, unbraced ones are named.
#   cmake -DCHECK=<braced_checks.cmake> -DWORK=<scratch dir> -P braced_checks_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect.cmake)

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/clean/a_test.cpp
     "if (a) {\n  EXPECT_EQ(1, 1);\n}\nfor (int i : v) EXPECT_TRUE(i);\nif (b) return;\nEXPECT_FALSE(c);\n")
expect_script(clean ${CHECK} TRUE "" -DDIRS=${WORK}/clean)

file(WRITE ${WORK}/dirty/b_test.cpp "  if (c.tab) EXPECT_EQ(x, f(c.tab - 1)) << c.tab;\n"
                                    "  for (int t : ts)\n    if (Node* n = Get(t))\n      ASSERT_TRUE(n->IsVisible());\n")
expect_script(dirty ${CHECK} FALSE "under an unbraced if" -DDIRS=${WORK}/dirty)
foreach(bad "b_test\\.cpp: if \\(c\\.tab\\) EXPECT_EQ\\(" "b_test\\.cpp: if \\(Node\\* n = Get\\(t\\)\\) ASSERT_TRUE\\(")
  if(NOT dirty_output MATCHES "${bad}")
    message(SEND_ERROR "dirty: '${bad}' is not named:\n${dirty_output}")
  endif()
endforeach()
