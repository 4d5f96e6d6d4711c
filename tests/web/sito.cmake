# The web release unpacked into CARTELLA/sito as a server serves it, with what its players in
# headless Chromium read beside it: the windows' designs from the forms themselves
# (CARTELLA/disegno.json), the names the Linux players expect (CARTELLA/nomi.json), and the
# players' npm packages as the lock file pins them, with no browser download (CARTELLA/npm).
#   cmake -DZIP=... -DDISEGNO=velmora_disegno.js -DNODE=... -DCARTELLA=... -P sito.cmake
file(REMOVE_RECURSE ${CARTELLA}/sito)
file(ARCHIVE_EXTRACT INPUT ${ZIP} DESTINATION ${CARTELLA}/sito)
execute_process(COMMAND ${NODE} ${DISEGNO} OUTPUT_FILE ${CARTELLA}/disegno.json
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/nomi.py
    INPUT_FILE ${CARTELLA}/disegno.json OUTPUT_FILE ${CARTELLA}/nomi.json
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${CMAKE_CURRENT_LIST_DIR}/package.json ${CMAKE_CURRENT_LIST_DIR}/package-lock.json
    DESTINATION ${CARTELLA}/npm)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PUPPETEER_SKIP_DOWNLOAD=1
            npm ci --ignore-scripts --no-audit --no-fund
    WORKING_DIRECTORY ${CARTELLA}/npm OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
