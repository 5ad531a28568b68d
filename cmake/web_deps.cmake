# The browser build's libraries: Emscripten brings GLES2 (WebGL) and the C++ library; the
# header-only libraries come from the Debian packages the desktop build uses, seen through a
# folder of their own (not all of /usr/include), and pugixml is compiled from its Debian source,
# which web.sh fetches and checks into WEDDING_WEB_DEPS.
set(WEDDING_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "Sources of the web build's libraries")
if(NOT EXISTS "${WEDDING_WEB_DEPS}/pugixml/src/pugixml.cpp")
  message(FATAL_ERROR "pugixml's source is missing in ${WEDDING_WEB_DEPS}: run ./web.sh --build-only")
endif()

add_library(wedding_web_gles INTERFACE)
add_library(PkgConfig::GLESV2 ALIAS wedding_web_gles)
add_library(wedding_web_threads INTERFACE)
add_library(Threads::Threads ALIAS wedding_web_threads)

add_library(wedding_web_json INTERFACE)
target_include_directories(wedding_web_json SYSTEM INTERFACE "${WEDDING_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json ALIAS wedding_web_json)

add_library(wedding_web_pugixml STATIC "${WEDDING_WEB_DEPS}/pugixml/src/pugixml.cpp")
target_include_directories(wedding_web_pugixml SYSTEM PUBLIC "${WEDDING_WEB_DEPS}/pugixml/src")
add_library(pugixml::pugixml ALIAS wedding_web_pugixml)

set(STB_INCLUDE_DIR "${WEDDING_WEB_DEPS}/include/stb")

