/*
 * Turns the host's text messages into calls on the game: answers to parked callbacks, stored
 * channel settings, and orders to the ad, mask, operation and privacy views. A message is found by
 * name in Methods, its text is parsed, and the result goes to the callback parked by
 * ClientIdeSystem or to the first live view of the right type. Awake registers the one instance
 * before telling the host it is ready. Update watches for scene changes and then refits the camera
 * and canvases.
 */
#include "host/ClientIdeMessage.h"

#include "host/ADCanvasIconInfo.h"
#include "host/ADCanvasInfo.h"
#include "host/AdFeed.h"
#include "host/ClientIde.h"
#include "host/ClientIdeSystem.h"
#include "host/JADMask.h"
#include "host/JOperateFunction.h"
#include "host/JPrivacyPolicy.h"
#include "host/LiveComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Sprite.h"
#include "platform/render/Base64.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"

namespace {

void LogProblems(const char* message, const hostmsg::Problems& problems) {
    for (const std::string& problem : problems) sk::log::Warn("host message {}: {}", message, problem);
}

// Taken out of its slot before the call, so a callback that asks again is not cleared afterwards.
template <class F>
F Take(F& slot) {
    // A moved-from std::function is left in an unspecified state, so the slot is also set to null;
    // the callers' "is anything pending" tests depend on that.
    F taken = std::move(slot);
    slot = nullptr;
    return taken;
}
template <class F>
F TakeOldest(std::deque<F>& queue) {
    // The queue must not be empty, which callers check first. The entry is popped before its
    // callback runs, so a callback that queues a new request adds it behind the ones still
    // waiting.
    F taken = std::move(queue.front());
    queue.pop_front();
    return taken;
}

}  // namespace

const sk::MethodTable& ClientIdeMessage::Methods() const {
    // Built once, on the first call. The strings are the names the host calls by, so a method can
    // be renamed freely in C++ only while its string here stays the same.
    static const auto table = sk::MethodTable()
                                  .Add("callMsg", &ClientIdeMessage::callMsg)
                                  .Add("callFail", &ClientIdeMessage::callFail)
                                  .Add("callChannel", &ClientIdeMessage::callChannel)
                                  .Add("callImgArr", &ClientIdeMessage::callImgArr)
                                  .Add("callBool", &ClientIdeMessage::callBool)
                                  .Add("callYSVal", &ClientIdeMessage::callYSVal)
                                  .Add("callAbPath", &ClientIdeMessage::callAbPath)
                                  .Add("abMask", &ClientIdeMessage::abMask)
                                  .Add("callAcceptOperate", &ClientIdeMessage::callAcceptOperate)
                                  .Add("callNaviteData", &ClientIdeMessage::callNaviteData)
                                  .Add("hideNavite", &ClientIdeMessage::hideNavite)
                                  .Add("callIconNaviteData", &ClientIdeMessage::callIconNaviteData)
                                  .Add("IconSetActive", &ClientIdeMessage::IconSetActive)
                                  .Add("hideIconNavite", &ClientIdeMessage::hideIconNavite)
                                  .Add("callSHowPP", &ClientIdeMessage::callSHowPP)
                                  .Add("OpenPrivacyPolicy", &ClientIdeMessage::OpenPrivacyPolicy)
                                  .Add("AdjustCanvasScalers", &ClientIdeMessage::AdjustCanvasScalers);
    return table;
}

void ClientIdeMessage::Awake() {
    // A second bridge marks itself before asking to be destroyed and returns without touching
    // Instance or sending Ready, so the first bridge keeps its callbacks and settings.
    if (Instance && Instance.Get() != this) {
        duplicate_ = true;
        sk::Destroy(GetGameObject());
        return;
    }
    Instance = this;
    sk::DontDestroyOnLoad(GetGameObject());
    ResetChannel();
    // Sent last: Instance is set and the channel fields are at their defaults by now, so settings
    // the host sends in answer are not wiped by ResetChannel.
    ClientIdeSystem::Control(ClientIde::Ready);
}

