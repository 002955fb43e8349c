// The redeem screen, where a typed code is sent to the server; and the deep link that opens it.
#pragma once

#include <string>

#include "engine/scene/object.h"

class InputField;
class Label;
class PlayerInfo;
class SceneController;
struct WebReply;

class RedeemManager : public Component {
public:
    Ref<InputField> inputFieldRedeem;
    Ref<PlayerInfo> playerinfo;
    Ref<SceneController> sceneController;
    Ref<Object> loadingPanel, errorPopUp;
    Ref<Label> errorMessage;
    Ref<Object> successPopUp, mainPopUp;
    std::string url;
    int errorCode = 0;
    bool urlAvailable = false;

    void StartRedeem();
    void FailedRedeem(const WebReply& request);
    void CloseRedeem();
    // The text shown for the server's reason.
    static std::string ReasonText(int errorCode);
    // Nothing calls these: a link's check against the maker's own hosts.
    Routine GetLink(WebReply request);
    void GetDomainSplit(const std::string& link);
    void CheckDomain(const std::string& host);

    DESCRIBE(RedeemManager, Component,
             FIELDS(inputFieldRedeem, loadingPanel, errorPopUp, errorMessage, successPopUp, mainPopUp),
             STATE(url, errorCode, urlAvailable), ACTIONS(StartRedeem, CloseRedeem))

private:
    void OnCreate() override;
    Routine Redeem(std::string code);
};

// Opens the redeem screen when the application was opened by a redeem link.
class DeeplinkHandler : public Component {
public:
    static constexpr const char* kRedeemLink = "deeplink/redeem/redeem.php";

    void HandleDeepLink(const std::string& url);

    DESCRIBE(DeeplinkHandler, Component, ACTIONS(HandleDeepLink))

private:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;
    void ReadLaunchAddress();
};
