// Several sources feeding one state in turn, e.g. a script's input over a real window's, so scripts
// drive windowed runs the same way they drive headless ones.
#pragma once
#include <memory>
#include <vector>

#include "platform/input/InputSource.h"

namespace sk {

class LayeredInputSource : public InputSource {
public:
    void Add(std::unique_ptr<InputSource> source) { sources_.push_back(std::move(source)); }
    void Poll(InputState& state, float deltaSeconds) override {
        for (auto& source : sources_) source->Poll(state, deltaSeconds);
    }

private:
    std::vector<std::unique_ptr<InputSource>> sources_;
};

}  // namespace sk
