/*
 * Downloads one http or https body into memory while the caller waits. Fetch sets up a curl handle
 * and blocks in curl_easy_perform, which hands each chunk to Write and polls Progress, both
 * working on Fetch's local Sink. The stop flag is atomic because another thread may set it
 * meanwhile. Afterwards the outcome becomes either the body or a failure message.
 */
#include "platform/net/Transfer.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "platform/net/Download.h"

namespace sk::net {
namespace {

struct Sink {
    std::vector<uint8_t> body;
    size_t maxBytes = 0;
    bool tooBig = false;
    const std::atomic<bool>* stop = nullptr;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    // The body never grows past maxBytes, so this subtraction cannot wrap. With a limit of 1000
    // and 900 held, 100 more bytes fit and 101 do not.
    if (bytes > sink->maxBytes - sink->body.size()) {
        sink->tooBig = true;
        return 0;  // curl ends the transfer with a write error
    }
    sink->body.insert(sink->body.end(), data, data + bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero makes curl stop with CURLE_ABORTED_BY_CALLBACK, which Fetch reports as "stopped".
    return static_cast<Sink*>(user)->stop->load() ? 1 : 0;
}

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

Result<std::vector<uint8_t>> Fetch(const std::string& url, size_t maxBytes, double timeoutSeconds,
                                   const std::atomic<bool>& stop) {
    if (!IsAllowedUrl(url)) return Fail("refused: only http and https may be downloaded");
    InitOnce();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return Fail("could not start a transfer");
    Sink sink;
    sink.maxBytes = maxBytes;
    sink.stop = &stop;
    CURL* c = curl.get();
    // Rounds to the nearest millisecond, so 2.5 s gives 2500. Zero or less gives 1, because curl
    // takes 0 as no time limit.
    const long timeoutMs = timeoutSeconds <= 0.0 ? 1L : static_cast<long>(timeoutSeconds * 1000.0 + 0.5);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    // The scheme is checked here too, so a redirect cannot lead anywhere but http or https.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads: no alarm signals for name look-ups
    // Refuses a body by its announced size, before reading it; Write catches one that announces
    // none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
    // Without this curl never calls Progress, and `stop` would go unnoticed.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl_easy_perform(c);
    // A refusal by Write arrives as a general write error, so tooBig has to be tested before the
    // other codes.
    if (sink.tooBig || code == CURLE_FILESIZE_EXCEEDED)
        return Fail("larger than the limit of " + std::to_string(maxBytes) + " bytes");
    if (code == CURLE_OPERATION_TIMEDOUT) return Fail("timed out after " + std::to_string(timeoutMs) + " ms");
    if (code == CURLE_ABORTED_BY_CALLBACK) return Fail("stopped");
    if (code == CURLE_UNSUPPORTED_PROTOCOL) return Fail("refused: a redirect led away from http and https");
    if (code != CURLE_OK)
        return Fail(detail[0] ? std::string(detail) : std::string(curl_easy_strerror(code)));
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // An answer such as 404 still counts as CURLE_OK, so the status needs its own test.
    if (status < 200 || status > 299) return Fail("the server answered " + std::to_string(status));
    return std::move(sink.body);
}

}  // namespace sk::net
