#include "core/gamecore/GameCoreAccess.h"

namespace VTCore
{

// The load manager, survey and progress manager do not exist yet, so their operations answer
// what they answer without them.

Zirodadu::GameCoreAccess::GameCoreAccess(VTGameCore::VTLoadManager* loadManager,
                                         VTGameCore::ProgressManager* progressManager,
                                         VTGameCore::BaseBank* baseBank)
    : m_loadManager(loadManager),
      m_progressManagerAccess(std::make_unique<ProgressManagerAccess>(progressManager)),
      m_bankAccess(std::make_unique<BankAccess>(baseBank))
{
}

Zirodadu::GameCoreAccess::~GameCoreAccess() = default;

void Zirodadu::GameCoreAccess::ShowSurvey(bool)
{
    Missing("GameCoreAccess::ShowSurvey");
}
bool Zirodadu::GameCoreAccess::CanShowSurvey() const
{
    return Missing<bool>("GameCoreAccess::CanShowSurvey");
}
void Zirodadu::GameCoreAccess::RegisterObject(const void*) {}
void Zirodadu::GameCoreAccess::UnregisterObject(const void*) {}

using ProgressManagerAccess = Zirodadu::GameCoreAccess::ProgressManagerAccess;

int ProgressManagerAccess::GetCurrentLevel() const
{
    return 0;
}
int ProgressManagerAccess::GetCurrentStage() const
{
    return 0;
}
int ProgressManagerAccess::GetLastActiveLevel() const
{
    return 0;
}
int ProgressManagerAccess::GetLastActiveStage() const
{
    return 0;
}
void ProgressManagerAccess::StartStage(int, int, const std::string&) {}
bool ProgressManagerAccess::CompleteStage(int, int, int, const std::string&)
{
    return false;
}
void ProgressManagerAccess::FailStage(int, int, const std::string&) {}
void ProgressManagerAccess::QuitStage(int, int, const std::string&) {}
void ProgressManagerAccess::OverrideLevel(int) {}
void ProgressManagerAccess::OverrideStage(int) {}

} // namespace VTCore
