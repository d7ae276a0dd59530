# Shared build conventions of the tree.

find_program(KIV_CCACHE ccache)
if(KIV_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${KIV_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${KIV_CCACHE})
endif()

add_compile_options(-Wall -Wextra)
if(KIV_WERROR)
    add_compile_options(-Werror)
endif()

if(KIV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Deliverables (shared libraries and programs) land in one folder so that a program
# finds its libraries and the agent finds the host the way the shipped layout does.
set(KIV_OUTPUT_DIR ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${KIV_OUTPUT_DIR})
set(CMAKE_BUILD_RPATH ${KIV_OUTPUT_DIR})

# Adds each listed folder below the current one that has a CMakeLists.txt.
function(kiv_add_subdirs)
    foreach(dir IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()

# A deliverable program: lands in the shared output folder.
function(kiv_program name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KIV_OUTPUT_DIR})
endfunction()

# kiv_add_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [TIMEOUT <seconds>])
# A GoogleTest executable registered with CTest, one CTest entry per test case.
function(kiv_add_gtest name)
    cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads)
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    # Where tests find the deliverables and the source tree's fixtures.
    target_compile_definitions(${name} PRIVATE KIV_TEST_BIN_DIR_DEFAULT="${KIV_OUTPUT_DIR}"
                                               KIV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # An empty LABELS value would swallow the properties after it.
    if(T_LABELS)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${T_LABELS}" ENVIRONMENT "KIV_TEST_BIN_DIR=${KIV_OUTPUT_DIR}")
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
            PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "KIV_TEST_BIN_DIR=${KIV_OUTPUT_DIR}")
    endif()
endfunction()

include(GoogleTest)
