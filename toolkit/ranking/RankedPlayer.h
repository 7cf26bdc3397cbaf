#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace DEZarudiza
{

// A participant of a match's points table; it joins the table when created and leaves it when
// destroyed.
class RankedPlayer : public engine::Behaviour
{
    ENGINE_COMPONENT(RankedPlayer, "DEZarudiza.RankedPlayer")

public:
    int m_points = 0;
    std::string m_name;
    bool m_isPlayer = false;

    int Points() const { return m_points; }
    const std::string& Name() const { return m_name; }
    bool IsPlayer() const { return m_isPlayer; }

    void Init(const std::string& name, bool isPlayer);
    void ChangeName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    void AddPoints(int points);
    void SetPoints(int points);
    void Reset() { m_points = 0; }
    // The 0-based place in the table's current order; -1 when not in the table.
    int GetPosition() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace DEZarudiza
