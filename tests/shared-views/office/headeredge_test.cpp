/*
 * Checks that columnIndexNearHeaderEdge finds the column whose right edge lies within six pixels
 * of x, and that it finds none for a header outside a table.
 */
#include "shared-views/office/headeredge.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(ColumnIndexNearHeaderEdge, FindsTheFirstColumnWhoseRightEdgeIsWithinSix)
{
    QStandardItemModel model(1, 3);
    QTableView table;
    table.setModel(&model);
    QHeaderView *header = table.horizontalHeader();
    header->setMinimumSectionSize(10);
    for (int c = 0; c < 3; ++c)
        header->resizeSection(c, 100);
    // The order on screen is now 2, 0, 1, with right edges at 100, 200 and 300. At x 100 the
    // expected result is 0, the position on screen, although model column 2 ends there.
    header->moveSection(2, 0);
    struct Row
    {
        const char *name;
        int x;
        std::optional<int> display;
    };
    for (const Row &row : { Row { "on_first_divider", 100, 0 }, Row { "six_left", 94, 0 }, Row { "six_right", 106, 0 }, Row { "seven_left", 93, std::nullopt },
             Row { "seven_right", 107, std::nullopt }, Row { "second_divider", 203, 1 }, Row { "last_divider", 300, 2 }, Row { "middle", 50, std::nullopt } }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(columnIndexNearHeaderEdge(*header, row.x), row.display);
    }
    QHeaderView loose(Qt::Horizontal);
    loose.setModel(&model);
    EXPECT_EQ(columnIndexNearHeaderEdge(loose, 100), std::nullopt) << "a header of no table";
}

} // namespace
} // namespace tolvane
