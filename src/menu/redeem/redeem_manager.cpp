/*
 * Sends a redeem code to the server and opens the redeem screen from a link. StartRedeem runs
 * Redeem, which posts the signed code and ends in either the success popup or the error popup with
 * a text picked by the server's own code. GetLink builds an address from a reply, and
 * GetDomainSplit with CheckDomain records in urlAvailable whether a link's host is one of
 * kOwnHosts. DeeplinkHandler works apart from these: it reads the launch address at start and on
 * each return of focus, and loads the redeem scene when the link asks for it.
 */
#include "menu/redeem/redeem_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/debug_logger.h"
#include "core/net/common_web_request.h"
#include "core/net/config.h"
#include "core/record/player_info.h"
#include "core/scene_names.h"
#include "core/scenes/scene_controller.h"
#include "engine/net/http.h"
#include "engine/platform/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

REGISTER(RedeemManager)
REGISTER(DeeplinkHandler)

namespace {

constexpr const char* kSource = "1_redeem";
// Keyed by the number in the reply's body, not by the HTTP status. The texts are passed to
// Localization::Text as they stand, so an edit here also changes what is looked up.
constexpr std::array<std::pair<int, const char*>, 7> kReasons{{{401, "Code Unauth"},
                                                               {403, "Code Forbiden"},
                                                               {406, "Code Invalid"},
                                                               {412, "Code Out of Stock"},
                                                               {424, "Code Already Claimed"},
                                                               {425, "Code Out of Date"},
                                                               {498, "Code Expired"}}};
// The maker's main, live and development sites.
constexpr std::array<const char*, 3> kOwnHosts{"wildmarch.example", "play.wildmarch.example", "dev.wildmarch.example"};

}  // namespace

// Both are kept for later use without a check, so the two singletons must exist before this object
// is created.
void RedeemManager::OnCreate() {
    playerinfo = PlayerInfo::instance;
    sceneController = SceneController::instance;
}

// Upper-cased before the signature is made, so the code that is signed and the code that is sent
// are the same.
void RedeemManager::StartRedeem() { Start(Redeem(ToUpper(inputFieldRedeem->text))); }

// The code is taken by value because the coroutine goes on after its caller's temporary is gone; a
// reference would dangle after the first wait.
Routine RedeemManager::Redeem(std::string code) {
    loadingPanel->SetActive(true);
    const std::string pid = playerinfo->GetPlayerID();
    const std::string signature = playerinfo->Signature(code);
    DebugLogger::Log("signature save : " + signature);
    DebugLogger::Log("signature row : " + code + Config::kGameId + pid + playerinfo->GetUID());
    const Form form{{"gid", Config::kGameId}, {"pid", pid},      {"uid", playerinfo->GetUID()}, {"cde", code},
                    {"src", kSource},         {"sig", signature}};
    const WebReply reply = co_await Http::Post({.url = Config::URL() + "/redeem/", .form = form});
    // A 200 that is not the server's word may come from one that never saw the code: the player is told it failed,
    // and trying again finds the code claimed if it was.
    if (!CommonWebRequest::Took(reply)) {
        loadingPanel->SetActive(false);
        errorPopUp->SetActive(true);
        FailedRedeem(reply);
        DebugLogger::Error("Redeem Error: " + ToText(reply.status) + " - " + reply.error);
        co_return;
    }
    DebugLogger::Log("Redeem Success: " + ToText(reply.status) + " - " + reply.text);
    loadingPanel->SetActive(false);
    // Closed on success only. After a failure the entry popup stays, so the player can correct the
    // code and send it again.
    mainPopUp->SetActive(false);
    successPopUp->SetActive(true);
}

void RedeemManager::FailedRedeem(const WebReply& request) {
    // The reason is the number under "message" in the reply's body.
    errorCode = Json::Parse(request.text)["message"].AsInt();
    DebugLogger::Error("Error Code : " + ToText(errorCode));
    errorPopUp->SetActive(true);
    errorMessage->SetText(Localization::Text(ReasonText(errorCode)));
}

std::string RedeemManager::ReasonText(int errorCode) {
    // 412 gives "Code Out of Stock"; a number not in the table, such as 500, gives the general
    // "Redeem Failed".
    const auto found = std::ranges::find(kReasons, errorCode, &std::pair<int, const char*>::first);
    return found == kReasons.end() ? "Redeem Failed" : found->second;
}

void RedeemManager::CloseRedeem() { sceneController->CloseScene(SceneName::redeem); }

// The reply is held by value, as the code is in Redeem. The wait for the next frame is what makes
// this function a coroutine.
Routine RedeemManager::GetLink(WebReply request) {
    url = Config::WWW_URL() + "r/" + Json::Parse(request.text)["url"].AsString();
    DebugLogger::Log(url);
    co_await NextFrame();
}

void RedeemManager::GetDomainSplit(const std::string& link) {
    std::vector<std::string> pieces = Split(link, '/');
    for (const std::string& piece : pieces) DebugLogger::Log(piece);
    // Turned round so that the host is found by counting from the end. A host followed by the
    // pieces a, b, c, d becomes d, c, b, a, host, which puts it at index 4; with more or fewer
    // pieces after it, another piece is compared.
    std::ranges::reverse(pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        DebugLogger::Log("Level " + ToText(static_cast<int>(i)) + " domain name:" + pieces[i]);
    }
    // A link too short to name a host names none of ours.
    CheckDomain(pieces.size() > 4 ? pieces[4] : "");
}

void RedeemManager::CheckDomain(const std::string& host) {
    // The whole host must match, so a port or a different letter case makes it fail.
    urlAvailable = std::ranges::find(kOwnHosts, host) != kOwnHosts.end();
}

void DeeplinkHandler::OnStart() { ReadLaunchAddress(); }

// A link can also bring back an application that is already running, when OnStart does not run
// again.
void DeeplinkHandler::OnFocus(bool hasFocus) {
    if (hasFocus) ReadLaunchAddress();
}

void DeeplinkHandler::ReadLaunchAddress() {
    const std::string& address = Application::LaunchAddress();
    if (!address.empty()) HandleDeepLink(address);
}

void DeeplinkHandler::HandleDeepLink(const std::string& url) {
    DebugLogger::Log("Deeplink URL: " + url);
    if (Contains(url, kRedeemLink)) {
        DebugLogger::Log("Navigasi ke halaman home");
        // Each return to the application reports the same link: one screen is enough.
        if (Scenes::IsLoaded(SceneName::redeem) || Scenes::IsLoading(SceneName::redeem)) return;
        // Loaded on top of the current scene, which stays open underneath; CloseRedeem closes the
        // redeem scene alone.
        SceneController::instance->LoadSceneAdditive(SceneName::redeem);
    } else if (Contains(url, "page=profile")) {
        DebugLogger::Log("Navigasi ke halaman profile");
    }
}
