#include "server/local_server.h"

#include <httplib.h>

#include <thread>

namespace server {

struct LocalServer::Impl {
    httplib::Server http;
    std::thread listener;
    int port = 0;
};

LocalServer::LocalServer(Options options) : impl(std::make_unique<Impl>()) {
    impl->port = options.port;
    if (options.port == 0)
        impl->port = impl->http.bind_to_any_port("127.0.0.1");
    else if (!impl->http.bind_to_port("127.0.0.1", options.port))
        impl->port = -1;
    if (impl->port < 0) throw std::runtime_error("cannot listen");
    impl->http.set_keep_alive_max_count(1);
    impl->listener = std::thread([this] { impl->http.listen_after_bind(); });
    while (!impl->http.is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() { Stop(); }

int LocalServer::Port() const { return impl->port; }

std::string LocalServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl->port); }

void LocalServer::Stop() {
    if (!impl->listener.joinable()) return;
    impl->http.stop();
    impl->listener.join();
}

}  // namespace server
