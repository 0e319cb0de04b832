# Runs one fuzz target for SECONDS on its seed corpus (cmake -P; FUZZER, SEEDS, MADE_SEEDS (optional),
# WORK, SECONDS).
# New inputs go to WORK; a crashing input is written there as crash-… and fails the case.
file(MAKE_DIRECTORY ${WORK}/corpus)
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048 -max_len=65536
          -print_final_stats=1 -artifact_prefix=${WORK}/ ${WORK}/corpus ${SEEDS} ${MADE_SEEDS}
  RESULT_VARIABLE status)
if(status)
  message(FATAL_ERROR "${FUZZER} failed (${status}); the input that failed is in ${WORK}: add it to ${SEEDS} "
                      "once the fault is mended")
endif()
