# Runs terminal_host for one CASE in a fresh WORK folder (through RUNNER,
# Wine on the cross build) and checks what it prints and writes.
cmake_minimum_required(VERSION 3.24)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/empty")

if(CASE STREQUAL "session")
  set(args)
  set(want_rc 0)
elseif(CASE STREQUAL "missing_library")
  set(args --lib-dir "${WORK}/empty")
  set(want_rc 2)
  set(want_error "terminal_host: plotforge: cannot load [^\n]*plotforge\\.(so|dll)")
elseif(CASE STREQUAL "refused_login")
  # A UserID longer than the interface's 15 characters is refused at once.
  set(args --only dealbridge --user 1234567890123456)
  set(want_rc 3)
  set(want_error "terminal_host: dealbridge: login of 1234567890123456 refused \\(ReqUserLogin gave -1\\)")
elseif(CASE STREQUAL "refused_connection")
  # Nothing listens on port 1 of the loopback interface.
  set(args --only velgate --velgate-port 1)
  set(want_rc 3)
  set(want_error "terminal_host: velgate: no message from 127.0.0.1:1 within 5 s")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

execute_process(COMMAND ${RUNNER} "${HOST}" ${args}
                WORKING_DIRECTORY "${WORK}" TIMEOUT 180
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
string(REPLACE "\r" "" out "${out}")
string(REPLACE "\r" "" err "${err}")
message("${out}${err}")

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

if(NOT rc STREQUAL "${want_rc}")
  fail("exit code ${rc}, wanted ${want_rc}")
endif()

if(DEFINED want_error)
  # Exactly one line on standard error, and it names the cause.
  string(REGEX MATCHALL "[^\n]+" error_lines "${err}")
  list(LENGTH error_lines n)
  if(NOT n EQUAL 1)
    fail("${n} lines on standard error, wanted one")
  endif()
  if(NOT err MATCHES "^${want_error}")
    fail("standard error does not match: ${want_error}")
  endif()
else()
  if(NOT err STREQUAL "")
    fail("standard error is not empty")
  endif()
  # These lines, in this order.
  set(lines
    "plotforge [^\n]+: 240 one-minute bars of rb2405 on 2024-01-02"
    "plotforge: 240 candles, 240 volume bars and MA\\(10\\) over 231 points visible"
    "plotforge: chart written to [^\n]*chart\\.svg"
    "velgate: message server listening on 127\\.0\\.0\\.1:[0-9]+"
    "velgate: message 0x1001 on the handle of user value 21: \"quotes service ready: rb2405 cu2405 m2405\""
    "velgate: handle released"
    "dealbridge: 1157 front connected"
    "dealbridge: 1158 login: TradingDay 20240102, FrontID 1, SessionID 1, MaxOrderRef 1"
    "dealbridge: 8001 logged in"
    "dealbridge: 1125 instrument: rb2405 on SHFE, tick 1, multiple 10"
    "dealbridge: 1125 instrument: sc2405 on INE, tick 0\\.1, multiple 1000"
    "dealbridge: 1144 investor: investor 8001, commission model 100"
    "dealbridge: 1135 broker trading parameters"
    "dealbridge: 1134 bank: bank 1"
    "dealbridge: 1136 funds: balance 1000000\\.00, available 1000000\\.00"
    "dealbridge: 1137 combination position: end of the combination details"
    "dealbridge: 1138 parked order: end of the parked orders"
    "dealbridge: 1139 parked order action: end of the parked order actions"
    "dealbridge: 1130 position detail: end of the position details: query chain done"
    "dealbridge: query chain of 8001 done"
    "dealbridge: 1248 market-data front connected"
    "dealbridge: 1025 market-data login: login succeeded"
    "dealbridge: 1245 market-data subscription: subscription succeeded"
    "dealbridge: rb2405 subscribed"
    "dealbridge: order 000000000003 sent: buy 1 rb2405 to open at 3800\\.00"
    "dealbridge: account 8001 removed, gateway closed \\(0\\)"
    "terminal_host: done")
  set(rest "${out}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "(^|\n)${line}[^\n]*\n" found "${rest}")
    if(found STREQUAL "")
      fail("missing or out of order: ${line}")
    else()
      string(FIND "${rest}" "${found}" at)
      string(LENGTH "${found}" length)
      math(EXPR after "${at} + ${length} - 1")
      string(SUBSTRING "${rest}" ${after} -1 rest)
    endif()
  endforeach()
  string(REGEX MATCHALL "\ndealbridge: 1125 instrument: " instruments "${out}")
  list(LENGTH instruments n)
  if(NOT n EQUAL 6)
    fail("${n} instrument messages, wanted the front's 6")
  endif()

  # The chart: every visible record drawn from its pixels.
  set(svg_path "${WORK}/terminal_host_out/chart.svg")
  if(NOT EXISTS "${svg_path}")
    fail("no ${svg_path}")
  else()
    file(READ "${svg_path}" svg)
    foreach(shape "<rect class=\"candle (up|down)\"" "<line class=\"wick (up|down)\"" "<rect class=\"volume\"")
      string(REGEX MATCHALL "${shape}" found "${svg}")
      list(LENGTH found n)
      if(NOT n EQUAL 240)
        fail("${n} of ${shape} in the SVG, wanted 240")
      endif()
    endforeach()
    string(REGEX MATCH "<polyline class=\"ma\" points=\"[^\"]*\"" ma "${svg}")
    string(REGEX MATCHALL "-?[0-9]+,-?[0-9]+" points "${ma}")
    list(LENGTH points n)
    if(NOT n EQUAL 231)
      fail("${n} moving-average points in the SVG, wanted 231")
    endif()
    string(REGEX MATCHALL "<line class=\"grid\"" grid "${svg}")
    list(LENGTH grid n)
    if(n LESS 10)
      fail("${n} grid lines in the SVG")
    endif()
  endif()
  file(GLOB logs "${WORK}/terminal_host_out/Log/DealHub--*.txt")
  if(logs STREQUAL "")
    fail("no daily log in terminal_host_out/Log")
  endif()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "terminal_host ${CASE}:\n${failures}")
endif()
