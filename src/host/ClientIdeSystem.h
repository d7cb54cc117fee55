// The one way the game sends a command to the native host: a command name and one string, never waited
// for. The forms with a `test` flag send "Test" + name when it is true (every ad request does).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ChannelObj;
namespace sk::ui {
struct Sprite;
}

struct ClientIdeSystem {
    static void Control(const std::string& name);
    static void Control(const std::string& name, const std::string& parameter);
    static void Control(const std::string& name, bool test);
    static void Control(const std::string& name, const std::string& parameter, bool test);
    static void Control(const std::string& name, int index);
    // The host's audio commands (ClientIde's integer constants); this game sends none of them. They go
    // out under the constant's name ("PlayMusic" …) with the resource, loop flag and times joined by ",".
    static void Control(int name, const std::string& res);
    static void Control(int name, const std::string& res, bool loop);
    static void Control(int name, const std::string& res, bool loop, float openTime, float duration);
    static void Control(int name, bool res);
    static void Control(int name);

    // Requests with an answer: each parks its callback with the bridge (ClientIdeMessage), then sends.
    // Whenever the name sent is the rewarded video's, the callback becomes the one pending video result,
    // replacing an earlier one; the plain sends above pass through the same rule with no callback.
    using BoolReply = std::function<void(bool)>;
    using TextReply = std::function<void(const std::string&)>;
    using PathsReply = std::function<void(const std::vector<std::string>&)>;
    using ImageReply = std::function<void(std::shared_ptr<sk::ui::Sprite>)>;
    using ChannelReply = std::function<void(const ChannelObj&)>;
    static void Control(const std::string& name, const std::string& parameter, bool test, BoolReply callback);
    static void Control(const std::string& name, BoolReply callback);
    // The shortcut questions queue their callback as a yes/no request; any other name is a video's.
    static void Control(const std::string& name, const std::string& parameter, BoolReply callback);
    static void Control(const std::string& name, TextReply callback);
    static void Control(const std::string& name, PathsReply callback);
    static void Control(const std::string& name, const std::string& parameter, ImageReply callback);
    static void Control(const std::string& name, int parameter, ImageReply callback);
    static void Control(const std::string& name, ChannelReply callback);
    static void Control(const std::string& name, const std::string& parameter, ChannelReply callback);

    // The low-level send: one call on the host, one log line.
    static void ClientCell(const std::string& name, const std::string& parameter);

    // Disambiguates string literals, which would otherwise pick the bool forms.
    static void Control(const char* name) { Control(std::string(name)); }
    static void Control(const char* name, const char* parameter) {
        Control(std::string(name), std::string(parameter));
    }
    static void Control(const char* name, bool test) { Control(std::string(name), test); }
    static void Control(const char* name, int index) { Control(std::string(name), index); }
    static void Control(const char* name, const char* parameter, bool test) {
        Control(std::string(name), std::string(parameter), test);
    }

    static std::string AudioCommandName(int name);
};
