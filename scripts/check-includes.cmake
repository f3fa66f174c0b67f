# cmake -DWELKO_SOURCE=src -P check-includes.cmake
# The layers' include trees make an upward include fail to compile; this refuses the ways around
# them, and keeps SDL inside the window backend and emscripten inside the browser's:
#   - an include that climbs out of its folder ("../") or names an absolute path;
#   - an SDL header outside src/platform/sdl;
#   - an emscripten header (emscripten.h, emscripten/...) or a WebGL one (GLES2/, GLES3/, KHR/,
#     EGL/) outside src/platform/web;
#   - a header of the window backend (platform/sdl/) outside it, the harness and the programs;
#   - in the rules (src/rules/), anything but the rules themselves, the hex grid, the shared
#     timing arithmetic and the standard library: the rules run with no engine at all;
#   - the rules' generator (rules/RulesGenerator.h, its draws through Helpers, and the `.rng` of
#     the live match's state) outside the folders that still hold rules: music, sound, art and
#     layouts have generators of their own, so that nothing but a rule moves the numbers a replay
#     depends on;
#   - between the subsystems (one library, so their include trees can't tell them apart), a
#     folder that includes a peer not on its list below.
cmake_policy(SET CMP0057 NEW)
if(NOT WELKO_SOURCE)
  message(FATAL_ERROR "usage: cmake -DWELKO_SOURCE=<src folder> -P check-includes.cmake")
endif()
# The peers each subsystem folder may include. Each pair is a coupling still to be taken apart
# (the rules moving into src/rules); the lists only ever shrink: a new pair fails the build.
set(subsystems "board;actors;core;progression;persistence;interface")
set(peers_board "actors;progression")
set(peers_actors "board;core")
set(peers_core "actors;board;interface;persistence;progression")
set(peers_progression "core;persistence")
set(peers_persistence "actors;board")
set(peers_interface "core;persistence;progression")

file(GLOB_RECURSE files "${WELKO_SOURCE}/*.h" "${WELKO_SOURCE}/*.cpp")
set(faults "")
# Where the rules' generator may be reached: the rules, the live match that holds it, the
# reference to it and the helpers' draws over it, the subsystems whose classes still run rules,
# and the harness, which seeds it and writes its state into replays. Shrink this as the rules move into src/rules/.
set(rules_generator_users "^(rules/|foundation/(RulesGeneratorRef|LiveMatch)\\.h$|foundation/RulesRandom\\.|board/|actors/|core/|progression/|sim/)")
set(rules_generator_uses "Helpers::(rng|RandomIntFromRange|RandomIntFromRangeInclusive|RandomFloatFromRangeInclusive|RandomElement|PopRandom|Shuffle|next)[^A-Za-z_]|RulesRandom::|RulesGeneratorRef|[.]rng[^A-Za-z_]")
foreach(file ${files})
  file(RELATIVE_PATH rel "${WELKO_SOURCE}" "${file}")
  if(NOT rel MATCHES "${rules_generator_users}")
    file(STRINGS "${file}" draws REGEX "${rules_generator_uses}")
    foreach(draw ${draws})
      string(STRIP "${draw}" draw)
      string(APPEND faults "  src/${rel}: \"${draw}\": only the rules draw from the rules' generator\n")
    endforeach()
  endif()
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(REGEX MATCH "^[a-z]+" from "${rel}")
    string(REGEX MATCH "^[a-z]+" to "${name}")
    set(why "")
    if(name MATCHES "(^|/)\\.\\.(/|$)" OR name MATCHES "^/")
      set(why "reaches outside its layer's include tree")
    elseif(name MATCHES "^SDL2?/|^SDL[_.a-z]" AND NOT rel MATCHES "^platform/sdl/")
      set(why "SDL belongs to src/platform/sdl")
    elseif(name MATCHES "^emscripten(\\.h$|/)" AND NOT rel MATCHES "^platform/web/")
      set(why "emscripten belongs to src/platform/web")
    elseif(name MATCHES "^(GLES[23]|KHR|EGL)/" AND NOT rel MATCHES "^platform/web/")
      set(why "WebGL belongs to src/platform/web")
    elseif(name MATCHES "^platform/sdl/" AND NOT rel MATCHES "^(platform/sdl|sim|app)/")
      set(why "the window backend is for the harness and the programs only")
    elseif(name STREQUAL "rules/RulesGenerator.h" AND NOT rel MATCHES "${rules_generator_users}")
      set(why "only the rules reach the rules' generator")
    elseif(from IN_LIST subsystems AND to IN_LIST subsystems AND NOT from STREQUAL to
           AND NOT to IN_LIST peers_${from})
      string(REPLACE ";" ", " allowed "${peers_${from}}")
      set(why "${from}/ may include only these peers: ${allowed}")
    elseif(rel MATCHES "^rules/")
      if(line MATCHES "#[ \t]*include[ \t]*<")
        # A standard header has a bare name: <vector>, <cstdint>.
        if(NOT name MATCHES "^[a-z_0-9]+$")
          set(why "the rules use the standard library only")
        endif()
      elseif(NOT name MATCHES "^(rules/|platform/hex/|platform/TimingMath\\.h$)")
        set(why "the rules reach only rules/, platform/hex/ and platform/TimingMath.h")
      endif()
    endif()
    if(why)
      string(APPEND faults "  src/${rel}: #include \"${name}\": ${why}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes and draws that break the layers:\n${faults}")
endif()
