// The native-ad panel: shows the ad the host delivers in the layout its kind asks for, fetches its
// pictures, and reports to the host when it is shown, clicked, downloaded from and closed.
#pragma once
#include <string>
#include <vector>

#include "host/AdFeed.h"
#include "host/AdLayout.h"
#include "host/LiveComponents.h"
#include "platform/core/GameObject.h"

namespace sk::ui {
class Image;
class Text;
}  // namespace sk::ui

class ADCanvasInfo : public sk::Component, public host::Live<ADCanvasInfo> {
public:
    ADCanvasInfo() { Join(this); }
    sk::GameObject* NativeAd = nullptr;
    sk::GameObject* AdImageGroup = nullptr;
    sk::ui::Image* AdImage = nullptr;
    sk::GameObject* AdTextGroup = nullptr;
    sk::GameObject* AdSmallGroup = nullptr;
    sk::ui::Image* AdSmallImage = nullptr;
    sk::GameObject* AdThreeGroup = nullptr;
    std::vector<sk::ui::Image*> AdThreeImages;
    sk::GameObject* AdVideoGroup = nullptr;
    sk::ui::Image* Advideo = nullptr;
    sk::GameObject* AdCloseBtn = nullptr;
    sk::GameObject* AdCloseIcon = nullptr;
    sk::GameObject* AdBtn = nullptr;
    sk::ui::Text* AdBtnText = nullptr;
    sk::ui::Text* AdSourceText = nullptr;
    sk::ui::Text* AdTitle = nullptr;
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;
    int num = 0;

    void Start() override;

    void showNativeAD(const QivNaviteAdData& adInfo);
    void onCallNativeClose();
    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    void infoNative();
    // The video cover has no player on desktop; the press is logged.
    void Func();

private:
    host::AdSlots Slots() const;
};