void ClientIdeMessage::OnDestroy() {
    // Only the registered bridge clears Instance; a duplicate going away must not unhook the one
    // still working.
    if (!duplicate_ && Instance.Get() == this) Instance = nullptr;
}

void ClientIdeMessage::Start() {
    sceneMarker_ = sk::GameObject::Create("ClientIdeMessage.scene");
}

void ClientIdeMessage::Update() {
    // The marker is an ordinary object, not kept across loads as the bridge is, so it goes away
    // with its scene and the reference turns false. The new marker then makes this run once per
    // scene change, not on each frame.
    if (sceneMarker_) return;
    sceneMarker_ = sk::GameObject::Create("ClientIdeMessage.scene");
    OnSceneLoaded();
}

void ClientIdeMessage::OnSceneLoaded() {
    // Read before AdjustCanvasScalers, which may enlarge the same camera; read afterwards, the
    // enlarged size would become the base for later adjustments. Without an orthographic main
    // camera the earlier value stays.
    if (sk::Camera* camera = sk::Camera::Main(); camera && camera->orthographic)
        OldorthographicSize = camera->orthographicSize;
    AdjustCanvasScalers("");
}

void ClientIdeMessage::ResetChannel() {
    initChannel = Channel::Null;
    showSideCard = showMail = moreGames = ysclBtn = showAdIcon = showLogout = false;
    mail.clear();
    platform = Platform::Null;
    safeSize = 0;
}

ChannelObj ClientIdeMessage::CurrentChannel() const {
    // The arguments go by position and many neighbours are bools, so two swapped ones would still
    // compile; keep the order in step with ChannelObj's constructor.
    return ChannelObj(initChannel, platform, mail, moreGames, ysclBtn, showMail, showAdIcon, showLogout,
                      showExit, showSideCard, safeSize, entranceArr, SCIauthor, SCInumber, AGE);
}

void ClientIdeMessage::callMsg(const std::string& text) {
    // Empty text is no answer and leaves the callback waiting; any other text counts as success,
    // whatever it says.
    if (text.empty() || !Action) return;
    Take(Action)(true);
}

void ClientIdeMessage::callFail(const std::string&) {
    if (!Action) return;
    Take(Action)(false);
}

// Stores new settings if there are any, then answers the oldest waiting request with what the
// bridge holds. Empty or unreadable text changes no field but still answers, so the asker gets the
// settings held so far. One message serves one request: two queued requests need two messages.
void ClientIdeMessage::callChannel(const std::string& info) {
    if (info.empty()) {
        sk::log::Info("channel settings: none from the host; the defaults stay");
    } else {
        hostmsg::Problems problems;
        auto parsed = hostmsg::ParseChannel(info, &problems);
        LogProblems("callChannel", problems);
        if (!parsed) {
            sk::log::Error("host message callChannel: {}; the settings stay", parsed.Error());
        } else {
            const ChannelObj& c = *parsed;
            initChannel = c.initChannel;
            mail = c.mail;
            moreGames = c.moreGames;
            ysclBtn = c.ysclBtn;
            showMail = c.showMail;
            showAdIcon = c.showAdIcon;
            showExit = c.showExit;
            showLogout = c.showLogout;
            platform = c.platform;
            showSideCard = c.showSideCard;
            safeSize = c.safeSize;
            entranceArr = c.entranceArr;
            SCIauthor = c.SCIauthor;
            SCInumber = c.SCInumber;
            AGE = c.AGE;
        }
    }
    // The host may send settings unasked; they are stored above and there is nobody to tell.
    if (ActionCh.empty()) return;
    TakeOldest(ActionCh)(CurrentChannel());
}

std::vector<bool> ClientIdeMessage::StringToBoolList(const std::string& input, const std::string& splitter) {
    hostmsg::Problems problems;
    std::vector<bool> list = hostmsg::StringToBoolList(input, splitter, &problems);
    for (const std::string& problem : problems) sk::log::Error("{}", problem);
    return list;
}

