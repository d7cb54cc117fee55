// The star-rating pop-up: a tap fills the stars up to it and offers "rate" for four or more, "thank you"
// below; either confirms, saves that the player rated and closes.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Text.h"

class RatePage : public sk::Component {
public:
    using RateSuccessCheck = std::function<void()>;
    struct Statics {
        sk::Ref<RatePage> instance;
        std::vector<RateSuccessCheck> RateSuccessCallBack;
    };
    static Statics statics;
    static inline sk::Ref<RatePage>& instance = statics.instance;
    static inline std::vector<RateSuccessCheck>& RateSuccessCallBack = statics.RateSuccessCallBack;

    sk::Ref<sk::GameObject> PopUp;
    std::vector<sk::Ref<sk::GameObject>> FillStars;  // star 1 first
    sk::Ref<sk::GameObject> RateBtn, ThankYouBtn;
    sk::Ref<sk::ui::Text> Desc;

    void Awake() override;
    void Open();
    void StarClick(int StarCount);
    void RateClick();
    void ThankYouClick();
    void Close();

private:
    void Confirm();
};
inline RatePage::Statics RatePage::statics;
