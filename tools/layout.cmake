# Lays out the portable program folder. The folder holds the user's data too, so this
# only ever replaces program files: albums, photos, attachments and an existing password
# store are never touched.
#   cmake -DPROGRAM_DIR=... -DINITIAL_STORE=... -P layout.cmake -- files to copy

file(MAKE_DIRECTORY "${PROGRAM_DIR}")

foreach(program_file IN LISTS PROGRAM_FILES)
    if(EXISTS "${program_file}")
        file(COPY "${program_file}" DESTINATION "${PROGRAM_DIR}")
    endif()
endforeach()

if(NOT EXISTS "${PROGRAM_DIR}/unins000.dll")
    file(COPY "${INITIAL_STORE}" DESTINATION "${PROGRAM_DIR}")
endif()
