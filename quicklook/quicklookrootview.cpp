#include "quicklook/quicklookrootview.h"

#include "core/base/localization.h"
#include "core/base/logging.h"
#include "core/base/tolvaneerror.h"
#include "core/ipc/quicklookbridge.h"
#include "platform/pasteboard/pasteboard.h"
#include "core/office/pptxparser.h"
#include "platform/workerpool.h"
#include "quicklook/qlarchiveview.h"
#include "quicklook/qllocalfilewebview.h"
#include "quicklook/qllogview.h"
#include "quicklook/qlmarkdownwebview.h"
#include "quicklook/qlofficeviews.h"
#include "shared-views/chrome/chromestyle.h"
#include "shared-views/chrome/inspectionviews.h"
#include "shared-views/chrome/palette.h"
#include "shared-views/chrome/symbols.h"
#include "shared-views/data/datagrid.h"
#include "shared-views/data/environmentrows.h"
#include "shared-views/data/structuredtreeeditor.h"
#include "shared-views/data/structuredtreemodel.h"
#include "shared-views/textviews/futurereply.h"
#include "shared-views/textviews/readonlytext.h"
#include "shared-views/textviews/sourcetextview.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcQuickLookToast, TOLVANE_IDENTIFIER_PREFIX ".app.quicklook.Toast", QtInfoMsg)

namespace tolvane {

namespace {

class TimerToastClock final : public ToastClock
{
public:
    TimerToastClock()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_fire)
                std::exchange(m_fire, {})();
        });
    }
    void start(int milliseconds, std::function<void()> fire) override
    {
        m_fire = std::move(fire);
        m_timer.start(milliseconds);
    }
    void stop() override
    {
        m_timer.stop();
        m_fire = {};
    }

private:
    QTimer m_timer;
    std::function<void()> m_fire;
};

// The image fitted into the space offered, aspect kept, 16 points of margin.
class ImagePane final : public QWidget
{
public:
    ImagePane(QImage image, const QString &name, QWidget *parent)
        : QWidget(parent)
        , m_image(std::move(image))
    {
        setAccessibleName(name);
        setMinimumSize(48, 48);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        const QRectF area = QRectF(rect()).adjusted(16, 16, -16, -16);
        if (area.width() <= 0 || area.height() <= 0)
            return;
        const QSizeF size = QSizeF(m_image.size()).scaled(area.size(), Qt::KeepAspectRatio);
        const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, m_image);
    }

private:
    QImage m_image;
};

// The toast: its text on an accent capsule; clicks pass through to the viewer.
class ToastLabel final : public QLabel
{
public:
    explicit ToastLabel(QWidget *parent) : QLabel(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(capsulePath(QRectF(rect())), SwissPalette::accentFill().resolve(this));
        }
        QLabel::paintEvent(event);
    }
};

const char *categorySymbol(FileCategory category)
{
    switch (category) {
    case FileCategory::spreadsheet:
        return "tablecells";
    case FileCategory::archive:
        return "doc.zipper";
    case FileCategory::richDocument:
        return "doc.richtext";
    default:
        return "doc";
    }
}

} // namespace

// ---- QuickLookRootView

QuickLookRootView::QuickLookRootView(QuickLookDocument document, Services services, QWidget *parent)
    : QWidget(parent)
    , m_document(std::move(document))
    , m_services(std::move(services))
{
    if (!m_services.toastClock)
        m_services.toastClock = std::make_shared<TimerToastClock>();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_document.notice) {
        m_notice = new QLNotice(*m_document.notice, this);
        layout->addWidget(m_notice);
    }
    m_viewer = makeViewer();
    layout->addWidget(m_viewer, 1);

    m_toastLabel = new ToastLabel(this);
    m_toastLabel->setFont(chromeFont(12, QFont::Medium));
    m_toastLabel->setAlignment(Qt::AlignCenter);
    m_toastLabel->hide();
}

QuickLookRootView::~QuickLookRootView()
{
    m_alive.reset();
    m_services.toastClock->stop();
}

