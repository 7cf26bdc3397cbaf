/*
 * Defines a competitor as a name and a badge number, and lets the save store write and read types
 * derived from it. Saving puts the two values in a table under fixed keys; loading looks them up
 * and passes them to the type's (string, int) constructor. Only these two are stored, so anything
 * else a derived type holds comes from that constructor.
 */
#pragma once

#include "core/save/SaveValue.h"
#include "core/variant/Variant.h"

#include <concepts>
#include <string>
#include <utility>

namespace DEZarudiza
{

// A computer-made competitor of a tournament; projects derive their own competitor type.
class TournamentCompetitorBase
{
public:
    // The keys end up in saved records, so renaming one makes existing records lose that value on
    // loading.
    static constexpr const char* NAME_FIELD = "m_competitorName";
    static constexpr const char* BADGE_FIELD = "m_tournamentBadgeID";

    TournamentCompetitorBase() = default;
    TournamentCompetitorBase(std::string competitorName, int tournamentBadgeID)
        : m_competitorName(std::move(competitorName)), m_tournamentBadgeID(tournamentBadgeID)
    {
    }
    virtual ~TournamentCompetitorBase() = default;

    const std::string& GetName() const { return m_competitorName; }
    // An index into the manager's badge images; -1 for none.
    int GetBadgeID() const { return m_tournamentBadgeID; }

    std::string m_competitorName;
    int m_tournamentBadgeID = -1;
};

} // namespace DEZarudiza

namespace VTCore
{

// A competitor in the save store's list encoding: {"m_competitorName": ..., "m_tournamentBadgeID": ...}.
template <typename T>
requires std::derived_from<T, DEZarudiza::TournamentCompetitorBase> &&
    std::constructible_from<T, std::string, int>
struct SaveValue<T>
{
    static Variant ToVariant(const T& value)
    {
        VariantTable record;
        record.Set(DEZarudiza::TournamentCompetitorBase::NAME_FIELD, Variant(value.m_competitorName));
        record.Set(DEZarudiza::TournamentCompetitorBase::BADGE_FIELD, Variant(value.m_tournamentBadgeID));
        return Variant(std::move(record));
    }
    static T FromVariant(const Variant& value)
    {
        // Anything but a table yields an unnamed competitor without a badge.
        if (!value.IsTable()) return T(std::string(), -1);
        const VariantTable& record = value.AsTable();
        const Variant* name = record.Find(DEZarudiza::TournamentCompetitorBase::NAME_FIELD);
        const Variant* badge = record.Find(DEZarudiza::TournamentCompetitorBase::BADGE_FIELD);
        // Missing fields fall back separately: a record without a badge keeps its name and gets
        // -1.
        return T(name ? std::string(name->AsString()) : std::string(), badge ? badge->AsInt(-1) : -1);
    }
};

} // namespace VTCore
