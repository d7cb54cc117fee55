// The reply forms of the sender: park the callback with the bridge, then send as the plain forms do.
#include "host/ClientIde.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "platform/core/Log.h"

namespace {

// Without a bridge nothing can answer; the command still goes out, as the host may act on it anyway.
ClientIdeMessage* Bridge(const std::string& name) {
    // Callers park the callback before they send, so an answer that comes quickly finds it in
    // place.
    ClientIdeMessage* bridge = ClientIdeMessage::Instance.Get();
    if (!bridge) sk::log::Warn("host command {}: no host bridge in this run, so its answer is lost", name);
    return bridge;
}

bool IsVideo(const std::string& name) {
    // Both names are needed because the test prefix has already been added by the time the name
    // gets here.
    return name == ClientIde::Video || name == ClientIde::TestVideo;
}

bool IsShortcutQuestion(const std::string& name) {
    return name == ClientIde::hasShortcut || name == ClientIde::installShortcut ||
           name == ClientIde::isShortcut;
}

void SendWithVideoRule(const std::string& name, const std::string& parameter,
                       ClientIdeSystem::BoolReply callback) {
    // Only a video name has its callback kept, in the single slot that callMsg and callFail
    // answer. For other names it is dropped uncalled and the command is still sent; no bridge is
    // looked up, so no warning appears either.
    if (IsVideo(name))
        if (ClientIdeMessage* bridge = Bridge(name)) bridge->Action = std::move(callback);
    ClientIdeSystem::ClientCell(name, parameter);
}

}  // namespace

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, bool test,
                              BoolReply callback) {
    // The prefix goes on first, so that the video rule judges the name really sent.
    SendWithVideoRule(test ? "Test" + name : name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, BoolReply callback) {
    SendWithVideoRule(name, "", std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, BoolReply callback) {
    // Shortcut questions wait in the queue that callBool serves, since several can be open at
    // once; everything else falls under the video rule.
    if (!IsShortcutQuestion(name)) {
        SendWithVideoRule(name, parameter, std::move(callback));
        return;
    }
    if (ClientIdeMessage* bridge = Bridge(name)) bridge->ActionBool.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::Control(const std::string& name, TextReply callback) {
    // One slot, not a queue: a second request made before the reply replaces the first, whose
    // callback is then never called.
    if (ClientIdeMessage* bridge = Bridge(name)) bridge->ActionString = std::move(callback);
    ClientCell(name, "");
}

void ClientIdeSystem::Control(const std::string& name, PathsReply callback) {
    if (ClientIdeMessage* bridge = Bridge(name)) bridge->ActionAb = std::move(callback);
    ClientCell(name, "");
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, ImageReply callback) {
    // Replies carry no request number that is matched here, so the host has to answer pictures in
    // the order they were asked for.
    if (ClientIdeMessage* bridge = Bridge(name)) bridge->ActionIMG.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::Control(const std::string& name, int parameter, ImageReply callback) {
    Control(name, std::to_string(parameter), std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, ChannelReply callback) {
    Control(name, std::string(), std::move(callback));
}

void ClientIdeSystem::Control(const std::string& name, const std::string& parameter, ChannelReply callback) {
    // Each request takes one callChannel message, oldest first, and gets the full settings
    // whatever its name or parameter was.
    if (ClientIdeMessage* bridge = Bridge(name)) bridge->ActionCh.push_back(std::move(callback));
    ClientCell(name, parameter);
}
