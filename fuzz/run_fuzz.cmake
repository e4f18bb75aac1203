# Runs one fuzz target from its seed corpus, bounded:
#   cmake -DFUZZER=... [-DFLAGS=<;-list>] -DCORPUS=<seeds> -DWORK=<scratch> -DRUNS=n -DSECONDS=s [-DSEED=n] -P run_fuzz.cmake
# New inputs go to a fresh scratch folder, so the seeds stay as written and every run starts
# from them alone. Crash inputs are written into the scratch folder too.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/new ${CORPUS})
set(seed_flag)
if(SEED AND NOT SEED STREQUAL "0")
  set(seed_flag -seed=${SEED})
endif()
execute_process(COMMAND ${FUZZER} -runs=${RUNS} -max_total_time=${SECONDS} -timeout=25 -rss_limit_mb=4096
                        -artifact_prefix=${WORK}/ -print_final_stats=1 ${seed_flag} ${FLAGS} ${WORK}/new ${CORPUS}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzz: ${FUZZER} failed (${rc}); the input is in ${WORK}")
endif()
