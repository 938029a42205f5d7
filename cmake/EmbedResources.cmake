# corvane_embed_bitmaps(<target> <folder>)
# A static library that holds every <folder>/<id>.bmp as bytes, with FindEmbeddedBitmap(id)
# (platform/sim/embedded_bitmaps.h) to look them up. The sources are generated at configure
# time; adding, removing or changing a bitmap re-runs the configure step on the next build, and
# only the sources whose bytes changed are rewritten.

# The bytes of a file as a C++ initialiser list, 24 bytes a line.
function(_corvane_bytes_as_cpp file out_var size_var)
  file(READ ${file} hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  set(line_pattern "")
  foreach(i RANGE 1 24)
    string(APPEND line_pattern "0x[0-9a-f][0-9a-f],")
  endforeach()
  string(REGEX REPLACE "(${line_pattern})" "\\1\n" bytes "${bytes}")
  set(${out_var} "${bytes}" PARENT_SCOPE)
  set(${size_var} ${size} PARENT_SCOPE)
endfunction()

function(corvane_embed_bitmaps target folder)
  file(GLOB bitmaps CONFIGURE_DEPENDS ${folder}/*.bmp)
  list(SORT bitmaps)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(sources "")
  set(declarations "")
  set(entries "")
  set(seen_ids "")
  foreach(file IN LISTS bitmaps)
    get_filename_component(name ${file} NAME_WE)
    if(NOT name MATCHES "^[0-9]+$")
      message(WARNING "Not embedded: ${file} (bitmaps are named by their numeric id)")
      continue()
    endif()
    math(EXPR id "${name}")
    if(id IN_LIST seen_ids)
      message(WARNING "Not embedded: ${file} (a second bitmap of id ${id})")
      continue()
    endif()
    list(APPEND seen_ids ${id})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    _corvane_bytes_as_cpp(${file} bytes size)
    if(size EQUAL 0)
      continue()
    endif()
    set(symbol "kEmbeddedBitmap${id}")
    file(CONFIGURE OUTPUT ${out_dir}/bitmap_${id}.cpp @ONLY CONTENT
"// Generated from ${file}; do not edit.
#include <cstdint>

extern const std::uint8_t ${symbol}[];
const std::uint8_t ${symbol}[] = {
@bytes@};
")
    list(APPEND sources ${out_dir}/bitmap_${id}.cpp)
    string(APPEND declarations "extern const std::uint8_t ${symbol}[];\n")
    string(APPEND entries "    {${id}, ${symbol}, ${size}},\n")
  endforeach()

  file(CONFIGURE OUTPUT ${out_dir}/embedded_bitmaps.cpp @ONLY CONTENT
"// Generated from the bitmaps in ${folder}; do not edit.
#include \"platform/sim/embedded_bitmaps.h\"

@declarations@
namespace {

struct Entry {
  int id;
  const std::uint8_t* data;
  std::size_t size;
};

constexpr Entry kEntries[] = {
@entries@    {-1, nullptr, 0},
};

}  // namespace

EmbeddedBytes FindEmbeddedBitmap(int id) {
  for (const Entry& e : kEntries)
    if (e.id == id && e.data != nullptr) return {e.data, e.size};
  return {};
}
")
  list(APPEND sources ${out_dir}/embedded_bitmaps.cpp)
  # Drop the sources of bitmaps that have gone.
  file(GLOB generated ${out_dir}/bitmap_*.cpp)
  foreach(old IN LISTS generated)
    if(NOT old IN_LIST sources)
      file(REMOVE ${old})
    endif()
  endforeach()
  add_library(${target} STATIC ${sources})
endfunction()
