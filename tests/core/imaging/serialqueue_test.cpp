#include "core/imaging/serialqueue.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace tolvane;

TEST(SerialQueue, RunsItemsInOrderOnOneThreadAndDrainsBeforeItEnds)
{
    std::vector<int> order;
    std::set<std::thread::id> threads;
    {
        SerialQueue queue;
        for (int i = 0; i < 50; ++i)
            queue.async([&, i] {
                order.push_back(i);
                threads.insert(std::this_thread::get_id());
            });
    }
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[std::size_t(i)], i);
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}
