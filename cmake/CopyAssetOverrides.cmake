# Copies hand-made asset files from SOURCE over the generated ones in DEST,
# keeping the folder layout (sprites/, sounds/, fonts/).
foreach(sub sprites sounds fonts)
  file(GLOB files "${SOURCE}/${sub}/*")
  foreach(f ${files})
    if(NOT IS_DIRECTORY "${f}")
      get_filename_component(name "${f}" NAME)
      file(MAKE_DIRECTORY "${DEST}/${sub}")
      file(COPY_FILE "${f}" "${DEST}/${sub}/${name}")
    endif()
  endforeach()
endforeach()
