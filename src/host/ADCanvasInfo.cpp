/*
 * Runs the native-ad panel: fits the canvas to the screen's orientation, fills the slots from the
 * first ad of a message and sends the host its reports. A message passes through clearing, texts,
 * close area and layout before the panel is activated, and the id is stored last. Button handlers
 * act on that stored id and on the two flags copied from the message's config.
 */
#include "host/ADCanvasInfo.h"

#include "host/ClientIdeSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

void ADCanvasInfo::Start() {
    auto* scaler = GetGameObject()->GetComponent<sk::ui::CanvasScaler>();
    if (!scaler) return;
    // The comparison is strict, so a square screen counts as portrait. A 1920x1080 screen gets
    // match 1 with a 1024x576 reference, a 1080x1920 one gets match 0 with 576x1024.
    const bool landscape = sk::Screen::Width() > sk::Screen::Height();
    scaler->matchWidthOrHeight = landscape ? 1.0f : 0.0f;
    scaler->referenceResolution = landscape ? glm::vec2(1024.0f, 576.0f) : glm::vec2(576.0f, 1024.0f);
}

host::AdSlots ADCanvasInfo::Slots() const {
    host::AdSlots s;
    s.imageGroup = AdImageGroup;
    s.image = AdImage;
    s.textGroup = AdTextGroup;
    s.smallGroup = AdSmallGroup;
    s.smallImage = AdSmallImage;
    s.threeGroup = AdThreeGroup;
    // The group itself may be missing from the scene, so it is tested before its own picture is
    // looked up.
    s.threeGroupImage = AdThreeGroup ? AdThreeGroup->GetComponent<sk::ui::Image>() : nullptr;
    s.threeImages = AdThreeImages;
    s.videoGroup = AdVideoGroup;
    s.video = Advideo;
    s.title = AdTitle;
    s.source = AdSourceText;
    return s;
}

void ADCanvasInfo::infoNative() {
    host::ResetSlots(Slots());
    if (AdBtnText) AdBtnText->text.clear();
}

void ADCanvasInfo::showNativeAD(const QivNaviteAdData& adInfo) {
    infoNative();
    if (adInfo.code != 200 || adInfo.adList.empty()) return;
    const QivNaviteAdItem& item = adInfo.adList.front();
    if (AdTitle) AdTitle->text = item.title;
    if (AdSourceText) AdSourceText->text = item.source;
    if (AdBtnText) AdBtnText->text = item.clickBtnTxt;
    host::StyleCloseArea(AdCloseBtn, adInfo.config);
    AdTextGroupBtn = adInfo.config.isTextBtn;
    AdCloseIconBtn = adInfo.config.closeBgBtn;
    // When the layout lacks its picture, this returns before the panel is activated, so the host
    // gets no show report for an ad nobody saw.
    if (!host::LayOut(Slots(), item, true)) return;
    if (NativeAd) NativeAd->SetActive(true);
    adId = item.adId;
    ClientIdeSystem::Control("reportAdShow", adId.c_str());
}

void ADCanvasInfo::onCallNativeClose() {
    if (NativeAd) NativeAd->SetActive(false);
    infoNative();
}

void ADCanvasInfo::onNativeClose() {
    // Hiding the panel leaves adId in place, which the close report needs.
    onCallNativeClose();
    ClientIdeSystem::Control("reportAdclose", adId.c_str());
}

void ADCanvasInfo::clickNativeBtn() {
    if (!adId.empty()) ClientIdeSystem::Control("reportAdClick", adId.c_str());
}

void ADCanvasInfo::onNativeDownload() {
    if (!adId.empty()) ClientIdeSystem::Control("startDownload", adId.c_str());
}

void ADCanvasInfo::clickNativeCloseBg() {
    // The area around the close button counts as an ad click only if the message's config asked
    // for it.
    if (AdCloseIconBtn) clickNativeBtn();
}

void ADCanvasInfo::clickNativeTextGroup() {
    if (AdTextGroupBtn) clickNativeBtn();
}

void ADCanvasInfo::Func() {
    sk::log::Info("native ad {}: video play pressed; videos are not played here", adId);
}
