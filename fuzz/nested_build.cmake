# Configures and builds the clang build of the fuzz targets:
#   cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DCLANG=... -DCLANGXX=... -DGENERATOR=... -P nested_build.cmake
# Every library is instrumented for coverage (fuzzer-no-link); -Wshadow=local is GCC's only.
# It runs in every ./test, so it is kept cheap: the heavy library headers are precompiled and
# debug information is line tables only (enough for the sanitizers' stack traces); both halve a
# file's compile.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G ${GENERATOR}
          -DCMAKE_C_COMPILER=${CLANG} -DCMAKE_CXX_COMPILER=${CLANGXX}
          -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLIENT_FUZZ_ONLY=ON
          -DCLIENT_SANITIZE=ON -DCLIENT_WERROR=OFF -DCLIENT_PCH=ON
          "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -Wno-unknown-warning-option"
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG"
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "fuzz: configuring the clang build failed (${rc})")
endif()
# Only the fuzz targets and what they link; the shared machine keeps its cores for the rest.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target client_fuzz_targets --parallel 6
                RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "fuzz: building the clang build failed (${rc})")
endif()
