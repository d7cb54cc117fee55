// The static faces of the engine that game code calls: clock, scenes, random numbers, quit.
#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace sk {

// Forwards each call to whichever engine Engine::Current() returns at that moment, so nothing is
// cached here and a newly created engine takes over at once. The clock, the random generator and
// the scene state all live in that engine, which must exist before a call.
float Time::DeltaTime() {
    const TimeState& t = Engine::Current().Clock();
    // Lets the same movement code work in FixedUpdate and Update: a fixed step sees 0.02 by
    // default, whatever the frame took.
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Engine::Current().Clock().unscaledDeltaTime;
}
double Time::GameTime() {
    return Engine::Current().Clock().time;
}
double Time::UnscaledTime() {
    return Engine::Current().Clock().unscaledTime;
}
float Time::TimeScale() {
    return Engine::Current().Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Zero is allowed and freezes scaled time; a negative scale becomes 0, so the game clock
    // cannot run backwards.
    Engine::Current().Clock().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return Engine::Current().Clock().fixedDeltaTime;
}
int Time::FrameCount() {
    return Engine::Current().Clock().frameCount;
}

void SceneManager::LoadScene(const std::string& name) {
    // The switch waits for the end of the frame, so the caller's remaining code still runs in the
    // old scene.
    Engine::Current().LoadScene(name);
}
void SceneManager::LoadScene(int buildIndex) {
    Engine::Current().LoadScene(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Engine::Current().LoadSceneAsync(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Current().LoadSceneAsync(buildIndex);
}
const std::string& SceneManager::ActiveSceneName() {
    return Engine::Current().ActiveSceneName();
}
int SceneManager::ActiveSceneIndex() {
    return Engine::Current().ActiveSceneIndex();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without drawing, leaving the random sequence where it
    // was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine::Current().RandomEngine());
}
float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return d(Engine::Current().RandomEngine());
}
float Random::Value() {
    return Range(0.0f, 1.0f);
}
void Random::Seed(unsigned seed) {
    // Restarts the one sequence that both Range overloads and Value draw from.
    Engine::Current().RandomEngine().seed(seed);
}

void Application::Quit() {
    Engine::Current().Quit();
}

}  // namespace sk
