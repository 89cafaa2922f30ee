/*
 * Checks how PreviewActionRegistry answers queries by file category and optional placement, and
 * how registering an action changes later answers. A new registry already holds the built-in
 * actions. Tests that register something use a registry of their own, while the shared one is only
 * queried, so the built-in expectations do not depend on test order. Most comparisons go through
 * idsOf and therefore check the order of the actions as well as their presence.
 */
#include "core/previewactions/previewactionregistry.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace tolvane;

namespace {

QStringList idsOf(const QList<PreviewActionDescriptor> &descriptors)
{
    QStringList ids;
    for (const PreviewActionDescriptor &descriptor : descriptors)
        ids.append(descriptor.id);
    return ids;
}

// Descriptors made here have isAvailable set to true, whereas the built-in image action has it
// false. Tests use that flag to tell a replacement from the entry it displaced.
PreviewActionDescriptor descriptor(const char *id, QSet<FileCategory> categories, PreviewActionPlacement placement = PreviewActionPlacement::aiDrawer)
{
    return { QString::fromLatin1(id), QStringLiteral("title.") + QString::fromLatin1(id), QStringLiteral("star"), std::move(categories), placement, true };
}

struct QueryCase
{
    const char *label;
    FileCategory category;
    // An empty optional matches any placement; a set one must match as well as the category.
    std::optional<PreviewActionPlacement> placement;
    QStringList expected;
};

// GoogleTest finds this overload through the namespace of QueryCase, so it has to stay beside the
// struct. Failures then show the label instead of raw bytes.
void PrintTo(const QueryCase &row, std::ostream *os)
{
    *os << row.label;
}

// The image action sits in the AI drawer, so asking for the edit toolbar gives an empty list
// although the category matches. No built-in action covers pdf, which the threading test further
// down relies on for its exact count.
const QueryCase queryCases[] = {
    { "image_any_placement", FileCategory::image, std::nullopt, { QStringLiteral("ai.image.enhance") } },
    { "image_edit_toolbar", FileCategory::image, PreviewActionPlacement::editToolbar, {} },
    { "image_ai_drawer", FileCategory::image, PreviewActionPlacement::aiDrawer, { QStringLiteral("ai.image.enhance") } },
    { "video", FileCategory::video, std::nullopt, { QStringLiteral("ai.video.transcribe") } },
    { "audio", FileCategory::audio, PreviewActionPlacement::aiDrawer, { QStringLiteral("ai.audio.transcribe") } },
    { "pdf", FileCategory::pdf, std::nullopt, {} },
};

class BuiltInActions : public ::testing::TestWithParam<QueryCase>
{
};

TEST_P(BuiltInActions, MatchCategoryAndPlacement)
{
    EXPECT_EQ(idsOf(PreviewActionRegistry::shared().actions(GetParam().category, GetParam().placement)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Queries, BuiltInActions, ::testing::ValuesIn(queryCases), [](const auto &info) { return std::string(info.param.label); });

TEST(PreviewActionRegistry, BuiltInSlotsAreUnavailableAiDrawerEntries)
{
    const QList<PreviewActionDescriptor> image = PreviewActionRegistry::shared().actions(FileCategory::image);
    // A fatal check, because the lines below index element 0 and that is not allowed on an empty
    // list.
    ASSERT_EQ(image.size(), 1);
    EXPECT_EQ(image[0].titleKey, QStringLiteral("ai.slot.image"));
    EXPECT_EQ(image[0].symbolName, QStringLiteral("sparkles"));
    EXPECT_EQ(image[0].supportedCategories, QSet<FileCategory> { FileCategory::image });
    EXPECT_FALSE(image[0].isAvailable);
    // QList::value gives a default descriptor if the list is empty, so a missing action shows up
    // as a failed comparison and not as a crash.
    EXPECT_EQ(PreviewActionRegistry::shared().actions(FileCategory::audio).value(0).symbolName, QStringLiteral("waveform.badge.magnifyingglass"));
    EXPECT_EQ(PreviewActionRegistry::shared().actions(FileCategory::video).value(0).symbolName, QStringLiteral("sparkles.tv"));
}

TEST(PreviewActionRegistry, SameIdReplacesAndMovesToTheEnd)
{
    PreviewActionRegistry registry;
    const QSet<FileCategory> media { FileCategory::image, FileCategory::video, FileCategory::audio };
    // The id is already taken by a built-in action. The new descriptor replaces it whole,
    // categories included, so it now answers for image and audio too.
    registry.registerAction(descriptor("ai.video.transcribe", media));
    EXPECT_EQ(idsOf(registry.actions(FileCategory::video)), QStringList { QStringLiteral("ai.video.transcribe") });
    EXPECT_TRUE(registry.actions(FileCategory::video).value(0).isAvailable);
    EXPECT_EQ(idsOf(registry.actions(FileCategory::image)), (QStringList { QStringLiteral("ai.image.enhance"), QStringLiteral("ai.video.transcribe") }));
    // Until here this action came before "ai.video.transcribe". Registering it again puts it last,
    // which shows that the old entry is removed and the new one appended, not overwritten in
    // place.
    registry.registerAction(descriptor("ai.image.enhance", media));
    EXPECT_EQ(idsOf(registry.actions(FileCategory::audio)),
        (QStringList { QStringLiteral("ai.audio.transcribe"), QStringLiteral("ai.video.transcribe"), QStringLiteral("ai.image.enhance") }));
}

TEST(PreviewActionRegistry, NewActionsFollowInRegistrationOrder)
{
    PreviewActionRegistry registry;
    // "export.b" goes in before "export.a" so that sorting by id would give a different order from
    // the one expected.
    registry.registerAction(descriptor("export.b", { FileCategory::image }, PreviewActionPlacement::exportMenu));
    registry.registerAction(descriptor("export.a", { FileCategory::image }, PreviewActionPlacement::exportMenu));
    // An empty category set means no category, not all of them, so the loop at the end must not
    // find this action under any category.
    registry.registerAction(descriptor("nothing", {}));
    EXPECT_EQ(idsOf(registry.actions(FileCategory::image)),
        (QStringList { QStringLiteral("ai.image.enhance"), QStringLiteral("export.b"), QStringLiteral("export.a") }));
    EXPECT_EQ(idsOf(registry.actions(FileCategory::image, PreviewActionPlacement::exportMenu)),
        (QStringList { QStringLiteral("export.b"), QStringLiteral("export.a") }));
    for (FileCategory category : allFileCategories)
        EXPECT_FALSE(idsOf(registry.actions(category)).contains(QStringLiteral("nothing")));
}

TEST(PreviewActionRegistry, ResultsAreCopies)
{
    PreviewActionRegistry registry;
    // Taken before the change, this list must keep the old entry with its old flag. The registry
    // then answers image with nothing, because the replacement supports pdf only.
    const QList<PreviewActionDescriptor> before = registry.actions(FileCategory::image);
    registry.registerAction(descriptor("ai.image.enhance", { FileCategory::pdf }));
    EXPECT_EQ(idsOf(before), QStringList { QStringLiteral("ai.image.enhance") });
    EXPECT_FALSE(before[0].isAvailable);
    EXPECT_TRUE(registry.actions(FileCategory::image).isEmpty());
}

TEST(PreviewActionRegistry, ConcurrentUseKeepsEveryRegistration)
{
    PreviewActionRegistry registry;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The counter is captured by value since it changes while the threads run. The registry is
        // captured by reference and must outlive them, which the joins below ensure.
        threads.emplace_back([&registry, t] {
            for (int i = 0; i < 250; ++i) {
                // Each pair of thread and counter gives its own id, such as "t2.17" for t = 2 and
                // i = 17, so none of these may replace another.
                registry.registerAction({ QStringLiteral("t%1.%2").arg(t).arg(i), {}, {}, { FileCategory::pdf }, PreviewActionPlacement::exportMenu, true });
                // All threads replace this one id over and over, mixing removal with the appends
                // and with the query that follows.
                registry.registerAction({ QStringLiteral("shared"), {}, {}, { FileCategory::pdf }, PreviewActionPlacement::exportMenu, true });
                (void)registry.actions(FileCategory::pdf);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    const QStringList ids = idsOf(registry.actions(FileCategory::pdf));
    // 4 threads * 250 own ids + 1 shared id = 1001. A lost update would make the count smaller,
    // and a replacement that was not atomic could leave "shared" in the list twice.
    EXPECT_EQ(ids.size(), 4 * 250 + 1);
    EXPECT_EQ(ids.count(QStringLiteral("shared")), 1);
}

} // namespace
