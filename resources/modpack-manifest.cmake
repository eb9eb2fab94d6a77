# Writes the manifest of the mod pack tree: one line "<sha256> <size> <name>" for each file, by its
# name in the archive, sorted. The installer checks every file it stages against it.
# Run as: cmake -DTREE=<folder holding res_mods> -DOUTPUT=<file> -P modpack-manifest.cmake
file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE ${TREE} ${TREE}/res_mods/*)
list(SORT entries)
set(lines "")
foreach(entry IN LISTS entries)
  file(SHA256 ${TREE}/${entry} hash)
  file(SIZE ${TREE}/${entry} size)
  string(APPEND lines "${hash} ${size} ${entry}\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
