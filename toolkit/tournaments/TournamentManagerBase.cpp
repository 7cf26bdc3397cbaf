/*
 * Turns the remotely configured tournament list into saved progress, and opens or closes the
 * results area. Settings are cached on Awake and again on each settings update;
 * PopulateNewTournamentData then copies one list entry into the save store and has
 * SetupCompetitors fill in the opponents. The saved index, round and competitors live in that
 * store, while the object itself holds only the cached settings and the badge images. The static
 * area loaders work through the last manager to wake and the scene handler.
 */
#include "toolkit/tournaments/TournamentManagerBase.h"

#include "engine/core/Engine.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "services/levels/SceneHandler.h"
#include "settings/GameSettingsAccess.h"
#include "settings/manager/GameSettingsEvents.h"
#include "toolkit/names/NameLists.h"

namespace DEZarudiza
{
namespace
{

using VTCore::Vantoro;

struct DefaultNames
{
    // Set once a read has been tried, even if it failed, so a missing list is neither read nor
    // logged again for every name.
    bool loaded = false;
    std::vector<std::string> names;
    size_t next = 0;
};

TournamentManagerBase::NameSource& InstalledNameSource()
{
    // A function-local static is built on first use, so a source can be installed whatever the
    // order of static initialisation.
    static TournamentManagerBase::NameSource source;
    return source;
}

DefaultNames& Packaged()
{
    static DefaultNames names;
    return names;
}

// An engine reset drops the packaged names and their position, so the next NextName reads the list
// afresh. An installed source is left alone.
const bool s_resetRegistered = (engine::Engine::AddResetHook([] { Packaged() = {}; }), true);

} // namespace

void TournamentManagerBase::SetNameSource(NameSource source)
{
    InstalledNameSource() = std::move(source);
}

std::string TournamentManagerBase::NextName()
{
    (void)s_resetRegistered;
    // An installed source wins outright; an empty function falls through to the packaged list.
    if (const auto& source = InstalledNameSource()) return source();
    DefaultNames& packaged = Packaged();
    if (!packaged.loaded)
    {
        packaged.loaded = true;
        std::string error;
        packaged.names = NameLists::Load(NameLists::DEFAULT_PATH, error).names;
        if (!error.empty()) engine::Log::Error("Tournament names not read: ", error);
    }
    if (packaged.names.empty()) return {};
    // Wraps before reading: with three names the positions run 0, 1, 2, and the stored 3 becomes 0
    // on the next call.
    if (packaged.next >= packaged.names.size()) packaged.next = 0;
    return packaged.names[packaged.next++];
}

void TournamentManagerBase::Awake()
{
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
    m_settingsToken =
        VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Add([this] { CacheSettings(); }, this);
    // Picks up settings that arrived before the subscription above; later ones come through the
    // event.
    CacheSettings();
}

void TournamentManagerBase::OnDestroy()
{
    VTGameSettings::GameSettingsEvents::GameSettingsUpdated.Remove(m_settingsToken);
    // A newer manager may have taken the slot in its own Awake, so only the current holder clears
    // it.
    if (s_instance == this) s_instance = nullptr;
}

void TournamentManagerBase::CacheSettings()
{
    const auto* access = VTCore::Zirodadu::GameSettings();
    // The pointers below lead into this document, so it has to stay in scope until ApplySettings
    // has copied from it.
    const auto document = access ? access->GetGameSettings() : nullptr;
    const auto* gameplay = document && document->gameplaySettings ? &*document->gameplaySettings : nullptr;
    ApplySettings(gameplay && gameplay->tournamentSettings ? &*gameplay->tournamentSettings : nullptr);
}

void TournamentManagerBase::ApplySettings(const TournamentSettings* settings)
{
    if (!settings) return;
    m_isActive = settings->tournamentIsActive;
    m_loopIndex = settings->tournamentResetIndex;
    // A section that arrives without a list empties the cached one, unlike a missing section.
    m_tournaments = settings->tournaments.value_or(std::vector<Tournament>{});
}

// Starts the tournament at the saved index, unless one is still in progress and no overwrite is
// forced. A fresh save passes the round check because both rounds default to 1.
// CheckTournamentComplete relies on the same check: it moves the index on while the saved round is
// still the final one.
void TournamentManagerBase::PopulateNewTournamentData(bool forceOverwrite)
{
    if (!m_isActive) return;
    if (GetCurrentRound() != GetFinalRound() && !forceOverwrite) return;
    int index = GetCurrentIndex();
    // The configured list can be shorter than the saved index: index 4 with three tournaments goes
    // to the loop index, which HasTournament still has to accept.
    if (index >= static_cast<int>(m_tournaments.size()))
    {
        index = m_loopIndex;
        Vantoro::SetInt(Keys::CURRENT_TOURNAMENT_INDEX, index);
    }
    if (!HasTournament(index, "PopulateNewTournamentData")) return;
    const Tournament& tournament = m_tournaments[static_cast<size_t>(index)];
    Vantoro::SetString(Keys::CURRENT_TOURNAMENT_TITLE, tournament.tournamentClientID.value_or(""));
    Vantoro::SetInt(Keys::CURRENT_TOURNAMENT_CURRENT_ROUND, 1);
    Vantoro::SetInt(Keys::CURRENT_TOURNAMENT_FINAL_ROUND, tournament.numberOfRounds);
    Vantoro::SetInt(Keys::CURRENT_TOURNAMENT_ELIMINATION_AMOUNT, tournament.playersEliminatedPerRound);
    SetupCompetitors(tournament.playerStartAmount);
    Vantoro::Save();
}

// Replaces the whole saved list and leaves saving to the caller. After a failed round it is called
// with the number of competitors left, so the field keeps its size but gets new names and badges.
void TournamentManagerBase::SetupCompetitors(int competitorCount)
{
    std::vector<TournamentCompetitorBase> competitors;
    for (int i = 0; i < competitorCount; ++i)
    {
        std::string name = NextName();
        competitors.emplace_back(std::move(name), GetRandomTournamentBadgeID());
    }
    Vantoro::SetList(Keys::CURRENT_TOURNAMENT_COMPETITORS, competitors);
}

int TournamentManagerBase::GetRandomTournamentBadgeID() const
{
    const float draw = engine::Random::value();
    // With the default 0.5, a draw of 0.3 gives -1 (no badge) and 0.7 picks an image, so a higher
    // percentage means fewer badges.
    if (draw < m_competitorBadgePercentage || m_tournamentBadges.empty()) return -1;
    return engine::Random::Range(0, static_cast<int>(m_tournamentBadges.size()));
}

bool TournamentManagerBase::HasTournament(int index, const char* operation) const
{
    if (index >= 0 && index < static_cast<int>(m_tournaments.size())) return true;
    engine::Log::Error("TournamentManagerBase::", operation, ": no tournament at index ", index, " of ",
                       m_tournaments.size());
    return false;
}

std::string TournamentManagerBase::GetCurrentTournamentClientID() const
{
    const int index = GetCurrentIndex();
    if (!HasTournament(index, "GetCurrentTournamentClientID")) return {};
    return m_tournaments[static_cast<size_t>(index)].tournamentClientID.value_or("");
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetTournamentBadgeSprite(int index) const
{
    // -1 is the normal value for no badge, also before the first tournament is beaten, so it is
    // not logged as an error.
    if (index == -1) return nullptr;
    if (index < 0 || index >= static_cast<int>(m_tournamentBadges.size()))
    {
        engine::Log::Error("TournamentManagerBase: no badge image at index ", index, " of ",
                           m_tournamentBadges.size());
        return nullptr;
    }
    return m_tournamentBadges[static_cast<size_t>(index)];
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetPlayersCurrentBadge() const
{
    return GetTournamentBadgeSprite(GetHighestBeatenIndex());
}

std::shared_ptr<engine::Sprite> TournamentManagerBase::GetCurrentTournamentSprite() const
{
    return GetTournamentBadgeSprite(GetCurrentIndex());
}

void TournamentManagerBase::LoadTournamentArea(Callback loaded)
{
    auto* manager = s_instance;
    auto* scenes = VTGameCore::SceneHandler::Instance();
    // Without a manager or scene handler nothing loads and the callback is not called.
    if (!manager || !scenes) return;
    scenes->LoadScenario(
        TOURNAMENT_AREA_KEY, manager->m_resultsAreaScene.GetName(),
        [loaded = std::move(loaded)]
        {
            // Calling an empty std::function throws, so callers may pass none.
            if (loaded) loaded();
        },
        false, false);
}

void TournamentManagerBase::UnloadTournamentArea(Callback unloaded)
{
    if (auto* scenes = VTGameCore::SceneHandler::Instance())
        scenes->UnloadScenario(TOURNAMENT_AREA_KEY, std::move(unloaded));
}

} // namespace DEZarudiza