QWidget *QuickLookRootView::makeViewer()
{
    auto copy = [this](const QString &text, bool concealed) { this->copy(text, concealed); };
    auto plainCopy = [this](const QString &text) { this->copy(text, false); };
    auto toast = [this](const QString &text) { setToast(text); };

    return std::visit(
        [&](const auto &content) -> QWidget * {
            using T = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<T, QuickLookDocument::Environment>) {
                if (content.entries.isEmpty())
                    return new QLUnavailable(localizedString("file.empty"), "lock"_sym, this);
                return new EnvironmentRows(content.entries, std::nullopt, copy, this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Structured>) {
                m_structuredRoot = StructuredEditNode::make(content.rootKey, content.value);
                auto *editor = new StructuredTreeEditor(new StructuredTreeModel(m_structuredRoot, QString(), true, false, this), this);
                connect(editor, &StructuredTreeEditor::copyPathRequested, this, [this](const QString &path) { this->copy(path, false); });
                connect(editor, &StructuredTreeEditor::copyValueRequested, this, [this](const StructuredEditNode::Ptr &node) { copyValue(node); });
                return editor;
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Table>) {
                if (content.table.headers().isEmpty())
                    return new QLUnavailable(localizedString("table.empty"), "tablecells"_sym, this);
                DataGrid::Inputs inputs(content.table);
                inputs.copy = plainCopy;
                return new DataGrid(std::move(inputs), this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Log>) {
                return new QLLogView(content.text, plainCopy, this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Source>) {
                auto *view = new SourceTextView(content.language, nullptr, {}, toast, this);
                view->setContent(content.text);
                return view;
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Image>) {
                return new ImagePane(content.image, m_document.info.name, this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Rich>) {
                auto *view = new ReadOnlyText(this);
                view->setInset(richInset);
                view->display(content.text);
                return view;
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Archive>) {
                return new QLArchiveView(content.archive, content.tree, [this] { openInApp(); }, this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Workbook>) {
                return new QLWorkbookView(content.book, [this] { openInApp(); }, this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Presentation>) {
                return new QLPresentationView(*content.deck, this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Markdown>) {
                QLMarkdownWebView::Services services;
                services.sendHandoff = m_services.sendHandoff;
                services.editorAvailable = m_services.markdownEditorAvailable;
                return new QLMarkdownWebView(m_document.info, content.text, toast, std::move(services), this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Html>) {
                return new QLLocalFileWebView(m_document.info.url, std::nullopt, toast, this);
            } else if constexpr (std::is_same_v<T, QuickLookDocument::Failure>) {
                return new QLFailure(content.message, [this] { openInApp(); }, this);
            } else {
                // Fonts get their own viewer; until then, the file's name.
                return namePage();
            }
        },
        m_document.content);
}

QWidget *QuickLookRootView::namePage()
{
    auto *page = new QLUnavailable(m_document.info.name, QString::fromLatin1(categorySymbol(m_document.info.category)), this);
    page->setDescription(m_document.info.formattedSize(), 1);
    page->setAction(localizedString("quicklook.open"), [this] { openInApp(); });
    return page;
}

void QuickLookRootView::copy(const QString &text, bool concealed)
{
    platform::Pasteboard &pasteboard = m_services.pasteboard ? *m_services.pasteboard : platform::Pasteboard::general();
    const bool copied = platform::copyString(text, pasteboard, concealed);
    setToast(localizedString(copied ? "status.copied" : "file.copy_failed"));
}

void QuickLookRootView::copyValue(const StructuredEditNode::Ptr &node)
{
    if (!node)
        return;
    StructuredValue value;
    try {
        value = node->resolvedValue();
    } catch (const TolvaneError &error) {
        setToast(QuickLookDocument::errorText(error));
        return;
    }
    if (const std::optional<QString> scalar = value.scalar()) {
        copy(*scalar, false);
        return;
    }
    // A large object's JSON is written off the GUI thread.
    whenFinished(this, QtConcurrent::run(platform::workerPool(), [value = std::move(value)] { return value.json(true); }), [this](const QFuture<QString> &future) {
        try {
            copy(future.result(), false);
        } catch (const TolvaneError &error) {
            setToast(QuickLookDocument::errorText(error));
        }
    });
}

void QuickLookRootView::openInApp()
{
    QuickLookHandoffPayload payload;
    payload.action = QStringLiteral("openFile");
    payload.target = m_document.info.url.toLocalFile();
    if (m_services.sendHandoff)
        m_services.sendHandoff(payload);
    else
        QuickLookBridge::shared().sendHandoff(payload);
    setToast(localizedString("quicklook.opening_file").arg(m_document.info.name));
}

void QuickLookRootView::setToast(const std::optional<QString> &text)
{
    if (text == m_toast)
        return;
    m_toast = text;
    m_services.toastClock->stop();
    if (m_toast) {
        m_toastLabel->setText(*m_toast);
        placeToast();
        m_toastLabel->show();
        m_toastLabel->raise();
        std::weak_ptr<bool> alive = m_alive;
        m_services.toastClock->start(toastMilliseconds, [this, alive] {
            if (alive.lock())
                setToast(std::nullopt);
        });
    } else {
        m_toastLabel->hide();
    }
    update();
    Q_EMIT toastChanged();
}

void QuickLookRootView::placeToast()
{
    const QSize text = m_toastLabel->fontMetrics().size(Qt::TextSingleLine, m_toastLabel->text());
    const QSize capsule(std::min(text.width() + 24, std::max(24, width() - 32)), text.height() + 12);
    m_toastLabel->setGeometry(QRect(QPoint((width() - capsule.width()) / 2, 48), capsule));
    QPalette palette = m_toastLabel->palette();
    palette.setColor(QPalette::WindowText, SwissPalette::onAccent().resolve(this));
    m_toastLabel->setPalette(palette);
}

void QuickLookRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_toast)
        placeToast();
}

void QuickLookRootView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), SwissPalette::canvas().resolve(this));
}

} // namespace tolvane
