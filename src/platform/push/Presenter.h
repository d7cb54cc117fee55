// Where a due notification is shown: the desktop's notification service when one is reachable, else the
// log. Tests put a recording presenter in its place.
#pragma once
#include <memory>
#include <string>

namespace sk::push {

class Presenter {
public:
    virtual ~Presenter() = default;
    virtual void Show(const std::string& id, const std::string& title, const std::string& body) = 0;
    // Takes everything shown so far off the screen.
    virtual void ClearAll() = 0;
};

// libnotify, loaded at run time, when a session bus is announced and the library is there; otherwise a
// presenter that writes each notification to the log as one line.
std::unique_ptr<Presenter> MakeDesktopPresenter(const std::string& appName);

}  // namespace sk::push
