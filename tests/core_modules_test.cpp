// Modules sit in typed slots; the slot, not the order of adding, decides when each one's hooks run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace {

using Journal = std::vector<std::string>;

// Each slot value makes a separate class, so GetModule can tell the probes apart by type alone.
// Every hook appends its own name and the probe's to one shared journal, which therefore holds the
// order of calls across all modules.
template <sk::ModuleSlot Slot>
class Probe : public sk::EngineModule {
public:
    static constexpr sk::ModuleSlot kSlot = Slot;
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void PollInput() override { Note("poll"); }
    void DeliverMessages() override { Note("deliver"); }
    void PhysicsStep(float) override { Note("step"); }
    void AfterRoutines() override { Note("routines"); }
    void Render() override { Note("render"); }
    void BeginGuiPass(sk::GuiPass pass) override {
        // Other GUI passes leave no entry, so the expected list needs just one repaint per module.
        if (pass == sk::GuiPass::Repaint) Note("repaint");
    }
    void EndFrame() override { Note("end"); }

private:
    void Note(const char* hook) { journal_.push_back(std::string(hook) + " " + name_); }
    // A reference, so the journal must outlive the probes; the test declares it before the engine
    // that owns them.
    Journal& journal_;
    std::string name_;
};

TEST(ModuleSlots, HooksRunInSlotOrderWhateverTheOrderOfAdding) {
    Journal j;
    sk::Engine engine;
    // The adding order is the exact reverse of the slot order expected below, so calling hooks in
    // order of adding would put gui first and fail.
    auto* gui = engine.AddModule(std::make_unique<Probe<sk::ModuleSlot::Gui>>(j, "gui"));
    engine.AddModule(std::make_unique<Probe<sk::ModuleSlot::Render>>(j, "render"));
    engine.AddModule(std::make_unique<Probe<sk::ModuleSlot::Physics>>(j, "physics"));
    engine.AddModule(std::make_unique<Probe<sk::ModuleSlot::Host>>(j, "host"));
    auto* input = engine.AddModule(std::make_unique<Probe<sk::ModuleSlot::Input>>(j, "input"));
    EXPECT_EQ((engine.GetModule<Probe<sk::ModuleSlot::Gui>>()), gui);
    EXPECT_EQ((engine.GetModule<Probe<sk::ModuleSlot::Input>>()), input);
    // No probe was added for Tween, so asking for its type gives null, not a neighbouring slot's
    // module.
    EXPECT_EQ((engine.GetModule<Probe<sk::ModuleSlot::Tween>>()), nullptr);

    engine.RunFrame(0.02f);  // exactly one fixed step
    // One row per hook: all five modules finish a hook before any starts the next. Comparing the
    // whole list also catches a missing or repeated call.
    const Journal order = {
        "poll input",     "poll host",     "poll physics",     "poll render",     "poll gui",
        "deliver input",  "deliver host",  "deliver physics",  "deliver render",  "deliver gui",
        "step input",     "step host",     "step physics",     "step render",     "step gui",
        "routines input", "routines host", "routines physics", "routines render", "routines gui",
        "render input",   "render host",   "render physics",   "render render",   "render gui",
        "repaint input",  "repaint host",  "repaint physics",  "repaint render",  "repaint gui",
        "end input",      "end host",      "end physics",      "end render",      "end gui",
    };
    EXPECT_EQ(j, order);
}

}  // namespace
