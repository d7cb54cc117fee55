/*
 * Runs each permitted download on its own thread and answers from the frame loop. Start counts the
 * request and either queues a refusal or launches a worker, which fetches the body and queues the
 * result; DeliverMessages empties the queue, joins finished workers and runs the callbacks. The
 * mutex guards the queue and the count but not the worker list, so Start and DeliverMessages must
 * be called on the same thread.
 */
#include "platform/net/DownloadModule.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/Transfer.h"

namespace sk::net {
namespace {

// Only the scheme and host reach the log: a picture's path may carry a viewer's tokens.
std::string Where(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return url.substr(0, std::min<size_t>(url.size(), 40));
    const size_t end = url.find_first_of("/?#", scheme + 3);
    return url.substr(0, std::min<size_t>(end == std::string::npos ? url.size() : end, 120));
}

}  // namespace

bool IsAllowedUrl(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        size_t i = 0;
        for (; prefix[i]; ++i)
            if (i >= url.size() || std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
                return false;
        return url.size() > i;
    };
    return startsWith("http://") || startsWith("https://");
}

void Download(const std::string& url, size_t maxBytes, double timeoutSeconds, DownloadCallback callback) {
    DownloadModule::Of(Engine::Current()).Start(url, maxBytes, timeoutSeconds, std::move(callback));
}

DownloadModule::DownloadModule() : stopping_(std::make_shared<std::atomic<bool>>(false)) {}

DownloadModule::~DownloadModule() {
    // The stop is raised before joining so that workers can finish early. They use this object's
    // queue and mutex, so all must be joined before the members go.
    stopping_->store(true);
    for (Worker& worker : workers_) worker.thread.join();
}

DownloadModule& DownloadModule::Of(Engine& engine) {
    if (DownloadModule* module = engine.GetModule<DownloadModule>()) return *module;
    return *engine.AddModule(std::make_unique<DownloadModule>());
}

void DownloadModule::Start(const std::string& url, size_t maxBytes, double timeoutSeconds,
                           DownloadCallback callback) {
    {
        std::lock_guard lock(mutex_);
        ++running_;
    }
    // A refused address needs no thread, but it still answers from the frame loop like any other.
    if (!IsAllowedUrl(url)) {
        log::Warn("download {}: refused: only http and https may be downloaded", Where(url));
        Queue({std::move(callback), Fail("refused: only http and https may be downloaded")});
        return;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([this, url, maxBytes, timeoutSeconds, callback = std::move(callback), stop = stopping_,
                        done]() mutable {
        Result<std::vector<uint8_t>> body = Fetch(url, maxBytes, timeoutSeconds, *stop);
        if (!body && !stop->load()) log::Warn("download {}: {}", Where(url), body.Error());
        if (!stop->load()) Queue({std::move(callback), std::move(body)});
        // Set as the thread's last step, so the join in DeliverMessages hardly holds up the frame.
        done->store(true);
    });
    workers_.push_back({std::move(thread), std::move(done)});
}

void DownloadModule::Queue(Finished finished) {
    std::lock_guard lock(mutex_);
    finished_.push_back(std::move(finished));
}

void DownloadModule::DeliverMessages() {
    std::vector<Finished> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(finished_);
        // The count drops before the callbacks run, so a callback asking Pending no longer finds
        // its own download in it.
        running_ -= ready.size();
    }
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (!it->done->load()) {
            ++it;
            continue;
        }
        it->thread.join();
        it = workers_.erase(it);
    }
    // Callbacks may start new downloads; they queue for a later frame.
    for (Finished& finished : ready) finished.callback(std::move(finished.body));
}

size_t DownloadModule::Pending() const {
    std::lock_guard lock(mutex_);
    return running_;
}

}  // namespace sk::net
