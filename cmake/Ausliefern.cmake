# Copies the shipped files of one folder ("Listen", "Formulare", "Export")
# beside the program without overwriting what a user changed there:
#
#   cmake -DQUELLEN=<folder>|<folder> -DZIEL=<folder> -DNOTIZ=<file> -P Ausliefern.cmake
#
# The program running from the build folder keeps its forms, templates and
# schemas in these folders, so a file there may be the user's own work. The
# note keeps the SHA-256 of every file as it was shipped. A shipped file is
# copied where no file of its name exists, or where the one there is still
# the one shipped last (its hash is the noted one), so that an updated
# shipped file arrives; a file changed since it was shipped stays as it is.
# Hidden files and the readable sources (".md", ".json") are not shipped.
cmake_minimum_required(VERSION 3.25)

foreach(argument QUELLEN ZIEL NOTIZ)
  if(NOT DEFINED ${argument})
    message(FATAL_ERROR "Ausliefern.cmake: ${argument} fehlt")
  endif()
endforeach()

string(REPLACE "|" ";" QUELLEN "${QUELLEN}")

# The note: one line "<sha256> <name>" per shipped file.
set(notiert)
if(EXISTS "${NOTIZ}")
  file(STRINGS "${NOTIZ}" zeilen ENCODING UTF-8)
  foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^([0-9a-f]+) (.+)$")
      set(notiert_${CMAKE_MATCH_2} ${CMAKE_MATCH_1})
      list(APPEND notiert "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

file(MAKE_DIRECTORY "${ZIEL}")
set(neue_notiz "")
set(behandelt)
foreach(quelle IN LISTS QUELLEN)
  if(NOT IS_DIRECTORY "${quelle}")
    continue()
  endif()
  file(GLOB dateien LIST_DIRECTORIES false "${quelle}/*")
  list(SORT dateien)
  foreach(datei IN LISTS dateien)
    get_filename_component(name "${datei}" NAME)
    if(name MATCHES "^\\.|\\.(json|md)$" OR name IN_LIST behandelt)
      continue()
    endif()
    list(APPEND behandelt "${name}")
    file(SHA256 "${datei}" geliefert)
    set(ziel "${ZIEL}/${name}")
    set(kopieren FALSE)
    if(NOT EXISTS "${ziel}")
      set(kopieren TRUE)
    else()
      file(SHA256 "${ziel}" vorhanden)
      if(vorhanden STREQUAL geliefert)
        # Already the shipped file.
      elseif(DEFINED notiert_${name} AND vorhanden STREQUAL notiert_${name})
        set(kopieren TRUE)
      else()
        message(STATUS "${ziel}: seit der Auslieferung geändert, bleibt erhalten")
        # The user's file stays; the note keeps the hash it had when
        # shipped, so that the file counts as changed until it is removed.
        if(DEFINED notiert_${name})
          set(geliefert ${notiert_${name}})
        else()
          set(geliefert "0")
        endif()
      endif()
    endif()
    if(kopieren)
      file(COPY_FILE "${datei}" "${ziel}")
    endif()
    string(APPEND neue_notiz "${geliefert} ${name}\n")
  endforeach()
endforeach()

# Written only when it changed, so that an unchanged build touches nothing.
set(alte_notiz "")
if(EXISTS "${NOTIZ}")
  file(READ "${NOTIZ}" alte_notiz)
endif()
if(NOT alte_notiz STREQUAL neue_notiz)
  file(WRITE "${NOTIZ}" "${neue_notiz}")
endif()
