#include "host/ClientIdeSystem.h"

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
}  // namespace

void ClientIdeSystem::ClientCell(const std::string& name, const std::string& parameter) {
    sk::log::Info("host command {} \"{}\"", name, parameter);
    sk::HostBridge::Current()->Send(name, parameter);
}

void ClientIdeSystem::Control(const std::string& name) {
    ClientCell(name, "");
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter) {
    ClientCell(name, parameter);
}
void ClientIdeSystem::Control(const std::string& name, bool test) {
    ClientCell(Named(name, test), "");
}
void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test) {
    ClientCell(Named(name, test), parameter);
}
void ClientIdeSystem::Control(const std::string& name, int index) {
    ClientCell(name, std::to_string(index));
}

std::string ClientIdeSystem::AudioCommandName(int name) {
    static const char* const names[] = {"PlayMusic", "PlaySound", "SetMusic",   "SetSound",
                                        "StopMusic", "StopSound", "PauseMusic", "PauseSound"};
    return name >= 1 && name <= 8 ? names[name - 1] : "Audio" + std::to_string(name);
}
void ClientIdeSystem::Control(int name, const std::string& res) {
    ClientCell(AudioCommandName(name), res);
}
void ClientIdeSystem::Control(int name, const std::string& res, bool loop) {
    ClientCell(AudioCommandName(name), res + "," + Flag(loop));
}
void ClientIdeSystem::Control(int name, const std::string& res, bool loop, float openTime, float duration) {
    ClientCell(AudioCommandName(name),
               res + "," + Flag(loop) + "," + Number(openTime) + "," + Number(duration));
}
void ClientIdeSystem::Control(int name, bool res) {
    ClientCell(AudioCommandName(name), Flag(res));
}
void ClientIdeSystem::Control(int name) {
    ClientCell(AudioCommandName(name), "");
}
