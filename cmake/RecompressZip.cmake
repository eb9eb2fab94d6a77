# Run by CPack once it has made the zip: deflates every entry again with advzip's strongest encoder
# (zopfli), which gives a smaller file of the same format that Windows' own unzipping reads.
find_program(ZARN_ADVZIP advzip REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE "${package}" before)
  execute_process(COMMAND "${ZARN_ADVZIP}" --recompress --shrink-insane --quiet "${package}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "advzip could not recompress ${package}")
  endif()
  file(SIZE "${package}" after)
  message(STATUS "${package}: ${before} bytes, recompressed ${after} bytes")
endforeach()
