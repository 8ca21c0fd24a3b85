find_package(GTest REQUIRED)
find_package(X11 REQUIRED)
find_package(ZLIB REQUIRED)
include(GoogleTest)

file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(kelpo-support STATIC ${SUPPORT_SOURCES})
target_include_directories(kelpo-support PUBLIC tests)
target_link_libraries(kelpo-support PUBLIC kelpo ZLIB::ZLIB)

file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
list(REMOVE_ITEM TEST_SOURCES ${SUPPORT_SOURCES} "${PROJECT_SOURCE_DIR}/tests/platform/NfsLocks.cpp")
add_executable(kelpo-tests ${TEST_SOURCES})
target_link_libraries(kelpo-tests PRIVATE kelpo-support GTest::gmock_main)
# The wording test reads the lines where they are written.
target_compile_definitions(kelpo-tests PRIVATE KELPO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(NOT KELPO_SANITIZE)
    # The tests' own code is quick to run and slow to optimize.
    target_compile_options(kelpo-tests PRIVATE -O0)
endif()
add_dependencies(kelpo-tests kelpo-quest)
gtest_discover_tests(kelpo-tests DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 900)

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
add_executable(kelpo-bench ${BENCH_SOURCES})
target_link_libraries(kelpo-bench PRIVATE kelpo-support X11::X11)
add_dependencies(kelpo-bench kelpo-quest)

foreach(script real-window real-notification real-conditions)
    add_test(NAME Desktop.${script} COMMAND "${PROJECT_SOURCE_DIR}/tests/platform/${script}.sh" $<TARGET_FILE:kelpo-quest>)
    set_tests_properties(Desktop.${script} PROPERTIES TIMEOUT 300 RESOURCE_LOCK display
        ENVIRONMENT "SAVE_KEY=${KELPO_SAVE_KEY};SAVE_IV=${KELPO_SAVE_IV}")
endforeach()
# The locks of a network file system, for the game's data folder.
add_library(kelpo-nfs-locks MODULE tests/platform/NfsLocks.cpp)
target_link_libraries(kelpo-nfs-locks PRIVATE ${CMAKE_DL_LIBS})
set_property(TEST Desktop.real-conditions APPEND PROPERTY ENVIRONMENT "NFS_LOCKS_LIBRARY=$<TARGET_FILE:kelpo-nfs-locks>")

add_test(NAME Build.refused-settings COMMAND "${PROJECT_SOURCE_DIR}/tests/build/refused-settings.sh" "${PROJECT_SOURCE_DIR}")
set_tests_properties(Build.refused-settings PROPERTIES TIMEOUT 300)
