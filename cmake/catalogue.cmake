# The catalogue's sources: every program file that may mark a text (not the tests', the
# benchmarks' or the fuzz targets'), and the options that tell lupdate the two markers.
# scripts/checkcatalogue.py reads the same list and options (the build writes both into
# translations/), so the check and the update agree.
set(KELVORA_LUPDATE_OPTIONS -locations none -no-obsolete -tr-function-alias
    translate+=ktr,QT_TRANSLATE_NOOP+=KTR_NOOP)

function(kelvora_catalogue_sources out)
  file(GLOB_RECURSE all RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/*.h)
  set(sources "")
  foreach(f ${all})
    if(NOT f MATCHES "(^|/)(tests|testing|bench|fuzz|build[^/]*)/")
      list(APPEND sources ${PROJECT_SOURCE_DIR}/${f})
    endif()
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
