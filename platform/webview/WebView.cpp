/*
 * Records what the application asks of the view and raises its events when the page's side is
 * played. Load only stores the address; FinishPage later reports that stored address with the
 * status code.
 */
#include "platform/webview/WebView.h"

#include "engine/core/Engine.h"

namespace platform
{

void WebView::Load(const std::string& url)
{
    m_url = url;
}

void WebView::Show(bool, bool, float duration)
{
    m_shown = true;
    m_showDuration = duration;
}

void WebView::AddJavaScript(const std::string& script, std::function<void()> completion)
{
    m_addedScripts.push_back(script);
    // Runs before AddJavaScript returns, so the caller's state must be ready by then.
    if (completion) completion();
}

void WebView::EvaluateJavaScript(const std::string& script)
{
    m_evaluated.push_back(script);
}

void WebView::FinishPage(int statusCode)
{
    OnPageFinished.Raise(statusCode, m_url);
}

void WebView::SendPageMessage(const std::string& rawMessage)
{
    Message message{rawMessage, rawMessage};
    const auto scheme = message.path.find("://");
    if (scheme != std::string::npos) message.path.erase(0, scheme + 3);
    const auto query = message.path.find_first_of("?#");
    if (query != std::string::npos) message.path.erase(query);
    OnMessageReceived.Raise(message);
}

bool WebView::PressDone()
{
    const bool close = !OnShouldClose || OnShouldClose();
    if (close) m_shown = false;
    return close;
}

} // namespace platform
