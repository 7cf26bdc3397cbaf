#pragma once

#include "core/facade/Zirodadu.h"

#include <memory>
#include <string>

namespace VTCore
{

// The game core: load barrier, survey, level progress and the bank. An operation answers its
// neutral value while its manager is missing; the required ones log the missing manager too.
class Zirodadu::GameCoreAccess
{
public:
    class ProgressManagerAccess;
    class BankAccess;

    GameCoreAccess(VTGameCore::VTLoadManager* loadManager, VTGameCore::ProgressManager* progressManager,
                   VTGameCore::BaseBank* baseBank);
    ~GameCoreAccess();

    ProgressManagerAccess* ProgressManager() const { return m_progressManagerAccess.get(); }
    BankAccess* Bank() const { return m_bankAccess.get(); }

    // noCheck is ignored: the survey opens without asking CanShowSurvey.
    void ShowSurvey(bool noCheck);
    bool CanShowSurvey() const;
    VTGameCore::SurveyManager* GetSurveyManager() const { return m_surveyManager.get(); }
    // Any object, by identity.
    void RegisterObject(const void* object);
    void UnregisterObject(const void* object);

private:
    VTGameCore::VTLoadManager* m_loadManager;
    // Made here, for this access object.
    std::unique_ptr<VTGameCore::SurveyManager> m_surveyManager;
    std::unique_ptr<ProgressManagerAccess> m_progressManagerAccess;
    std::unique_ptr<BankAccess> m_bankAccess;
};

class Zirodadu::GameCoreAccess::ProgressManagerAccess
{
public:
    explicit ProgressManagerAccess(VTGameCore::ProgressManager* progressManager)
        : m_progressManager(progressManager)
    {
    }

    int GetCurrentLevel() const;
    int GetCurrentStage() const;
    int GetLastActiveLevel() const;
    int GetLastActiveStage() const;
    void StartStage(int stageNumber, int levelNumber, const std::string& levelId);
    bool CompleteStage(int levelSize, int score, int stageNumber, const std::string& levelId);
    void FailStage(int score, int stageNumber, const std::string& levelId);
    void QuitStage(int score, int stageNumber, const std::string& levelId);
    void OverrideLevel(int level);
    void OverrideStage(int stage);

private:
    VTGameCore::ProgressManager* m_progressManager;
};

class Zirodadu::GameCoreAccess::BankAccess
{
public:
    explicit BankAccess(VTGameCore::BaseBank* baseBank) : m_baseBank(baseBank) {}

    // Callers use the bank's own operations.
    VTGameCore::BaseBank* BaseBank() const { return m_baseBank; }

private:
    VTGameCore::BaseBank* m_baseBank;
};

} // namespace VTCore
