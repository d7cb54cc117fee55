/*
 * Shows notifications through libnotify when it can be loaded, and through the log otherwise. The
 * factory at the end makes the choice once, and callers then see the common interface alone. The
 * libnotify variant resolves its functions into pointers while being constructed, and its loader
 * rejects the object if a needed one is missing. It keeps a reference to each notification that
 * was shown, so that clearing can close them later.
 */
#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#include "platform/core/Log.h"
#include "platform/push/Presenter.h"

namespace sk::push {
namespace {

class LogPresenter : public Presenter {
public:
    void Show(const std::string&, const std::string& title, const std::string& body) override {
        log::Info("notification: {}: {}", title, body);
    }
    void ClearAll() override {}
};

// The few entry points used, looked up by name so the game runs where the library is missing.
class LibnotifyPresenter : public Presenter {
public:
    static std::unique_ptr<Presenter> Load(const std::string& appName) {
        void* library = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        // From here the object owns the library handle, so both the early return and normal
        // destruction end in dlclose.
        auto presenter = std::unique_ptr<LibnotifyPresenter>(new LibnotifyPresenter(library));
        // notify_uninit is not required here because the destructor tests it before calling. The
        // symbol tests must come before init_ is called through its pointer.
        if (!presenter->init_ || !presenter->create_ || !presenter->show_ || !presenter->close_ ||
            !presenter->unref_ || !presenter->init_(appName.c_str()))
            return nullptr;
        return presenter;
    }
    ~LibnotifyPresenter() override {
        // The references go first, then libnotify's own state, and the library last, because the
        // function pointers lead into code that dlclose may unmap.
        for (void* shown : shown_) unref_(shown);
        if (uninit_) uninit_();
        dlclose(library_);
    }
    void Show(const std::string&, const std::string& title, const std::string& body) override {
        void* notification = create_(title.c_str(), body.c_str(), nullptr);
        if (!notification) return;
        // A notification that failed to show is released at once and stays out of shown_, which
        // holds exactly one reference per entry.
        if (!show_(notification, nullptr)) {
            log::Warn("notification could not be shown; it said: {}", body);
            unref_(notification);
            return;
        }
        shown_.push_back(notification);
    }
    void ClearAll() override {
        for (void* shown : shown_) {
            close_(shown, nullptr);
            unref_(shown);
        }
        shown_.clear();
    }

private:
    explicit LibnotifyPresenter(void* library) : library_(library) {
        init_ = reinterpret_cast<int (*)(const char*)>(dlsym(library, "notify_init"));
        uninit_ = reinterpret_cast<void (*)()>(dlsym(library, "notify_uninit"));
        create_ = reinterpret_cast<void* (*)(const char*, const char*, const char*)>(
            dlsym(library, "notify_notification_new"));
        show_ = reinterpret_cast<int (*)(void*, void**)>(dlsym(library, "notify_notification_show"));
        close_ = reinterpret_cast<int (*)(void*, void**)>(dlsym(library, "notify_notification_close"));
        // This function belongs to GObject, but dlsym on a library handle also searches the
        // libraries it depends on.
        unref_ = reinterpret_cast<void (*)(void*)>(dlsym(library, "g_object_unref"));
    }
    void* library_;
    int (*init_)(const char*) = nullptr;
    void (*uninit_)() = nullptr;
    void* (*create_)(const char*, const char*, const char*) = nullptr;
    int (*show_)(void*, void**) = nullptr;
    int (*close_)(void*, void**) = nullptr;
    void (*unref_)(void*) = nullptr;
    std::vector<void*> shown_;
};

}  // namespace

std::unique_ptr<Presenter> MakeDesktopPresenter(const std::string& appName) {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An unset variable and one set to nothing both lead to the log, without trying to load the
    // library.
    if (bus && *bus)
        if (auto presenter = LibnotifyPresenter::Load(appName)) return presenter;
    log::Info("no desktop notification service: notifications go to the log");
    return std::make_unique<LogPresenter>();
}

}  // namespace sk::push
