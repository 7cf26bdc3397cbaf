/*
 * Gathers the labels and buttons a host draws into one shared list, and answers buttons from a
 * queue of presses matched by text. GuiBehaviour::LateUpdate runs OnGUI between BeginPass and
 * EndPass, and EndPass files the list under the host for LastPass to read. The state is shared by
 * all hosts, so passes must not nest.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <map>

namespace engine
{
namespace
{
struct GuiState
{
    std::map<const Object*, std::vector<Gui::Element>> lastPasses;
    std::vector<std::string> presses;
    const Object* host = nullptr;
    std::vector<Gui::Element> pass;
};

GuiState& State()
{
    static GuiState state;
    return state;
}

const bool s_resetRegistered = (Engine::AddResetHook([] { State() = GuiState(); }), true);
} // namespace

const GuiSkin& Gui::skin()
{
    static const GuiSkin skin;
    return skin;
}

void Gui::Label(const Rect& position, const std::string& text, const GuiStyle& style)
{
    State().pass.push_back({Element::Kind::Label, position, text, style});
}

// Uses up one queued press: with one press of "OK" and two "OK" buttons, only the first answers
// true. A press that matches no button waits for a later pass.
bool Gui::Button(const Rect& position, const std::string& text, const GuiStyle& style)
{
    GuiState& state = State();
    state.pass.push_back({Element::Kind::Button, position, text, style});
    const auto press = std::find(state.presses.begin(), state.presses.end(), text);
    if (press == state.presses.end()) return false;
    state.presses.erase(press);
    return true;
}

std::vector<Gui::Element> Gui::LastPass(const Object* host)
{
    const auto found = State().lastPasses.find(host);
    return found == State().lastPasses.end() ? std::vector<Element>() : found->second;
}

void Gui::PressButton(const std::string& text)
{
    State().presses.push_back(text);
}

void Gui::BeginPass(const Object* host)
{
    State().host = host;
    State().pass.clear();
}

void Gui::EndPass()
{
    GuiState& state = State();
    // Filed only here, so LastPass called from within OnGUI still gives the previous pass.
    state.lastPasses[state.host] = std::move(state.pass);
    state.pass.clear();
    state.host = nullptr;
}

void GuiBehaviour::LateUpdate()
{
    Gui::BeginPass(this);
    OnGUI();
    Gui::EndPass();
}

void GuiBehaviour::OnDestroy()
{
    // Entries are keyed by address, which a later object may reuse.
    State().lastPasses.erase(this);
}

} // namespace engine
