# A target is a folder: its sources are whatever lies in it.

function(tessaly_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tessaly_package(<name> <pkg-config module>...) makes the target PkgConfig::<name>, usable in every folder.
function(tessaly_package name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

# tessaly_library(<name> [FOLDERS <folder>...] [SOURCES <file>...] [PUBLIC <target>...] [PRIVATE <target>...])
function(tessaly_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;PUBLIC;PRIVATE")
    if(arg_FOLDERS)
        tessaly_sources(sources ${arg_FOLDERS})
    endif()
    add_library(${name} STATIC ${sources} ${arg_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# tessaly_test(<name> [FOLDERS <folder>...] [SOURCES <file>...] [LINK <target>...] [LABELS <label>...])
#
# Labels: "display" for tests that start an X server (all others are "headless"), "threads" for those worth
# running under TSan. The target <label>_tests builds all that carry a label.
function(tessaly_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;SOURCES;LINK;LABELS")
    if(arg_FOLDERS)
        tessaly_sources(sources ${arg_FOLDERS})
    endif()
    add_executable(${name} ${sources} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK} test_support GTest::gmock_main)

    if(NOT "display" IN_LIST arg_LABELS)
        list(APPEND arg_LABELS headless)
    endif()
    foreach(label IN LISTS arg_LABELS)
        add_dependencies(${label}_tests ${name})
    endforeach()
    list(JOIN arg_LABELS "+" labels)  # Test discovery cannot pass a list on; `ctest -L` matches parts.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${labels} TIMEOUT 600)
endfunction()

# tessaly_benchmark(<name> [LINK <target>...]) builds <name>.cpp.
function(tessaly_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK} bench_floor test_support benchmark::benchmark_main)
endfunction()

# tessaly_fuzzer(<name> [LINK <target>...]) builds <name>.cpp.
function(tessaly_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK")
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
endfunction()
