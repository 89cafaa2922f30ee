#include "app/toolbars/findbarhost.h"

#include "app/session/documentsession.h"
#include "app/toolbars/previewsearchbar.h"

#include <QLayout>
#include <QPainter>

namespace tolvane {

namespace {

class Divider : public QWidget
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

FindBarHost::FindBarHost(DocumentSession &session, QWidget *slot, int settleMs) : QObject(slot), m_session(session), m_slot(slot), m_settleMs(settleMs)
{
    connect(&session, &DocumentSession::searchChanged, this, &FindBarHost::watchSearch);
    connect(&session, &DocumentSession::textChanged, this, &FindBarHost::watchText);
    connect(&session, &DocumentSession::editingChanged, this, &FindBarHost::updateFiltering);
    connect(&session, &DocumentSession::fileInfoChanged, this, &FindBarHost::updateFiltering);
    watchText();
    watchSearch();
}

bool FindBarHost::filters(const DocumentSession &session)
{
    return session.fileInfo() && session.fileInfo()->category == FileCategory::text && session.text()->showsFormattedView(session.isEditing());
}

void FindBarHost::logSettledSearch(DocumentSession &session, AnalyticsSearchOutcome outcome)
{
    AnalyticsParameters extra;
    extra.set(AnalyticsParamKey::result, toRaw(AnalyticsResult::success))
        .set(AnalyticsParamKey::feature, toRaw(AnalyticsFeature::search))
        .set(AnalyticsParamKey::searchOutcome, toRaw(outcome));
    session.logDocumentEvent(AnalyticsEvent::featureUsed, extra);
}

void FindBarHost::watchSearch()
{
    disconnect(m_presented);
    m_presented = connect(m_session.search().get(), &PreviewSearch::isPresentedChanged, this, &FindBarHost::update);
    // A new document's search starts with a fresh bar.
    if (m_bar && m_bar->property("search").value<QObject *>() != m_session.search().get()) {
        m_bar->hide();
        m_bar->deleteLater();
        m_divider->deleteLater();
        m_bar = nullptr;
        m_slot->hide();
    }
    update();
}

void FindBarHost::watchText()
{
    for (const QMetaObject::Connection &connection : m_textConnections)
        disconnect(connection);
    m_textConnections.clear();
    TextPreviewState *text = m_session.text().get();
    for (auto signal : { &TextPreviewState::showsTreeChanged, &TextPreviewState::editingSourceChanged })
        m_textConnections.append(connect(text, signal, this, &FindBarHost::updateFiltering));
    updateFiltering();
}

void FindBarHost::update()
{
    const bool presented = m_session.search()->isPresented();
    if (presented && !m_bar) {
        DocumentSession *session = &m_session;
        m_bar = new PreviewSearchBar(
            m_session.search(), filters(m_session), [session](AnalyticsSearchOutcome outcome) { logSettledSearch(*session, outcome); }, m_settleMs, m_slot);
        m_bar->setProperty("search", QVariant::fromValue<QObject *>(m_session.search().get()));
        m_divider = new Divider(m_slot);
        m_slot->layout()->addWidget(m_bar);
        m_slot->layout()->addWidget(m_divider);
        m_slot->show();
    } else if (!presented && m_bar) {
        // The bar may be the sender (its close button): it goes later.
        m_bar->hide();
        m_bar->deleteLater();
        m_divider->deleteLater();
        m_bar = nullptr;
        m_slot->hide();
    }
}

void FindBarHost::updateFiltering()
{
    if (m_bar)
        m_bar->setFiltering(filters(m_session));
}

} // namespace tolvane
