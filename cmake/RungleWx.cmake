# Imported targets for wxWidgets, read from wx-config:
#   rungle::wxheaders  the include paths and defines shared by every part, for
#                      public headers that mention toolkit types
#   rungle::wxbase  the non-GUI base library (strings, threads, events)
#   rungle::wxgui   the GUI libraries the game window needs
find_program(WX_CONFIG_EXECUTABLE NAMES wx-config wx-config-3.2 REQUIRED)

function(rungle_wx_target name libs)
  execute_process(COMMAND ${WX_CONFIG_EXECUTABLE} --cxxflags ${libs}
                  OUTPUT_VARIABLE cxxflags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${WX_CONFIG_EXECUTABLE} --libs ${libs}
                  OUTPUT_VARIABLE ldflags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(cxxflags UNIX_COMMAND "${cxxflags}")
  separate_arguments(ldflags UNIX_COMMAND "${ldflags}")
  set(includes "")
  set(options "")
  foreach(flag IN LISTS cxxflags)
    if(flag MATCHES "^-I(.*)")
      list(APPEND includes ${CMAKE_MATCH_1})
    else()
      list(APPEND options ${flag})
    endif()
  endforeach()
  add_library(rungle::${name} INTERFACE IMPORTED GLOBAL)
  # System includes keep the toolkit's own warnings out of our -Werror builds.
  set_target_properties(rungle::${name} PROPERTIES
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_COMPILE_OPTIONS "${options}"
    INTERFACE_LINK_LIBRARIES "${ldflags}")
endfunction()

rungle_wx_target(wxbase base)
rungle_wx_target(wxgui "std,html")

# wxUSE_GUI=0 belongs only to the code that is built without the GUI; a header
# included from both sides must not carry it into the window's code.
get_target_property(base_options rungle::wxbase INTERFACE_COMPILE_OPTIONS)
list(FILTER base_options EXCLUDE REGEX "wxUSE_GUI")
get_target_property(base_includes rungle::wxbase INTERFACE_INCLUDE_DIRECTORIES)
add_library(rungle::wxheaders INTERFACE IMPORTED GLOBAL)
set_target_properties(rungle::wxheaders PROPERTIES
  INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${base_includes}"
  INTERFACE_INCLUDE_DIRECTORIES "${base_includes}"
  INTERFACE_COMPILE_OPTIONS "${base_options}")

# GTK itself, for the few things the toolkit leaves out: the name the desktop
# knows the program by, and what a screen reader hears for a drawn window.
# Only the window's code links it.
if(RUNGLE_BUILD_GUI)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(RUNGLE_GTK3 REQUIRED IMPORTED_TARGET GLOBAL gtk+-3.0)
  add_library(rungle::gtk ALIAS PkgConfig::RUNGLE_GTK3)
  # The display's end is caught through Xlib, under GTK's X11 back end.
  pkg_check_modules(RUNGLE_X11 REQUIRED IMPORTED_TARGET GLOBAL x11)
  add_library(rungle::x11 ALIAS PkgConfig::RUNGLE_X11)
endif()
