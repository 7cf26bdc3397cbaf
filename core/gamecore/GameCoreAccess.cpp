/*
 * Passes the facade's game-core calls on to the load, survey and progress managers. The load and
 * progress managers arrive as raw pointers that are tested at each call, so a missing one turns a
 * command into nothing and a query into 0 or false. The survey manager is made by the access
 * object itself and is used without a test.
 */
#include "core/gamecore/GameCoreAccess.h"

#include "core/gamecore/VTLoadManager.h"
#include "core/progress/ProgressManager.h"
#include "core/survey/SurveyManager.h"

namespace VTCore
{

// The passed managers are borrowed and must outlive this object. Both nested access objects are
// made even for null managers, so ProgressManager() and Bank() are not null, while
// Bank()->BaseBank() can be.
Zirodadu::GameCoreAccess::GameCoreAccess(VTGameCore::VTLoadManager* loadManager,
                                         VTGameCore::ProgressManager* progressManager,
                                         VTGameCore::BaseBank* baseBank)
    : m_loadManager(loadManager), m_surveyManager(std::make_unique<VTGameCore::SurveyManager>()),
      m_progressManagerAccess(std::make_unique<ProgressManagerAccess>(progressManager)),
      m_bankAccess(std::make_unique<BankAccess>(baseBank))
{
}

// Defined here because deleting the survey manager needs its full type, which the header only
// forward-declares.
Zirodadu::GameCoreAccess::~GameCoreAccess() = default;

void Zirodadu::GameCoreAccess::ShowSurvey(bool)
{
    m_surveyManager->ShowSurvey();
}
bool Zirodadu::GameCoreAccess::CanShowSurvey() const
{
    return m_surveyManager->CanShowSurvey();
}
void Zirodadu::GameCoreAccess::RegisterObject(const void* object)
{
    if (m_loadManager) m_loadManager->AddObject(object);
}
void Zirodadu::GameCoreAccess::UnregisterObject(const void* object)
{
    // Can close the loading screen within this call, when the last registered object signs off.
    if (m_loadManager) m_loadManager->UnregisterObject(object);
}

using ProgressManagerAccess = Zirodadu::GameCoreAccess::ProgressManagerAccess;

int ProgressManagerAccess::GetCurrentLevel() const
{
    // A 0 can also mean that there is no progress manager; the three getters below answer the same
    // way.
    return m_progressManager ? m_progressManager->CurrentLevel : 0;
}
int ProgressManagerAccess::GetCurrentStage() const
{
    return m_progressManager ? m_progressManager->CurrentStage : 0;
}
int ProgressManagerAccess::GetLastActiveLevel() const
{
    return m_progressManager ? m_progressManager->LastActiveLevel : 0;
}
int ProgressManagerAccess::GetLastActiveStage() const
{
    return m_progressManager ? m_progressManager->LastActiveStage : 0;
}
void ProgressManagerAccess::StartStage(int stageNumber, int levelNumber, const std::string& levelId)
{
    if (m_progressManager) m_progressManager->StartStage(stageNumber, levelNumber, levelId);
}
bool ProgressManagerAccess::CompleteStage(int levelSize, int score, int stageNumber,
                                          const std::string& levelId)
{
    // False means either a missing manager or the manager's own refusal.
    return m_progressManager && m_progressManager->CompleteStage(levelSize, score, stageNumber, levelId);
}
void ProgressManagerAccess::FailStage(int score, int stageNumber, const std::string& levelId)
{
    if (m_progressManager) m_progressManager->FailStage(score, stageNumber, levelId);
}
void ProgressManagerAccess::QuitStage(int score, int stageNumber, const std::string& levelId)
{
    if (m_progressManager) m_progressManager->QuitStage(score, stageNumber, levelId);
}
void ProgressManagerAccess::OverrideLevel(int level)
{
    if (m_progressManager) m_progressManager->OverrideLevel(level);
}
void ProgressManagerAccess::OverrideStage(int stage)
{
    if (m_progressManager) m_progressManager->OverrideStage(stage);
}

} // namespace VTCore
