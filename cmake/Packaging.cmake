# The Debian package of the game, made by cpack from a built tree
# (scripts/make_deb.sh does it all). It holds what `cmake --install` installs,
# under /usr, plus the two files Debian asks of every package: the copyright
# file and the Debian changelog. Those two belong to the package alone, so
# they sit in a component of their own that a plain install leaves out.

set(RUNGLE_DEB_NAME rungle)
set(RUNGLE_DEB_DIR ${CMAKE_SOURCE_DIR}/install/debian)
set(RUNGLE_DEB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${RUNGLE_DEB_NAME})

# The newest changelog entry names the package's version. Its upstream part
# must be the project's version; its Debian revision is taken from there, so
# a rebuild of the same release only needs a new entry.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RUNGLE_DEB_DIR}/changelog)
file(STRINGS ${RUNGLE_DEB_DIR}/changelog deb_latest LIMIT_COUNT 1)
if(deb_latest MATCHES "^${RUNGLE_DEB_NAME} \\(([^)]+)-([^-)]+)\\) ")
  set(deb_upstream ${CMAKE_MATCH_1})
  set(deb_revision ${CMAKE_MATCH_2})
else()
  message(FATAL_ERROR "install/debian/changelog: the first line is not '${RUNGLE_DEB_NAME} (VERSION-REVISION) ...'")
endif()
if(NOT deb_upstream STREQUAL PROJECT_VERSION)
  # Not fatal, so that a version bump still builds; the package test fails
  # until the changelog has its entry.
  message(WARNING "install/debian/changelog starts at ${deb_upstream}, not ${PROJECT_VERSION}: "
                  "add an entry for ${PROJECT_VERSION} before making the package")
  set(deb_revision 1)
endif()

# Compressed without a name or time stamp, so that the same changelog always
# gives the same bytes and the package builds reproducibly.
set(deb_changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog.Debian.gz)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/debian)
execute_process(COMMAND gzip -9n -c ${RUNGLE_DEB_DIR}/changelog
                OUTPUT_FILE ${deb_changelog_gz} RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip of install/debian/changelog failed: ${gzip_result}")
endif()
install(FILES ${RUNGLE_DEB_DIR}/copyright ${deb_changelog_gz}
        DESTINATION ${RUNGLE_DEB_DOC_DIR} COMPONENT debian EXCLUDE_FROM_ALL)
# What lintian is told to leave alone, each with its reason.
install(FILES ${RUNGLE_DEB_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${RUNGLE_DEB_NAME} COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${RUNGLE_DEB_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Word Rungle developers")
set(CPACK_PACKAGE_CONTACT "The Word Rungle developers <maintainers@wordrungle.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.wordrungle.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word-ladder game: climb from one word to another")
# CPack indents these lines and turns the empty one into Debian's " ." line.
set(CPACK_PACKAGE_DESCRIPTION [=[
Word Rungle gives you a starting word and an ending word, and you climb
from one to the other through dictionary words, one edit at a time: a
letter changed, deleted or added. Undo and Redo step back and forth, and
at the end the game compares your ladder with the shortest one.

Puzzles come in easy, medium and hard lengths, of any words or of common
words, and a daily puzzle is the same for everyone. A path calculator, and
the command-line solver rungle-ladder, find the shortest ladder between
any two words.]=])

# Staged under /usr whatever prefix the build tree was configured with;
# scripts/make_deb.sh configures /usr as well, since the manual pages name
# the data folder by its full path.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian's layout of a game: the programs in /usr/games, the manual pages
# compressed. A plain install keeps bin/ and plain pages.
set(CPACK_PRE_BUILD_SCRIPTS ${RUNGLE_DEB_DIR}/layout.cmake)

# Everything installed, the Debian files included, goes into one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

set(CPACK_DEBIAN_PACKAGE_NAME ${RUNGLE_DEB_NAME})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${deb_revision})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (wxWidgets, Boost, the C++ runtime) are
# found by dpkg-shlibdeps from the binaries themselves, with the versions
# their packages ask for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own words (its dialogs, the command line's help) in the
# player's language, beside the game's catalogs; WordNet's data, for the
# meanings of words, which the programs do without when it is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wx3.2-i18n, wordnet-base")
find_program(RUNGLE_DPKG dpkg)
if(RUNGLE_DPKG)
  execute_process(COMMAND ${RUNGLE_DPKG} --print-architecture
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

include(CPack)
