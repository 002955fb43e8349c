/*
 * Answer tidies the path, hands over to Run, and turns a Refusal or another standard exception
 * into a reply. Run finds the route before it takes the lock, then runs the handler inside a store
 * transaction. A handler that throws leaves no writes behind, since its exception passes through
 * the transaction before Answer catches it.
 */
#include "server/service.h"

#include <iostream>

#include "server/routes/routes.h"

namespace server {
namespace {

const Routes& AllRoutes() {
    // Filled at the first call and constant from then on, so the pointers that FindRoute returns
    // stay valid, and requests can search it without the lock.
    static const Routes routes = [] {
        Routes all;
        for (const auto family : {PlayerRoutes, ScoreRoutes, MailRoutes, EventRoutes, ShopRoutes, SubscriptionRoutes,
                                  ReportRoutes, PageRoutes}) {
            for (const Route& route : family()) all.push_back(route);
        }
        return all;
    }();
    return routes;
}

// The game joins base addresses and paths as they are written, so slashes come doubled, trailing or not at all.
std::string WithoutSpareSlashes(const std::string& path) {
    std::string clean;
    for (const std::string& segment : Split(path, '/')) {
        if (!segment.empty()) clean += "/" + segment;
    }
    return clean;
}

const Route* FindRoute(Method method, std::string_view path) {
    for (const Route& route : AllRoutes()) {
        if (route.method == method && route.path == path) return &route;
    }
    return nullptr;
}

}  // namespace

Service::Service(Options options)
    : options(std::move(options)),
      store(this->options.dataDir),
      catalog(LoadCatalog(this->options.assetsDir / "server")) {}

Reply Service::Answer(Method method, const std::string& path, const std::string& form) {
    try {
        return Run(method, WithoutSpareSlashes(path), form);
    } catch (const Refusal& refusal) {
        return refusal.ToReply();
    } catch (const std::exception& error) {
        std::cerr << "Server error on " << path << ": " << error.what() << '\n';
        return Refusal(Status::InternalError, "internal error").ToReply();
    }
}

Reply Service::Run(Method method, const std::string& path, const std::string& form) {
    // The path "/" is empty once tidied: rfind then finds nothing, adding one wraps to 0, and the
    // name is empty too.
    const std::size_t nameStart = path.rfind('/') + 1;
    const Route* route = FindRoute(method, path);
    if (!route) route = FindRoute(method, path.substr(0, nameStart) + "*");
    if (!route) throw Refusal(Status::NotFound, "unknown route");

    const std::lock_guard lock(mutex);
    const Call call{.form = Form(form),
                    .fileName = path.substr(nameStart),
                    .now = options.clock(),
                    .store = store,
                    .catalog = catalog,
                    .version = options.version,
                    .baseUrl = baseUrl};
    Reply reply;
    store.Transact([&] { reply = route->answer(call); });
    return reply;
}

}  // namespace server
