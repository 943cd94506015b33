# What the window's description (resources/conv.ui) gives where the build
# compiles it in, read by the description's one reader,
# resources/window_description.py.
# zentrel_read_description(VARIABLE QUESTION...): the reader's answer.
function(zentrel_read_description variable)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/resources/window_description.py ${ARGN}
    OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${answer}" PARENT_SCOPE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/conv.ui
    ${PROJECT_SOURCE_DIR}/resources/window_description.py)
endfunction()

# zentrel_window_description(TITLE_VARIABLE WIDTH_VARIABLE HEIGHT_VARIABLE):
# the main window's caption and client size.
function(zentrel_window_description title width height)
  zentrel_read_description(read_title title)
  zentrel_read_description(read_size size)
  string(REPLACE "x" ";" read_size ${read_size})
  list(GET read_size 0 read_width)
  list(GET read_size 1 read_height)
  set(${title} "${read_title}" PARENT_SCOPE)
  set(${width} ${read_width} PARENT_SCOPE)
  set(${height} ${read_height} PARENT_SCOPE)
endfunction()
