# Every library the build uses, found here once and one way; the folders link the imported
# targets and find nothing themselves. A library that ships a CMake package is found through it;
# the two that ship none (SimpleIni's header, the MP3 encoder) are found by path and given an
# imported target of the same shape, so a folder never handles a bare path or file name.

set(VESPERMOOR_QT_COMPONENTS Core Gui Widgets)
if(VESPERMOOR_TESTS)
  list(APPEND VESPERMOOR_QT_COMPONENTS Test)  # QTest drives the windows in their tests
endif()
find_package(Qt6 REQUIRED CONFIG COMPONENTS ${VESPERMOOR_QT_COMPONENTS})
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(nlohmann_json 3 REQUIRED CONFIG)

# SimpleIni is a header; common instantiates its templates itself and needs no conversion
# library, so its pkg-config entry (which asks for ICU) is not used.
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)
add_library(SimpleIni::SimpleIni INTERFACE IMPORTED)
set_target_properties(SimpleIni::SimpleIni PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${SIMPLEINI_INCLUDE_DIR}")

# The MP3 encoder the content generator writes musics with; included as <lame/lame.h>.
find_library(MP3LAME_LIBRARY mp3lame REQUIRED)
find_path(MP3LAME_INCLUDE_DIR lame/lame.h REQUIRED)
add_library(Mp3Lame::Mp3Lame UNKNOWN IMPORTED)
set_target_properties(Mp3Lame::Mp3Lame PROPERTIES
  IMPORTED_LOCATION "${MP3LAME_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${MP3LAME_INCLUDE_DIR}")

if(VESPERMOOR_TESTS)
  find_package(GTest REQUIRED CONFIG)
  # The layer check is a script; the interpreter is the one thing the tests run besides our own.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

if(VESPERMOOR_BENCH)
  find_package(benchmark REQUIRED CONFIG)
endif()

# The lobby service: Asio's header for its sockets, SQLite and PostgreSQL (libpqxx) for its
# storage, libsodium for the password hashes. None of them ships a CMake package here.
find_package(PkgConfig REQUIRED)
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(Asio::Asio INTERFACE IMPORTED)
set_target_properties(Asio::Asio PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${ASIO_INCLUDE_DIR}"
  INTERFACE_COMPILE_DEFINITIONS "ASIO_STANDALONE;ASIO_NO_DEPRECATED")
find_package(Threads REQUIRED)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(PQXX REQUIRED IMPORTED_TARGET libpqxx)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
