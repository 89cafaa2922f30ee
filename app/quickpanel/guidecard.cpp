/*
 * Builds and paints the card that guides the user through granting a permission. The constructor
 * lays out one of three forms from m_content: a confirmation once access is granted, a checklist
 * with actions and errors for accessibility, or the refused folder for files and folders. The last
 * two share a header, numbered steps and closing buttons, and their clicks go out through the
 * callbacks in m_content. paintEvent() draws only the rounded background behind the child widgets.
 */
#include "app/quickpanel/guidecard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace tolvane {

namespace {

const QColor guideBlue = QColor::fromRgbF(0.14f, 0.44f, 0.96f);

bool isDark(const QWidget &widget)
{
    // lightness() runs from 0 to 255, so 128 splits it in the middle: a window colour of #202020
    // gives 32 and counts as dark.
    return widget.palette().color(QPalette::Window).lightness() < 128;
}

QLabel *text(const QString &value, int pixelSize, bool bold, const QString &colour, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    // The colour lives in the label's style sheet, so a later setStyleSheet() on the same label
    // replaces it and has to name a colour again.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
    return label;
}

QPushButton *plainButton(const QString &title, const QString &style, QWidget *parent)
{
    auto *button = new QPushButton(title, parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

} // namespace

GuideCard::GuideCard(Content content, QWidget *parent)
    : QWidget(parent)
    , m_content(std::move(content))
{
    // Lets the corners outside the rounded path of paintEvent() stay transparent.
    setAttribute(Qt::WA_TranslucentBackground);
    const bool dark = isDark(*this);
    const QString primary = dark ? QStringLiteral("#FAFAFA") : QStringLiteral("#09090B");
    const QString secondary = dark ? QStringLiteral("#A1A1AA") : QStringLiteral("#71717A");
    const QString control = dark ? QStringLiteral("#18181B") : QStringLiteral("#F4F4F5");
    const QString blue = guideBlue.name();
    const bool files = m_content.kind == Kind::filesAndFolders;

    // The checklist, with an error under a line, takes the room of a looser layout.
    const bool checklist = !files && !m_content.isAuthorized && !m_content.checklist.empty();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, checklist ? 12 : 16, 16, checklist ? 12 : 16);
    layout->setSpacing(checklist ? 8 : 14);

    // This form has no buttons, so none of the callbacks can fire from it; taking the card down is
    // left to the code that shows it.
    if (m_content.isAuthorized) {
        layout->addStretch();
        auto *mark = text(QStringLiteral("\u2714"), 42, true, QStringLiteral("#28A745"), this);
        mark->setAlignment(Qt::AlignCenter);
        layout->addWidget(mark);
        auto *title = text(qtTrId(files ? "permission.files.guide.granted_title" : "permission.guide.granted_title"), 15, true, primary, this);
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
        auto *subtitle = text(qtTrId(files ? "permission.files.guide.granted_subtitle" : "permission.guide.granted_subtitle"), 12, false, secondary, this);
        subtitle->setAlignment(Qt::AlignCenter);
        layout->addWidget(subtitle);
        layout->addStretch();
        return;
    }

    // Made without a parent; layout->addLayout() takes it over once it is filled. The rows and
    // columns below are handed over in the same way.
    auto *header = new QHBoxLayout;
    header->setSpacing(6);
    const QString title = files ? qtTrId("permission.files.guide.header")
                                : qtTrId("permission.guide.header_title_fmt").arg(qtTrId("permission.pane.accessibility"));
    header->addWidget(text(title, 13, true, primary, this), 1);
    auto *close = plainButton(QStringLiteral("\u2715"),
        QStringLiteral("QPushButton { color: %1; background: %2; border-radius: 11px; min-width: 22px; max-width: 22px; min-height: 22px; max-height: 22px; }")
            .arg(secondary, control),
        this);
    close->setObjectName(QStringLiteral("guideClose"));
    // The visible caption is only a symbol, so screen readers get words instead.
    close->setAccessibleName(qtTrId("permission.guide.got_it"));
    header->addWidget(close, 0, Qt::AlignTop);
    layout->addLayout(header);

    // The middle box: what has to hold (Accessibility), or the refused folder.
    auto *box = new QWidget(this);
    // The style rule is bound to this name, which keeps the tint and the dashed border off the
    // labels inside the box.
    box->setObjectName(QStringLiteral("guideBox"));
    box->setStyleSheet(QStringLiteral("#guideBox { background: rgba(36, 112, 245, 26); border: 1px dashed rgba(36, 112, 245, 97); border-radius: 14px; }"));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(12, checklist ? 10 : 12, 12, checklist ? 10 : 12);
    boxLayout->setSpacing(checklist ? 6 : 8);
    if (files) {
        boxLayout->addWidget(text(shownFolderName(), 12, true, primary, box));
        boxLayout->addWidget(text(qtTrId("permission.files.guide.refused"), 11, false, secondary, box));
    } else {
        for (const GuideChecklistItem &item : m_content.checklist) {
            auto *row = new QHBoxLayout;
            row->setSpacing(6);
            row->addWidget(text(item.done ? QStringLiteral("\u2714") : QStringLiteral("\u25CB"), 12, true, item.done ? QStringLiteral("#28A745") : secondary, box));
            // The button and the error sit under the line, so a long line keeps the box's width.
            auto *column = new QVBoxLayout;
            column->setSpacing(2);
            // The byte array from toUtf8() lives until the end of the full expression, long enough
            // for qtTrId(). Keeping the pointer in a variable would leave it dangling.
            column->addWidget(text(qtTrId(item.textKey.toUtf8().constData()), 11, false, primary, box));
            // A button needs an open item, a callback and a caption; if one of them is missing,
            // the line stands alone.
            if (!item.done && item.action && !item.actionKey.isEmpty()) {
                auto *fix = plainButton(qtTrId(item.actionKey.toUtf8().constData()), QStringLiteral("QPushButton { color: %1; font-size: 11px; font-weight: 600; text-align: left; padding: 0; }").arg(blue), box);
                fix->setObjectName(QStringLiteral("checklistAction"));
                // The connection keeps its own copy of the callback, so it does not depend on the
                // item of this loop.
                connect(fix, &QPushButton::clicked, this, item.action);
                column->addWidget(fix, 0, Qt::AlignLeft);
            }
            if (!item.errorKey.isEmpty()) {
                QLabel *error = text(qtTrId(item.errorKey.toUtf8().constData()), 10, false, QStringLiteral("#D93025"), box);
                error->setObjectName(QStringLiteral("checklistError"));
                column->addWidget(error);
            }
            row->addLayout(column, 1);
            boxLayout->addLayout(row);
        }
    }
    layout->addWidget(box);

    // Captures by reference, which holds because it is called only within this constructor.
    const auto addStep = [&](const QString &number, const QString &value) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *badge = text(number, 10, true, blue, this);
        badge->setAlignment(Qt::AlignCenter);
        badge->setFixedSize(18, 18);
        // Replaces the sheet set by text(), hence the colour again. A radius of 9 on an 18 pixel
        // square makes a circle.
        badge->setStyleSheet(QStringLiteral("color: %1; background: rgba(36, 112, 245, 26); border-radius: 9px;").arg(blue));
        row->addWidget(badge, 0, Qt::AlignTop);
        row->addWidget(text(value, 11, false, secondary, this), 1);
        layout->addLayout(row);
    };
    if (files) {
        addStep(QStringLiteral("1"), qtTrId("permission.files.guide.step1"));
        // A missing name and an empty one both lead to the generic wording, so the step never
        // shows a gap where the folder should be.
        const bool named = m_content.folderName && !m_content.folderName->isEmpty();
        addStep(QStringLiteral("2"), named ? qtTrId("permission.files.guide.step2_fmt").arg(*m_content.folderName) : qtTrId("permission.files.guide.step2_generic"));
    } else {
        addStep(QStringLiteral("1"), qtTrId("permission.guide.step1_fmt").arg(qtTrId("permission.pane.accessibility")));
        addStep(QStringLiteral("2"), qtTrId("permission.guide.step2"));
    }
    // Takes up the spare height, which keeps the two buttons at the lower edge.
    layout->addStretch();

