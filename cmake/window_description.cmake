# The main window's caption and client size, as the window's description
# (resources/conv.ui) gives them, where the build compiles them in: read by
# the description's one reader, resources/window_description.py.
# zentrel_window_description(TITLE_VARIABLE WIDTH_VARIABLE HEIGHT_VARIABLE)
function(zentrel_window_description title width height)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(reader ${PROJECT_SOURCE_DIR}/resources/window_description.py)
  foreach(question title size)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${reader} ${question} OUTPUT_VARIABLE read_${question}
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(REPLACE "x" ";" read_size ${read_size})
  list(GET read_size 0 read_width)
  list(GET read_size 1 read_height)
  set(${title} "${read_title}" PARENT_SCOPE)
  set(${width} ${read_width} PARENT_SCOPE)
  set(${height} ${read_height} PARENT_SCOPE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/conv.ui)
endfunction()
