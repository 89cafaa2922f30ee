// Grabs every control of the kit in light and dark and in each of its states to
// PNG files under the build tree's gallery folder, for people to look at. The
// checks only make sure each sheet was drawn and written.

#include "app/chrome/cadrokit.h"
#include "app/chrome/filecolumntable.h"
#include "app/chrome/reducemotion.h"
#include "app/chrome/updatebadgepill.h"
#include "app/chrome/websitelink.h"
#include "platform/appearance/appearance.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/readingpickers.h"
#include "shared-views/chrome/symbols.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace tolvane;

namespace {

class Sheet : public QWidget
{
public:
    explicit Sheet(bool dark) : grid(new QGridLayout(this))
    {
        setPalette(dark ? platform::Appearance::darkPalette() : platform::Appearance::lightPalette());
        grid->setContentsMargins(20, 20, 20, 20);
        grid->setHorizontalSpacing(18);
        grid->setVerticalSpacing(14);
    }

    void caption(int row, int column, const QString &text)
    {
        auto *label = new InkLabel(SwissPalette::mutedInk());
        label->setText(text);
        label->setFont(chromeFont(10));
        grid->addWidget(label, row, column);
    }

    QGridLayout *grid;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), SwissPalette::canvas().resolve(this)); }
};

void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(widget, &enter);
}

void save(Sheet &sheet, const QString &name, bool dark)
{
    sheet.adjustSize();
    sheet.show();
    QTest::qWait(300);
    const QImage image = sheet.grab().toImage();
    QDir().mkpath(QStringLiteral(GALLERY_DIR));
    const QString path = QStringLiteral(GALLERY_DIR "/%1-%2.png").arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"));
    ASSERT_FALSE(image.isNull());
    ASSERT_TRUE(image.save(path)) << qPrintable(path);
}

class FixedUpdates : public AppUpdatePhaseSource
{
public:
    explicit FixedUpdates(AppUpdatePhase phase) : m_phase(std::move(phase)) { }
    AppUpdatePhase phase() const override { return m_phase; }
    void performUpdateAction(bool, AnalyticsSurface) override { }
    void dismissUpdateBanner(AnalyticsSurface) override { }

private:
    AppUpdatePhase m_phase;
};

class GalleryTest : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_tables.emplace(QStringLiteral("chrome files").split(QLatin1Char(' ')));
    }
    void TearDown() override
    {
        m_tables.reset();
    }

private:
    std::optional<test::InstalledStringTables> m_tables;
};

} // namespace

TEST_P(GalleryTest, Buttons)
{
    const bool dark = GetParam();
    Sheet sheet(dark);
    const QStringList states
        = { QStringLiteral("idle"), QStringLiteral("hovered"), QStringLiteral("active"), QStringLiteral("disabled"), QStringLiteral("loading") };
    for (int c = 0; c < states.size(); ++c)
        sheet.caption(0, c + 1, states[c]);
    sheet.caption(1, 0, QStringLiteral("text"));
    sheet.caption(2, 0, QStringLiteral("icon"));
    sheet.caption(3, 0, QStringLiteral("labeled"));
    sheet.caption(4, 0, QStringLiteral("icon only"));
    auto *iconOnlyRow = new QWidget;
    auto *iconOnlyLayout = new QHBoxLayout(iconOnlyRow);
    iconOnlyLayout->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < 5; ++c) {
        const bool active = c == 2;
        auto *text = new GhostTextButton(QStringLiteral("Aa"), active, QStringLiteral("Reading"));
        auto *icon = new GhostIconButton("magnifyingglass"_sym, 28, active, QStringLiteral("Find"));
        auto *labeled = new GhostLabeledButton("doc.on.doc"_sym, QStringLiteral("Copy"), active, c == 4, QStringLiteral("Copy"));
        auto *iconOnly = new GhostLabeledButton("arrow.down.doc"_sym, QStringLiteral("Export"), active, c == 4, QStringLiteral("Export"));
        iconOnlyLayout->addWidget(iconOnly);
        sheet.grid->addWidget(text, 1, c + 1);
        sheet.grid->addWidget(icon, 2, c + 1);
        sheet.grid->addWidget(labeled, 3, c + 1);
        for (QWidget *w : { static_cast<QWidget *>(text), static_cast<QWidget *>(icon), static_cast<QWidget *>(labeled), static_cast<QWidget *>(iconOnly) }) {
            if (c == 1)
                hover(w);
            if (c == 3)
                w->setEnabled(false);
        }
    }
    ToolbarIconOnlyKey::set(iconOnlyRow, true);
    sheet.grid->addWidget(iconOnlyRow, 4, 1, 1, 5);
    save(sheet, QStringLiteral("buttons"), dark);
}

