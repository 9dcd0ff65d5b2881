# Flags and link rules that every target of ours shares.

# Cached so that the scripts can tell a tree's kind (scripts/dev-test).
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(VQ_BITS 32 CACHE INTERNAL "")
else()
    set(VQ_BITS 64 CACHE INTERNAL "")
endif()

# The win64 tree is the one the tests run on, so its code carries the library's and the compiler's checks.
option(VQ_CHECKED "Build with _GLIBCXX_ASSERTIONS and trapping UBSan" OFF)

set(VQ_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
file(MAKE_DIRECTORY ${VQ_DIST_DIR})

# Checks for test code, and for all code of a checked tree. The trapping form needs no runtime library,
# which MinGW does not ship.
add_library(vq_checks INTERFACE)
target_compile_definitions(vq_checks INTERFACE _GLIBCXX_ASSERTIONS)
target_compile_options(vq_checks INTERFACE
    "$<$<COMPILE_LANGUAGE:C,CXX>:-fsanitize=undefined;-fsanitize-undefined-trap-on-error>")
target_link_options(vq_checks INTERFACE -fsanitize=undefined -fsanitize-undefined-trap-on-error)

# WIN32_LEAN_AND_MEAN stays undefined: it drops the OLE headers that the COM code needs.
add_library(vq_options INTERFACE)
target_compile_features(vq_options INTERFACE cxx_std_20)
target_compile_options(vq_options INTERFACE "$<$<COMPILE_LANGUAGE:C,CXX>:-Wall;-Wextra;-Werror>")
target_compile_definitions(vq_options INTERFACE
    UNICODE _UNICODE STRICT NOMINMAX WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0A00)
target_include_directories(vq_options INTERFACE ${PROJECT_SOURCE_DIR})
if(VQ_BITS EQUAL 32)
    # A Microsoft-built caller only keeps the stack 4-byte aligned.
    target_compile_options(vq_options INTERFACE $<$<COMPILE_LANGUAGE:C,CXX>:-mincoming-stack-boundary=2>)
endif()
if(VQ_CHECKED)
    target_link_libraries(vq_options INTERFACE vq_checks)
endif()

# vq_link_static_runtime(<target>): links libgcc, libstdc++ and winpthread into the binary and checks after
# each link that it imports no MinGW runtime DLL.
function(vq_link_static_runtime target)
    target_link_options(${target} PRIVATE -static)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DBINARY=$<TARGET_FILE:${target}>
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckImports.cmake
        VERBATIM)
endfunction()

# vq_def_file(<target> <file.def>): exports and ordinals come from a .def file written with 32-bit
# stdcall names (QevLog@20). The 32-bit linker strips the decoration from the exported names, and the
# 64-bit build, which has none, gets a copy without it. Only a plain name that begins a line or follows
# "=" loses its "@n": a C++ name (?Name@Class@@...) and an ordinal (@7) are copied as they are.
function(vq_def_file target def)
    get_filename_component(def ${def} ABSOLUTE)
    if(VQ_BITS EQUAL 32)
        # ld's --kill-at strips the import library's symbols too, where callers still need the decorated
        # name; dlltool -k keeps it there and imports by the plain name.
        target_sources(${target} PRIVATE ${def})
        target_link_options(${target} PRIVATE -Wl,--kill-at)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_DLLTOOL} -k -d ${def} -D $<TARGET_FILE_NAME:${target}> -l $<TARGET_LINKER_FILE:${target}>
            VERBATIM)
    else()
        file(READ ${def} text)
        string(REGEX REPLACE "(^|\n|=)([ \t]*[A-Za-z_][A-Za-z0-9_]*)@[0-9]+" "\\1\\2" text "${text}")
        get_filename_component(name ${def} NAME)
        set(plain ${CMAKE_CURRENT_BINARY_DIR}/${name})
        file(WRITE ${plain}.tmp "${text}")
        file(COPY_FILE ${plain}.tmp ${plain} ONLY_IF_DIFFERENT)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
        target_sources(${target} PRIVATE ${plain})
    endif()
endfunction()

# vq_add_to_dist(<target>): puts an exe or DLL of the product into dist/ under its own name (no "lib"
# prefix), keeps its import library out of dist/, and links the runtime statically.
function(vq_add_to_dist target)
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        IMPORT_PREFIX ""
        RUNTIME_OUTPUT_DIRECTORY ${VQ_DIST_DIR}
        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    vq_link_static_runtime(${target})
endfunction()
