# cmake -DCHECKER=scripts/check-includes.cmake -DFIXTURE=tests/includes/fixture -P this
# The include check on a small tree with planted faults: it must name each one and nothing that
# is allowed.
execute_process(COMMAND ${CMAKE_COMMAND} -DWELKO_SOURCE=${FIXTURE} -P ${CHECKER}
                RESULT_VARIABLE result ERROR_VARIABLE out OUTPUT_VARIABLE out2)
string(APPEND out "${out2}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with planted faults:\n${out}")
endif()
set(expected
    "src/persistence/ReachesCore.h: #include \"core/Game.h\": persistence/ may include only these peers"
    "src/rules/ReachesEngine.h: #include \"platform/Engine.h\": the rules reach only"
    "src/rules/ReachesEngine.h: #include \"SDL.h\": SDL belongs to src/platform/sdl"
    "src/interface/Climbs.h: #include \"../board/Board.h\": reaches outside"
    "src/interface/Climbs.h: #include \"platform/sdl/SdlWindow.h\": the window backend is for"
    "src/interface/Climbs.h: #include \"emscripten/html5.h\": emscripten belongs to src/platform/web"
    "src/interface/Climbs.h: #include \"emscripten.h\": emscripten belongs to src/platform/web"
    "src/interface/Climbs.h: #include \"GLES3/gl3.h\": WebGL belongs to src/platform/web"
    "src/effects/DrawsFromTheRules.cpp: #include \"rules/RulesGenerator.h\": only the rules reach the rules' generator"
    "src/effects/DrawsFromTheRules.cpp: \"int Pick() { return Helpers::RandomIntFromRange(0, 3)\; }\": only the rules draw"
    "src/effects/DrawsFromTheRules.cpp: \"int Roll() { return int(LiveMatch::State().rng() % 6)\; }\": only the rules draw")
foreach(line ${expected})
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name: ${line}\nit said:\n${out}")
  endif()
endforeach()
foreach(allowed "AllowedPeers.h" "WebLoop.cpp" "HexPoint.h" "<vector>" "\"vector\"" "Helpers::Lower")
  string(FIND "${out}" "${allowed}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check refused an allowed include (${allowed}):\n${out}")
  endif()
endforeach()