void ClientIdeMessage::callImgArr(const std::string& imgStr) {
    auto reply = hostmsg::ParseImageReply(imgStr);
    if (!reply) {
        sk::log::Error("host message callImgArr: {}", reply.Error());
        return;
    }
    // A reply that did not parse has returned above without using up a queue entry, so its request
    // is still waiting.
    if (ActionIMG.empty()) {
        sk::log::Warn("host message callImgArr: no picture was asked for");
        return;
    }
    auto callback = TakeOldest(ActionIMG);
    // Picture data wins over the index. If it does not decode, the callback gets null and no
    // default picture is tried.
    if (!reply->data.empty()) {
        callback(ConvertFromBase64(reply->data));
        return;
    }
    // The host counts pictures from 1. With four defaults, index 4 gives slot 3, while 0 gives -1
    // and 5 gives 4, both refused below.
    const int slot = reply->index - 1;
    if (slot < 0 || slot >= int(customizeImgArr.size())) {
        sk::log::Error("host message callImgArr: no default picture {} (there are {})", reply->index,
                       customizeImgArr.size());
        // The request has already left the queue, so it is answered with null; otherwise its asker
        // would never hear back.
        callback(nullptr);
        return;
    }
    sk::log::Info("host picture {}: the default is used", reply->index);
    callback(customizeImgArr[size_t(slot)]);
}

void ClientIdeMessage::callBool(const std::string& text) {
    if (ActionBool.empty()) {
        sk::log::Warn("host message callBool: no yes/no question was asked");
        return;
    }
    auto callback = TakeOldest(ActionBool);
    // A request parked with an empty callback still uses up its reply, which keeps later replies
    // matched to their own requests. Only the exact text "true" means yes.
    if (callback) callback(text == "true");
}

void ClientIdeMessage::callYSVal(const std::string& text) {
    // Unlike callMsg, empty text is passed on as the answer.
    if (!ActionString) return;
    Take(ActionString)(text);
}

void ClientIdeMessage::callAbPath(const std::string& paths) {
    if (!ActionAb) return;
    auto parsed = hostmsg::ParseStringArray(paths);
    // Text that does not parse leaves the callback parked, so a later readable message can still
    // answer it.
    if (!parsed) {
        sk::log::Error("host message callAbPath: {}", parsed.Error());
        return;
    }
    Take(ActionAb)(*parsed);
}

void ClientIdeMessage::abMask(const std::string&) {
    if (JADMask* mask = host::FirstLive<JADMask>(); mask && mask->View) mask->View->SetActive(false);
}

void ClientIdeMessage::callAcceptOperate(const std::string& type) {
    if (JOperateFunction* operate = host::FirstLive<JOperateFunction>())
        operate->AcceptOperate(type);
    else
        sk::log::Warn("host message callAcceptOperate: no operation handler in this scene");
}

void ClientIdeMessage::callNaviteData(const std::string& json) {
    hostmsg::Problems problems;
    auto ad = adfeed::ParseNativeAd(json, &problems);
    // Problems are logged as warnings even when the ad is usable; only an ad that fails to parse
    // stops here.
    LogProblems("callNaviteData", problems);
    if (!ad) {
        sk::log::Error("host message callNaviteData: {}", ad.Error());
        return;
    }
    ADCanvasInfo* view = host::FirstLive<ADCanvasInfo>();
    if (!view) {
        // "No ad" needs no view to say so.
        if (!ad->adList.empty()) sk::log::Warn("native ad dropped: add the native-ad view to this scene");
        return;
    }
    view->showNativeAD(*ad);
}

void ClientIdeMessage::hideNavite(const std::string&) {
    if (ADCanvasInfo* view = host::FirstLive<ADCanvasInfo>()) view->onCallNativeClose();
}

// Takes the same ad form as callNaviteData but looks for the icon view, so either view can be in a
// scene without the other.
void ClientIdeMessage::callIconNaviteData(const std::string& json) {
    hostmsg::Problems problems;
    auto ad = adfeed::ParseNativeAd(json, &problems);
    LogProblems("callIconNaviteData", problems);
    if (!ad) {
        sk::log::Error("host message callIconNaviteData: {}", ad.Error());
        return;
    }
    ADCanvasIconInfo* view = host::FirstLive<ADCanvasIconInfo>();
    if (!view) {
        // "No ad" needs no view to say so.
        if (!ad->adList.empty()) sk::log::Warn("icon ad dropped: add the icon-ad view to this scene");
        return;
    }
    view->showNativeAD(*ad);
}

