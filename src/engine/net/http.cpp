#include "engine/net/http.h"

#include <chrono>
#include <list>
#include <set>

#include "engine/base/clock.h"
#include "engine/base/game_static.h"
#include "engine/net/network.h"
#include "engine/net/transport.h"
#include "engine/scene/engine.h"
#include "engine/storage/json.h"
#include "engine/text/strings.h"

namespace {

constexpr float kDefaultTimeout = 30;  // seconds
constexpr float kGraceAtQuit = 2;      // seconds of real time
constexpr double kPumpSlice = 0.05;    // seconds
constexpr int kAfterTheSaves = 100;    // the quit's order: files are written before uploads are waited for

double RealTime() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Conditions {
    NetworkFault fault = NetworkFault::None;
    std::optional<float> latency;
    Network::Responder responder;
    float longestHold = 5;
    unsigned spoiltReplies = 0;  // under MistypedMember, which member of the next reply turns
};

GameStatic<Conditions> conditions;

float Latency() { return conditions->latency.value_or(Engine::Options().windowless ? Network::kWindowlessLatency : 0); }

bool KeepsFromTheServer(NetworkFault fault) {
    return fault != NetworkFault::None && fault != NetworkFault::Truncated && fault != NetworkFault::Mistyped &&
           fault != NetworkFault::MistypedBody && fault != NetworkFault::MistypedMember;
}

// Nothing for a hang.
std::optional<WebReply> AnswerUnder(NetworkFault fault) {
    switch (fault) {
        case NetworkFault::Down: return WebReply::Unreachable();
        case NetworkFault::Error: return WebReply::WithStatus(500, "Internal Server Error");
        case NetworkFault::Garbage: return WebReply::WithStatus(200, "<html>{\"half\": [1, \xFF");
        case NetworkFault::Empty: return WebReply::WithStatus(200, "");
        default: return std::nullopt;
    }
}

Json Mistyped(const Json& value) {
    if (value.IsObject()) {
        Json object = Json::Object();
        for (int i = 0; i < value.Count(); ++i) object.Set(value.Keys()[i], Mistyped(value[i]));
        return object;
    }
    if (value.IsArray()) {
        Json array = Json::Array();
        for (const Json& item : value.Items()) array.Add(Mistyped(item));
        return array;
    }
    return value.ToText().starts_with('"') ? Json::Array() : Json("mistyped");
}

// The words by which the server says whether it did what was asked, and why not.
bool IsStatusMember(std::string_view key) {
    return key == "msg" || key == "msgx" || key == "log" || key == "message" || key == "error";
}

// The members of an object reply, other than its status, that a fault may turn.
std::vector<int> TurnableMembers(const Json& reply) {
    std::vector<int> members;
    for (int i = 0; i < reply.Count(); ++i) {
        if (!IsStatusMember(reply.Keys()[i])) members.push_back(i);
    }
    return members;
}

// Turns the members of an object reply that are not its status, all of them or only the one at CHOSEN (counted among
// those members, and wrapping round). A reply that is no object is turned whole.
Json MistypedBody(const Json& reply, std::optional<unsigned> chosen) {
    if (!reply.IsObject()) return Mistyped(reply);
    const std::vector<int> members = TurnableMembers(reply);
    std::optional<int> only;
    if (chosen && !members.empty()) only = members[*chosen % members.size()];
    Json turned = Json::Object();
    for (int i = 0; i < reply.Count(); ++i) {
        const bool turns = !IsStatusMember(reply.Keys()[i]) && (!chosen || only == i);
        turned.Set(reply.Keys()[i], turns ? Mistyped(reply[i]) : reply[i]);
    }
    return turned;
}

WebReply SpoiltUnder(NetworkFault fault, WebReply reply) {
    if (fault == NetworkFault::Truncated) reply.text.resize(reply.text.size() / 2);
    const std::optional<Json> json =
        fault == NetworkFault::Mistyped || fault == NetworkFault::MistypedBody || fault == NetworkFault::MistypedMember
            ? Json::TryParse(reply.text)
            : std::nullopt;
    if (!json) return reply;
    if (fault == NetworkFault::Mistyped) reply.text = Mistyped(*json).ToText();
    if (fault == NetworkFault::MistypedBody) reply.text = MistypedBody(*json, std::nullopt).ToText();
    if (fault == NetworkFault::MistypedMember) reply.text = MistypedBody(*json, conditions->spoiltReplies++).ToText();
    return reply;
}

// One request, from its start until its reply is handed over.
struct Exchange {
    WebRequest request;
    std::string url;                  // with the query
    std::optional<std::string> body;  // of a POST
    PendingReply::Slot slot = std::make_shared<std::optional<WebReply>>();

    std::optional<double> sentAt;             // game time
    NetworkFault fault = NetworkFault::None;  // as it was when sent
    std::optional<Transport::Id> transfer;
    std::optional<WebReply> answer;  // held back until the latency has passed

