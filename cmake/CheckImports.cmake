# cmake -DOBJDUMP=... -DBINARY=... -P CheckImports.cmake
# Fails when BINARY imports a MinGW runtime DLL: it would not load beside a Microsoft-built host.
execute_process(COMMAND ${OBJDUMP} -p ${BINARY} OUTPUT_VARIABLE dump RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${BINARY}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" names "${dump}")
foreach(entry IN LISTS names)
    string(REPLACE "DLL Name: " "" dll "${entry}")
    string(TOLOWER "${dll}" lower)
    if(lower MATCHES "^lib.*\\.dll$")
        message(FATAL_ERROR "${BINARY} imports ${dll}; link it with vq_link_static_runtime")
    endif()
endforeach()
