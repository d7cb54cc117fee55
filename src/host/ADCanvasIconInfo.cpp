/*
 * Fills and shows the icon ad from a parsed message, as a floating picture or as a full panel laid
 * out by the shared host helpers. Each new ad first clears the old one, and the show report goes
 * out only after something has been made visible. The id stored at that point feeds the later
 * click, download and close reports.
 */
#include "host/ADCanvasIconInfo.h"

#include "host/AdPictures.h"
#include "host/ClientIdeSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

host::AdSlots ADCanvasIconInfo::Slots() const {
    host::AdSlots s;
    s.imageGroup = Icon_AdImageGroup;
    s.image = Icon_AdImage;
    s.textGroup = Icon_AdTextGroup;
    s.smallGroup = Icon_AdSmallGroup;
    s.smallImage = Icon_AdSmallImage;
    s.threeGroup = Icon_AdThreeGroup;
    s.threeImages = Icon_AdThreeImages;
    s.videoGroup = Icon_AdVideoGroup;
    s.video = Icon_Advideo;
    s.title = Icon_AdTitle;
    s.source = Icon_AdSourceText;
    return s;
}

void ADCanvasIconInfo::infoNative() {
    host::ResetSlots(Slots());
    if (Icon_miniAD) Icon_miniAD->SetActive(false);
    if (Icon_NativeAd) Icon_NativeAd->SetActive(false);
    if (Icon_miniAdImage) Icon_miniAdImage->sprite = nullptr;
}

void ADCanvasIconInfo::setIconShow(bool show) {
    if (Icon_NativeGroup) Icon_NativeGroup->SetActive(show);
}

void ADCanvasIconInfo::showNativeAD(const QivNaviteAdData& adInfo) {
    infoNative();
    // A refused or empty message ends here, with the previous ad already cleared and its id still
    // stored.
    if (adInfo.code != 200 || adInfo.adList.empty()) return;
    const QivNaviteAdItem& item = adInfo.adList.front();
    if (Icon_AdTitle) Icon_AdTitle->text = item.title;
    if (Icon_AdSourceText) Icon_AdSourceText->text = item.source;
    // Both objects are placed before the type is looked at, so whichever one is shown below
    // already sits at its edge.
    host::positionAssay(Icon_NativeAd, adInfo.icon);
    host::positionAssay(Icon_miniAD, adInfo.icon);
    AdTextGroupBtn = adInfo.config.isTextBtn;
    AdCloseIconBtn = adInfo.config.closeBgBtn;
    if (adInfo.icon.type == FloatingIcon) {
        host::StyleCloseArea(Icon_miniAdCloseBtn, adInfo.config);
        // The item's icon address wins, then its first image address; with neither, the string is
        // empty and LoadPicture fetches nothing.
        const std::string& picture =
            !item.icon.empty() ? item.icon : (item.imgUrlList.empty() ? item.icon : item.imgUrlList.front());
        host::LoadPicture(Icon_miniAdImage, picture);
        if (Icon_miniAD) Icon_miniAD->SetActive(true);
    } else {
        host::StyleCloseArea(Icon_AdCloseBtn, adInfo.config);
        // An ad without the picture its layout needs leaves the panel hidden, keeps the old id and
        // sends no show report.
        if (!host::LayOut(Slots(), item, false)) return;
        if (Icon_NativeAd) Icon_NativeAd->SetActive(true);
    }
    if (Icon_NativeGroup) Icon_NativeGroup->SetActive(true);
    adId = item.adId;
    ClientIdeSystem::Control("icon_reportAdShow", adId.c_str());
}

void ADCanvasIconInfo::onCallNativeClose() {
    if (Icon_NativeGroup) Icon_NativeGroup->SetActive(false);
    infoNative();
}

void ADCanvasIconInfo::onNativeClose() {
    // Clearing the view does not touch adId, so the report below still names the ad that was
    // closed.
    onCallNativeClose();
    ClientIdeSystem::Control("icon_reportAdclose", adId.c_str());
}

void ADCanvasIconInfo::clickNativeBtn() {
    if (!adId.empty()) ClientIdeSystem::Control("icon_reportAdClick", adId.c_str());
}

void ADCanvasIconInfo::onNativeDownload() {
    if (!adId.empty()) ClientIdeSystem::Control("icon_startDownload", adId.c_str());
}

void ADCanvasIconInfo::clickNativeCloseBg() {
    if (AdCloseIconBtn) clickNativeBtn();
}

void ADCanvasIconInfo::clickNativeTextGroup() {
    if (AdTextGroupBtn) clickNativeBtn();
}
