// Picture downloads against a small http server in this process: what arrives, what is refused and why,
// and that every answer comes from the frame loop on the main thread.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spdlog/sinks/ostream_sink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/Download.h"
#include "platform/net/DownloadModule.h"
#include "support/ChildProcess.h"

namespace {

using Body = sk::Result<std::vector<uint8_t>>;

// Answers each request from a table of canned replies by path; "/slow" waits before it answers.
class TinyServer {
public:
    // The port is left at 0, so the system picks a free one and getsockname tells which. The
    // thread starts last, when the socket is listening and the port is known.
    TinyServer() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The server thread usually sits in accept. Shutting the socket down wakes it with an error,
    // on which Serve returns; without that, join could wait forever. A request for "/slow" in
    // progress still finishes its sleep first.
    ~TinyServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // The server thread reads this table without a lock, so routes have to be in place before a
    // request can arrive.
    void Route(const std::string& path, std::string reply) { routes_[path] = std::move(reply); }

private:
    // Serves one client at a time, one request per connection; while "/slow" sleeps, other clients
    // wait in the listen queue.
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // A request may arrive in pieces, so reading goes on until the blank line that ends
            // the headers, or until the client hangs up.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, size_t(got));
            }
            // The path lies between the first two spaces: "GET /big.png HTTP/1.1" gives
            // "/big.png". If the client sent nothing, npos + 1 wraps to 0, the path comes out
            // empty and the answer is the 404.
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            if (path == "/slow") std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            const auto route = routes_.find(path);
            const std::string reply = route != routes_.end()
                                          ? route->second
                                          : "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
            // A client that timed out or hit its size limit may already be gone. MSG_NOSIGNAL
            // makes send return an error then, where SIGPIPE would end the whole test process.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    int listener_ = -1;
    int port_ = 0;
    // Written by the destructor on the test's thread and read by the server thread, hence atomic.
    std::atomic<bool> stopping_{false};
    std::map<std::string, std::string> routes_;  // set before the first request only
    std::thread thread_;
};

// Without the length header the body ends only when the connection closes, so the receiver cannot
// tell its size beforehand.
std::string Reply(const std::string& body, bool withLength = true) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n";
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

