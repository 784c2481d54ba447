# Rebuilding fills the program folder from dist/ without losing the player's
# changes there. Run with -DSCRIPT=<filldist.cmake> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
set(dist ${WORK}/dist)
set(bin ${WORK}/bin)

function(put path text)
  file(WRITE ${path} "${text}")
endfunction()

function(build)
  execute_process(COMMAND ${CMAKE_COMMAND} -DDIST_DIR=${dist} -DBIN_DIR=${bin} -DSHIPPED_DIR=${WORK}/shipped
                          -P ${SCRIPT} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "filldist.cmake failed: ${rc}")
  endif()
endfunction()

function(expect path text)
  file(READ ${path} got)
  if(NOT got STREQUAL "${text}")
    message(FATAL_ERROR "${path} holds '${got}', expected '${text}'")
  endif()
endfunction()

put(${dist}/notes.txt "shipped notes")
put(${dist}/info.ini "[main]\ntitle=one")
put(${dist}/readme.txt "readme one")
build()
expect(${bin}/notes.txt "shipped notes")
expect(${bin}/info.ini "[main]\ntitle=one")

# The player writes notes; a new build brings a new info.ini and notes.txt.
put(${bin}/notes.txt "my notes")
put(${dist}/notes.txt "new shipped notes")
put(${dist}/info.ini "[main]\ntitle=two")
build()
expect(${bin}/notes.txt "my notes")
expect(${bin}/info.ini "[main]\ntitle=two")
expect(${bin}/readme.txt "readme one")

# Still kept at the next build, and a file the player removed comes back.
file(REMOVE ${bin}/readme.txt)
build()
expect(${bin}/notes.txt "my notes")
expect(${bin}/readme.txt "readme one")

# A program folder from before the shipped copies were recorded: a file that
# differs from dist/ may be the player's, so it stays.
file(REMOVE_RECURSE ${WORK}/shipped)
put(${bin}/info.ini "[main]\ntitle=mine")
build()
expect(${bin}/info.ini "[main]\ntitle=mine")
expect(${bin}/notes.txt "my notes")
