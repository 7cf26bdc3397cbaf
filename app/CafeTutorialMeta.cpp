#include "app/CafeTutorial.h"

namespace tazzaroll::app
{

void BuildTutorialMetaSteps(const TutorialParts& parts)
{
    static_cast<void>(parts);
}

} // namespace tazzaroll::app
