// The icon ad: a small floating icon or a full icon panel placed at a screen edge, shown or hidden as a
// whole by the host, reporting like the native-ad panel under its own report names.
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

class ADCanvasIconInfo : public sk::Component, public host::Live<ADCanvasIconInfo> {
public:
    ADCanvasIconInfo() { Join(this); }
    static constexpr int FloatingIcon = 2;

    sk::GameObject* Icon_NativeGroup = nullptr;
    sk::GameObject* Icon_miniAD = nullptr;
    sk::ui::Image* Icon_miniAdImage = nullptr;
    sk::GameObject* Icon_miniAdCloseBtn = nullptr;
    sk::GameObject* Icon_miniAdCloseIcon = nullptr;
    sk::GameObject* Icon_NativeAd = nullptr;
    sk::GameObject* Icon_AdImageGroup = nullptr;
    sk::ui::Image* Icon_AdImage = nullptr;
    sk::GameObject* Icon_AdTextGroup = nullptr;
    sk::GameObject* Icon_AdSmallGroup = nullptr;
    sk::ui::Image* Icon_AdSmallImage = nullptr;
    sk::GameObject* Icon_AdThreeGroup = nullptr;
    std::vector<sk::ui::Image*> Icon_AdThreeImages;
    sk::GameObject* Icon_AdVideoGroup = nullptr;
    sk::ui::Image* Icon_Advideo = nullptr;
    sk::GameObject* Icon_AdCloseBtn = nullptr;
    sk::GameObject* Icon_AdCloseIcon = nullptr;
    sk::ui::Text* Icon_AdSourceText = nullptr;
    sk::ui::Text* Icon_AdTitle = nullptr;
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;
    int num = 0;

    void showNativeAD(const QivNaviteAdData& adInfo);
    void onCallNativeClose();
    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    void infoNative();
    void setIconShow(bool show);

private:
    host::AdSlots Slots() const;
};
