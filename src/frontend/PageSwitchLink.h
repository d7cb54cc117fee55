// What the plane and level pages ask of the page switcher of the scene they stand in. The menu scene
// fills these in when it hands the pages to its switcher; a stand-alone page scene sets only what it
// offers. An empty entry means there is no switcher to tell.
#pragma once
#include <functional>

struct PageSwitchLink {
    std::function<void()> recordPage;          // this page is the one to come back to from the store
    std::function<void()> openLevelSelection;  // the plane page's select button moves on to the levels
};
