# vell_layer(<target> DIRS <dir>... [EXCLUDE <regex>] [DEPS <target>...])
# One static library per layer, made of every .cpp below its folders, linked to the layers below it.
# Its folders are seen through a folder of its own (build/inc/<target>, links to the sources), so a
# library's code finds the headers of what it links and no others: an undeclared include fails.
function(vell_layer name)
  cmake_parse_arguments(A "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(A_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${A_EXCLUDE}")
  endif()
  if(NOT srcs)
    set(srcs ${PROJECT_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${srcs} "")
  endif()
  add_library(${name} STATIC ${srcs})
  set(stage ${PROJECT_BINARY_DIR}/inc/${name})
  foreach(d IN LISTS A_DIRS)
    get_filename_component(parent ${stage}/${d} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${d} ${stage}/${d} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${stage} ${PROJECT_BINARY_DIR}/gen)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
  vell_warnings(${name})
  vell_pch(${name})
  vell_unity(${name})
endfunction()

# vell_pch(<target> [TESTS|PROTOS]): with VELL_PCH, the target's units start from one precompiled header
# of the system headers most of them include, built once for the first target of its kind (its flags,
# macros included, are everyone's: GCC refuses a header made with other macros) and reused. The tests'
# header has GoogleTest too, the generated code's the protobuf headers it includes.
set(VELL_PCH_HEADERS <algorithm> <any> <atomic> <charconv> <cmath> <coroutine> <filesystem> <functional>
    <iostream> <map> <memory> <mutex> <numeric> <optional> <random> <set> <span> <sstream> <string>
    <string_view> <typeindex> <unordered_map> <unordered_set> <vector> <fmt/format.h>
    <google/protobuf/message.h>)
# What the generated protobuf code includes.
set(VELL_PCH_PROTOS <google/protobuf/descriptor.h> <google/protobuf/extension_set.h>
    <google/protobuf/generated_message_reflection.h> <google/protobuf/io/coded_stream.h>
    <google/protobuf/reflection_ops.h> <google/protobuf/wire_format.h>)
function(vell_pch name)
  if(NOT VELL_PCH)
    return()
  endif()
  set(kind LIBS)
  set(headers ${VELL_PCH_HEADERS})
  if(ARGV1 STREQUAL "TESTS")
    set(kind TESTS)
    list(APPEND headers <gmock/gmock.h> <gtest/gtest.h>)
  elseif(ARGV1 STREQUAL "PROTOS")
    set(kind PROTOS)
    set(headers ${VELL_PCH_PROTOS})
  endif()
  get_property(host GLOBAL PROPERTY VELL_PCH_HOST_${kind})
  if(host)
    target_precompile_headers(${name} REUSE_FROM ${host})
  else()
    target_precompile_headers(${name} PRIVATE ${headers})
    set_property(GLOBAL PROPERTY VELL_PCH_HOST_${kind} ${name})
  endif()
endfunction()

# vell_unity(<target>): with VELL_UNITY, the target compiles eight files a unit: each unit parses the
# headers and instantiates the templates once. A file whose file-level names are also another file's of
# the same target is compiled alone (VELL_COMPILED_ALONE of the top CMakeLists.txt). GCC warns of a type in an anonymous
# namespace used by a type of an included file, which every file is there.
function(vell_unity name)
  if(NOT VELL_UNITY)
    return()
  endif()
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  get_target_property(srcs ${name} SOURCES)
  foreach(src IN LISTS srcs)
    get_filename_component(src ${src} ABSOLUTE)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    if(rel IN_LIST VELL_COMPILED_ALONE)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# vell_area(<name> [DEPS <area>...]): the feature area of the calling folder (game/<name>, or login/) as
# its own library on the player's model and on the areas it declares, and nothing else of the features.
# The layer check (tools/layers) reads the same declaration and refuses an include of an undeclared area.
function(vell_area name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(TRANSFORM A_DEPS PREPEND vell_)
  vell_layer(vell_${name} DIRS ${dir} DEPS ${A_DEPS} vell_model ${VELL_LINK_ui})
endfunction()

# vell_not_fuzzed(<target> | SOURCES <file>...): with VELL_FUZZ, code that no fuzz target exercises (the
# local server, the WebSocket sessions) is compiled as the tests are, unoptimized and without coverage,
# in a third of the time. It starts from no precompiled header: the libraries' one is optimized. A
# target given whole is compiled a file a unit, so that its few files build side by side.
function(vell_not_fuzzed)
  if(ARGV0 STREQUAL "SOURCES")
    list(SUBLIST ARGV 1 -1 files)
    if(VELL_FUZZ)
      set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS "-O0;-fno-sanitize=fuzzer-no-link"
                                  SKIP_PRECOMPILE_HEADERS ON)
    endif()
  elseif(VELL_FUZZ)
    target_compile_options(${ARGV0} PRIVATE -O0 -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

function(vell_warnings name)
  # Every override says so, and a member never hides a virtual one of its base, for both compilers.
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wsuggest-override -Woverloaded-virtual)
  if(VELL_WERROR)
    target_compile_options(${name} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 warns of overlapping copies inside std::string's operator+ where there are none.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${name} PRIVATE -Wno-restrict)
  endif()
endfunction()

# vell_tests(<dir> <lib>...): one test binary of every .cpp in tests/<dir>.
function(vell_tests dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${dir} ${srcs})
  # Above the engine, every test runs in a fresh run of the client's state (one object for all).
  if(NOT dir STREQUAL "engine")
    if(NOT TARGET vell_fresh_run)
      add_library(vell_fresh_run OBJECT ${PROJECT_SOURCE_DIR}/tests/FreshRun.cpp)
      target_include_directories(vell_fresh_run PRIVATE ${PROJECT_SOURCE_DIR})
      target_link_libraries(vell_fresh_run PRIVATE GTest::gtest)
      vell_warnings(vell_fresh_run)
    endif()
    target_sources(test_${dir} PRIVATE $<TARGET_OBJECTS:vell_fresh_run>)
  endif()
  vell_unity(test_${dir})
  if(VELL_FUZZ)
    target_compile_options(test_${dir} PRIVATE -O0 -fno-sanitize=fuzzer-no-link)
  endif()
  target_link_libraries(test_${dir} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_include_directories(test_${dir} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  # Small binary test files (sounds) that the tests cannot make themselves.
  target_compile_definitions(test_${dir} PRIVATE VELL_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
  vell_warnings(test_${dir})
  vell_pch(test_${dir} TESTS)
  # The persistent folder is the build tree's, never the home folder of whoever runs the tests.
  if(dir IN_LIST VELL_TESTS_ONE_BY_ONE)
    gtest_discover_tests(test_${dir} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300
                         ENVIRONMENT "VELL_DATA=${CMAKE_BINARY_DIR}/test-data"
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  else()
    # One CTest test a suite (see cmake/SuiteTests.cmake).
    set(list ${CMAKE_CURRENT_BINARY_DIR}/test_${dir}_suites.cmake)
    add_custom_command(TARGET test_${dir} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -D BINARY=$<TARGET_FILE:test_${dir}> -D OUT=${list}
              -D WORKDIR=${CMAKE_CURRENT_BINARY_DIR} -D DATA=${CMAKE_BINARY_DIR}/test-data -D TIMEOUT=600
              -P ${PROJECT_SOURCE_DIR}/cmake/SuiteTests.cmake
      BYPRODUCTS ${list} VERBATIM)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/test_${dir}_include.cmake)
    file(WRITE ${include}
         "if(EXISTS [==[${list}]==])\n  include([==[${list}]==])\nelse()\n"
         "  add_test(test_${dir}_NOT_BUILT test_${dir}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
  endif()
endfunction()

# The test binaries whose tests CTest runs one process a test: those that start servers and clients
# of their own and run for seconds, where a suite in one process would be a long pole.
set(VELL_TESTS_ONE_BY_ONE devserver e2e hostile)

# vell_bench(<dir> <lib>...): one benchmark binary of every .cpp in bench/<dir>.
function(vell_bench dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(bench_${dir} ${srcs})
  target_include_directories(bench_${dir} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(bench_${dir} PRIVATE ${ARGN} benchmark::benchmark_main)
  vell_warnings(bench_${dir})
endfunction()

# vell_protos(<target> DIRS <dir>...): compiles every .proto below the folders, imported from the
# repository root, into build/gen (so "net/messages/x.proto" is included as "net/messages/x.pb.h").
function(vell_protos name)
  cmake_parse_arguments(A "" "" "DIRS" ${ARGN})
  set(protos)
  foreach(d IN LISTS A_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${d}/*.proto)
    list(APPEND protos ${found})
  endforeach()
  set(gen ${PROJECT_BINARY_DIR}/gen)
  file(MAKE_DIRECTORY ${gen})
  if(NOT protos)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${gen})
    target_link_libraries(${name} INTERFACE protobuf::libprotobuf)
    return()
  endif()
  add_library(${name} STATIC)
  # protoc names its outputs by the import path from the root, so they land in gen/<path of the .proto>.
  foreach(p IN LISTS protos)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${p})
    string(REGEX REPLACE "\\.proto$" "" base ${rel})
    add_custom_command(OUTPUT ${gen}/${base}.pb.cc ${gen}/${base}.pb.h
                       COMMAND protobuf::protoc --cpp_out=${gen} -I ${PROJECT_SOURCE_DIR} ${p}
                       DEPENDS ${p} protobuf::protoc VERBATIM)
    target_sources(${name} PRIVATE ${gen}/${base}.pb.cc)
  endforeach()
  target_include_directories(${name} PUBLIC ${gen})
  target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
  # Each generated file has file-level names of its own (schemas, file_default_instances), so it is
  # compiled alone, from the precompiled header that holds the protobuf headers they all include.
  vell_pch(${name} PROTOS)
endfunction()
