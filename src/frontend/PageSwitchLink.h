// What the plane page asks of the page switcher of the scene it stands in. The menu scene
// fills these in when it hands the pages to its switcher; a stand-alone page scene sets what it offers. An
// empty entry means there is no switcher to tell.
#pragma once
#include <functional>

struct PageSwitchLink {
    std::function<void()> openLevelSelection;  // the plane page's select button moves on to the levels
};
