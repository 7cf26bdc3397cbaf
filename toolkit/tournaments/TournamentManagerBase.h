#pragma once

#include "core/facade/Vantoro.h"
#include "core/save/project/BucketTournaments.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "services/levels/LevelLists.h"
#include "settings/sections/GameSettings.h"
#include "toolkit/tournaments/TournamentCompetitorBase.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Sprite;
} // namespace engine

namespace DEZarudiza
{

// Knock-out tournament bookkeeping: the current tournament of a remotely configured list, its
// round and its remaining competitors, all kept in the save store. Projects derive their own
// manager and competitor types and decide when rounds are won or lost.
class TournamentManagerBase : public engine::Behaviour
{
    ENGINE_COMPONENT(TournamentManagerBase, "DEZarudiza.TournamentManagerBase")

public:
    using Keys = Tazzaroll::BucketTournaments;
    using Tournament = VTGameSettings::GameSettings::Tournament;
    using TournamentSettings = VTGameSettings::GameSettings::TournamentSettings;
    using Callback = std::function<void()>;
    using NameSource = std::function<std::string()>;

    static constexpr const char* TOURNAMENT_AREA_KEY = "TOURNAMENT_AREA_KEY";

    VTGameCore::SceneReference m_resultsAreaScene;
    float m_competitorBadgePercentage = 0.5f;
    // One per tournament index.
    std::vector<std::shared_ptr<engine::Sprite>> m_tournamentBadges;
    engine::Ref<engine::GameObject> m_resultsArea;
    std::vector<Tournament> m_tournaments;
    int m_loopIndex = 0;
    engine::Ref<engine::Component> m_resultsAreaComponent;
    bool m_isActive = false;

    // The last created manager.
    static TournamentManagerBase* Instance() { return s_instance; }
    // Where competitor names come from; the game installs its shared opponent-name rotation.
    // Without one, names are taken in turn from the packaged opponent name list.
    static void SetNameSource(NameSource source);

    bool IsActive() const { return m_isActive; }
    void CacheSettings();
    void GameSettingsReceived() { CacheSettings(); }
    // Takes a received settings section; none keeps the cached values.
    void ApplySettings(const TournamentSettings* settings);

    void PopulateNewTournamentData(bool forceOverwrite);
    virtual void SetupCompetitors(int competitorCount);

    // Ends a round; true when it completed the tournament.
    template <typename T>
    bool CheckTournamentComplete(bool playerFailed, bool saveData, bool generateNewTournament);

    int GetRandomTournamentBadgeID() const;

    template <typename T> std::vector<T> GetCompetitorData() const
    {
        return VTCore::Vantoro::GetList<T>(Keys::CURRENT_TOURNAMENT_COMPETITORS);
    }
    template <typename T> void RemoveCompetitor(const T& competitor)
    {
        std::vector<T> competitors = GetCompetitorData<T>();
        const auto found = std::find_if(competitors.begin(), competitors.end(),
                                        [&](const T& c) {
                                            return c.GetName() == competitor.GetName() &&
                                                   c.GetBadgeID() == competitor.GetBadgeID();
                                        });
        if (found == competitors.end()) return;
        competitors.erase(found);
        VTCore::Vantoro::SetList(Keys::CURRENT_TOURNAMENT_COMPETITORS, competitors);
    }
    bool HasActiveTournament() const { return GetCompetitorData<TournamentCompetitorBase>().size() > 1; }

    int GetCurrentRound() const { return VTCore::Vantoro::GetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, 1); }
    int GetFinalRound() const { return VTCore::Vantoro::GetInt(Keys::CURRENT_TOURNAMENT_FINAL_ROUND, 1); }
    bool IsFinalRound() const { return GetCurrentRound() == GetFinalRound(); }
    int GetEliminationAmount() const
    {
        return VTCore::Vantoro::GetInt(Keys::CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, 0);
    }
    int GetCurrentIndex() const { return VTCore::Vantoro::GetInt(Keys::CURRENT_TOURNAMENT_INDEX, 0); }
    int GetHighestBeatenIndex() const
    {
        return VTCore::Vantoro::GetInt(Keys::HIGHEST_BEATEN_TOURNAMENT_INDEX, -1);
    }
    // "" (and an error logged) when the list has no tournament at the current index.
    std::string GetCurrentTournamentClientID() const;

    std::shared_ptr<engine::Sprite> GetPlayersCurrentBadge() const;
    std::shared_ptr<engine::Sprite> GetCurrentTournamentSprite() const;
    // None for -1 or an index without an image.
    std::shared_ptr<engine::Sprite> GetTournamentBadgeSprite(int index) const;

    template <typename T> T* GetResultsArea() const { return dynamic_cast<T*>(m_resultsAreaComponent.Get()); }
    template <typename T> void SetResultsArea(T* component) { m_resultsAreaComponent = component; }

    static void LoadTournamentArea(Callback loaded);
    static void UnloadTournamentArea(Callback unloaded);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::string NextName();
    // Whether the list has a tournament at `index`; logs when not.
    bool HasTournament(int index, const char* operation) const;

    static inline TournamentManagerBase* s_instance = nullptr;
    engine::EventToken m_settingsToken;
};

template <typename T>
bool TournamentManagerBase::CheckTournamentComplete(bool playerFailed, bool saveData,
                                                    bool generateNewTournament)
{
    using VTCore::Vantoro;
    if (playerFailed)
    {
        SetupCompetitors(static_cast<int>(GetCompetitorData<T>().size()));
        return false;
    }
    bool completed = false;
    int index = GetCurrentIndex();
    if (IsFinalRound())
    {
        if (m_tournaments.empty())
        {
            engine::Log::Error("TournamentManagerBase::CheckTournamentComplete: no tournament list");
            return false;
        }
        if (GetHighestBeatenIndex() < index) Vantoro::SetInt(Keys::HIGHEST_BEATEN_TOURNAMENT_INDEX, index);
        if (++index >= static_cast<int>(m_tournaments.size())) index = m_loopIndex;
        Vantoro::SetInt(Keys::CURRENT_TOURNAMENT_INDEX, index);
        if (generateNewTournament) PopulateNewTournamentData(false);
        completed = true;
    }
    else
    {
        Vantoro::SetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, GetCurrentRound() + 1);
    }
    if (saveData) Vantoro::Save();
    return completed;
}

} // namespace DEZarudiza
