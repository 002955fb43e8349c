#include "engine/net/transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <stdexcept>

#include "engine/text/strings.h"

namespace {

constexpr size_t kMaxBodySize = 16 << 20;
constexpr long kMaxRedirects = 5;

std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    const std::string name = ToLower(host);
    curl_free(host);
    return name;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kMaxBodySize) return 0;  // ends the transfer with an error
    body.append(bytes, count);
    return count;
}

WebReply FailureOf(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_CONNECT: return WebReply::Unreachable();
        case CURLE_UNSUPPORTED_PROTOCOL: return WebReply::Unreachable("Insecure connection not allowed");
        default: return WebReply::Unreachable(curl_easy_strerror(code));
    }
}

}  // namespace

struct Transport::Transfer {
    explicit Transfer(CURLM* multi) : multi(multi) {}
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Address(const std::string& url) {
        const bool isLoopback = IsLoopback(HostOf(url));
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
        // Requests carry the device id, so they leave this machine only encrypted.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        if (isLoopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    void Finish(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply = code == CURLE_OK ? WebReply::WithStatus(static_cast<int>(status), std::move(body)) : FailureOf(code);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    // Without this, a large post first waits for the server's go-ahead.
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");
    std::string body;
    std::optional<WebReply> reply;
};

Transport::Transport() {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = started == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("The network library could not be started");
}

Transport::~Transport() {
    transfers.clear();
    curl_multi_cleanup(multi);
}

Transport::Id Transport::Send(const std::string& url, const std::optional<std::string>& body) {
    auto transfer = std::make_unique<Transfer>(multi);
    CURL* easy = transfer->easy;
    transfer->Address(url);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a slow name lookup
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    if (body) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) transfer->Finish(CURLE_FAILED_INIT);
    transfers[++lastId] = std::move(transfer);
    return lastId;
}

void Transport::Pump(double wait) {
    if (wait > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait * 1000), nullptr);
    int running = 0;
    curl_multi_perform(multi, &running);
    CollectFinished();
}

void Transport::CollectFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
}

std::optional<WebReply> Transport::TakeReply(Id id) {
    std::optional<WebReply> reply = std::move(transfers.at(id)->reply);
    if (reply) transfers.erase(id);
    return reply;
}

void Transport::Cancel(Id id) { transfers.erase(id); }
