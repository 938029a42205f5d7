/*
 * Looks up the embedded bitmap with the given numeric id and decodes its BMP bytes into an Image.
 */
#include "platform/bmp_file.h"
#include "platform/sim/embedded_bitmaps.h"
#include "platform/sim/sim_desktop_state.h"

Image SimDesktop::LoadBitmap(int id) {
  const EmbeddedBytes bytes = FindEmbeddedBitmap(id);
  return DecodeBmp(bytes.data, bytes.size);
}
