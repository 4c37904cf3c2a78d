# Fails when a text of the code is missing from the template, or when a catalogue lacks a
# translation of it, leaves one untranslated or fuzzy, or breaks a pattern's values.
string(REPLACE "|" ";" XGETTEXT "${XGETTEXT}")
string(REPLACE "|" ";" SOURCES "${SOURCES}")
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${XGETTEXT} -o ${OUT}/fresh.pot ${SOURCES} COMMAND_ERROR_IS_FATAL ANY)

set(faults 0)
# A text in the code that the committed template lacks: run update_po.
execute_process(COMMAND ${MSGCMP} --use-untranslated ${FOLDER}/wordgallows.pot ${OUT}/fresh.pot
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(WARNING "po/wordgallows.pot lacks texts of the code (build the target update_po):\n${errors}")
  math(EXPR faults "${faults} + 1")
endif()
foreach(language ${LANGUAGES})
  set(po ${FOLDER}/${language}.po)
  execute_process(COMMAND ${MSGCMP} ${po} ${OUT}/fresh.pot RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(WARNING "po/${language}.po lacks translations of texts of the code:\n${errors}")
    math(EXPR faults "${faults} + 1")
  endif()
  execute_process(COMMAND ${MSGFMT} --check --statistics -o ${OUT}/${language}.mo ${po}
                  RESULT_VARIABLE result ERROR_VARIABLE statistics)
  string(STRIP "${statistics}" statistics)
  message(STATUS "${language}: ${statistics}")
  if(NOT result EQUAL 0 OR statistics MATCHES "untranslated|fuzzy")
    message(WARNING "po/${language}.po is not complete: ${statistics}")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} catalogue fault(s)")
endif()
