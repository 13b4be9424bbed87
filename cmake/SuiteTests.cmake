# Run after a test binary is built (cmake -P): lists its tests and writes OUT, the CTest file that
# adds one test per test suite, run in one process (`--gtest_filter=<suite>.*`). A binary whose tests
# each start in a fresh run of the client's state pays its start-up once a suite instead of once a
# test. A suite of more than SHARD tests runs as shards of at most that many (GoogleTest's own
# sharding), so that no suite is a long pole. The biggest cost the most, so CTest starts them first.
#
# -D BINARY=<test binary> -D OUT=<file> -D WORKDIR=<dir> -D DATA=<VELL_DATA folder> -D TIMEOUT=<s>
execute_process(COMMAND "${BINARY}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status
                WORKING_DIRECTORY "${WORKDIR}" TIMEOUT 120)
if(NOT status EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${status}):\n${errors}${listing}")
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND NOT suite STREQUAL "")
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()
if(NOT suites)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${BINARY} lists no test suite:\n${listing}")
endif()
set(SHARD 24)
set(text "")
foreach(suite IN LISTS suites)
  math(EXPR shards "(${count_${suite}} + ${SHARD} - 1) / ${SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR cost "${count_${suite}} / ${shards}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    set(name "${suite}")
    set(env "VELL_DATA=${DATA}")
    if(shards GREATER 1)
      math(EXPR shown "${index} + 1")
      set(name "${suite}[${shown}/${shards}]")
      list(APPEND env "GTEST_TOTAL_SHARDS=${shards}" "GTEST_SHARD_INDEX=${index}")
    endif()
    string(APPEND text "add_test([==[${name}]==] [==[${BINARY}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT} COST ${cost} "
           "WORKING_DIRECTORY [==[${WORKDIR}]==] ENVIRONMENT [==[${env}]==])\n")
  endforeach()
endforeach()
file(WRITE "${OUT}.new" "${text}")
file(RENAME "${OUT}.new" "${OUT}")