void ClientIdeMessage::IconSetActive(const std::string& text) {
    if (ADCanvasIconInfo* view = host::FirstLive<ADCanvasIconInfo>()) view->setIconShow(text == "true");
}

void ClientIdeMessage::hideIconNavite(const std::string&) {
    if (ADCanvasIconInfo* view = host::FirstLive<ADCanvasIconInfo>()) view->onCallNativeClose();
}

void ClientIdeMessage::callSHowPP(const std::string& text) {
    JPrivacyPolicy* policy = host::FirstLive<JPrivacyPolicy>();
    if (!policy) {
        sk::log::Warn("host message callSHowPP: no privacy-policy screen in this scene");
        return;
    }
    // Only the exact word "jump" goes on to the game; any other text, empty included, shows the
    // policy.
    if (text == "jump")
        policy->openGame();
    else
        policy->showPPScene();
}

void ClientIdeMessage::OpenPrivacyPolicy(const std::string&) {
    sk::SceneManager::LoadScene(JPrivacyPolicy::SceneName);
}

// Fits the picture to a screen size, given by the host or, when the text is empty, read from the
// screen. The size is always worked out from OldorthographicSize, not from the camera's present
// value, so repeated calls do not add up.
void ClientIdeMessage::AdjustCanvasScalers(const std::string& info) {
    float w = float(sk::Screen::Width());
    float h = float(sk::Screen::Height());
    if (!info.empty()) {
        auto size = hostmsg::ParseScreenSize(info);
        if (!size) {
            sk::log::Error("host message AdjustCanvasScalers: {}", size.Error());
            return;
        }
        w = float(size->width);
        h = float(size->height);
    }
    // All four values end up in divisions below, directly or through the ratios.
    if (w <= 0.0f || h <= 0.0f || width <= 0 || height <= 0) return;
    const float a = w / h;
    const float d = float(width) / float(height);
    if (sk::Camera* camera = sk::Camera::Main(); camera && camera->orthographic) {
        // Keeps the reference width in view on narrower screens. At 1280 x 800, d is 1.6; with a
        // base size of 5, a square screen has a = 1 and gets 1.6 * 5 / 1 = 8. A 2:1 screen would
        // get 4, so the base size of 5 is kept and the view is never shorter than designed.
        const float size = d * OldorthographicSize / a;
        camera->orthographicSize = size > OldorthographicSize ? size : OldorthographicSize;
    }
    for (sk::ui::Canvas* canvas : sk::ui::Canvas::All()) {
        auto* scaler = canvas->GetGameObject()->GetComponent<sk::ui::CanvasScaler>();
        if (!scaler) continue;
        // Zero scales by width, one by height. A 1024 x 768 screen has a = 1.33, below 1.6, so
        // width is the tight side and decides; an equal or wider ratio goes by height.
        scaler->matchWidthOrHeight = a < d ? 0.0f : 1.0f;
        sk::log::Debug("canvas {}: reference {} x {}", canvas->GetGameObject()->Name(),
                       scaler->referenceResolution.x, scaler->referenceResolution.y);
    }
}

// Returns null both when the text is not Base64 and when the bytes are no picture, each with its
// own log line; callers pass the null on as "no picture".
HostImage ClientIdeMessage::ConvertFromBase64(const std::string& base64String) {
    auto bytes = sk::Base64Decode(base64String);
    if (!bytes) {
        sk::log::Error("host picture: the Base64 text does not decode");
        return nullptr;
    }
    auto texture = sk::Texture::FromEncoded(*bytes);
    if (!texture) {
        sk::log::Error("host picture: {}", texture.Error());
        return nullptr;
    }
    // The pivot is the middle of the picture.
    return sk::ui::Sprite::Create(*texture, glm::vec2(0.5f));
}
