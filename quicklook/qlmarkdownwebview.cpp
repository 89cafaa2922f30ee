#include "quicklook/qlmarkdownwebview.h"

#include "core/base/localization.h"
#include "core/ipc/quicklookbridge.h"
#include "core/ipc/sharedappearance.h"
#include "core/ipc/sharedappearancestore.h"
#include "core/markdown/localimageschemehandler.h"
#include "core/markdown/markdownassetbundle.h"
#include "quicklook/qllocalfilewebview.h"
#include "quicklook/qlnotices.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/ghostbuttons.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/readingpickers.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/web/unifiedmarkdownwebview.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QShowEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace tolvane {

namespace {

// A capsule on the kit's surface around a row of buttons.
class ButtonCapsule final : public QWidget
{
public:
    explicit ButtonCapsule(QWidget *parent) : QWidget(parent)
    {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(3, 3, 3, 3);
        layout->setSpacing(3);
    }
    void add(QWidget *widget) { static_cast<QHBoxLayout *>(layout())->addWidget(widget); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::surface().resolve(this));
    }
};

// The export menu's button: the share symbol, 26 by 24.
class ExportButton final : public QToolButton
{
public:
    explicit ExportButton(QWidget *parent) : QToolButton(parent)
    {
        setFixedSize(26, 24);
        setPopupMode(QToolButton::InstantPopup);
        setAutoRaise(true);
        setToolTip(localizedString("md.export.title"));
        setAccessibleName(localizedString("md.export.title"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || isDown())
            painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::hairline().resolve(this));
        Symbols::paint(painter, QRectF(rect()).adjusted(5, 4, -5, -4), "square.and.arrow.up"_sym, 13, SwissPalette::secondaryInk().resolve(this));
    }
};

class Divider final : public QWidget
{
public:
    explicit Divider(QWidget *parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), SwissPalette::hairline().resolve(this));
    }
};

} // namespace

