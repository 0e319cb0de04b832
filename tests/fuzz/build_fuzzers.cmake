# Configures and builds the fuzz targets with clang (cmake -P; SOURCE_DIR, BINARY_DIR, COMPILER).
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
