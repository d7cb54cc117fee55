/*
 * Writes the chosen page into the registered switcher; an unset mark leaves pageType alone.
 */
#include "frontend/PageMark.h"

void PageMark::OnEnable() {
    if (whenShown && PageHandler::_instance) PageHandler::_instance->pageType = *whenShown;
}

void PageMark::OnDisable() {
    if (whenHidden && PageHandler::_instance) PageHandler::_instance->pageType = *whenHidden;
}
