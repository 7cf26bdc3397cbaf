#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine
{

// Children in cells of one size, filled row by row from the top left; the group sizes
// each child to its cell.
class GridLayoutGroup final : public LayoutGroup
{
    ENGINE_COMPONENT(GridLayoutGroup, "UI.GridLayoutGroup")
public:
    enum class Constraint
    {
        Flexible,         // as many columns as fit the width
        FixedColumnCount, // constraintCount columns
        FixedRowCount,    // constraintCount rows
    };

    Vector2 cellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size);
    Vector2 spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing);
    Constraint constraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint);
    int constraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count);

    float PreferredSize(int axis) const override;
    void SetLayout() override;

private:
    // Columns for `count` children in a group `width` wide.
    int Columns(int count, float width) const;

    Vector2 m_cellSize{100.f, 100.f};
    Vector2 m_spacing;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

} // namespace engine
