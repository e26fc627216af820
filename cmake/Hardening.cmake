# Debian's hardening flags, as dpkg-buildflags gives them with every
# hardening feature asked for: the stack protector, fortified C library
# calls, read-only relocations bound at start (relro, bind-now), and what
# else the distribution adds. Only the hardening flags are taken: the build
# type keeps choosing optimisation and debugging information. Left out of
# the sanitizer and fuzzing builds, which instrument the same calls, and
# fortification left out where nothing is optimised, since it needs it.
option(RUNGLE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT RUNGLE_HARDENING OR RUNGLE_ASAN OR RUNGLE_TSAN OR RUNGLE_FUZZ)
  return()
endif()
find_program(RUNGLE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT RUNGLE_DPKG_BUILDFLAGS)
  message(STATUS "dpkg-buildflags not found: built without Debian's hardening flags")
  return()
endif()

function(rungle_buildflags variable out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${RUNGLE_DPKG_BUILDFLAGS} --get ${variable}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

rungle_buildflags(CPPFLAGS cppflags)
rungle_buildflags(CXXFLAGS cxxflags)
rungle_buildflags(LDFLAGS ldflags)
set(RUNGLE_HARDENING_FLAGS "")
foreach(flag IN LISTS cxxflags)
  if(flag MATCHES "^-f(stack-protector|stack-clash-protection|cf-protection|PIE|pie)|^-Wformat|^-Werror=format")
    list(APPEND RUNGLE_HARDENING_FLAGS ${flag})
    add_compile_options(${flag})
  endif()
endforeach()
foreach(flag IN LISTS cppflags)
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    list(APPEND RUNGLE_HARDENING_FLAGS ${flag})
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  endif()
endforeach()
foreach(flag IN LISTS ldflags)
  if(flag MATCHES "^-Wl,-z,|^-pie$")
    list(APPEND RUNGLE_HARDENING_FLAGS ${flag})
    add_link_options(${flag})
  endif()
endforeach()
message(STATUS "Hardening flags from dpkg-buildflags: ${RUNGLE_HARDENING_FLAGS}")
