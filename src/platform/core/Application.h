#pragma once

namespace sk {

class Application {
public:
    static void Quit();
};

}  // namespace sk
