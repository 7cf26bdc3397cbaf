/*
 * Places children in equal cells, row by row, and reports the size such a grid prefers. The height
 * query and the placement both take their column count from Columns, which follows the constraint
 * or, when flexible, the width. The height query reads the group's current width, so that width
 * must be settled first.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Rounds up for a >= 0 and b >= 1: 7 over 3 gives 9 / 3 = 3.
int CeilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

bool Same(Vector2 a, Vector2 b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

void GridLayoutGroup::SetCellSize(Vector2 size)
{
    if (Same(size, m_cellSize)) return;
    m_cellSize = size;
    LayoutRebuilder::SettingsChanged();
}

void GridLayoutGroup::SetSpacing(Vector2 spacing)
{
    if (Same(spacing, m_spacing)) return;
    m_spacing = spacing;
    LayoutRebuilder::SettingsChanged();
}

void GridLayoutGroup::SetConstraint(Constraint constraint)
{
    if (constraint == m_constraint) return;
    m_constraint = constraint;
    LayoutRebuilder::SettingsChanged();
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    // Clamped before the comparison, because Columns divides by this count and it must stay at
    // least 1.
    count = count < 1 ? 1 : count;
    if (count == m_constraintCount) return;
    m_constraintCount = count;
    LayoutRebuilder::SettingsChanged();
}

int GridLayoutGroup::Columns(int count, float width) const
{
    switch (m_constraint)
    {
    case Constraint::FixedColumnCount:
        return m_constraintCount;
    case Constraint::FixedRowCount:
        return std::max(1, CeilDiv(count, m_constraintCount));
    case Constraint::Flexible:
        break;
    }
    const float step = m_cellSize.x + m_spacing.x;
    // A step of zero or less can't divide the width, so the children share one row.
    if (step <= 0.f) return std::max(1, count);
    // The last column needs no gap after it, so one spacing is added back. Width 320 with cells of
    // 100 and spacing 10 gives 330.001 / 110, so 3 columns; the 0.001 keeps rounding from losing
    // an exact fit.
    const float inner = width - static_cast<float>(padding().horizontal()) + m_spacing.x + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / step)));
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    const int count = static_cast<int>(rectChildren().size());
    if (axis == 0)
    {
        // Flexible width aims at a square instead of reading the current width: 7 children give 3
        // columns. An empty group still counts as one column.
        int columns = m_constraint == Constraint::Flexible
                          ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                          : Columns(count, 0.f);
        columns = std::max(columns, 1);
        return static_cast<float>(padding().horizontal()) + m_cellSize.x * static_cast<float>(columns) +
               m_spacing.x * static_cast<float>(columns - 1);
    }
    const int columns = Columns(count, rectTransform()->rect().width);
    const int rows = std::max(1, CeilDiv(count, columns));
    return static_cast<float>(padding().vertical()) + m_cellSize.y * static_cast<float>(rows) +
           m_spacing.y * static_cast<float>(rows - 1);
}

void GridLayoutGroup::SetLayout()
{
    const auto children = rectChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    const Vector2 size = rectTransform()->rect().size();
    const int columns = Columns(count, size.x);
    // Aligns only the columns in use: 2 children where 5 columns fit form a block 2 cells wide.
    const int usedColumns = std::min(columns, count);
    const int rows = CeilDiv(count, columns);
    const RectOffset& pad = padding();
    const float blockWidth =
        m_cellSize.x * static_cast<float>(usedColumns) + m_spacing.x * static_cast<float>(usedColumns - 1);
    const float blockHeight =
        m_cellSize.y * static_cast<float>(rows) + m_spacing.y * static_cast<float>(rows - 1);
    // Free space is split by the alignment fraction: 80 spare at 0.5 starts the block 40 past the
    // padding. A block larger than the group makes the spare space negative.
    const float left =
        static_cast<float>(pad.left) +
        (size.x - static_cast<float>(pad.horizontal()) - blockWidth) * HorizontalFraction(childAlignment());
    const float top =
        static_cast<float>(pad.top) +
        (size.y - static_cast<float>(pad.vertical()) - blockHeight) * VerticalFraction(childAlignment());
    for (int i = 0; i < count; ++i)
    {
        const int column = i % columns;
        const int row = i / columns;
        PlaceChild(children[static_cast<size_t>(i)],
                   left + static_cast<float>(column) * (m_cellSize.x + m_spacing.x),
                   top + static_cast<float>(row) * (m_cellSize.y + m_spacing.y), m_cellSize.x, m_cellSize.y);
    }
}

} // namespace engine
