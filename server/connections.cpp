#include "server/connections.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::string_view headEnd = "\r\n\r\n";
constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::size_t readSize = 64 << 10;
constexpr int readsPerTurn = 4;  // so that one fast client does not keep the thread from the others
constexpr int acceptsPerTurn = 64;
constexpr auto descriptorPause = 50ms;  // when the process has none left, before accepting again

enum class Stage { Reading, Answering, Writing };

struct Connection {
    int socket = -1;
    Stage stage = Stage::Reading;
    Clock::time_point deadline;
    std::string data;          // the request as it arrives, then the reply
    std::size_t headSize = 0;  // 0 until the head is whole
    std::size_t bodyLeft = 0;  // to arrive
    std::size_t handed = 0;    // the size of the request that a worker holds
    std::size_t sent = 0;
};

bool IsTransient(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

struct Head {
    std::string text;
    std::size_t bodySize = 0;
    bool wantsContinue = false;
};

// The head as the handler is to see it: without an "Expect: 100-continue", to which the answer has been given here,
// before the body was read. A length that is not a number is left to the handler to refuse, with no body.
Head ReadHead(std::string_view head) {
    Head read;
    std::size_t start = 0;
    while (start < head.size()) {
        std::size_t end = head.find("\r\n", start);
        end = end == std::string_view::npos ? head.size() : end + 2;
        const std::string_view line = head.substr(start, end - start);
        start = end;
        const std::string_view content = line.substr(0, line.find("\r\n"));
        const std::size_t colon = content.find(':');
        if (colon != std::string_view::npos) {
            const std::string name = Lower(Trim(content.substr(0, colon)));
            const std::string_view value = Trim(content.substr(colon + 1));
            if (name == "content-length") {
                std::from_chars(value.data(), value.data() + value.size(), read.bodySize);
            } else if (name == "expect" && Lower(value) == "100-continue") {
                read.wantsContinue = true;
                continue;
            }
        }
        read.text += line;
    }
    return read;
}

}  // namespace

struct Connections::Impl {
    Impl(int listening, Answer answer, ConnectionLimits limits)
        : listening(listening), answer(std::move(answer)), limits(limits) {
        fcntl(listening, F_SETFL, fcntl(listening, F_GETFL) | O_NONBLOCK);
        for (std::size_t i = 0; i < limits.workers; ++i) workers.emplace_back([this] { Work(); });
        poller = std::thread([this] { Poll(); });
    }

    // ---- The poller's thread

