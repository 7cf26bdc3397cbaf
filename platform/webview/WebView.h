#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace platform
{

// Stand-in for the platform's in-app web view: a full-screen browser view with a toolbar,
// script injection and page-to-app messages. Nothing is fetched or rendered; the view records
// what it was asked to do, and tests play the page's side (FinishPage, SendPageMessage,
// PressDone).
class WebView : public engine::Behaviour
{
    ENGINE_COMPONENT(WebView, "Platform.WebView")
public:
    // A message from the page, as "app://path?query" arrives: its path and the raw text.
    struct Message
    {
        std::string path;
        std::string rawMessage;
    };

    struct Toolbar
    {
        bool shown = false;
        bool onTop = true;
        bool animated = false;
        bool adjustInset = false;
        std::string doneButtonText;
        engine::Color tintColor;
        engine::Color textColor;
    };

    // The page finished loading: status code and address.
    engine::Event<int, const std::string&> OnPageFinished;
    engine::Event<const Message&> OnMessageReceived;
    // Asked when the player taps the toolbar's done button or goes back; answering false keeps
    // the view open (its owner closes it). Without a handler the view closes itself.
    std::function<bool()> OnShouldClose;

    void SetFrame(const engine::Rect& frame) { m_frame = frame; }
    void SetToolbar(const Toolbar& toolbar) { m_toolbar = toolbar; }
    void Load(const std::string& url);
    void Show(bool fade, bool edgeTransition, float duration);
    void Hide() { m_shown = false; }
    // Adds a script to the page; the completion runs once the page has taken it.
    void AddJavaScript(const std::string& script, std::function<void()> completion = nullptr);
    void EvaluateJavaScript(const std::string& script);

    const engine::Rect& frame() const { return m_frame; }
    const Toolbar& toolbar() const { return m_toolbar; }
    const std::string& url() const { return m_url; }
    bool isShown() const { return m_shown; }
    float showDuration() const { return m_showDuration; }
    const std::vector<std::string>& addedScripts() const { return m_addedScripts; }
    const std::vector<std::string>& evaluatedScripts() const { return m_evaluated; }

    // The page's side, for tests and the command line.
    void FinishPage(int statusCode = 200);
    // "app://x_button" gives the path "x_button".
    void SendPageMessage(const std::string& rawMessage);
    // The toolbar's done button or the system back action; true when the view closed itself.
    bool PressDone();

private:
    engine::Rect m_frame;
    Toolbar m_toolbar;
    std::string m_url;
    bool m_shown = false;
    float m_showDuration = 0.f;
    std::vector<std::string> m_addedScripts;
    std::vector<std::string> m_evaluated;
};

} // namespace platform
