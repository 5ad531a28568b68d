// The native callbacks the host calls. The store-writing ones are safe on any thread; the
// ones that drive scene code (alert dismissal, Pause, Resume) are queued onto the main thread
// when they arrive on another one.
#pragma once
#include <string>

namespace wedding {

namespace host_callbacks {
void alertDidDismiss(const std::string& alertId, int buttonCode);
void isInterstitialAvailable(bool ready);
void rectCallback(bool loaded);
void rewardPurchased(const std::string& rewardName);
void rewardInterstitialPurchased(const std::string& rewardName);
void pause();
void resume();
void internetCallback(bool online);
void imagePicker(const std::string& path);
// Remembers the main thread (called once at launch).
void bindMainThread();
}  // namespace host_callbacks

}  // namespace wedding
