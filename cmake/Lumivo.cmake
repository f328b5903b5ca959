# lumivo_library(<subsystem> DEPS <targets...>)
# One static library per subsystem folder, made of every .cpp in it (not below it).
function(lumivo_library sub)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(lumivo_${sub} STATIC ${sources})
  target_include_directories(lumivo_${sub} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(lumivo_${sub} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# lumivo_tests(<subsystem> DEPS <targets...>)
# One GoogleTest executable per subsystem, made of every .cpp in tests/<subsystem>/.
# LUMIVO_SOURCE_DIR lets tests find ../shared/testdata beside the project; LUMIVO_INI keeps the
# tests away from the user's own settings file.
function(lumivo_tests sub)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(lumivo_${sub}_tests ${sources})
  target_include_directories(lumivo_${sub}_tests PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(lumivo_${sub}_tests PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(lumivo_${sub}_tests PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(lumivo_${sub}_tests PRIVATE LUMIVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(lumivo_${sub}_tests
    PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LUMIVO_INI=${CMAKE_CURRENT_BINARY_DIR}/settings/lumivo.ini"
    DISCOVERY_TIMEOUT 60)
endfunction()
