# Puts the tunes built in FROM next to the program in TO, where the game
# opens them by name.  A tune there that the build did not put there is a
# player's own and stays: FROM/<name>.placed keeps the SHA-256 of the copy
# the build last placed, and a file in TO with another content is left
# alone.  Deleting the player's file brings the game's own back at the next
# build.
#   cmake -DFROM=build/music -DTO=build -P place_tunes.cmake
file(GLOB tunes ${FROM}/*.mid)
foreach(tune ${tunes})
  get_filename_component(name ${tune} NAME)
  set(target ${TO}/${name})
  set(record ${FROM}/${name}.placed)
  file(SHA256 ${tune} ours)
  if(EXISTS ${target})
    file(SHA256 ${target} there)
    set(placed "")
    if(EXISTS ${record})
      file(READ ${record} placed)
    endif()
    if(there STREQUAL ours)
      continue()
    endif()
    if(NOT there STREQUAL placed)
      message(NOTICE "Keeping your own ${target} (delete it to hear the game's tune)")
      continue()
    endif()
  endif()
  file(COPY_FILE ${tune} ${target})
  file(WRITE ${record} ${ours})
endforeach()
