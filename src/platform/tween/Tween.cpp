/*
 * Turns tween requests into runs that the tween service steps. An operation first reads its
 * parameters into a driver; Launch then checks target and service, warns about stray keys, lets
 * the driver act on the object at once and hands over the finished run, which gets its first step
 * in a later frame. Nothing is stored here: the runs and the camera fade overlay are reached
 * through the current TweenModule, and without one a request is logged and dropped.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/tween/ColorTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/ValueTween.h"

namespace sk {
namespace {

// Every key the game passes; anything else is most likely a typo worth a warning.
// clang-format off
const char* const kKnownKeys[] = {
    "x", "y", "z", "position", "time", "delay", "easetype", "looptype", "islocal", "ignoretimescale",
    "alpha", "a", "r", "g", "b", "from", "to", "onupdate", "onupdatetarget", "oncomplete", "oncompletetarget"};
// clang-format on

TweenModule* Service(const char* operation, const GameObject* target) {
    // The target is checked first because the message about a missing service reads its name.
    if (!target) {
        log::Error("tween {}: no target object", operation);
        return nullptr;
    }
    TweenModule* service = TweenModule::Current();
    if (!service) log::Error("tween {} on '{}': this engine has no tween service", operation, target->Name());
    return service;
}

// Entry keys are already lower case, so an exact comparison with the list is enough. The list
// covers all operations together: "onupdate" passed to a move is accepted silently, while a
// misspelt "tme" is reported and the run goes on with the default time.
void WarnUnknownKeys(const char* operation, const TweenArgs& args) {
    for (const TweenArgs::Entry& entry : args.Entries())
        if (std::none_of(std::begin(kKnownKeys), std::end(kKnownKeys),
                         [&](const char* k) { return entry.key == k; }))
            log::Warn("tween {}: unknown parameter '{}' ignored", operation, entry.key);
}

// Missing or wrongly typed entries fall back to the defaults here, so the timing is always
// complete. Odd numbers are left to TweenClock: a negative delay counts as none, and a time of
// zero or less puts the run at its end in the first active step.
TweenTiming TimingOf(const TweenArgs& args) {
    TweenTiming timing;
    timing.duration = args.Number("time", 1.0f);
    timing.delay = args.Number("delay", 0.0f);
    timing.ease = args.EaseType();
    timing.loop = args.Loop();
    timing.ignoreTimeScale = args.Flag("ignoretimescale", false);
    return timing;
}

// A valid "position" wins outright: with position (1, 2, 3) and x 9 the result is (1, 2, 3), all
// axes given. If it is absent or of the wrong kind, the single axes are read instead. An axis that
// is not given keeps the value 0 with its flag false, so drivers must look at the flag to tell it
// from a requested 0.
AxisSet Axes(const TweenArgs& args, bool wholePosition) {
    AxisSet axes;
    if (wholePosition) {
        if (auto point = args.Point("position")) {
            axes.given = glm::bvec3(true);
            axes.values = *point;
            return axes;
        }
    }
    const std::array<const char*, 3> names = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        if (auto value = args.Number(names[static_cast<size_t>(i)])) {
            axes.given[i] = true;
            axes.values[i] = *value;
        }
    }
    return axes;
}

// Amounts of the relative operations: axes not given move by nothing.
glm::vec3 Amounts(const TweenArgs& args) {
    return Axes(args, false).values;
}

// "alpha" takes precedence over "a"; the short key is read only when the long one is absent or not
// a number.
std::optional<float> Alpha(const TweenArgs& args) {
    if (auto alpha = args.Number("alpha")) return alpha;
    return args.Number("a");
}

// Indices 0 to 2 hold r, g and b, index 3 the opacity. Without withColor the colour keys are not
// even read, so a fade given "r" leaves that channel unflagged.
ChannelSet Channels(const TweenArgs& args, bool withColor) {
    ChannelSet channels;
    if (withColor) {
        const std::array<const char*, 3> names = {"r", "g", "b"};
        for (int i = 0; i < 3; ++i) {
            if (auto value = args.Number(names[static_cast<size_t>(i)])) {
                channels.given[i] = true;
                channels.values[i] = *value;
            }
        }
    }
    if (auto alpha = Alpha(args)) {
        channels.given[3] = true;
        channels.values[3] = *alpha;
    }
    return channels;
}

// The order matters: Request needs the target that Service has just checked, and it must come
// before the driver is moved into the run. For a from-operation this is the moment the object
// jumps to its start values. The driver was built by the caller beforehand, so wrongly typed
// values it read are logged even when the launch is then refused.
void Launch(const char* operation, GameObject* target, const TweenArgs& args,
            std::unique_ptr<TweenDriver> driver) {
    TweenModule* service = Service(operation, target);
    if (!service) return;
    WarnUnknownKeys(operation, args);
    driver->Request(*target);
    // The run is stamped with the current frame number; the service skips runs created in the
    // frame it is stepping, so a new run does not use up time that passed before its request.
    auto run = std::make_unique<TweenRun>(target, TimingOf(args), std::move(driver),
                                          Engine::Current().Clock().frameCount);
    run->SetOnComplete(args.Text("oncomplete"), args.Target("oncompletetarget"));
    service->Add(std::move(run));
}

void LaunchVector(const char* operation, GameObject* target, const TweenArgs& args, VectorChannel channel,
                  VectorGoal goal, bool wholePosition) {
    Launch(operation, target, args, std::make_unique<VectorTween>(channel, goal, Axes(args, wholePosition)));
}

VectorChannel PositionChannel(const TweenArgs& args) {
    return args.Flag("islocal", false) ? VectorChannel::LocalPosition : VectorChannel::Position;
}

}  // namespace

void Tween::MoveTo(GameObject* target, const TweenArgs& args) {
    LaunchVector("move-to", target, args, PositionChannel(args), VectorGoal::To, true);
}
void Tween::MoveFrom(GameObject* target, const TweenArgs& args) {
    LaunchVector("move-from", target, args, PositionChannel(args), VectorGoal::From, true);
}
void Tween::MoveBy(GameObject* target, const TweenArgs& args) {
    Launch("move-by", target, args, std::make_unique<RelativeMove>(Amounts(args)));
}
void Tween::MoveAdd(GameObject* target, const TweenArgs& args) {
    Launch("move-add", target, args, std::make_unique<RelativeMove>(Amounts(args)));
}

void Tween::ScaleTo(GameObject* target, const TweenArgs& args) {
    LaunchVector("scale-to", target, args, VectorChannel::LocalScale, VectorGoal::To, false);
}
void Tween::ScaleFrom(GameObject* target, const TweenArgs& args) {
    LaunchVector("scale-from", target, args, VectorChannel::LocalScale, VectorGoal::From, false);
}
void Tween::ScaleBy(GameObject* target, const TweenArgs& args) {
    LaunchVector("scale-by", target, args, VectorChannel::LocalScale, VectorGoal::Multiply, false);
}
void Tween::ScaleAdd(GameObject* target, const TweenArgs& args) {
    LaunchVector("scale-add", target, args, VectorChannel::LocalScale, VectorGoal::Add, false);
}
void Tween::PunchScale(GameObject* target, const TweenArgs& args) {
    Launch("punch-scale", target, args, std::make_unique<PunchScaleTween>(Axes(args, false)));
}

void Tween::RotateTo(GameObject* target, const TweenArgs& args) {
    const VectorChannel channel =
        args.Flag("islocal", false) ? VectorChannel::LocalEulerAngles : VectorChannel::EulerAngles;
    LaunchVector("rotate-to", target, args, channel, VectorGoal::To, false);
}
void Tween::RotateAdd(GameObject* target, const TweenArgs& args) {
    Launch("rotate-add", target, args, std::make_unique<RelativeTurn>(Amounts(args)));
}

void Tween::ValueTo(GameObject* target, const TweenArgs& args) {
    // The tweened object stands in only when "onupdatetarget" is absent or of the wrong kind. A
    // reference that was given but is null stays null and is not replaced.
    Ref<GameObject> receiver = args.Target("onupdatetarget").value_or(Ref<GameObject>(target));
    Launch("value-to", target, args,
           std::make_unique<ValueTween>(args.Number("from", 0.0f), args.Number("to", 0.0f),
                                        args.Text("onupdate"), receiver));
}

void Tween::FadeTo(GameObject* target, const TweenArgs& args) {
    Launch("fade-to", target, args,
           std::make_unique<ColorTween>(ColorTween::Goal::To, Channels(args, false)));
}
void Tween::FadeFrom(GameObject* target, const TweenArgs& args) {
    Launch("fade-from", target, args,
           std::make_unique<ColorTween>(ColorTween::Goal::From, Channels(args, false)));
}
void Tween::ColorFrom(GameObject* target, const TweenArgs& args) {
    Launch("color-from", target, args,
           std::make_unique<ColorTween>(ColorTween::Goal::From, Channels(args, true)));
}

GameObject* Tween::CameraFadeAdd() {
    TweenModule* service = TweenModule::Current();
    if (!service) {
        log::Error("camera fade: this engine has no tween service");
        return nullptr;
    }
    // An existing overlay is returned as it stands, with its colour and runs untouched, so
    // repeated calls do not pile up overlays.
    if (GameObject* existing = service->CameraFadeOverlay()) return existing;
    GameObject* overlay = GameObject::Create("CameraFade");
    overlay->AddComponent<CameraFadeOverlay>();
    service->SetCameraFadeOverlay(overlay);
    return overlay;
}

void Tween::CameraFadeFrom(float amount, float time) {
    GameObject* overlay = CameraFadeAdd();
    if (!overlay) return;
    // "Clears" means down to nothing, whatever an earlier fade left behind.
    Stop(overlay);
    // The colour must be cleared before ColorFrom, which animates back to what it finds at the
    // request. With amount 0.8 the overlay goes to 0 here, is set to 0.8 by the request and fades
    // to 0 again. Left at 0.3 by a stopped fade, it would end at 0.3.
    if (auto* color = overlay->GetComponent<CameraFadeOverlay>()) color->SetColor(glm::vec4(0.0f));
    ColorFrom(overlay, TweenArgs{{"a", amount}, {"time", time}});
}

void Tween::Stop(GameObject* target) {
    if (TweenModule* service = TweenModule::Current()) service->Stop(target);
}

// Without an engine or a tween service nothing can be running, so the answer is false and no error
// is logged.
bool Tween::IsRunning(const GameObject* target) {
    TweenModule* service = TweenModule::Current();
    return service && service->IsRunning(target);
}

}  // namespace sk
