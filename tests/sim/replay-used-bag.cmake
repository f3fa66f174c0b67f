# cmake -DSIM=welko-sim -DWORK=dir -P this
# A replay keeps the spell bags as they stood when its match began. Two matches are played first,
# each dealing an ultimate from the bag, and the third is recorded: a new welko-sim, whose bags
# start full, must play it back to the very end it had.
set(replay ${WORK}/used-ultimate-bag.replay)
file(REMOVE ${replay})
file(WRITE ${WORK}/used-ultimate-bag.welko
     "seed 5\nstore int currentRank 3\nstore int rankMessagePlayedAlready_3 1\n"
     "scene game\nbot 20\nscene game\nbot 20\nscene game\nbot 40\nrecord ${replay}\n")
execute_process(COMMAND ${SIM} ${WORK}/used-ultimate-bag.welko OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "welko-sim failed to play and record the matches")
endif()
# Two of the three ultimates have been dealt: the bag the replay starts from holds one.
file(STRINGS ${replay} bag REGEX "^bag ultimate")
if(NOT bag MATCHES "^bag ultimate [0-9]+$")
  message(FATAL_ERROR "the recorded match does not start from a used ultimate bag: '${bag}'")
endif()
execute_process(COMMAND ${SIM} --replay ${replay} --verify OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the replay of a match dealt from a used ultimate bag plays differently in a new run")
endif()
