// Scene loading as game code asks for it. Scenes are registered with the engine by name, in build order.
#pragma once
#include <memory>
#include <string>

#include "platform/core/AsyncOperation.h"

namespace sk {

class SceneManager {
public:
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static const std::string& ActiveSceneName();
    static int ActiveSceneIndex();
};

}  // namespace sk
