# The main window's caption and client size, read from the window's
# description (resources/conv.ui) where the build compiles them in: the
# caption is the form's windowTitle, the size that of its geometry, the
# description's first rectangle.
# zentrel_window_description(TITLE_VARIABLE WIDTH_VARIABLE HEIGHT_VARIABLE)
function(zentrel_window_description title width height)
  file(READ ${PROJECT_SOURCE_DIR}/resources/conv.ui ui)
  string(REGEX MATCH "\"windowTitle\">[^<]*<string[^>]*>([^<]*)<" found "${ui}")
  set(${title} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  string(REGEX MATCH "<rect><x>-?[0-9]+</x><y>-?[0-9]+</y><width>([0-9]+)</width><height>([0-9]+)</height>"
    found "${ui}")
  set(${width} ${CMAKE_MATCH_1} PARENT_SCOPE)
  set(${height} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()
