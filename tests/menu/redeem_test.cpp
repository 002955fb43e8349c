/*
 * Checks what the redeem screen sends, how it words a refusal and which links open it. A responder
 * replaces the server: one test records the request, another returns chosen errors. StartRedeem
 * only begins the exchange, so WaitForServer has to come before the popups are read.
 */
#include "engine/net/network.h"
#include "engine/text/md5.h"
#include "engine/ui/input_field.h"
#include "menu/menu_test.h"
#include "menu/redeem/redeem_manager.h"

namespace {

class RedeemTest : public MenuTest {
protected:
    RedeemManager& OpenRedeem() {
        Open("Redeem");
        return *Find<RedeemManager>();
    }
};

TEST_F(RedeemTest, TheCodeGoesUpperCasedAndSignedOverTheUpperCasedCode) {
    BootMenu();
    RedeemManager& redeem = OpenRedeem();
    // Lives outside the responder, which fills it by reference, so that the fields can be read
    // after the exchange.
    WebRequest sent;
    // Other screens of the menu talk to the server meanwhile.
    Network::SetResponder([&](const WebRequest& request) {
        if (request.url.ends_with("/redeem/")) sent = request;
        return WebReply::WithStatus(200, R"({"msg":"200"})");
    });
    redeem.inputFieldRedeem->SetText("rookie-1ü");
    redeem.StartRedeem();
    WaitForServer();
    EXPECT_TRUE(sent.url.ends_with("//redeem/"));
    // Upper-casing touches ASCII letters alone, so ü stays as typed.
    EXPECT_EQ(sent.Field("cde"), "ROOKIE-1ü");
    EXPECT_EQ(sent.Field("src"), "1_redeem");
    EXPECT_EQ(sent.Field("gid"), "4");
    // The signature is the MD5 of the sent code, the gid 4, the player ID and the UID, joined in
    // that order without separators. Signing the code as typed would give another hash.
    EXPECT_EQ(sent.Field("sig"), Md5Hex("ROOKIE-1ü4" + Player().GetPlayerID() + Player().GetUID()));
    EXPECT_TRUE(redeem.successPopUp->IsActive());
    EXPECT_FALSE(redeem.mainPopUp->IsActive());
    EXPECT_FALSE(redeem.loadingPanel->IsActive());
}

TEST_F(RedeemTest, ARefusalNamesTheServersReason) {
    BootMenu();
    RedeemManager& redeem = OpenRedeem();
    // Sends one request against a fixed reply and returns the message shown.
    const auto refused = [&](int status, const std::string& body) {
        Network::SetResponder([=](const WebRequest&) { return WebReply::WithStatus(status, body); });
        redeem.StartRedeem();
        WaitForServer();
        EXPECT_TRUE(redeem.errorPopUp->IsActive());
        EXPECT_FALSE(redeem.successPopUp->IsActive());
        return redeem.errorMessage->text;
    };
    // The reason is read from the body, where the code may be a number or a string. An unknown
    // code such as 999, or an empty body, falls back to the general message.
    EXPECT_EQ(refused(406, R"({"message":406})"), "Code Invalid");
    EXPECT_EQ(refused(498, R"({"message":"498"})"), "Code Expired");
    EXPECT_EQ(refused(424, R"({"message":424,"error":"code already claimed"})"), "Code Already Claimed");
    EXPECT_EQ(refused(400, R"({"message":999})"), "Redeem Failed");
    EXPECT_EQ(refused(500, ""), "Redeem Failed");
    Network::SetResponder([](const WebRequest&) { return WebReply::Unreachable(); });
    redeem.StartRedeem();
    WaitForServer();
    // Without any reply there is no code to read, so it has to be 0 and not the one left by the
    // refusal before.
    EXPECT_EQ(redeem.errorCode, 0);
    EXPECT_EQ(redeem.errorMessage->text, "Redeem Failed");
}

TEST_F(RedeemTest, OnlyARedeemLinkOpensTheScreen) {
    BootMenu();
    DeeplinkHandler& links = *Find<DeeplinkHandler>();
    links.HandleDeepLink("https://wildmarch.example/?page=profile");
    PlayFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded("Redeem"));
    links.HandleDeepLink("http://anywhere.test/x/deeplink/redeem/redeem.php?code=A&b=2");
    // The same link arrives again before a frame has passed, and still one Redeem scene may open.
    links.HandleDeepLink("http://anywhere.test/x/deeplink/redeem/redeem.php?code=A&b=2");
    PlayFrames(2);
    EXPECT_EQ(std::ranges::count(Scenes::Loaded(), std::string("Redeem")), 1);
}

}  // namespace