QLMarkdownWebView::QLMarkdownWebView(FileInfoSummary info, QString markdown, std::function<void(const QString &)> toast, Services services, QWidget *parent)
    : QWidget(parent)
    , m_info(std::move(info))
    , m_markdown(std::move(markdown))
    , m_toast(std::move(toast))
    , m_services(std::move(services))
{
    auto *toolbar = new QWidget(this);
    toolbar->setFixedHeight(40);
    auto *row = new QHBoxLayout(toolbar);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(6);
    auto *size = new InkLabel(SwissPalette::mutedInk(), toolbar);
    QFont sizeFont = chromeFont(11);

    size->setFont(sizeFont);
    size->setText(m_info.formattedSize());
    row->addWidget(size);
    row->addStretch(1);

    auto *group = new ButtonCapsule(toolbar);
    m_copy = new GhostIconButton("doc.on.clipboard"_sym, 30, false, localizedString("md.copy_rich_text"), group);
    connect(m_copy, &QAbstractButton::clicked, this, [this] { copyRichText(); });
    group->add(m_copy);
    m_export = new ExportButton(group);
    auto *menu = new QMenu(m_export);
    for (const MarkdownExportFormat format : allMarkdownExportFormats) {
        QAction *item = menu->addAction(localizedString(QStringLiteral("md.export.") + toRaw(format)));
        item->setData(toRaw(format));
        connect(item, &QAction::triggered, this, [this, format] { handOff(format); });
    }
    m_export->setMenu(menu);
    group->add(m_export);
    m_appearance = new GhostTextButton(localizedString("reading.sample"), false, localizedString("md.appearance.title"), group);
    connect(m_appearance, &QAbstractButton::clicked, this, [this] { toggleAppearance(); });
    group->add(m_appearance);
    row->addWidget(group, 0, Qt::AlignVCenter);

    auto *editCapsule = new ButtonCapsule(toolbar);
    m_edit = new GhostLabeledButton("pencil"_sym, localizedString("mode.edit"), false, false, localizedString("quicklook.open_editor"), editCapsule);
    connect(m_edit, &QAbstractButton::clicked, this, [this] { handOff(std::nullopt); });
    editCapsule->add(m_edit);
    row->addWidget(editCapsule, 0, Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(new Divider(this));

    const bool editor = m_services.editorAvailable.value_or(editorPageAvailable());
    if (editor) {
        MarkdownEditorValues values;
        values.documentURL = m_info.url;
        values.markdownText = m_markdown;
        values.isReadonly = true;
        values.isInline = false;
        values.ephemeral = true;
        values.canvasTheme = toRaw(m_theme);
        values.fontSize = m_fontSize;
        values.isDark = isDarkPalette(palette());
        values.reloadTrigger = m_reload;
        values.copyRichTextTrigger = m_copyTrigger;
        QPointer<QLMarkdownWebView> self(this);
        MarkdownEditorCallbacks callbacks;
        callbacks.onMarkdownChanged = [](const QString &) { };
        callbacks.onOpenLink = [self](const QString &href) {
            if (self)
                self->openLink(href);
        };
        callbacks.onToast = [self](const QString &text) {
            if (self && self->m_toast)
                self->m_toast(text);
        };
        callbacks.onError = callbacks.onToast;
        m_editor = new UnifiedMarkdownWebView(values, std::move(callbacks), this);
        layout->addWidget(m_editor, 1);
    } else {
        layout->addWidget(new QLNotice(localizedString("quicklook.markdown_basic"), this));
        m_basic = new QLLocalFileWebView(m_info.url, m_markdown, m_toast, this);
        layout->addWidget(m_basic, 1);
    }

    m_popover = new QWidget(this, Qt::Popup);
    auto *popoverLayout = new QVBoxLayout(m_popover);
    popoverLayout->setContentsMargins(12, 12, 12, 12);
    QPointer<QLMarkdownWebView> self(this);
    m_picker = new ReadingAppearancePicker({ [self] { return self ? self->m_theme : ReadingCanvasTheme::swiss; },
                                             [self](ReadingCanvasTheme theme) {
                                                 if (self)
                                                     self->chooseTheme(theme);
                                             } },
        { [self] { return self ? self->m_fontSize : 15; },
          [self](int size) {
              if (self)
                  self->chooseFontSize(size);
          } },
        m_popover);
    popoverLayout->addWidget(m_picker);
    m_popover->installEventFilter(this);
    refreshButtons();
}

QLMarkdownWebView::~QLMarkdownWebView()
{
    if (!m_observer.isNull())
        store().removeObserver(std::exchange(m_observer, QUuid()));
}

bool QLMarkdownWebView::editorPageAvailable()
{
    const std::optional<QUrl> page = MarkdownAssetBundle::editorHTMLURL();
    return page && QFileInfo(page->toLocalFile()).isFile();
}

ReadingCanvasTheme QLMarkdownWebView::themeOfName(const QString &name)
{
    return readingCanvasThemeFromRaw(name).value_or(ReadingCanvasTheme::swiss);
}

SharedAppearanceStore &QLMarkdownWebView::store() const
{
    return m_services.store ? *m_services.store : SharedAppearanceStore::shared();
}

void QLMarkdownWebView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    const SharedAppearance appearance = store().load();
    applyAppearance(appearance.canvasTheme, appearance.fontSize);
    if (!m_observer.isNull())
        store().removeObserver(m_observer);
    QPointer<QLMarkdownWebView> self(this);
    // The store may call from another thread; the values are applied on the GUI thread.
    m_observer = store().addObserver([self](const SharedAppearance &changed) {
        // Queued through the application object, which outlives the view.
        QMetaObject::invokeMethod(
            qApp,
            [self, changed] {
                if (self)
                    self->applyAppearance(changed.canvasTheme, changed.fontSize);
            },
            Qt::QueuedConnection);
    });
}

void QLMarkdownWebView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    if (!m_observer.isNull())
        store().removeObserver(std::exchange(m_observer, QUuid()));
}

void QLMarkdownWebView::applyAppearance(const QString &themeName, int fontSize)
{
    m_theme = themeOfName(themeName);
    m_fontSize = fontSize;
    pushValues();
}

