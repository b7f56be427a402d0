# How a layer, a program and a precompiled header are declared.

set(WHISKORA_HOT_FLAGS "" CACHE STRING "Further flags for the layers that loop over pixels, samples and moves")

# Precompiles cmake/Precompiled.h with the given flags; linking `name` then uses it with the same flags.
# CMake's own precompiled headers hold the build folder's path, which keeps checkouts from sharing a ccache. The ".sum"
# file stands for the compiled header in ccache's hash.
function(whiskora_precompiled name)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    get_directory_property(options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
    set(flags -std=c++20 -DFMT_SHARED ${flags} ${options} ${ARGN})

    set(source ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
    set(header ${PROJECT_BINARY_DIR}/precompiled/${name}.h)
    configure_file(${source} ${header} COPYONLY)
    file(SHA1 ${source} digest)
    file(CONFIGURE OUTPUT ${header}.gch.sum CONTENT "${digest} ${fmt_VERSION} ${GTest_VERSION} ${flags}")
    add_custom_command(OUTPUT ${header}.gch
        COMMAND ${CMAKE_CXX_COMPILER} ${flags} -x c++-header ${header} -o ${header}.gch
        DEPENDS ${header} ${header}.gch.sum)
    add_custom_target(${name}_file DEPENDS ${header}.gch)

    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_file)
    target_compile_options(${name} INTERFACE ${ARGN} -Winvalid-pch -fpch-preprocess "SHELL:-include ${header}")
endfunction()

# -pthread changes a macro, so the header and all its users must agree on it.
add_compile_options(-pthread)
whiskora_precompiled(precompiled)
if(WHISKORA_HOT_FLAGS)
    whiskora_precompiled(precompiled_hot ${WHISKORA_HOT_FLAGS})
else()
    add_library(precompiled_hot ALIAS precompiled)
endif()

# A static library of every source under FOLDERS except main.cpp. It USES lower layers and WRAPS third-party libraries.
function(whiskora_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 LAYER "OPTIMISED" "" "FOLDERS;FILES;USES;WRAPS")
    list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
    if(LAYER_FILES)
        file(GLOB files CONFIGURE_DEPENDS ${LAYER_FILES})
        list(APPEND sources ${files})
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${LAYER_USES})
        return()
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} fmt::fmt PRIVATE ${LAYER_WRAPS})
    if(LAYER_OPTIMISED)
        target_link_libraries(${name} PRIVATE precompiled_hot)
    else()
        target_link_libraries(${name} PRIVATE precompiled)
    endif()
endfunction()

function(whiskora_executable name)
    add_executable(${name} ${ARGN})
    if(WHISKORA_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerSupport.cpp)
    endif()
    if(WHISKORA_THREAD_SANITIZE)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/ThreadSanitizerSupport.cpp)
    endif()
endfunction()

function(whiskora_program name main)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
        whiskora_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN} precompiled)
    endif()
endfunction()
