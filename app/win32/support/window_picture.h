#pragma once

#include "platform/image.h"
#include "platform/win32/windows_api.h"

namespace support {

// The screen under the window's rectangle as it shows now; empty when the window is gone.
Image CaptureWindowPicture(HWND window);

}  // namespace support
