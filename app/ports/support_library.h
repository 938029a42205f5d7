#pragma once

#include <string>

#include "platform/window_system.h"

// Our support library: help pages, the forum, feature requests and bug reports.
class SupportLibrary {
 public:
  virtual ~SupportLibrary() = default;
  virtual void HelpFile() = 0;
  virtual void Forum() = 0;
  virtual void RequestAFeature() = 0;
  // Modal: returns when the user has closed the bug-report window (class "libBRDlg", title
  // "Send Bug Report"). gameWindow may be 0.
  virtual void BugReport(const std::string& tag, WindowHandle gameWindow) = 0;
};
