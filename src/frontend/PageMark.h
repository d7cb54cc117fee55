// Records a page as the one to come back to from the store, when it is shown or when it is hidden.
#pragma once
#include <optional>

#include "frontend/PageHandler.h"

class PageMark : public sk::Component {
public:
    std::optional<PageHandler::pageTypeEnum> whenShown, whenHidden;

    void OnEnable() override;
    void OnDisable() override;
};
