// The entry scene's one job: on to the loading screen, which opens the menu (or the last target).
#pragma once
#include "platform/core/Component.h"

class EntryHandOver : public sk::Component {
public:
    void Start() override;
};
