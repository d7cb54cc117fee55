// The star level: collect every mission star, then fly through the closing ring. The star set holds one
// entry more than the stars to collect (the closing ring), so the level is won at a count of 1.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Level4 : public sk::Component {
public:
    std::vector<sk::Ref<sk::GameObject>> _childObjects;
    std::vector<sk::Ref<sk::GameObject>> _stars;

    void Start() override;
    void After();
    // A mission star was touched (already destroyed). Every star counts once: the trigger handler lets a
    // star be taken only at its first touch, so no time window is needed to keep several of the plane's
    // volumes from counting it twice, and none can swallow a second star.
    void OnStarCollection();
    // The plane touched the closing ring `_obj`.
    void CheckWin(sk::GameObject* _obj);
    void AfterpopUp();

    int StarsCount() const { return starsCount; }
    const sk::MethodTable& Methods() const override;

private:
    void ShowStillNeeded(bool stay);
    int starsCount = 0;
};
