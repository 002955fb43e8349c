/*
 * Carries HTTP requests by libcurl's multi interface, so that several can be under way at once.
 * Send sets up a Transfer and adds it to the multi handle; Pump moves the transfers on and turns
 * ended ones into replies, which wait in their Transfer until TakeReply. The caller must keep
 * calling Pump for a transfer to get anywhere. A transfer that fails still yields a reply, whereas
 * a failure to start the library throws from the constructor.
 */
#include "engine/net/transport.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <stdexcept>

#include "engine/platform/shared_library.h"
#include "engine/text/strings.h"

namespace {

// Opened at the first request rather than at launch, since it brings some thirty libraries with it.
struct CurlLibrary {
    SharedLibrary file{"libcurl.so.4"};
    LIBRARY_FUNCTION(file, curl_global_init);
    LIBRARY_FUNCTION(file, curl_free);
    LIBRARY_FUNCTION(file, curl_url);
    LIBRARY_FUNCTION(file, curl_url_cleanup);
    LIBRARY_FUNCTION(file, curl_url_set);
    LIBRARY_FUNCTION(file, curl_url_get);
    LIBRARY_FUNCTION(file, curl_easy_init);
    LIBRARY_FUNCTION(file, curl_easy_cleanup);
    LIBRARY_FUNCTION(file, curl_easy_setopt);
    LIBRARY_FUNCTION(file, curl_easy_getinfo);
    LIBRARY_FUNCTION(file, curl_easy_strerror);
    LIBRARY_FUNCTION(file, curl_slist_append);
    LIBRARY_FUNCTION(file, curl_slist_free_all);
    LIBRARY_FUNCTION(file, curl_multi_init);
    LIBRARY_FUNCTION(file, curl_multi_cleanup);
    LIBRARY_FUNCTION(file, curl_multi_add_handle);
    LIBRARY_FUNCTION(file, curl_multi_remove_handle);
    LIBRARY_FUNCTION(file, curl_multi_poll);
    LIBRARY_FUNCTION(file, curl_multi_perform);
    LIBRARY_FUNCTION(file, curl_multi_info_read);
};

const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

constexpr size_t kMaxBodySize = 16 << 20;
constexpr long kMaxRedirects = 5;

// Gives "" for an address that does not parse. IsLoopback takes that for a remote host, so that
// only https is left to it.
std::string HostOf(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(Curl().curl_url(), Curl().curl_url_cleanup);
    char* host = nullptr;
    if (Curl().curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    if (Curl().curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return "";
    const std::string name = ToLower(host);
    Curl().curl_free(host);
    return name;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // libcurl gives an IPv6 host with its brackets.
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
        // What the protocol limits set in Address refuse ends here, a redirect to http included.
        case CURLE_UNSUPPORTED_PROTOCOL: return WebReply::Unreachable("Insecure connection not allowed");
        default: return WebReply::Unreachable(Curl().curl_easy_strerror(code));
    }
}

}  // namespace

struct Transport::Transfer {
    explicit Transfer(CURLM* multi) : multi(multi) {}
    Transfer(const Transfer&) = delete;
    // The handle leaves the multi before it is cleaned up, as libcurl requires, and the header
    // list goes last because the handle refers to it. Destroying a transfer still under way cuts
    // it off.
    ~Transfer() {
        Curl().curl_multi_remove_handle(multi, easy);
        Curl().curl_easy_cleanup(easy);
        Curl().curl_slist_free_all(headers);
    }

    void Address(const std::string& url) {
        const bool isLoopback = IsLoopback(HostOf(url));
        Curl().curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        Curl().curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
        // Requests carry the device id, so they leave this machine only encrypted.
        Curl().curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isLoopback ? "http,https" : "https");
        Curl().curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Curl().curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // An empty proxy also overrides one named in the environment, which might not lead back to
        // this machine.
        if (isLoopback) Curl().curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    void Finish(CURLcode code) {
        long status = 0;
        Curl().curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // An error status such as 404 still arrives with CURLE_OK, and WithStatus makes a
        // ProtocolError of it.
        reply = code == CURLE_OK ? WebReply::WithStatus(static_cast<int>(status), std::move(body)) : FailureOf(code);
    }

    CURLM* multi;
    CURL* easy = Curl().curl_easy_init();
    // Without this, a large post first waits for the server's go-ahead.
    curl_slist* headers = Curl().curl_slist_append(nullptr, "Expect:");
    std::string body;
    std::optional<WebReply> reply;
};

Transport::Transport() {
    try {
        Curl();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("The network library could not be started: ") + error.what());
    }
    static const CURLcode started = Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = started == CURLE_OK ? Curl().curl_multi_init() : nullptr;
    if (!multi) throw std::runtime_error("The network library could not be started");
}

Transport::~Transport() {
    // Each Transfer takes its handle out of the multi as it is destroyed, so they must go while
    // the multi still exists.
    transfers.clear();
    Curl().curl_multi_cleanup(multi);
}

Transport::Id Transport::Send(const std::string& url, const std::optional<std::string>& body) {
    auto transfer = std::make_unique<Transfer>(multi);
    CURL* easy = transfer->easy;
    transfer->Address(url);
    // This pointer and the one to the body stay good because the map owns the Transfer through a
    // unique_ptr, so it never changes address.
    Curl().curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    Curl().curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a slow name lookup
    Curl().curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    Curl().curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
    Curl().curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    // libcurl keeps its own copy, so the caller's string need not outlive this call. Setting it
    // also makes the request a POST.
    if (body) Curl().curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
    // A transfer that could not be added gets its failure at once, and the caller finds it through
    // TakeReply like any other.
    if (Curl().curl_multi_add_handle(multi, easy) != CURLM_OK) transfer->Finish(CURLE_FAILED_INIT);
    transfers[++lastId] = std::move(transfer);
    return lastId;
}

void Transport::Pump(double wait) {
    // A wait of 0.05 gives 50 ms, and activity on a transfer ends it sooner.
    if (wait > 0) Curl().curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait * 1000), nullptr);
    int running = 0;
    Curl().curl_multi_perform(multi, &running);
    CollectFinished();
}

void Transport::CollectFinished() {
    int queued = 0;
    while (const CURLMsg* message = Curl().curl_multi_info_read(multi, &queued)) {
        Transfer* transfer = nullptr;
        Curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The handle stays in the multi for now, since removing it would invalidate the message;
        // TakeReply or Cancel does that later.
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
}

std::optional<WebReply> Transport::TakeReply(Id id) {
    // An id already taken or cancelled makes at() throw std::out_of_range.
    std::optional<WebReply> reply = std::move(transfers.at(id)->reply);
    if (reply) transfers.erase(id);
    return reply;
}

void Transport::Cancel(Id id) { transfers.erase(id); }
