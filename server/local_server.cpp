/*
 * Runs the game server on a loopback port by joining a socket layer, an HTTP library and a
 * service. Connections reads a whole request and calls Listener::Answer on a worker; the library
 * parses it from a HeldStream and calls a handler, which asks the Service, and the reply goes back
 * as one string. The constructor depends on its order: bind, set the base URL, register the
 * handlers, and only then start Connections, whose workers use all of these.
 */
#include "server/local_server.h"

#include <httplib.h>

#include <ctime>
#include <optional>

#include "server/connections.h"
#include "server/service.h"

namespace server {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr std::size_t maxBodyBytes = 2 << 20;  // an inventory of some 15,000 items

// A request held whole, and the reply written to it.
class HeldStream : public httplib::Stream {
public:
    explicit HeldStream(std::string request) : request(std::move(request)) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, std::size_t size) override {
        // At the end this comes to 0, which the library takes as a closed connection. The position
        // never passes the request's size, so the copy cannot throw.
        size = std::min(size, request.size() - position);
        request.copy(data, size, position);
        position += size;
        return static_cast<ssize_t>(size);
    }
    ssize_t write(const char* data, std::size_t size) override {
        reply.append(data, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = loopback;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { get_remote_ip_and_port(ip, port); }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string reply;

private:
    std::string request;
    std::size_t position = 0;
};

// The library reads and answers requests; Connections does the sockets.
class Listener : public httplib::Server {
public:
    Listener() {
        set_payload_max_length(maxBodyBytes);
        // The library's default, SO_REUSEPORT, would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    // Returns the listening socket, which the caller then owns.
    int Bind(int port, int& bound) {
        bound = port == 0 ? bind_to_any_port(loopback) : (bind_to_port(loopback, port) ? port : -1);
        if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
        // The library's queue holds 5 connections; the game opens more at once, and a dropped one retries after 1 s.
        ::listen(svr_sock_, SOMAXCONN);
        // The exchange leaves the library without a socket, so that the caller is its only owner.
        return svr_sock_.exchange(INVALID_SOCKET);
    }

    // Runs on several workers at once, each with a stream of its own. When the library writes
    // nothing, the empty reply makes Connections close the connection.
    std::string Answer(std::string request) {
        HeldStream stream(std::move(request));
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        return std::move(stream.reply);
    }
};

void Send(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

Reply AnswerGet(Service& service, const httplib::Request& request) {
    const auto mark = request.target.find('?');
    // The query goes on still encoded, as a POST body does, so the service gets both in one form.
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
    // Tested before completeness, because Connections cuts a long body: with a Content-Length of
    // 3,000,000 the read fails as well, but the size is the reason to report. A body of exactly
    // 2,097,152 bytes passes.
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

// Members are destroyed from the last up, so the workers end before the listener and the service
// that they call. The connections are optional because they can start only once the handlers are
// set.
struct LocalServer::Impl {
    explicit Impl(Options options) : service(WithDefaults(std::move(options))) {}

    Service service;
    Listener listener;
    std::optional<Connections> connections;  // last, so that it stops first
    int port = 0;
};

LocalServer::LocalServer(Options options) {
    const int port = options.port;
    impl = std::make_unique<Impl>(std::move(options));
    const int socket = impl->listener.Bind(port, impl->port);
    // With port 0 the address is known only after Bind.
    impl->service.SetBaseUrl(BaseUrl());

    impl->listener.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Send(AnswerGet(impl->service, request), response);
    });
    impl->listener.Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            Send(AnswerPost(impl->service, request, read), response);
        });

    impl->connections.emplace(
        socket, [&listener = impl->listener](std::string request) { return listener.Answer(std::move(request)); },
        ConnectionLimits{.body = maxBodyBytes});
}

LocalServer::~LocalServer() { Stop(); }

int LocalServer::Port() const { return impl->port; }

std::string LocalServer::BaseUrl() const { return std::string("http://") + loopback + ":" + std::to_string(Port()); }

// The optional stays filled after a stop, so the destructor's call still finds an object when Stop
// was called before. If the constructor throws, the destructor does not run, so this never meets
// an empty one.
void LocalServer::Stop() { impl->connections->Stop(); }

}  // namespace server