TEST_P(GalleryTest, ReadingPickers)
{
    const bool dark = GetParam();
    Sheet sheet(dark);
    ReadingCanvasTheme themes[2] = { ReadingCanvasTheme::sepia, ReadingCanvasTheme::swiss };
    int sizes[2] = { 12, 22 };
    for (int i = 0; i < 2; ++i) {
        auto *picker = new ReadingAppearancePicker({ [&themes, i] { return themes[i]; }, [&themes, i](ReadingCanvasTheme t) { themes[i] = t; } },
            { [&sizes, i] { return sizes[i]; }, [&sizes, i](int s) { sizes[i] = s; } });
        sheet.grid->addWidget(picker, 0, i);
    }
    ReadingCanvasTheme alone = ReadingCanvasTheme::green;
    auto *canvas = new ReadingCanvasPicker({ [&alone] { return alone; }, [&alone](ReadingCanvasTheme t) { alone = t; } });
    canvas->setFixedWidth(248);
    sheet.grid->addWidget(canvas, 1, 0);
    save(sheet, QStringLiteral("pickers"), dark);
}

TEST_P(GalleryTest, InspectionViews)
{
    const bool dark = GetParam();
    Sheet sheet(dark);
    auto *failure = new PreviewFailure(
        QStringLiteral("The archive's table of contents ends before its last entry.\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7 is cut"));
    failure->setFixedSize(420, 240);
    sheet.grid->addWidget(failure, 0, 0, 1, 2);
    auto *empty = new PreviewSearchField;
    auto *typed = new PreviewSearchField;
    typed->setQuery(QStringLiteral("report"));
    empty->setFixedWidth(200);
    typed->setFixedWidth(200);
    sheet.grid->addWidget(empty, 1, 0);
    sheet.grid->addWidget(typed, 1, 1);
    auto *details = new QWidget;
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->addWidget(new DetailField(QStringLiteral("Kind"), QStringLiteral("ZIP archive")));
    detailsLayout->addWidget(new DetailField(QStringLiteral("Hidden"), std::nullopt));
    detailsLayout->addWidget(
        new DetailField(QStringLiteral("Signed by"), QStringLiteral("A long value that wraps beside the fixed label column of the detail list")));
    details->setFixedWidth(380);
    sheet.grid->addWidget(new InspectionCard(QStringLiteral("Archive"), details), 2, 0, 1, 2);
    auto *badges = new QWidget;
    auto *badgesLayout = new QHBoxLayout(badges);
    badgesLayout->setContentsMargins(0, 0, 0, 0);
    badgesLayout->addWidget(new InfoBadge(QStringLiteral("Signed"), QStringLiteral("lock.fill")));
    badgesLayout->addWidget(new InfoBadge(QStringLiteral("12 entries"), std::nullopt));
    badgesLayout->addWidget(new CountStrip(1, 5));
    badgesLayout->addWidget(new CountStrip(0, 1));
    sheet.grid->addWidget(badges, 3, 0, 1, 2);
    save(sheet, QStringLiteral("inspection"), dark);
    // The focused outline.
    typed->lineEdit()->setFocus();
    sheet.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&sheet));
    save(sheet, QStringLiteral("inspection-focused"), dark);
}

TEST_P(GalleryTest, FileHeader)
{
    const bool dark = GetParam();
    Sheet sheet(dark);
    int row = 0;
    for (const int width : { 400, 580, 800 }) {
        sheet.caption(row++, 0, QString::number(width));
        auto *table = new FileColumnTable(&FileColumnTable::titleCell, nullptr);
        table->setFixedSize(width, 28);
        sheet.grid->addWidget(table, row++, 0);
    }
    save(sheet, QStringLiteral("fileheader"), dark);
}

