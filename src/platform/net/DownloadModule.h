// The engine's slot for downloads: each one runs on a worker thread of its own, and its result waits in a
// queue until the frame loop's delivery hook hands it to its callback on the main thread.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Module.h"
#include "platform/net/Download.h"

namespace sk {
class Engine;
}

namespace sk::net {

class DownloadModule : public EngineModule {
public:
    static constexpr ModuleSlot kSlot = ModuleSlot::Downloads;

    DownloadModule();
    // Stops the transfers still running (curl checks the stop about once a second) and drops their results.
    ~DownloadModule() override;

    // The engine's module, added on first need.
    static DownloadModule& Of(Engine& engine);

    void Start(const std::string& url, size_t maxBytes, double timeoutSeconds, DownloadCallback callback);
    void DeliverMessages() override;

    // Downloads started and not yet delivered.
    size_t Pending() const;

private:
    struct Finished {
        DownloadCallback callback;
        Result<std::vector<uint8_t>> body;
    };
    void Queue(Finished finished);

    mutable std::mutex mutex_;
    std::vector<Finished> finished_;
    size_t running_ = 0;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Worker> workers_;  // joined once done, so a long session keeps no spent threads
    std::shared_ptr<std::atomic<bool>> stopping_;
};

}  // namespace sk::net
