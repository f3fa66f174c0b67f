# cmake -DWELKO_SOURCE=src -P check-includes.cmake
# The layers' include trees make an upward include fail to compile; this refuses the ways around
# them, and keeps SDL inside the window backend:
#   - an include that climbs out of its folder ("../") or names an absolute path;
#   - an SDL header outside src/platform/sdl;
#   - a header of the window backend (platform/sdl/) outside it, the harness and the programs;
#   - in the rules (src/rules/), anything but the rules themselves, the hex grid, the shared
#     timing arithmetic and the standard library: the rules run with no engine at all.
if(NOT WELKO_SOURCE)
  message(FATAL_ERROR "usage: cmake -DWELKO_SOURCE=<src folder> -P check-includes.cmake")
endif()
file(GLOB_RECURSE files "${WELKO_SOURCE}/*.h" "${WELKO_SOURCE}/*.cpp")
set(faults "")
foreach(file ${files})
  file(RELATIVE_PATH rel "${WELKO_SOURCE}" "${file}")
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(NOT line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]")
      continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(why "")
    if(name MATCHES "(^|/)\\.\\.(/|$)" OR name MATCHES "^/")
      set(why "reaches outside its layer's include tree")
    elseif(name MATCHES "^SDL2?/|^SDL[_.a-z]" AND NOT rel MATCHES "^platform/sdl/")
      set(why "SDL belongs to src/platform/sdl")
    elseif(name MATCHES "^platform/sdl/" AND NOT rel MATCHES "^(platform/sdl|sim|app)/")
      set(why "the window backend is for the harness and the programs only")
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
  message(FATAL_ERROR "Includes that break the layers:\n${faults}")
endif()
