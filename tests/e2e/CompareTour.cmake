# Runs the screenshot tour into OUTPUT and fails unless it drew exactly the pictures in EXPECTED.
# cmake -DTOUR=<setup_tour> -DEXPECTED=<docs/screenshots> -DOUTPUT=<scratch dir> -P CompareTour.cmake
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${TOUR}" "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The tour failed (${status})")
endif()

file(GLOB drawn RELATIVE "${OUTPUT}" "${OUTPUT}/*.png")
file(GLOB committed RELATIVE "${EXPECTED}" "${EXPECTED}/*.png")
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
    message(FATAL_ERROR "The tour draws [${drawn}] but ${EXPECTED} holds [${committed}]")
endif()
set(stale)
foreach(picture IN LISTS drawn)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${picture}" "${EXPECTED}/${picture}"
                    RESULT_VARIABLE different)
    if(different)
        list(APPEND stale "${picture}")
    endif()
endforeach()
if(stale)
    message(FATAL_ERROR "Out of date against the program: ${stale}.\n"
                        "Redraw them with: cmake --build <build dir> --target tour_screenshots")
endif()
message(STATUS "All ${EXPECTED} pictures are what the program shows now")
