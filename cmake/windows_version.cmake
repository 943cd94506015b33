# Windows writes a version as four numbers: the project's own, followed by
# zeros where it has fewer ("1.0" is 1.0.0.0, "1.0.1" is 1.0.1.0). Sets DOTS
# to them joined by dots (the manifest, the installer), COMMAS by commas
# (the resource script). zentrel_windows_version(VERSION DOTS COMMAS)
function(zentrel_windows_version version dots commas)
  string(REPLACE "." ";" parts "${version}")
  list(LENGTH parts count)
  if(count LESS 1 OR count GREATER 4 OR NOT version MATCHES "^[0-9]+(\\.[0-9]+)*$")
    message(FATAL_ERROR "${version} is no version of one to four numbers")
  endif()
  while(count LESS 4)
    list(APPEND parts 0)
    math(EXPR count "${count} + 1")
  endwhile()
  list(JOIN parts "." joined)
  set(${dots} ${joined} PARENT_SCOPE)
  list(JOIN parts ", " joined)
  set(${commas} ${joined} PARENT_SCOPE)
endfunction()
