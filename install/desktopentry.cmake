# Writes the menu entry at install time: entry_in with @KELVORA_START@ replaced by the
# command `start`, to entry_file under DESTDIR. A command whose path holds a blank or another
# character the menu's command line reserves is quoted whole, its ", `, $ and \ escaped,
# and every \ doubled again for the entry's string value.
if(start MATCHES "[ \t\n\"'\\\\<>~|&;$*?#()`]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" start "${start}")
  string(REPLACE "\\" "\\\\" start "${start}")
  set(start "\"${start}\"")
endif()
file(READ "${entry_in}" entry)
string(REPLACE "@KELVORA_START@" "${start}" entry "${entry}")
message(STATUS "Installing: $ENV{DESTDIR}${entry_file}")
file(WRITE "$ENV{DESTDIR}${entry_file}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry_file}")
