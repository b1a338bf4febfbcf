# cmake -DOUTPUT=<file> -DINPUTS=<file;file;...> -P ConcatenateParts.cmake
#
# Joins the template parts files byte for byte into the one parts text, with a
# CR LF between files, so that a file without a final line end cannot run into
# the next. (file(READ) would drop the CRs the parts loader splits on.)
set(separator ${OUTPUT}.separator)
file(WRITE ${separator} "\r\n")
set(pieces "")
foreach(input IN LISTS INPUTS)
  list(APPEND pieces ${input} ${separator})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${pieces}
                OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE result)
file(REMOVE ${separator})
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "cannot join the template parts: ${result}")
endif()
