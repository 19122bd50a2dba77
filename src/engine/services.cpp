#include "services.h"

namespace sky {

bool isWebAddress(const std::string& url) {
  size_t scheme = 0;  // length of "http://" or "https://"
  if (url.rfind("http://", 0) == 0)
    scheme = 7;
  else if (url.rfind("https://", 0) == 0)
    scheme = 8;
  else
    return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F) return false;  // no spaces or control characters
  return url.size() > scheme;  // something after the scheme
}

void DesktopAds::init(const std::string& appId) {
  (void)appId;  // identifiers are settings; they are not written to logs
  system_.debug("ads: init");
}

void DesktopAds::loadInterstitial(const std::string& unitId) {
  (void)unitId;
  system_.debug("ads: load interstitial");
  countdown_ = delay_;
}

void DesktopAds::showInterstitial() { system_.debug("ads: show interstitial (no advert network)"); }

void DesktopAds::poll(const std::function<void(const AsyncMap&)>& post) {
  if (countdown_ < 0) return;
  if (--countdown_ <= 0) {
    countdown_ = -1;
    post({{"type", "interstitial_load"}});
  }
}

}  // namespace sky
