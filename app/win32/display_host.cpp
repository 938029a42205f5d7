/*
 * Hosts the card-table display in the main window's control 1009. DisplayHost owns an Impl that
 * builds the TovelDisplay from the app's pictures, state and settings, together with a control
 * subclass that paints it. Attach subclasses the control first and only then points the display's
 * repaint requests at it.
 */
#include "app/win32/display_host.h"

#include "app/display/tovel_display.h"
#include "app/win32/display_paint.h"
#include "platform/win32/ui/control.h"

namespace {

class DisplayControl : public Control {
 public:
  explicit DisplayControl(TovelDisplay& display) : display_(display) {}

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT result = 0;
    if (HandleDisplayMessage(Handle(), message, display_, canvas_, result)) return result;
    return Control::HandleMessage(message, wParam, lParam);
  }

 private:
  TovelDisplay& display_;
  DisplayCanvas canvas_;
};

}  // namespace

struct DisplayHost::Impl {
  Impl(COstrelApp& app, Resources& resources)
      : display(resources, app.pictures, app.state, app.settings), control(display) {}
  // Declared before control, so the display exists when the control takes its reference and is
  // destroyed after it.
  TovelDisplay display;
  DisplayControl control;
};

DisplayHost::DisplayHost(COstrelApp& app, Resources& resources)
    : impl_(std::make_unique<Impl>(app, resources)) {}

DisplayHost::~DisplayHost() = default;

void DisplayHost::Attach(HWND dialog) {
  // When subclassing fails, the display's invalidate callbacks stay unset.
  if (!impl_->control.Attach(dialog, 1009)) return;
  AttachDisplay(impl_->control.Handle(), impl_->display);
}

void DisplayHost::SetStatus(const std::string& status) {
  impl_->display.SetStatus(status);
}

void DisplayHost::SetHint(const std::vector<int>& regionList) {
  impl_->display.SetHint(regionList);
}
