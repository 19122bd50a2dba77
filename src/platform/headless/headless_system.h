#pragma once
// System services without a device: everything asked of it is recorded, so
// tests can see which addresses were opened and what was written.
#include <string>
#include <vector>

#include "engine/services.h"

namespace sky::headless {

class HeadlessSystem : public System {
 public:
  explicit HeadlessSystem(OsType os = OsType::Linux, bool echoDebug = false)
      : os_(os), echo_(echoDebug) {}
  OsType os() const override { return os_; }
  void setFullscreen(bool on) override { fullscreen_ = on; }
  bool fullscreen() const override { return fullscreen_; }
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void debug(const std::string& line) override;
  void setOs(OsType os) { os_ = os; }

  std::vector<std::string> opened;
  std::vector<std::string> debugLines;

 private:
  OsType os_;
  bool echo_;
  bool fullscreen_ = false;
};

}  // namespace sky::headless