    void Poll() {
        std::vector<pollfd> polled;
        std::vector<std::uint64_t> ids;
        for (;;) {
            polled.assign({{.fd = wake, .events = POLLIN}});
            const bool accepting = Clock::now() >= acceptAgain && CanTakeMore();
            if (accepting) polled.push_back({.fd = listening, .events = POLLIN});
            const std::size_t first = polled.size();
            ids.clear();
            for (const auto& [id, connection] : connections) {
                if (connection.stage == Stage::Answering) continue;
                const short events = connection.stage == Stage::Reading ? POLLIN : POLLOUT;
                polled.push_back({.fd = connection.socket, .events = events});
                ids.push_back(id);
            }
            poll(polled.data(), polled.size(), Timeout());
            if (Stopping()) break;

            std::uint64_t woken = 0;
            if (read(wake, &woken, sizeof woken) < 0) woken = 0;  // nothing new from the workers
            TakeReplies();
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (polled[first + i].revents != 0) Serve(ids[i]);
            }
            if (accepting && polled[1].revents != 0) Accept();
            CloseOverdue();
        }
        for (const auto& [id, connection] : connections) close(connection.socket);
        connections.clear();
    }

    int Timeout() const {
        std::optional<Clock::time_point> next;
        if (Clock::now() < acceptAgain) next = acceptAgain;
        for (const auto& [id, connection] : connections) {
            if (connection.stage != Stage::Answering)
                next = std::min(next.value_or(connection.deadline), connection.deadline);
        }
        if (!next) return -1;
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
        return static_cast<int>(std::max<std::int64_t>(0, wait.count()));
    }

    // The connections that no worker holds: those whose request is still to come, or whose reply is to be taken.
    std::size_t Waiting() const {
        return static_cast<std::size_t>(std::ranges::count_if(
            connections, [](const auto& entry) { return entry.second.stage != Stage::Answering; }));
    }

    // Whole requests wait for the workers in the kernel's queue of connections once as many as the limit wait here,
    // rather than be taken only to be closed as the oldest.
    bool CanTakeMore() const { return connections.size() - Waiting() < limits.open; }

    void Accept() {
        for (int i = 0; i < acceptsPerTurn && CanTakeMore(); ++i) {
            const int client = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                if (errno == ECONNABORTED || errno == EINTR) continue;
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    if (CloseOldest()) continue;
                    acceptAgain = Clock::now() + descriptorPause;
                }
                return;
            }
            const int yes = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            const std::uint64_t id = nextId++;
            connections.emplace(id, Connection{.socket = client, .deadline = Clock::now() + limits.request});
            // A request that came with its connection goes to the workers now, so that it is not taken for idle.
            Serve(id);
            while (Waiting() > limits.open || Held() > limits.held) {
                if (!CloseOldest()) break;
            }
        }
    }

    void Serve(std::uint64_t id) {
        const auto found = connections.find(id);
        if (found == connections.end()) return;
        Connection& connection = found->second;
        const bool open = connection.stage == Stage::Reading ? Read(id, connection) : Write(connection);
        if (!open) Close(found);
        while (Held() > limits.held) {
            if (!CloseOldest()) break;
        }
    }

    // False when the connection is to be closed.
    bool Read(std::uint64_t id, Connection& connection) {
        for (int i = 0; i < readsPerTurn && connection.stage == Stage::Reading; ++i) {
            const ssize_t size = recv(connection.socket, buffer.data(), buffer.size(), 0);
            if (size < 0) return IsTransient(errno);
            if (size == 0) return false;  // gone before its request was whole
            if (!Gather(connection, {buffer.data(), static_cast<std::size_t>(size)})) return false;
            if (connection.headSize > 0 && connection.bodyLeft == 0) Hand(id, connection);
        }
        return true;
    }

    // False when the connection is to be closed.
    bool Gather(Connection& connection, std::string_view part) {
        if (connection.headSize == 0) {
            const std::size_t searchFrom = connection.data.size() - std::min(connection.data.size(), headEnd.size());
            connection.data += part;
            const std::size_t end = connection.data.find(headEnd, searchFrom);
            if (end == std::string::npos) return connection.data.size() <= limits.head;
            if (end + headEnd.size() > limits.head) return false;

            const std::string arrived = std::move(connection.data);
            const Head head = ReadHead(std::string_view(arrived).substr(0, end + headEnd.size()));
            connection.data = head.text;
            connection.headSize = head.text.size();
            connection.bodyLeft = head.bodySize;
            part = std::string_view(arrived).substr(end + headEnd.size());
            // The send buffer is empty, so this short line goes whole.
            if (head.wantsContinue && head.bodySize > part.size()) {
                send(connection.socket, goOn.data(), goOn.size(), MSG_NOSIGNAL);
            }
            Keep(connection, part);
            return true;
        }
        Keep(connection, part);
        return true;
    }

    // The body up to its length and the limit; beyond the limit, only counted.
    void Keep(Connection& connection, std::string_view part) const {
        part = part.substr(0, std::min(part.size(), connection.bodyLeft));
        connection.bodyLeft -= part.size();
        const std::size_t kept = connection.data.size() - connection.headSize;
        connection.data += part.substr(0, limits.body - std::min(limits.body, kept));
    }

    void Hand(std::uint64_t id, Connection& connection) {
        connection.stage = Stage::Answering;
        connection.handed = connection.data.size();
        {
            const std::lock_guard lock(mutex);
            jobs.emplace_back(id, std::move(connection.data));
        }
        connection.data.clear();
        jobReady.notify_one();
    }

    void TakeReplies() {
        std::vector<std::pair<std::uint64_t, std::string>> taken;
        {
            const std::lock_guard lock(mutex);
            taken.swap(replies);
        }
        for (auto& [id, reply] : taken) {
            const auto found = connections.find(id);
            if (found == connections.end()) continue;
            Connection& connection = found->second;
            connection.stage = Stage::Writing;
            connection.handed = 0;
            connection.data = std::move(reply);
            connection.deadline = Clock::now() + limits.reply;
            if (!Write(connection)) Close(found);
        }
    }

    // False when the connection is to be closed: all is sent, or it cannot be.
    static bool Write(Connection& connection) {
        while (connection.sent < connection.data.size()) {
            const ssize_t size = send(connection.socket, connection.data.data() + connection.sent,
                                      connection.data.size() - connection.sent, MSG_NOSIGNAL);
            if (size < 0) return IsTransient(errno);
            connection.sent += static_cast<std::size_t>(size);
        }
        return false;
    }

    std::size_t Held() const {
        std::size_t held = 0;
        for (const auto& [id, connection] : connections) held += connection.data.size() + connection.handed;
        return held;
    }

    // Of those that no worker has, the one open longest.
    bool CloseOldest() {
        const auto oldest =
            std::ranges::find_if(connections, [](const auto& entry) { return entry.second.stage != Stage::Answering; });
        if (oldest == connections.end()) return false;
        Close(oldest);
        return true;
    }

    void CloseOverdue() {
        const Clock::time_point now = Clock::now();
        for (auto entry = connections.begin(); entry != connections.end();) {
            const Connection& connection = entry->second;
            const auto next = std::next(entry);
            if (connection.stage != Stage::Answering && connection.deadline <= now) Close(entry);
            entry = next;
        }
    }

    void Close(std::map<std::uint64_t, Connection>::iterator entry) {
        close(entry->second.socket);
        connections.erase(entry);
    }

    // ---- The workers' threads

    void Work() {
        for (;;) {
            std::unique_lock lock(mutex);
            jobReady.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            auto [id, request] = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();

            std::string reply;
            try {
                reply = answer(std::move(request));
            } catch (const std::exception&) {
                reply.clear();  // the connection is closed unanswered
            }
            lock.lock();
            replies.emplace_back(id, std::move(reply));
            lock.unlock();
            Wake();
        }
    }

    // ---- Any thread

    void Wake() const {
        const std::uint64_t one = 1;
        if (write(wake, &one, sizeof one) < 0) return;  // the counter is full, so the poller wakes anyway
    }

    bool Stopping() {
        const std::lock_guard lock(mutex);
        return stopping;
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            if (stopping) return;
            stopping = true;
        }
        Wake();
        jobReady.notify_all();
        poller.join();
        for (std::thread& worker : workers) worker.join();
        close(listening);
        close(wake);
    }

    const int listening;
    const Answer answer;
    const ConnectionLimits limits;
    const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);

    // The poller's own.
    std::map<std::uint64_t, Connection> connections;  // by id, which counts up: the oldest first
    std::uint64_t nextId = 0;
    Clock::time_point acceptAgain;
    std::array<char, readSize> buffer{};

    std::mutex mutex;  // guards what follows
    std::condition_variable jobReady;
    std::deque<std::pair<std::uint64_t, std::string>> jobs;
    std::vector<std::pair<std::uint64_t, std::string>> replies;
    bool stopping = false;

    std::vector<std::thread> workers;
    std::thread poller;
};

Connections::Connections(int listening, Answer answer, ConnectionLimits limits)
    : impl(std::make_unique<Impl>(listening, std::move(answer), limits)) {}

Connections::~Connections() { Stop(); }

void Connections::Stop() { impl->Stop(); }

}  // namespace server
