#include "menu/web/webview.h"

#include "engine/base/log.h"

REGISTER(Webview)

void Webview::SetWebViewURL(const std::string&, Ref<SceneController>) { NotBuiltYet("Webview::SetWebViewURL"); }
