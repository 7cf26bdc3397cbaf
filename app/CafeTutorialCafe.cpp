#include "app/CafeTutorial.h"

namespace tazzaroll::app
{

void BuildTutorialCafeSteps(const TutorialParts& parts)
{
    static_cast<void>(parts);
}

} // namespace tazzaroll::app
