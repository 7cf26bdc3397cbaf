#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

class GameObject;

// Lets a component receive messages addressed to its object by method name, as native
// plug-ins deliver them (one string payload). Components register the methods they answer;
// there is no reflection.
class MessageReceiver
{
public:
    using Handler = std::function<void(const std::string& payload)>;
    virtual ~MessageReceiver() = default;

    void RegisterMessage(std::string method, Handler handler)
    {
        m_messageHandlers.emplace_back(std::move(method), std::move(handler));
    }
    // True when this receiver answers `method`.
    bool ReceiveMessage(const std::string& method, const std::string& payload);

private:
    std::vector<std::pair<std::string, Handler>> m_messageHandlers;
};

// Calls `method` on every receiving component of `target`; false (with a warning) when
// none answers it.
bool SendMessage(GameObject* target, const std::string& method, const std::string& payload = {});

} // namespace engine
