/*
 * Serves files to tests over loopback sockets, and fetches them back with a small blocking client.
 * The constructor opens the listener and starts a thread running Serve, which answers one
 * connection at a time and closes it after the reply. HttpGet relies on that close to know where
 * the answer ends. The stop flag and the request count are atomic because the test's thread and
 * the server's share them.
 */
#include "support/LocalHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace test {
namespace {

// Reads up to the blank line that ends the headers; the 16384 limit stops a request that never
// sends one.
std::string ReadRequest(int socket) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, size_t(got));
    }
    return request;
}

void SendAll(int socket, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::string folder) : folder_(std::move(folder)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 8);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Serve uses `listener_` at once.
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The flag must be set before the join, or Serve would not return; the listener is closed only
    // after it has stopped polling it.
    stop_ = true;
    thread_.join();
    close(listener_);
}

std::string LocalHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LocalHttpServer::Serve() {
    while (!stop_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 50 ms limit brings the loop back to `stop_` even when nobody connects.
        if (poll(&waiting, 1, 50) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        // Counts each accepted connection, including those answered with 404.
        ++requests_;
        const std::string request = ReadRequest(client);
        std::string path;
        // "GET /a.png HTTP/1.0" has its second space at 10, so 5 characters from index 5 give
        // "a.png". Other methods leave the path empty and get a 404.
        if (request.rfind("GET /", 0) == 0) path = request.substr(5, request.find(' ', 5) - 5);
        std::ifstream file(folder_ + "/" + path, std::ios::binary);
        if (path.empty() || path.find("..") != std::string::npos || !file) {
            SendAll(client, "HTTP/1.0 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        } else {
            const std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            SendAll(client,
                    "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        }
        close(client);
    }
}

sk::Result<std::vector<uint8_t>> HttpGet(const std::string& url) {
    const std::string prefix = "http://127.0.0.1:";
    if (url.rfind(prefix, 0) != 0) return sk::Fail("not a local address: " + url);
    const size_t slash = url.find('/', prefix.size());
    const int port = std::stoi(url.substr(prefix.size(), slash - prefix.size()));
    const std::string path = slash == std::string::npos ? "/" : url.substr(slash);
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(port));
    if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(s);
        return sk::Fail("cannot connect to " + url);
    }
    SendAll(s, "GET " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
    std::string answer;
    char buffer[4096];
    ssize_t got;
    while ((got = recv(s, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, size_t(got));
    close(s);
    // The body starts 4 bytes further on, past the blank line; a failure quotes just the status
    // line.
    const size_t body = answer.find("\r\n\r\n");
    if (answer.rfind("HTTP/1.0 200", 0) != 0 || body == std::string::npos)
        return sk::Fail("HTTP error for " + url + ": " + answer.substr(0, answer.find('\r')));
    return std::vector<uint8_t>(answer.begin() + long(body + 4), answer.end());
}

}  // namespace test
