# Installs playwright-core from npm when missing (no browser download: Debian's Chromium is
# used), then runs tests/web/browser_test.mjs against the built page.
if(NOT EXISTS ${TEST_DIR}/node_modules/playwright-core)
  execute_process(COMMAND npm ci --no-audit --no-fund WORKING_DIRECTORY ${TEST_DIR} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "npm ci in ${TEST_DIR} failed")
  endif()
endif()
execute_process(COMMAND ${NODE} ${TEST_DIR}/browser_test.mjs ${PAGE} ${SCREENSHOT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the browser test failed")
endif()
