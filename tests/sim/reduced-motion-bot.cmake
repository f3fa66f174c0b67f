# cmake -DSIM=welko-sim -DWORK=dir -P this
# Reduced motion changes only what is drawn: seeded bot matches print exactly the same with it
# on and off.
foreach(rank 1 12 15)
  foreach(on 0 1)
    file(WRITE ${WORK}/motion-${rank}-${on}.welko
         "store int reducedMotion ${on}\nstore int currentRank ${rank}\nstore int rankMessagePlayedAlready_${rank} 1\n"
         "seed 23\nscene game\nbot 80\ndump\n")
    execute_process(COMMAND ${SIM} ${WORK}/motion-${rank}-${on}.welko OUTPUT_VARIABLE out_${on} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "welko-sim failed at rank ${rank} with reduced motion ${on}")
    endif()
  endforeach()
  if(NOT out_0 STREQUAL out_1)
    message(FATAL_ERROR "rank ${rank}: the bot's match differs with reduced motion on")
  endif()
endforeach()
