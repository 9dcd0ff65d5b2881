# GoogleTest, cross-built from Debian's sources, and vq_add_gtest for the test folders.
include_guard(GLOBAL)

set(VQ_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian's googletest package)")
if(NOT EXISTS ${VQ_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${VQ_GOOGLETEST_SOURCE_DIR}: apt-get install googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${VQ_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# The dist folder as the programs under Wine see it (drive Z: is the Unix root).
string(REPLACE "/" "\\" VQ_DIST_DIR_WINDOWS "Z:${VQ_DIST_DIR}")

# A 32-bit tree may run under an emulator, at a fraction of the speed.
if(VQ_BITS EQUAL 32)
    set(VQ_TIMEOUT_SCALE 5)
else()
    set(VQ_TIMEOUT_SCALE 1)
endif()

# Each entry's limit, "<name> <seconds>" a line, for the summary of scripts/test-all.
set(VQ_TEST_LIMITS_FILE ${CMAKE_BINARY_DIR}/test-limits.txt)
file(WRITE ${VQ_TEST_LIMITS_FILE} "")

# vq_register_gtest(<target> TIMEOUT <s> [LABELS <labels...>] [SHARDS <n>])
#   The CTest entries of a GoogleTest executable: one, or with SHARDS n entries <target>_1 to <target>_n,
#   each running every n-th test (GoogleTest's sharding), so that a long suite costs a slow machine time
#   instead of its limit. TIMEOUT is each entry's limit on this machine's kind of tree (scaled for an
#   emulated 32-bit tree); shortly before it, the test's watchdog (tests/support/Watchdog.h) says which
#   test it waits in and which windows are open, and ends the process.
#   Entries run side by side only on desktops of their own (a Wine prefix and an X display each: focus,
#   clipboard and desktop are shared within a prefix), which scripts/wine-exec claims for each program
#   (vq_desktops_start in scripts/lib/wine.sh); ctest runs with as many jobs as there are desktops.
function(vq_register_gtest target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT;SHARDS" "LABELS")
    math(EXPR timeout "${arg_TIMEOUT} * ${VQ_TIMEOUT_SCALE}")
    math(EXPR watchdog "${timeout} - (${timeout} + 9) / 10")
    set(environment "VQ_DIST_DIR=${VQ_DIST_DIR_WINDOWS}" "VQ_TEST_LIMIT_SECONDS=${watchdog}")
    if(NOT arg_SHARDS OR arg_SHARDS LESS 2)
        set(names ${target})
    else()
        set(names)
        foreach(shard RANGE 1 ${arg_SHARDS})
            list(APPEND names ${target}_${shard})
        endforeach()
    endif()
    set(index 0)
    foreach(name IN LISTS names)
        set(entry_environment ${environment})
        if(NOT name STREQUAL target)
            list(APPEND entry_environment "GTEST_TOTAL_SHARDS=${arg_SHARDS}" "GTEST_SHARD_INDEX=${index}")
        endif()
        add_test(NAME ${name} COMMAND ${target} --gtest_brief=1 --gtest_color=no)
        set_tests_properties(${name} PROPERTIES
            TIMEOUT ${timeout}
            LABELS "${arg_LABELS}"
            ENVIRONMENT "${entry_environment}")
        file(APPEND ${VQ_TEST_LIMITS_FILE} "${name} ${timeout}\n")
        math(EXPR index "${index} + 1")
    endforeach()
endfunction()

# vq_add_gtest(NAME <name> SOURCES <files...> LIBRARIES <targets...> [THROUGH_DLL] [TIMEOUT <s>]
#              [SHARDS <n>])
#   One GoogleTest executable and its CTest entries (vq_register_gtest; TIMEOUT defaults to 60).
#   THROUGH_DLL marks a test that reaches the code through the built DLLs in dist/; only those are built
#   in the 32-bit tree, where a wrong calling convention shows. The test finds dist/ in the environment
#   variable VQ_DIST_DIR (Windows form) and through DistDir() of tests/support; the emulator puts dist/
#   on the DLL search path.
function(vq_add_gtest)
    cmake_parse_arguments(PARSE_ARGV 0 arg "THROUGH_DLL" "NAME;TIMEOUT;SHARDS" "SOURCES;LIBRARIES;LABELS")
    if(NOT arg_NAME OR NOT arg_SOURCES)
        message(FATAL_ERROR "vq_add_gtest needs NAME and SOURCES")
    endif()
    if(VQ_BITS EQUAL 32 AND NOT arg_THROUGH_DLL)
        return()
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()

    add_executable(${arg_NAME} ${arg_SOURCES})
    target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES} vq_test_main GTest::gmock vq_options vq_checks)
    vq_link_static_runtime(${arg_NAME})

    set(labels ${arg_LABELS})
    if(arg_THROUGH_DLL)
        list(APPEND labels through_dll)
    endif()
    vq_register_gtest(${arg_NAME} TIMEOUT ${arg_TIMEOUT} LABELS ${labels} SHARDS ${arg_SHARDS})
endfunction()
