#pragma once
// System services behind interfaces: the operating system, full screen, web
// pages, debug output, and the advertising extension.
#include <functional>
#include <map>
#include <string>

namespace sky {

enum class OsType { Windows, MacOs, Linux, Android, Ios, Unknown };

using AsyncMap = std::map<std::string, std::string>;

class System {
 public:
  virtual ~System() = default;
  virtual OsType os() const = 0;
  virtual void setFullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  // Called only with addresses that passed isWebAddress.
  virtual void openUrl(const std::string& url) = 0;
  virtual void debug(const std::string& line) = 0;
};

// Only http and https addresses are ever opened.
bool isWebAddress(const std::string& url);

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void init(const std::string& appId) = 0;
  virtual void loadInterstitial(const std::string& unitId) = 0;
  virtual void showInterstitial() = 0;
  // Called once a step from the asynchronous-event phase; posts notifications.
  virtual void poll(const std::function<void(const AsyncMap&)>& post) = 0;
};

// The desktop build has no advert network: every call is logged at debug
// level and, one second after a load request, an "interstitial_load"
// notification is delivered.
class DesktopAds : public Ads {
 public:
  DesktopAds(System& system, int stepsPerSecond) : system_(system), delay_(stepsPerSecond) {}
  void init(const std::string& appId) override;
  void loadInterstitial(const std::string& unitId) override;
  void showInterstitial() override;
  void poll(const std::function<void(const AsyncMap&)>& post) override;

 private:
  System& system_;
  int delay_;
  int countdown_ = -1;
};

}  // namespace sky
