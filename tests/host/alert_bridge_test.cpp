// Alerts through the host bridge: what the host receives, the call-back table and the
// dismissal algorithm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/host_bridge.h"
#include "host/host_call.h"
#include "host/native_callbacks.h"
#include "support/game_fixture.h"

using namespace wedding;

namespace {

// Drives alerts from the game's call to the recorded host calls and back through the dismissal,
// which a test triggers with dismissLastAlert or by passing an alert's id to alertDidDismiss. Both
// ends are watched: the recorded methods and arguments on the host side, and the count of pending
// callbacks on the game side. An alert shown with a callback adds a pending entry, and its
// dismissal uses that entry up.
class AlertBridge : public GameFixture {
 protected:
  void SetUp() override {
    launch();
    // Launching may leave calls of its own in the record; the tests compare exact counts and
    // lists, so they start from an empty one.
    host().clear();
  }
  std::vector<std::string> lastAlertArgs() {
    // Runs through the whole record, each match overwriting the one before, so the newest alert
    // wins. With no match, the value from an earlier call stays.
    for (auto& c : host().calls())
      if (c.method == "showNativeAlert") last = c.args;
    return last;
  }
  std::vector<std::string> last;
};

struct Mapping {
  int code;
  HostBridge::ButtonType type;
};

TEST(ButtonType, MapsPlatformCodes) {
  // Only -1 and -2 have a type of their own; zero, positive codes and the largest int all fall to
  // Other.
  const Mapping table[] = {{-1, HostBridge::Positive}, {-2, HostBridge::Negative},
                           {-3, HostBridge::Other},    {0, HostBridge::Other},
                           {1, HostBridge::Other},     {2147483647, HostBridge::Other}};
  for (const auto& row : table) {
    EXPECT_EQ(HostBridge::buttonTypeFromCode(row.code), row.type) << "code " << row.code;
  }
  // The enum's numbers are not the platform's codes: code -1 means Positive, which is 1, while -1
  // as an enum value is Other. A plain cast would mix them up.
  EXPECT_EQ(static_cast<int>(HostBridge::Positive), 1);
  EXPECT_EQ(static_cast<int>(HostBridge::Negative), 0);
  EXPECT_EQ(static_cast<int>(HostBridge::Other), -1);
}

TEST_F(AlertBridge, HostReceivesTitleMessageThenButtonsReversed) {
  showYesNoAlert("Quit", "Do you want to quit the game?", 7848, [] {});
  auto calls = host().calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "HideBanner");  // every alert starts by hiding the banner
  EXPECT_EQ(calls[1].classPath, "com/tavelune/wedding/AdActivity");
  EXPECT_EQ(calls[1].signature, host_bridge::kAlertSignature);
  // After title and message come the third button, empty here, then Yes, then No.
  EXPECT_EQ(calls[1].args,
            (std::vector<std::string>{"Quit", "Do you want to quit the game?", "", "Yes", "No"}));
  EXPECT_EQ(HostBridge::pendingAlertCount(), 1u);
}

TEST_F(AlertBridge, EachCodeReachesTheCallbackWithTagAndTypeThenTheBannerReturns) {
  for (int code : {-1, -2, -3, 5}) {
    host().clear();
    // 99 lies outside the enum's values, so an untouched seenType cannot pass for a real one.
    int seenTag = 0, seenType = 99, calls = 0;
    HostBridge::showWithCallback("T", "M", "No", "Yes", "", 3733,
                                 [&](int tag, HostBridge::ButtonType type) {
                                   seenTag = tag;
                                   seenType = type;
                                   ++calls;
                                 });
    ASSERT_TRUE(host().dismissLastAlert(code));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenTag, 3733);
    EXPECT_EQ(seenType, HostBridge::buttonTypeFromCode(code));
    EXPECT_EQ(host().methods().back(), "ShowBanner");
    EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
  }
}

TEST_F(AlertBridge, YesNoHelperActsOnlyOnYes) {
  int yes = 0;
  showYesNoAlert("Back", "Go back?", 2225, [&] { ++yes; });
  host().dismissLastAlert(-2);
  EXPECT_EQ(yes, 0);
  // The first dismissal used up its entry, so the Yes case needs a new alert.
  showYesNoAlert("Back", "Go back?", 2225, [&] { ++yes; });
  host().dismissLastAlert(-1);
  EXPECT_EQ(yes, 1);
}

TEST_F(AlertBridge, TwoOpenAlertsEachRunTheirOwnCallbackOnce) {
  std::vector<std::string> order;
  showYesNoAlert("A", "first", 1, [&] { order.push_back("A"); });
  showYesNoAlert("B", "second", 2, [&] { order.push_back("B"); });
  EXPECT_EQ(HostBridge::pendingAlertCount(), 2u);
  // Ids count up from 1 in the order shown; another alert earlier in this test would shift both.
  EXPECT_EQ(host().openAlertIds(), (std::vector<std::string>{"alert-1", "alert-2"}));

  // The older alert is closed first, so the callback has to be found by id and not by recency.
  host_callbacks::alertDidDismiss("alert-1", -1);
  EXPECT_EQ(order, (std::vector<std::string>{"A"}));
  host_callbacks::alertDidDismiss("alert-1", -1);  // reported twice: the entry is gone
  host_callbacks::alertDidDismiss("alert-2", -1);
  host_callbacks::alertDidDismiss("alert-2", -1);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
}

TEST_F(AlertBridge, UnknownIdIsIgnoredButTheBannerStillReturns) {
  int calls = 0;
  showYesNoAlert("A", "m", 1, [&] { ++calls; });
  host().clear();
  host_callbacks::alertDidDismiss("no-such-alert", -1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(HostBridge::pendingAlertCount(), 1u);
  EXPECT_EQ(host().methods(), (std::vector<std::string>{"ShowBanner"}));
}

TEST_F(AlertBridge, WithoutCallbackTheAlertIsAPlainMessage) {
  HostBridge::show("Note", "Just so you know", "OK");
  // The single button travels in the last place, where No stood above.
  EXPECT_EQ(lastAlertArgs(), (std::vector<std::string>{"Note", "Just so you know", "", "", "OK"}));
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
  host().clear();
  EXPECT_TRUE(host().dismissLastAlert(-1));
  EXPECT_EQ(host().methods(), (std::vector<std::string>{"ShowBanner"}));
}

TEST_F(AlertBridge, MissingAlertMethodLogsAndStoresNothing) {
  host().setMissing("showNativeAlert");
  int calls = 0;
  showYesNoAlert("Quit", "Do you want to quit the game?", 7848, [&] { ++calls; });
  EXPECT_TRUE(logged("showNativeAlert return"));
  EXPECT_EQ(HostBridge::pendingAlertCount(), 0u);
  // The banner is hidden before the alert method is looked up, so that call is recorded even
  // though no alert opens.
  EXPECT_EQ(host().methods(), (std::vector<std::string>{"HideBanner"}));
  EXPECT_FALSE(host().dismissLastAlert(-1));
  EXPECT_EQ(calls, 0);
}

// A callback may show the next alert at once; the table must not be held while it runs.
TEST_F(AlertBridge, CallbackCanShowAnotherAlert) {
  int second = 0;
  showYesNoAlert("A", "m", 1, [&] { showYesNoAlert("B", "m", 2, [&] { ++second; }); });
  host().dismissLastAlert(-1);
  // The one entry left is B's, added while A's callback ran; A's own has gone.
  EXPECT_EQ(HostBridge::pendingAlertCount(), 1u);
  host().dismissLastAlert(-1);
  EXPECT_EQ(second, 1);
}

}  // namespace
