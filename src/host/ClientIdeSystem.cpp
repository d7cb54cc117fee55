/*
 * Sends commands to the host as a name and one string. The string forms pass through Plain, which
 * applies the video rule, while the audio forms turn their number into a name and join their
 * values into text. Both end in ClientCell, which logs the command and hands it to the current
 * host bridge.
 */
#include "host/ClientIdeSystem.h"

#include "host/ClientIde.h"
#include "host/ClientIdeMessage.h"

#include "platform/core/Log.h"
#include "platform/hostbridge/HostBridge.h"

namespace {
std::string Named(const std::string& name, bool test) {
    return test ? "Test" + name : name;
}
std::string Flag(bool value) {
    return value ? "true" : "false";
}
std::string Number(float value) {
    return fmt::format("{}", value);
}
// A plain send of the video command leaves no pending video result behind (the game makes none).
void Plain(const std::string& name, const std::string& parameter) {
    // Clearing the slot means a later callMsg or callFail finds nothing to call. A missing bridge
    // draws no warning here, as no answer is expected.
    if (name == ClientIde::Video || name == ClientIde::TestVideo)
        if (ClientIdeMessage* bridge = ClientIdeMessage::Instance.Get()) bridge->Action = nullptr;
    ClientIdeSystem::ClientCell(name, parameter);
}
}  // namespace

void ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
    sk::log::Info("host command {} \"{}\"", name, parameter);
    sk::HostBridge::Current()->Send(name, parameter);
}

void ClientIdeSystem::Control(const std::string& name) {
    Plain(name, "");
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter) {
    Plain(name, parameter);
}
void ClientIdeSystem::Control(const std::string& name, bool test) {
    // Named runs first, so Plain recognises "TestADShowVideo" as well as the plain name.
    Plain(Named(name, test), "");
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test) {
    Plain(Named(name, test), parameter);
}
void ClientIdeSystem::Control(const std::string& name, int index) {
    Plain(name, std::to_string(index));
}

std::string ClientIdeSystem::AudioCommandName(int name) {
    static const char* const names[] = {"PlayMusic", "PlaySound", "SetMusic",   "SetSound",
                                        "StopMusic", "StopSound", "PauseMusic", "PauseSound"};
    // The commands count from 1 and the table from 0, so 1 gives "PlayMusic" and 8 "PauseSound"; a
    // number outside the table, such as 9, gives "Audio9".
    return name >= 1 && name <= 8 ? names[name - 1] : "Audio" + std::to_string(name);
}
void ClientIdeSystem::Control(int name, const std::string& res) {
    ClientCell(AudioCommandName(name), res);
}
void ClientIdeSystem::Control(int name, const std::string& res, bool loop) {
    ClientCell(AudioCommandName(name), res + "," + Flag(loop));
}
void ClientIdeSystem::Control(int name, const std::string& res, bool loop, float openTime, float duration) {
    // The order is resource, loop, open time, duration: "a", true, 0.5 and 1.5 go out as
    // "a,true,0.5,1.5".
    ClientCell(AudioCommandName(name),
               res + "," + Flag(loop) + "," + Number(openTime) + "," + Number(duration));
}
void ClientIdeSystem::Control(int name, bool res) {
    ClientCell(AudioCommandName(name), Flag(res));
}
void ClientIdeSystem::Control(int name) {
    ClientCell(AudioCommandName(name), "");
}
