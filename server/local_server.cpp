#include "server/local_server.h"

#include <httplib.h>

#include <ctime>
#include <mutex>
#include <set>
#include <thread>

#include "server/service.h"

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t maxBodyBytes = 2 << 20;  // an inventory of some 15,000 items
constexpr int patienceSeconds = 10;            // for a client that has gone quiet

// Answers one request per connection, and can hang up on silent clients, for whom the library would wait when it stops.
class Listener : public httplib::Server {
public:
    Listener() {
        set_tcp_nodelay(true);
        set_payload_max_length(maxBodyBytes);
        // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    int Bind(int port) {
        const int bound = port == 0 ? bind_to_any_port(loopback) : (bind_to_port(loopback, port) ? port : -1);
        if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
        // The library's queue holds 5 connections; the game opens more at once, and a dropped one retries after 1 s.
        ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    void HangUp() {
        const std::lock_guard lock(mutex);
        hungUp = true;
        for (const socket_t socket : clients) shutdown(socket, SHUT_RD);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        const auto answer = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool served = Admit(socket) && httplib::detail::process_client_socket(socket, patienceSeconds, 0,
                                                                                    patienceSeconds, 0, answer);
        const std::lock_guard lock(mutex);
        clients.erase(socket);
        close(socket);
        return served;
    }

    bool Admit(socket_t socket) {
        const std::lock_guard lock(mutex);
        clients.insert(socket);
        return !hungUp;
    }

    std::mutex mutex;
    std::set<socket_t> clients;
    bool hungUp = false;
};

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

Reply AnswerGet(Service& service, const httplib::Request& request) {
    const auto mark = request.target.find('?');
    const std::string query = mark == std::string::npos ? "" : request.target.substr(mark + 1);
    return service.Answer(Method::Get, request.path, query);
}

// The body is read here because the library's own form reader stops at 8 KB, an inventory of 64 items.
Reply AnswerPost(Service& service, const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return Refusal(Status::BadRequest, "not a URL-encoded form").ToReply();
    std::string body;
    const bool complete = read([&body](const char* data, std::size_t size) {
        body.append(data, size);
        return body.size() <= maxBodyBytes;
    });
    if (body.size() > maxBodyBytes || request.get_header_value<std::uint64_t>("Content-Length") > maxBodyBytes) {
        return Refusal(Status::TooLarge, "body too large").ToReply();
    }
    if (!complete) return Refusal(Status::BadRequest, "incomplete body").ToReply();
    return service.Answer(Method::Post, request.path, body);
}

Options WithDefaults(Options options) {
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    if (options.version.empty()) options.version = APPLICATION_VERSION;
    return options;
}

}  // namespace

struct LocalServer::Impl {
    explicit Impl(Options options) : service(WithDefaults(std::move(options))) {}

    Service service;
    Listener listener;
    std::thread thread;
    int port = 0;
};

LocalServer::LocalServer(Options options) {
    const int port = options.port;
    impl = std::make_unique<Impl>(std::move(options));
    impl->port = impl->listener.Bind(port);
    impl->service.SetBaseUrl(BaseUrl());

    impl->listener.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Send(AnswerGet(impl->service, request), response);
    });
    impl->listener.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            Send(AnswerPost(impl->service, request, read), response);
        });

    impl->thread = std::thread([&listener = impl->listener] { listener.listen_after_bind(); });
    // Until it runs, the library ignores a stop.
    while (!impl->listener.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() { Stop(); }

int LocalServer::Port() const { return impl->port; }

std::string LocalServer::BaseUrl() const { return std::string("http://") + loopback + ":" + std::to_string(Port()); }

void LocalServer::Stop() {
    if (!impl->thread.joinable()) return;
    impl->listener.stop();
    impl->listener.HangUp();
    impl->thread.join();
}

}  // namespace server
