# Writes the uninstaller's list of what the installer puts into the program's folder: every file of the
# staged folder, then its folders, the deepest first.
#   cmake -DSTAGE=<staged folder> -DOUTPUT=<list.nsh> -P InstalledFiles.cmake
file(GLOB_RECURSE files RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/*)
file(GLOB_RECURSE folders RELATIVE ${STAGE} LIST_DIRECTORIES true ${STAGE}/*)
list(REMOVE_ITEM folders ${files})
list(SORT files)
list(SORT folders ORDER DESCENDING)
set(lines "")
foreach(name ${files})
    string(REPLACE "/" "\\" name "${name}")
    string(APPEND lines "Delete \"$INSTDIR\\${name}\"\n")
endforeach()
foreach(name ${folders})
    string(REPLACE "/" "\\" name "${name}")
    string(APPEND lines "RMDir \"$INSTDIR\\${name}\"\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
