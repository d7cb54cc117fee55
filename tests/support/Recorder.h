// A component that writes every hook it receives into a shared journal, for lifecycle tests.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace test {

// Turns each engine hook, and the Ping and Echo calls, into one entry of label, dot and hook, such
// as "r.Awake", appended to a journal the test owns. Recorders that share a journal give one list,
// so its order shows the order of calls across objects.
class Recorder : public sk::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }
    void Echo(const std::string& text) { Note("Echo:" + text); }

    const sk::MethodTable& Methods() const override {
        static const auto table = sk::MethodTable().Add("Ping", &Recorder::Ping).Add("Echo", &Recorder::Echo);
        return table;
    }

private:
    void Note(const std::string& hook) {
        // Hooks that run before a test sets the journal are dropped without a trace.
        if (journal) journal->push_back(label + "." + hook);
    }
};

}  // namespace test
