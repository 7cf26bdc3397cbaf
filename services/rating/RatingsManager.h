#pragma once

#include "core/save/buckets/BucketRating.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <string>

namespace VTRating
{

// Asks the player once per install to rate the game: through the store's in-app review flow
// or through the framework's own five-star popup. Each request decides afresh until the
// prompt has been shown once. Main thread only.
class RatingsManager
{
public:
    class IDelegate
    {
    public:
        virtual ~IDelegate() = default;
        // The rating popup's template (a prefab path); empty for none.
        virtual std::string GetRatingPrefabObject() = 0;
    };

    static constexpr const char* RATING_SHOWN = VTCore::BucketRating::RATING_SHOWN;

    explicit RatingsManager(IDelegate* del = nullptr) { Initialise(del); }
    // A delegate that is a scene component counts as gone once it is destroyed.
    void Initialise(IDelegate* del);
    void TryShowRatingsPopUp();
    // The store's review flow; marks the prompt shown once the flow could be launched.
    engine::Routine ShowAndroidReviewPopUp();

private:
    IDelegate* Delegate() const;
    static void MarkShown();

    IDelegate* m_delegate = nullptr;
    engine::Ref<engine::Component> m_delegateComponent;
    bool m_delegateIsComponent = false;
};

} // namespace VTRating
