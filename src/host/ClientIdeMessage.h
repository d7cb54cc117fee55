// The receiving half of the link to the native host: the host calls this component's methods by name with
// one string (the engine delivers them on the main loop), and requests that expect an answer park their
// callback here first. Replies match requests by kind only: one pending slot or one queue per kind.
// Exactly one bridge lives at a time and it survives scene changes; a copy in a later scene removes itself.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/HostMessages.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
struct Sprite;
}

using HostImage = std::shared_ptr<sk::ui::Sprite>;  // null: no picture

class ClientIdeMessage : public sk::Component {
public:
    struct Statics {
        sk::Ref<ClientIdeMessage> Instance;
        float OldorthographicSize = 0.0f;
    };
    static Statics statics;
    static inline sk::Ref<ClientIdeMessage>& Instance = statics.Instance;
    static inline float& OldorthographicSize = statics.OldorthographicSize;

    std::function<void(bool)> Action;
    std::deque<std::function<void(HostImage)>> ActionIMG;
    std::deque<std::function<void(const ChannelObj&)>> ActionCh;
    std::deque<std::function<void(bool)>> ActionBool;
    std::function<void(const std::string&)> ActionString;
    std::function<void(const std::vector<std::string>&)> ActionAb;

    Channel initChannel = Channel::Null;
    std::string mail;
    int AGE = 0;
    std::string SCIauthor;
    std::string SCInumber;
    bool showMail = false;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showAdView = false;
    bool showAdIconView = false;
    bool showSideCard = false;
    std::vector<bool> entranceArr;
    std::vector<HostImage> customizeImgArr;
    Platform platform = Platform::Null;
    int safeSize = 0;
    int width = 1280;
    int height = 800;
    int lastWidth = 0;
    int lastHeight = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    const sk::MethodTable& Methods() const override;

    // Messages from the host.
    void callMsg(const std::string& text);
    void callFail(const std::string& text);
    void callChannel(const std::string& info);
    void callImgArr(const std::string& imgStr);
    void callBool(const std::string& text);
    void callYSVal(const std::string& text);
    void callAbPath(const std::string& paths);
    void abMask(const std::string& ignored);
    void callAcceptOperate(const std::string& type);
    void callNaviteData(const std::string& json);
    void hideNavite(const std::string& ignored);
    void callIconNaviteData(const std::string& json);
    void IconSetActive(const std::string& text);
    void hideIconNavite(const std::string& ignored);
    void callSHowPP(const std::string& text);
    void OpenPrivacyPolicy(const std::string& ignored);
    void AdjustCanvasScalers(const std::string& info);

    std::vector<bool> StringToBoolList(const std::string& input, const std::string& splitter);
    static HostImage ConvertFromBase64(const std::string& base64String);

    ChannelObj CurrentChannel() const;

private:
    void OnSceneLoaded();
    void ResetChannel();
    bool duplicate_ = false;
    sk::Ref<sk::GameObject> sceneMarker_;  // lives in the current scene only: gone means a new scene
};
inline ClientIdeMessage::Statics ClientIdeMessage::statics;
