# Brings every language's catalogue up to date with the template (update_po).
foreach(language ${LANGUAGES})
  execute_process(COMMAND ${MSGMERGE} --quiet --update --backup=none --sort-by-file
                          ${FOLDER}/${language}.po ${FOLDER}/wordgallows.pot
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