    float Timeout() const { return request.timeout > 0 ? request.timeout : kDefaultTimeout; }
};

class RequestQueue {
public:
    PendingReply Start(Exchange exchange) { return PendingReply(exchanges.emplace_back(std::move(exchange)).slot); }
    int Count() const { return static_cast<int>(exchanges.size()); }

    void RunFrame() {
        if (exchanges.empty()) return;
        Collect(0);
        exchanges.remove_if([this](Exchange& exchange) { return Settle(exchange); });
        for (Exchange* exchange : Sendable()) {
            Send(*exchange);
            if (Engine::Options().windowless) HoldFrameFor(*exchange);
        }
        Collect(0);
    }

    // Nobody is left to hear the replies: this only gives the servers their requests.
    void Drain() {
        const double deadline = RealTime() + kGraceAtQuit;
        while (!exchanges.empty() && RealTime() < deadline) {
            for (Exchange* exchange : Sendable()) Send(*exchange);
            const auto isOver = [](const Exchange& exchange) { return exchange.sentAt && !exchange.transfer; };
            if (exchanges.remove_if(isOver) == 0) Collect(kPumpSlice);
        }
    }

private:
    // The requests not yet sent that have no earlier one to the same URL ahead of them.
    std::vector<Exchange*> Sendable() {
        std::vector<Exchange*> sendable;
        std::set<std::string_view> taken;
        for (Exchange& exchange : exchanges) {
            if (taken.insert(exchange.url).second && !exchange.sentAt) sendable.push_back(&exchange);
        }
        return sendable;
    }

    void Send(Exchange& exchange) {
        exchange.sentAt = Time::PreciseNow();
        exchange.fault = conditions->fault;
        if (KeepsFromTheServer(exchange.fault)) {
            exchange.answer = AnswerUnder(exchange.fault);
        } else if (conditions->responder) {
            exchange.answer = conditions->responder(exchange.request);
        } else {
            if (!transport) transport.emplace();
            exchange.transfer = transport->Send(exchange.url, exchange.body);
        }
    }

    void HoldFrameFor(const Exchange& exchange) {
        const double deadline = RealTime() + conditions->longestHold;
        while (exchange.transfer && RealTime() < deadline) Collect(kPumpSlice);
    }

    void Collect(double wait) {
        if (!transport) return;
        transport->Pump(wait);
        for (Exchange& exchange : exchanges) {
            if (!exchange.transfer) continue;
            exchange.answer = transport->TakeReply(*exchange.transfer);
            if (exchange.answer) exchange.transfer.reset();
        }
    }

    // Hands over the answer or the time-out when one is due, and says whether it did.
    bool Settle(Exchange& exchange) {
        if (!exchange.sentAt) return false;
        const double waited = Time::PreciseNow() - *exchange.sentAt;
        if (exchange.answer && waited >= Latency()) {
            *exchange.slot = SpoiltUnder(exchange.fault, std::move(*exchange.answer));
            return true;
        }
        if (waited < exchange.Timeout()) return false;
        if (exchange.transfer) transport->Cancel(*exchange.transfer);
        *exchange.slot = WebReply::TimedOut();
        return true;
    }

    std::optional<Transport> transport;  // made at first use
    std::list<Exchange> exchanges;       // in the order started
};

GameStatic<RequestQueue> queue;

const PhaseHook runRequests(Phase::Requests, [] { queue->RunFrame(); });
const PhaseHook drainAtQuit(Phase::Quit, [] { queue->Drain(); }, kAfterTheSaves);

}  // namespace

PendingReply Http::Get(WebRequest request) {
    std::string url = request.url;
    if (!request.form.empty()) url += (Contains(url, "?") ? "&" : "?") + EncodeForm(request.form);
    return queue->Start({.request = std::move(request), .url = std::move(url)});
}

PendingReply Http::Post(WebRequest request) {
    return queue->Start({.request = request, .url = request.url, .body = EncodeForm(request.form)});
}

Task<ImageReply> Http::GetImage(WebRequest request) {
    ImageReply reply{co_await Get(std::move(request))};
    if (!reply.Ok()) co_return reply;
    reply.image = Sprite::FromBytes(reply.text);
    if (!reply.image) {
        reply.result = WebResult::DataProcessingError;
        reply.error = "The reply is not a picture";
    }
    co_return reply;
}

void Network::SetFault(NetworkFault fault, unsigned seed) {
    conditions->fault = fault;
    conditions->spoiltReplies = seed;
}

void Network::SetLatency(float seconds) { conditions->latency = seconds; }

void Network::SetResponder(Responder responder) { conditions->responder = std::move(responder); }

void Network::SetLongestHold(float seconds) { conditions->longestHold = seconds; }

int Network::PendingCount() { return queue->Count(); }