TEST_P(GalleryTest, VisualKit)
{
    const bool dark = GetParam();
    Sheet sheet(dark);
    for (const bool highlighted : { false, true }) {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->setContentsMargins(16, 14, 16, 14);
        auto *title = new InkLabel(CadroPalette::ink());
        title->setText(highlighted ? QStringLiteral("Highlighted card") : QStringLiteral("Card"));
        layout->addWidget(title);
        layout->addWidget(new CadroDivider);
        auto *body = new InkLabel(CadroPalette::mutedInk());
        body->setText(QStringLiteral("Content brings its own padding."));
        layout->addWidget(body);
        auto *card = new CadroCard(highlighted, content);
        card->setFixedSize(220, 90);
        sheet.grid->addWidget(card, 0, highlighted ? 1 : 0);
    }
    auto *pills = new QWidget;
    auto *pillsLayout = new QHBoxLayout(pills);
    pillsLayout->addWidget(new CadroStatusPill(QStringLiteral("Enabled"), CadroPalette::success(), true));
    pillsLayout->addWidget(new CadroStatusPill(QStringLiteral("Needs attention"), CadroPalette::warning(), false));
    pillsLayout->addWidget(new CadroStatusPill(QStringLiteral("Default"), CadroPalette::ink(), false));
    sheet.grid->addWidget(pills, 1, 0, 1, 2);
    auto *tiles = new QWidget;
    auto *tilesLayout = new QHBoxLayout(tiles);
    tilesLayout->addWidget(new CadroIconTile("macbook"_sym, 40, CadroPalette::ink(), false));
    tilesLayout->addWidget(new CadroIconTile("ipad"_sym, 40, CadroPalette::ink(), true));
    tilesLayout->addWidget(new CadroIconTile("iphone"_sym, 40, CadroPalette::success(), false));
    tilesLayout->addWidget(new CadroIconTile("text.viewfinder"_sym, 28, CadroPalette::warning(), false));
    tilesLayout->addWidget(new CadroIconTile("translate"_sym, 28, CadroPalette::ink(), true));
    sheet.grid->addWidget(tiles, 2, 0, 1, 2);

    static ReduceMotion reduceMotion(QDBusConnection(QStringLiteral("tolvane-no-bus")));
    const QStringList states = { QStringLiteral("idle"), QStringLiteral("hovered"), QStringLiteral("pressed"), QStringLiteral("disabled") };
    auto *buttons = new QWidget;
    auto *buttonsLayout = new QGridLayout(buttons);
    QList<QAbstractButton *> pressed;
    for (int c = 0; c < states.size(); ++c) {
        auto *caption = new InkLabel(SwissPalette::mutedInk());
        caption->setText(states[c]);
        buttonsLayout->addWidget(caption, 0, c);
        QList<QAbstractButton *> row = {
            new CadroPillButton(QStringLiteral("Continue"), CadroPillButton::Appearance::primary),
            new CadroPillButton(QStringLiteral("Later"), CadroPillButton::Appearance::secondary),
            new CadroPillButton(QStringLiteral("Skip"), CadroPillButton::Appearance::glass),
            new AccentActionButton(QStringLiteral("Make default"), 32, 16, 13, nullptr, &reduceMotion),
        };
        for (int r = 0; r < row.size(); ++r) {
            buttonsLayout->addWidget(row[r], r + 1, c);
            if (c == 1)
                hover(row[r]);
            if (c == 2)
                pressed.append(row[r]);
            if (c == 3)
                row[r]->setEnabled(false);
        }
    }
    sheet.grid->addWidget(buttons, 3, 0, 1, 2);
    auto *links = new QWidget;
    auto *linksLayout = new QHBoxLayout(links);
    linksLayout->addWidget(new BrevixWebsiteLink(true));
    linksLayout->addWidget(new BrevixWebsiteLink(false));
    linksLayout->addWidget(new BrevixWebsiteLink(true, nullptr, QStringLiteral("not a url")));
    sheet.grid->addWidget(links, 4, 0, 1, 2);
    sheet.adjustSize();
    sheet.show();
    for (QAbstractButton *button : pressed)
        QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
    save(sheet, QStringLiteral("visualkit"), dark);
}

TEST_P(GalleryTest, UpdateBadge)
{
    const bool dark = GetParam();
    Sheet sheet(dark);
    const AvailableUpdate update { QStringLiteral("2.3") };
    const std::pair<const char *, AppUpdatePhase> phases[] = {
        { "upToDate", AppUpdatePhase::upToDate() },
        { "available", AppUpdatePhase::available(update, true) },
        { "installing", AppUpdatePhase::installing(update) },
        { "requiresApplicationsFolder", AppUpdatePhase::requiresApplicationsFolder() },
        { "failed", AppUpdatePhase::failed() },
        { "retryableFailure", AppUpdatePhase::retryableFailure(update, QStringLiteral("offline")) },
        { "idle", AppUpdatePhase::idle() },
        { "checking", AppUpdatePhase::checking() },
    };
    std::vector<std::unique_ptr<FixedUpdates>> sources;
    int row = 0;
    for (const auto &[name, phase] : phases) {
        sources.push_back(std::make_unique<FixedUpdates>(phase));
        sheet.caption(row, 0, QString::fromLatin1(name));
        sheet.grid->addWidget(new UpdateBadgePill(true, true, sources.back().get()), row, 1, Qt::AlignLeft);
        auto *hovered = new UpdateBadgePill(false, false, sources.back().get());
        hover(hovered);
        sheet.grid->addWidget(hovered, row, 2, Qt::AlignLeft);
        ++row;
    }
    save(sheet, QStringLiteral("updatebadge"), dark);
}

INSTANTIATE_TEST_SUITE_P(Appearance, GalleryTest, testing::Values(false, true),
    [](const testing::TestParamInfo<bool> &info) { return info.param ? std::string("dark") : std::string("light"); });
