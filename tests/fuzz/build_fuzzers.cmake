# Configures and builds the fuzz targets with clang (cmake -P; SOURCE_DIR, BINARY_DIR, COMPILER).
cmake_minimum_required(VERSION 3.25)
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
          -DCMAKE_CXX_COMPILER=${COMPILER} -DZAVRO_FUZZ=ON
  RESULT_VARIABLE configured)
if(configured)
  message(FATAL_ERROR "configuring the fuzz build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY_DIR} --target zavro_fuzzers RESULT_VARIABLE built)
if(built)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()

# Seeds made from the project's own texts (kept out of the seed corpus, which holds
# only what is not written down elsewhere): one file per entry of the statement
# corpus ("-- Annn" … "/"), and the host scripts.
set(seeds ${BINARY_DIR}/seeds)
file(REMOVE_RECURSE ${seeds})
file(MAKE_DIRECTORY ${seeds}/statements ${seeds}/scripts)
file(READ ${SOURCE_DIR}/tests/fixtures/statement_corpus/statements.sql corpus)
set(count 0)
while(TRUE)
  string(FIND "${corpus}" "\n/\n" end)
  if(end EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${corpus}" 0 ${end} entry)
  math(EXPR next "${end} + 3")
  string(SUBSTRING "${corpus}" ${next} -1 corpus)
  math(EXPR count "${count} + 1")
  file(WRITE ${seeds}/statements/${count}.sql "${entry}\n")
endwhile()
file(GLOB scripts ${SOURCE_DIR}/tests/parametros/*.zs)
file(COPY ${scripts} DESTINATION ${seeds}/scripts)
