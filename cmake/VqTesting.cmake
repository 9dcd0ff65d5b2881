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

# vq_add_gtest(NAME <name> SOURCES <files...> LIBRARIES <targets...> [THROUGH_DLL] [TIMEOUT <s>])
#   One GoogleTest executable and one CTest entry. THROUGH_DLL marks a test that reaches the code through
#   the built DLLs in dist/; only those are built in the 32-bit tree, where a wrong calling convention
#   shows. The test finds dist/ in the environment variable VQ_DIST_DIR (Windows form) and through
#   DistDir() of tests/support; the emulator puts dist/ on the DLL search path.
function(vq_add_gtest)
    cmake_parse_arguments(PARSE_ARGV 0 arg "THROUGH_DLL" "NAME;TIMEOUT" "SOURCES;LIBRARIES;LABELS")
    if(NOT arg_NAME OR NOT arg_SOURCES)
        message(FATAL_ERROR "vq_add_gtest needs NAME and SOURCES")
    endif()
    if(VQ_BITS EQUAL 32 AND NOT arg_THROUGH_DLL)
        return()
    endif()
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()
    math(EXPR timeout "${arg_TIMEOUT} * ${VQ_TIMEOUT_SCALE}")

    add_executable(${arg_NAME} ${arg_SOURCES})
    target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES} vq_test_main GTest::gmock vq_options vq_checks)
    vq_link_static_runtime(${arg_NAME})

    set(labels ${arg_LABELS})
    if(arg_THROUGH_DLL)
        list(APPEND labels through_dll)
    endif()
    add_test(NAME ${arg_NAME} COMMAND ${arg_NAME} --gtest_brief=1 --gtest_color=no)
    # All tests share one Wine desktop, its focus and its clipboard.
    set_tests_properties(${arg_NAME} PROPERTIES
        TIMEOUT ${timeout}
        LABELS "${labels}"
        RESOURCE_LOCK vq_desktop
        ENVIRONMENT "VQ_DIST_DIR=${VQ_DIST_DIR_WINDOWS}")
endfunction()
