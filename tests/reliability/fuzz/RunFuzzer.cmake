# Runs one fuzz target a fixed number of times from its seed inputs, in a fresh work folder
# so that every run starts alike and the source tree gets no new files.
#   cmake -DFUZZER=... -DRUNS=... -DSEEDS=... -DWORK=... -P RunFuzzer.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
    COMMAND ${FUZZER} -runs=${RUNS} -seed=1 -max_len=16384 -print_final_stats=1
        -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a fault (${result}); the input is in ${WORK}")
endif()
