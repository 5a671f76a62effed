# The platform layer's files, and which of the two libraries (CMakeLists.txt) each goes into.
# Every file of platform/ is in one of these lists (app_info.h.in is configured apart).

# ifdemo_engine, on Qt Core alone: what the engine itself uses.
set(ifdemo_platform_engine
  text_to_int.h text_to_int.cpp) # typed text to a 32-bit integer and back

# ifdemo_window, on Qt Widgets: what the window and the application object use.
set(ifdemo_platform_window
  timer.h timer.cpp             # the window's timer, a switch, and the pace of an automatic run
  application.h application.cpp # the application object: style, palette, icon, faces
  tcolor.h tcolor.cpp           # colours as $00BBGGRR values, system colours as palette roles
  faces.h                       # the names of the faces the window is designed in
  font_config.h font_config.cpp # fontconfig's configuration read on a thread of its own
  picture.h picture.cpp         # the program's own pictures, read without image plugins
  input_query.h input_query.cpp # the one-field input dialog
  language.h language.cpp       # the language of the window's texts, and its catalogues
  scaling.h scaling.cpp         # the whole program drawn larger at run time (Qt's private API)
  style.h style.cpp)            # Fusion with plain dialog buttons

# A file of platform/ that is in neither list stops the configure.
file(GLOB unlisted RELATIVE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/*.h ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM unlisted ${ifdemo_platform_engine} ${ifdemo_platform_window})
if(unlisted)
  message(FATAL_ERROR "platform/sources.cmake puts ${unlisted} into neither library")
endif()
