# Lays out the portable program folder. The folder holds the user's data too, so this
# only ever replaces program files: albums, photos, attachments and an existing password
# store are never touched.
#   cmake -DPROGRAM_DIR=... -DINITIAL_STORE=... "-DPROGRAM_FILES=a;b;..." -P layout.cmake

file(MAKE_DIRECTORY "${PROGRAM_DIR}")

# A missing program file fails the copy: a folder without it must not pass for a good one.
foreach(program_file IN LISTS PROGRAM_FILES)
    file(COPY "${program_file}" DESTINATION "${PROGRAM_DIR}")
endforeach()

if(NOT EXISTS "${PROGRAM_DIR}/unins000.dll")
    file(COPY "${INITIAL_STORE}" DESTINATION "${PROGRAM_DIR}")
endif()
