// The desktop host's windows: the native alert, the rewarded-video card and the interstitial.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wedding {

namespace desktop_host {

// Platform button codes the host reports, by the argument that named the button.
inline constexpr int kCodePositive = -1;  // the fourth argument the host receives ("Yes")
inline constexpr int kCodeNegative = -2;  // the fifth one ("No"), and the back key
inline constexpr int kCodeNeutral = -3;   // the third one (empty in every alert of the game)

// Shows the alert for the host arguments (title, message, then up to three button captions in
// the order received; empty captions give no button). `answer` gets the button code on the
// main thread after the dialog is gone.
void showAlertDialog(const std::vector<std::string>& hostArgs, std::function<void(int)> answer);

// A video card with a countdown of `seconds`; `granted` runs when it has played to the end.
// Closing it early grants nothing.
void showRewardCard(float seconds, std::function<void()> granted);

// A full-screen advertisement card; `opened` runs once it is on screen (the host pauses the
// game then), `closed` when the player has closed it.
void showInterstitialCard(std::function<void()> opened, std::function<void()> closed);

}  // namespace desktop_host

}  // namespace wedding