void QLMarkdownWebView::chooseTheme(ReadingCanvasTheme theme)
{
    m_theme = theme;
    pushValues();
    requestSave();
}

void QLMarkdownWebView::chooseFontSize(int size)
{
    m_fontSize = size;
    pushValues();
    requestSave();
}

void QLMarkdownWebView::requestSave()
{
    SharedAppearance appearance;
    appearance.canvasTheme = toRaw(m_theme);
    appearance.fontSize = std::clamp(m_fontSize, SharedAppearance::minimumFontSize, SharedAppearance::maximumFontSize);
    appearance.updatedAt = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    store().save(appearance);
}

void QLMarkdownWebView::pushValues()
{
    if (m_editor) {
        MarkdownEditorValues values;
        values.documentURL = m_info.url;
        values.markdownText = m_markdown;
        values.isReadonly = true;
        values.isInline = false;
        values.ephemeral = true;
        values.canvasTheme = toRaw(m_theme);
        values.fontSize = m_fontSize;
        values.isDark = isDarkPalette(palette());
        values.reloadTrigger = m_reload;
        values.copyRichTextTrigger = m_copyTrigger;
        m_editor->setValues(values);
    }
    if (m_picker)
        m_picker->refresh();
    refreshButtons();
    update();
}

void QLMarkdownWebView::refreshButtons()
{
    m_appearance->setActive(m_popover->isVisible() || m_theme != ReadingCanvasTheme::swiss);
}

void QLMarkdownWebView::toggleAppearance()
{
    if (m_popover->isVisible()) {
        m_popover->hide();
    } else {
        m_picker->refresh();
        m_popover->adjustSize();
        const QPoint below = m_appearance->mapToGlobal(QPoint(m_appearance->width() / 2, m_appearance->height() + 6));
        m_popover->move(below - QPoint(m_popover->width() / 2, 0));
        m_popover->show();
    }
    refreshButtons();
}

void QLMarkdownWebView::copyRichText()
{
    m_copyTrigger = QUuid::createUuid();
    pushValues();
}

void QLMarkdownWebView::send(const QuickLookHandoffPayload &payload)
{
    if (m_services.sendHandoff)
        m_services.sendHandoff(payload);
    else
        QuickLookBridge::shared().sendHandoff(payload);
}

void QLMarkdownWebView::openLink(const QString &href)
{
    const std::optional<QUrl> resolved = LocalImageSchemeHandler::resolveReference(href, m_info.url);
    if (!resolved)
        return;
    QuickLookHandoffPayload payload;
    if (resolved->isLocalFile()) {
        payload.action = QStringLiteral("openFile");
        payload.target = resolved->toLocalFile();
        send(payload);
        if (m_toast)
            m_toast(localizedString("quicklook.opening_file").arg(resolved->fileName()));
    } else {
        payload.action = QStringLiteral("openWeb");
        payload.target = resolved->toString(QUrl::FullyEncoded);
        send(payload);
        if (m_toast)
            m_toast(localizedString("quicklook.opening_browser"));
    }
}

void QLMarkdownWebView::handOff(std::optional<MarkdownExportFormat> format)
{
    QuickLookHandoffPayload payload;
    payload.action = format ? QStringLiteral("export") : QStringLiteral("edit");
    payload.target = m_info.url.toLocalFile();
    if (format)
        payload.format = toRaw(*format);
    payload.theme = toRaw(m_theme);
    payload.fontSize = m_fontSize;
    send(payload);
    if (m_toast)
        m_toast(localizedString(format ? "quicklook.showing_save_panel" : "quicklook.opening_editor"));
}

void QLMarkdownWebView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The page follows the light or dark appearance.
    if (event->type() == QEvent::PaletteChange)
        pushValues();
}

bool QLMarkdownWebView::eventFilter(QObject *watched, QEvent *event)
{
    // The popover closes itself on a click outside; the button follows.
    if (watched == m_popover && event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, [this] { refreshButtons(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void QLMarkdownWebView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), pageBackground(m_theme).resolve(this));
}

} // namespace tolvane
