// Fits its canvas by height only on screens at least twice as wide as tall, by width otherwise.
#pragma once
#include "platform/core/GameObject.h"

class ResetCanvasScale : public sk::Component {
public:
    void Start() override;
    // The match weight for a screen: 1 (by height) when width / height, as whole numbers, exceeds 1.
    static float MatchFor(int screenWidth, int screenHeight);
};
