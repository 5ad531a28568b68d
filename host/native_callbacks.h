// The native callbacks the host calls. The store-writing ones are safe on any thread; the
// ones that drive scene code (alert dismissal, Pause, Resume) are queued onto the main thread
// when they arrive on another one.
#pragma once
#include <string>

namespace wedding {

namespace host_callbacks {
void alertDidDismiss(const std::string& alertId, int buttonCode);
void isInterstitialAvailable(bool ready);
void RectCallback(bool loaded);
void RewardPurchased(const std::string& rewardName);
void RewardInterstitialPurchased(const std::string& rewardName);
void Pause();
void Resume();
void InternetCallback(bool online);
void ImagePicker(const std::string& path);
// Remembers the main thread (called once at launch).
void BindMainThread();
}  // namespace host_callbacks

}  // namespace wedding
