#pragma once

#include <string>
#include <vector>

// What the controller shows on the card-table display: the last reading and the answer's mark.
class DisplaySink {
 public:
  virtual ~DisplaySink() = default;
  virtual void SetStatus(const std::string& status) = 0;
  virtual void SetHint(const std::vector<int>& regionList) = 0;
};