    auto *reopen = plainButton(QStringLiteral("\u2197 ") + qtTrId("permission.guide.reopen"), QStringLiteral("QPushButton { color: %1; padding: 4px; }").arg(blue), this);
    reopen->setObjectName(QStringLiteral("guideReopen"));
    layout->addWidget(reopen);
    auto *gotIt = plainButton(qtTrId("permission.guide.got_it"),
        QStringLiteral("QPushButton { color: %1; background: %2; border-radius: 14px; padding: 7px; }").arg(secondary, control), this);
    gotIt->setObjectName(QStringLiteral("guideGotIt"));
    layout->addWidget(gotIt);

    // Shared by the cross and the lower button. Without an onClose callback a click does nothing;
    // the card does not hide itself here.
    const auto onClose = [this] {
        if (m_content.onClose)
            m_content.onClose();
    };
    connect(close, &QPushButton::clicked, this, onClose);
    connect(gotIt, &QPushButton::clicked, this, onClose);
    connect(reopen, &QPushButton::clicked, this, [this] {
        if (m_content.onReopenSettings)
            m_content.onReopenSettings();
    });
}

QString GuideCard::shownFolderName() const
{
    // The same test as for the second step, but the box falls back to a sample name because it
    // needs something to show.
    return m_content.folderName && !m_content.folderName->isEmpty() ? *m_content.folderName : qtTrId("permission.files.guide.sample_folder");
}

void GuideCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDark(*this);
    QPainterPath path;
    // A pen of width 1 is centred on its path, so the half pixel inset keeps the border inside the
    // widget: at width 300 the path runs from 0.5 to 299.5 and the stroke covers 0 to 300.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    // Filled before the border is drawn, since the border colour is translucent and has to blend
    // over the fill.
    painter.fillPath(path, dark ? QColor(0x11, 0x11, 0x13) : QColor(Qt::white));
    painter.setPen(QPen(dark ? QColor(255, 255, 255, 41) : QColor(9, 9, 11, 38), 1));
    painter.drawPath(path);
}

} // namespace tolvane
