# Laying out the program folder again replaces the program files and nothing else.
set(folder "${WORK_DIR}/Pellicora")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${folder}/Album_Fotografico" "${folder}/Documenti_Allegati")
file(WRITE "${folder}/Mare.alb" "cards")
file(WRITE "${folder}/Album_Fotografico/Mare_Foto_1.jpg" "photo")
file(WRITE "${folder}/Documenti_Allegati/contratto.pdf" "attachment")
file(WRITE "${folder}/unins000.dll" "[Accesso]\nValore=00\n")
file(WRITE "${WORK_DIR}/pellicora" "new program")

execute_process(COMMAND ${CMAKE_COMMAND}
    -DPROGRAM_DIR=${folder} -DINITIAL_STORE=${INITIAL_STORE}
    -DPROGRAM_FILES=${WORK_DIR}/pellicora
    -P ${LAYOUT_SCRIPT}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "layout failed: ${result}")
endif()

foreach(pair "Mare.alb=cards" "Album_Fotografico/Mare_Foto_1.jpg=photo"
        "Documenti_Allegati/contratto.pdf=attachment" "unins000.dll=[Accesso]\nValore=00\n"
        "pellicora=new program")
    string(FIND "${pair}" "=" at)
    string(SUBSTRING "${pair}" 0 ${at} name)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${pair}" ${at} -1 expected)
    file(READ "${folder}/${name}" actual)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${name} holds '${actual}', expected '${expected}'")
    endif()
endforeach()

# A folder without a store gets the initial one.
file(REMOVE "${folder}/unins000.dll")
execute_process(COMMAND ${CMAKE_COMMAND}
    -DPROGRAM_DIR=${folder} -DINITIAL_STORE=${INITIAL_STORE} -DPROGRAM_FILES=
    -P ${LAYOUT_SCRIPT})
file(READ "${folder}/unins000.dll" store)
file(READ "${INITIAL_STORE}" initial)
if(NOT store STREQUAL initial)
    message(FATAL_ERROR "the initial password store was not laid out")
endif()

# A program file that is missing fails the layout.
execute_process(COMMAND ${CMAKE_COMMAND}
    -DPROGRAM_DIR=${folder} -DINITIAL_STORE=${INITIAL_STORE}
    -DPROGRAM_FILES=${WORK_DIR}/missing
    -P ${LAYOUT_SCRIPT}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
if(result EQUAL 0)
    message(FATAL_ERROR "a layout without its program file succeeded")
endif()
