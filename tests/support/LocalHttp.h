// A web server on localhost for tests: serves the files of one folder over plain HTTP on a thread of its
// own, and a blocking GET to fetch from it, standing in for the engine's downloader in ad tests.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Result.h"

namespace test {

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::string folder);
    ~LocalHttpServer();
    // "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;
    int Requests() const { return requests_; }

private:
    void Serve();
    std::string folder_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// GET of an http://127.0.0.1:PORT/… address; fails on anything but a 200 answer.
sk::Result<std::vector<uint8_t>> HttpGet(const std::string& url);

}  // namespace test
