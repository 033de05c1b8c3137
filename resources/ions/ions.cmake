# The default ion lists, kelvora.cat and kelvora.ani, built from their readable tables by
# kelvora-tool into ${PROJECT_BINARY_DIR}/resources/, where scripts/run.sh takes them from;
# each other language's from its folder here (en_GB/, es/, ...) into resources/CODE/.
set(kelvora_ions_dir ${CMAKE_CURRENT_LIST_DIR})
set(kelvora_ions_out ${PROJECT_BINARY_DIR}/resources)
# The languages of data/language.cpp's listlanguages(), which chooses among them.
# The languages of data/language.cpp's listlanguages(), which chooses among them; install/
# installs each one's folder.
set(kelvora_list_languages en_GB es fr de)
set_property(GLOBAL PROPERTY KELVORA_LIST_LANGUAGES ${kelvora_list_languages})
set(kelvora_ions_files)
foreach(language "" ${kelvora_list_languages})
  if(language STREQUAL "")
    set(from ${kelvora_ions_dir})
    set(to ${kelvora_ions_out})
    set(shown "")
  else()
    set(from ${kelvora_ions_dir}/${language})
    set(to ${kelvora_ions_out}/${language})
    set(shown "${language}/")
  endif()
  foreach(pair cations.tsv:kelvora.cat anions.tsv:kelvora.ani)
    string(REPLACE ":" ";" parts ${pair})
    list(GET parts 0 table)
    list(GET parts 1 listfile)
    add_custom_command(OUTPUT ${to}/${listfile}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${to}
      COMMAND kelvora-tool ions build ${from}/${table} ${to}/${listfile}
      DEPENDS kelvora-tool ${from}/${table}
      COMMENT "Building the default ion list ${shown}${listfile}"
      VERBATIM)
    list(APPEND kelvora_ions_files ${to}/${listfile})
  endforeach()
endforeach()
add_custom_target(kelvora_default_ions ALL DEPENDS ${kelvora_ions_files})
