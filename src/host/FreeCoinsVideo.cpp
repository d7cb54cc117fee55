/*
 * Requests the rewarded video through ClientIdeSystem and pays in the reply, adding the reward to
 * the shared total score.
 */
#include "host/FreeCoinsVideo.h"

#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SettingsKeys.h"
#include "state/StaticVariables.h"

namespace host {

void WatchFreeCoinsVideo() {
    ClientIdeSystem::Control(ClientIde::Video, "buy", true, ClientIdeSystem::BoolReply([](bool watched) {
                                 if (!watched) {
                                     sk::log::Info("free coins: the video was not watched to its end");
                                     return;
                                 }
                                 // Memory changes first and storage takes its value from there, so
                                 // both hold the same total: 500 becomes 10500 in each.
                                 StaticVariables::totalScore += kFreeCoinsReward;
                                 sk::PlayerPrefs::SetInt(keys::TotalScore, StaticVariables::totalScore);
                             }));
}

}  // namespace host
