# Run by cpack on the staged files, before they are packed: where Debian's
# policy wants a game laid out otherwise than a plain install, this makes the
# difference. The programs go to /usr/games, the place of a game's binaries
# (both find their data folder from their own place, one level under the
# prefix, so /usr/games/.. serves as /usr/bin/.. does), stripped of the
# compiler's comment and notes as well, and the manual pages are compressed,
# without name or time stamp so that they stay reproducible.

# Staged under <staging>/usr, or <staging>/<component or group>/usr.
file(GLOB roots LIST_DIRECTORIES true
     "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}"
     "${CPACK_TEMPORARY_DIRECTORY}/*${CPACK_PACKAGING_INSTALL_PREFIX}")
foreach(root IN LISTS roots)
  if(NOT IS_DIRECTORY "${root}")
    continue()
  endif()
  file(GLOB programs "${root}/bin/*")
  if(programs)
    file(MAKE_DIRECTORY "${root}/games")
    foreach(program IN LISTS programs)
      get_filename_component(name "${program}" NAME)
      file(RENAME "${program}" "${root}/games/${name}")
    endforeach()
  endif()
  if(IS_DIRECTORY "${root}/bin")
    file(REMOVE_RECURSE "${root}/bin")
  endif()
  # cpack's strip keeps the compiler's notes; Debian strips them as well.
  file(GLOB games "${root}/games/*")
  foreach(program IN LISTS games)
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note "${program}"
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "strip ${program} failed: ${result}")
    endif()
  endforeach()

  # The licence is in the copyright file already.
  file(REMOVE "${root}/share/doc/rungle/LICENSE")

  file(GLOB_RECURSE pages "${root}/share/man/*")
  foreach(page IN LISTS pages)
    if(page MATCHES "\\.gz$")
      continue()
    endif()
    execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "gzip -9n ${page} failed: ${result}")
    endif()
  endforeach()
endforeach()
