#pragma once

#include "core/facade/Zirodadu.h"
#include "core/ui/CorePopupTemplates.h"
#include "core/ui/CoreUI.h"
#include "core/ui/CoreUIInterface.h"
#include "core/ui/PopUpServices.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace coretest
{

// A scene with a core canvas, the core UI interface on it and the core UI installed in the
// facade (optionally with the input controller), the framework's popup templates registered.
struct CoreUITestScene
{
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;
    VTCore::CoreUIInterface* ui = nullptr;
    std::unique_ptr<VTCore::CoreUI> coreUI;

    void Build(VTCore::VTInputController* input = nullptr)
    {
        VTCore::CorePopupTemplates::Register();
        root = engine::GameObject::Create("UIRoot");
        canvas = engine::RectTransform::Create("CoreCanvas", root->transform())
                     ->gameObject()
                     ->AddComponent<engine::Canvas>();
        ui = root->AddComponent<VTCore::CoreUIInterface>();
        ui->m_canvas = canvas;
        ui->m_prefabInfoPopUp = VTCore::CorePopupTemplates::INFO_POPUP_PATH;
        ui->m_prefabForceConnectionPopUp = VTCore::CorePopupTemplates::FORCE_CONNECTION_POPUP_PATH;
        coreUI = std::make_unique<VTCore::CoreUI>();
        coreUI->Initialise(ui);
        VTCore::Zirodadu::InitialiseCoreZirodadu(nullptr, nullptr, nullptr, nullptr, nullptr, coreUI.get(),
                                                 nullptr, nullptr, input, nullptr);
    }
};

// Records what popups ask of the audio and analytics services.
class RecordingPopUpServices : public VTCore::PopUpServices
{
public:
    struct Schema : VTCore::IPlayerPopupSchema
    {
        std::string popupType;
        std::string closeType;
        int actionValue = -1;
        void SetPopupType(const std::string& type) override { popupType = type; }
        void SetCloseType(const std::string& type) override { closeType = type; }
        bool HasSetCloseType() const override { return !closeType.empty(); }
        void SetActionValue(int value) override { actionValue = value; }
    };

    // Each new engine starts with the default services: install after the engine started.
    void InstallNow() { Install(this); }
    ~RecordingPopUpServices() override { Install(nullptr); }

    void PlayCloseSound() override { calls.push_back("sound"); }
    int AddEventWithKey(const std::string& popupType) override
    {
        calls.push_back("open " + popupType);
        const int key = nextKey++;
        open[key].popupType = popupType;
        return key;
    }
    VTCore::IPlayerPopupSchema* GetOrJoinEventWithKey(int key) override
    {
        auto it = open.find(key);
        return it == open.end() ? nullptr : &it->second;
    }
    void CloseEventWithKey(int key) override
    {
        auto it = open.find(key);
        calls.push_back("close " + std::to_string(key) +
                        (it == open.end() ? "" : " " + it->second.closeType));
        if (it != open.end()) open.erase(it);
    }

    int Count(const std::string& call) const
    {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }

    std::vector<std::string> calls;
    std::map<int, Schema> open;
    int nextKey = 0;
};

} // namespace coretest