// Runs frames until the download answers (or about ten seconds pass); what it answered.
std::optional<Body> Fetch(sk::Engine& engine, const std::string& url, size_t maxBytes = 1000,
                          double timeout = 5.0) {
    // Two layers: an empty optional means no answer so far, while a filled one holds either the
    // body or the error.
    std::optional<Body> result;
    sk::net::Download(url, maxBytes, timeout, [&](Body body) { result = std::move(body); });
    // Holds for refused addresses too: even an answer known at once has to wait for a frame.
    EXPECT_FALSE(result) << "answered during the call";
    for (int i = 0; i < 1000 && !result; ++i) {
        engine.RunFrame(1.0f / 60.0f);
        // RunFrame is handed a fixed step and does not wait for it, so the sleep provides the real
        // time a transfer needs.
        if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return result;
}

class Downloads : public ::testing::Test {
protected:
    // The body sizes sit around Fetch's default limit of 1000 bytes: 700 is below it, 1000 equals
    // it and 1001 is one too many. GoogleTest builds the fixture anew for each test, so the routes
    // are set before any request.
    Downloads() {
        server.Route("/picture.png", Reply(std::string(700, 'p')));
        server.Route("/exact.png", Reply(std::string(1000, 'e')));
        server.Route("/big.png", Reply(std::string(1001, 'b')));
        server.Route("/stream.png", Reply(std::string(50000, 's'), false));
        server.Route("/slow", Reply("late"));
        server.Route("/to-file",
                     "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n");
        server.Route("/to-picture",
                     "HTTP/1.1 302 Found\r\nLocation: /picture.png\r\nContent-Length: 0\r\n\r\n");
    }
    // Members are destroyed in reverse order, so the engine and its downloads end while the server
    // still exists.
    TinyServer server;
    sk::Engine engine;
};

TEST_F(Downloads, BringsTheBodyWithinTheLimitAndFollowsHttpRedirects) {
    for (const char* path : {"/picture.png", "/to-picture"}) {
        const auto body = Fetch(engine, server.Url(path));
        ASSERT_TRUE(body && *body) << path << ": " << (body ? body->Error() : "no answer");
        EXPECT_EQ(std::string((*body)->begin(), (*body)->end()), std::string(700, 'p')) << path;
    }
    const auto exact = Fetch(engine, server.Url("/exact.png"));
    ASSERT_TRUE(exact && *exact) << "a body of exactly the limit is allowed";
    EXPECT_EQ((*exact)->size(), 1000u);
}

TEST_F(Downloads, FailsWithOneLineNamingTheReason) {
    struct Case {
        std::string url;
        double timeout;
        std::string reason;
    };
    // "/to-file" starts as plain http and is refused only at its redirect, so the scheme has to be
    // checked on each hop. The upper-case FILE shows that the check ignores case. "/slow" sleeps
    // 1.5 s, well past its timeout of 0.3 s.
    const std::vector<Case> cases = {
        {server.Url("/missing.png"), 5.0, "404"},
        {server.Url("/big.png"), 5.0, "limit"},     // announced by its length
        {server.Url("/stream.png"), 5.0, "limit"},  // found out while it streams
        {server.Url("/slow"), 0.3, "timed out"},
        {server.Url("/to-file"), 5.0, "refused"},
        {"file:///etc/hostname", 5.0, "refused"},
        {"ftp://127.0.0.1/picture.png", 5.0, "refused"},
        {"FILE:///etc/hostname", 5.0, "refused"},
        {"http:/", 5.0, "refused"},
        {"", 5.0, "refused"},
    };
    for (const Case& c : cases) {
        // Every line the download writes, while it runs (its worker has logged before it answers).
        std::ostringstream lines;
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(lines);
        sk::log::Logger().sinks().push_back(sink);
        const auto body = Fetch(engine, c.url, 1000, c.timeout);
        // The sink comes off before an ASSERT can leave the test, because it refers to a stream
        // that lives for this round only.
        sk::log::Logger().sinks().pop_back();
        EXPECT_EQ(test::LinesOf(lines.str()).size(), 1u) << c.url << ":\n" << lines.str();
        ASSERT_TRUE(body) << c.url << ": no answer";
        ASSERT_FALSE(*body) << c.url << " was downloaded";
        EXPECT_NE(body->Error().find(c.reason), std::string::npos) << c.url << ": " << body->Error();
        EXPECT_EQ(body->Error().find('\n'), std::string::npos) << c.url;
    }
}

TEST_F(Downloads, AnswersOnlyFromTheFrameLoopOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> callers;
    int frame = 0;
    int answeredIn = -1;
    // One address that downloads and one that is refused: both count as pending until a frame
    // delivers their answers.
    for (const std::string& url : {server.Url("/picture.png"), std::string("ftp://x/y")})
        sk::net::Download(url, 1000, 5.0, [&](Body) {
            callers.push_back(std::this_thread::get_id());
            answeredIn = frame;
        });
    // Give the worker all the time it needs: still nothing may arrive before a frame runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(callers.empty());
    EXPECT_EQ(sk::net::DownloadModule::Of(engine).Pending(), 2u);
    // Reuses the outer counter so that the callback can note the frame it ran in; an answer from
    // before the loop would have noted 0.
    for (frame = 1; frame < 500 && callers.size() < 2; ++frame) {
        engine.RunFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(callers.size(), 2u);
    EXPECT_GE(answeredIn, 1);
    for (const auto& caller : callers) EXPECT_EQ(caller, main);
    EXPECT_EQ(sk::net::DownloadModule::Of(engine).Pending(), 0u);
}

TEST_F(Downloads, AnEngineEndingMidTransferDropsItWithoutACall) {
    bool called = false;
    {
        sk::Engine shortLived;
        sk::net::Download(server.Url("/slow"), 1000, 10.0, [&](Body) { called = true; });
        // One frame is over long before "/slow" answers, so the engine is destroyed at the end of
        // this block with the transfer still open.
        shortLived.RunFrame(1.0f / 60.0f);
    }
    EXPECT_FALSE(called);
}

}  // namespace
