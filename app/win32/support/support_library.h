#pragma once

#include "platform/win32/windows_api.h"

// Our help and feedback pages, and the bug-report window. Each call returns when the user is
// done; none reports a result.
namespace support {

// The instructions: the page shipped beside the executable, else the one on our web site.
void HelpFile();
// Our web site's forum.
void Forum();
// Our web site's page for feature requests.
void RequestAFeature();
// Opens the modal "Send Bug Report" window (class "libBRDlg"), owned by the active window of
// the thread. The user describes the problem; saving writes the text and a picture of
// `gameWindow` (none when null or gone) to the "Bug reports" folder beside the executable.
void BugReport(const char* tag, HWND gameWindow);

}  // namespace support
