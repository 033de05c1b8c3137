# The default ion lists, kelvora.cat and kelvora.ani, built from their readable tables by
# kelvora-tool into ${PROJECT_BINARY_DIR}/resources/, where scripts/run.sh takes them from.
set(kelvora_ions_dir ${CMAKE_CURRENT_LIST_DIR})
set(kelvora_ions_out ${PROJECT_BINARY_DIR}/resources)
set(kelvora_ions_files)
foreach(pair cations.tsv:kelvora.cat anions.tsv:kelvora.ani)
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 table)
  list(GET parts 1 listfile)
  add_custom_command(OUTPUT ${kelvora_ions_out}/${listfile}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${kelvora_ions_out}
    COMMAND kelvora-tool ions build ${kelvora_ions_dir}/${table} ${kelvora_ions_out}/${listfile}
    DEPENDS kelvora-tool ${kelvora_ions_dir}/${table}
    COMMENT "Building the default ion list ${listfile}"
    VERBATIM)
  list(APPEND kelvora_ions_files ${kelvora_ions_out}/${listfile})
endforeach()
add_custom_target(kelvora_default_ions ALL DEPENDS ${kelvora_ions_files})
