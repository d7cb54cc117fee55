/*
 * Runs a loading icon on two clocks: Update turns it with frame time, while a repeating call made
 * by name grows the dot text.
 */
#include "frontend/LoadRotater.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

#include "ui/Texts.h"

namespace {
const std::string& FirstForm() {
    return Texts::Get("loading.dots");
}
}  // namespace

void loadRotater::Awake() {
    if (loadingTxt) {
        loadingTxt->text = FirstForm();
        // The string is looked up in the table from Methods, so both must change together; first
        // call after 1 s, then two a second.
        InvokeRepeating("loadingprogress", 1.0f, 0.5f);
    }
    if (bg) sk::Tween::FadeFrom(bg.Get(), {{"a", 0}, {"time", 2}, {"delay", 1}});
}

void loadRotater::Update() {
    // 3 degrees times 60 is 180 degrees a second, so a 0.02 s frame turns the icon 3.6 degrees.
    GetTransform().Rotate({0.0f, 0.0f, -kDegreesPerFrame * 60.0f * sk::Time::DeltaTime()});
}

void loadRotater::loadingprogress() {
    if (!loadingTxt) return;
    loadingTxt->text += ".";
    // "Loading." plus three dots is 11 characters: back to one dot before it is ever drawn.
    if (loadingTxt->text.size() > 10) loadingTxt->text = FirstForm();
}

const sk::MethodTable& loadRotater::Methods() const {
    static const auto table = sk::MethodTable().Add("loadingprogress", &loadRotater::loadingprogress);
    return table;
}
