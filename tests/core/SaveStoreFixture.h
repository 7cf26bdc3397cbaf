#pragma once

#include "core/crypto/Compression.h"
#include "core/json/JsonSerializer.h"
#include "core/save/BucketBase.h"
#include "core/save/SaveDataManager.h"
#include "core/save/project/ProjectSaveDataInterface.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace savetest
{

// An engine with the save store booted as the game boots it, and restarts over the same data.
class SaveStoreTest : public testsupport::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Boot();
    }
    void TearDown() override
    {
        ShutDown();
        EngineTest::TearDown();
    }

    virtual void Boot()
    {
        m_interface =
            engine::GameObject::Create("SaveData")->AddComponent<Tazzaroll::ProjectSaveDataInterface>();
        m_save = std::make_unique<VTCore::SaveDataManager>();
        m_save->Initialise(m_interface);
    }
    virtual void ShutDown() { m_save.reset(); }

    // Saves and flushes, as a pause does, then starts a new process on the same data.
    void Restart()
    {
        m_save->Save();
        ShutDown();
        RestartEngine();
        Boot();
    }

    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Current(); }

    // The table a persisted bucket string stands for; none when it cannot be read.
    static std::optional<VTCore::VariantTable> Persisted(const std::string& storageKey)
    {
        bool parsed = false;
        const VTCore::Variant outer =
            VTCore::JsonSerializer::JsonDecode(Prefs().GetString(storageKey), parsed);
        if (!parsed || !outer.IsTable()) return std::nullopt;
        return VTCore::BucketBase::BuildDecompressedData(outer.AsTable());
    }

    const VTCore::Variant* Stored(const std::string& key, const std::string& storedKey) const
    {
        const VTCore::BucketBase* bucket = m_save->GetBucketForKey(key);
        return bucket ? bucket->GetData().Find(storedKey) : nullptr;
    }

    Tazzaroll::ProjectSaveDataInterface* m_interface = nullptr;
    std::unique_ptr<VTCore::SaveDataManager> m_save;
};

} // namespace savetest
