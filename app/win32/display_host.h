#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/main_window/display_sink.h"
#include "app/main_window/ostrel_app.h"
#include "platform/resources.h"
#include "platform/win32/windows_api.h"

// The card-table display in control 1009 of the main window: owns the display, hands it the
// controller's readings and paints it into the control. The control keeps no mouse input of its
// own, so clicks over it reach the main window.
class DisplayHost : public DisplaySink {
 public:
  DisplayHost(COstrelApp& app, Resources& resources);
  ~DisplayHost() override;

  // Subclasses the dialog's control 1009; the display's repaints invalidate it.
  void Attach(HWND dialog);

  void SetStatus(const std::string& status) override;
  void SetHint(const std::vector<int>& regionList) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
