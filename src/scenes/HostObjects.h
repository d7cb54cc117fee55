// The objects the host's messages reach, for the scenes that carry them: the bridge (kept across scenes),
// the native-ad and icon-ad views, and the privacy-consent screen with its policy view.
#pragma once
#include "platform/core/GameObject.h"

namespace scenes {

// The bridge object (once per run: a later copy removes itself) and a canvas with both ad views, hidden
// until an ad arrives. The menu calls this while its scene is built.
void AddHostObjects();

// The consent screen and the health advice after it (JPP), with the policy text view (JPPDetails).
sk::GameObject* BuildConsentScreen();

}  // namespace scenes
