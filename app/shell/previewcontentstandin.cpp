#include "app/shell/previewcontentstandin.h"

#include "app/session/documentsession.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace tolvane {

PreviewContentStandIn::PreviewContentStandIn(DocumentSession &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    m_pages = new QStackedLayout(this);

    m_welcome = new QLabel(qtTrId("shell.welcome.placeholder"));
    m_welcome->setAlignment(Qt::AlignCenter);
    m_pages->addWidget(m_welcome);

    auto *document = new QWidget;
    auto *column = new QVBoxLayout(document);
    m_name = new QLabel;
    QFont bold = m_name->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_name->setFont(bold);
    m_name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_size = new QLabel;
    m_error = new QLabel;
    m_error->setWordWrap(true);
    m_text = new QPlainTextEdit;
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_name);
    column->addWidget(m_size);
    column->addWidget(m_error);
    column->addWidget(m_text, 1);
    m_pages->addWidget(document);

    connect(&m_session, &DocumentSession::fileURLChanged, this, &PreviewContentStandIn::update);
    connect(&m_session, &DocumentSession::fileInfoChanged, this, &PreviewContentStandIn::update);
    connect(&m_session, &DocumentSession::errorMessageChanged, this, &PreviewContentStandIn::update);
    connect(&m_session, &DocumentSession::editingChanged, this, &PreviewContentStandIn::update);
    connect(&m_session, &DocumentSession::textChanged, this, &PreviewContentStandIn::watchText);
    connect(m_text, &QPlainTextEdit::textChanged, this, &PreviewContentStandIn::textEdited);
    watchText();
}

void PreviewContentStandIn::update()
{
    const auto &info = m_session.fileInfo();
    m_pages->setCurrentIndex(m_session.fileURL().isEmpty() ? 0 : 1);
    m_name->setText(info ? info->name : m_session.fileURL().fileName());
    m_size->setText(info ? info->formattedSize() : QString());
    m_error->setText(m_session.errorMessage().value_or(QString()));
    m_error->setVisible(m_session.errorMessage().has_value());
    const bool isText = info && info->category == FileCategory::text;
    m_text->setVisible(isText);
    m_text->setReadOnly(!m_session.isEditing());
}

void PreviewContentStandIn::watchText()
{
    disconnect(m_textConnection);
    m_textConnection = connect(m_session.text().get(), &TextPreviewState::sourceChanged, this, &PreviewContentStandIn::showText);
    showText();
    update();
}

void PreviewContentStandIn::showText()
{
    const QString &source = m_session.text()->source();
    if (m_text->toPlainText() == source)
        return;
    m_applyingText = true;
    m_text->setPlainText(source);
    m_applyingText = false;
}

void PreviewContentStandIn::textEdited()
{
    if (m_applyingText || m_text->isReadOnly())
        return;
    const auto &text = m_session.text();
    text->setSource(m_text->toPlainText());
    m_session.setHasUnsavedChanges(text->source() != text->savedText());
}

} // namespace tolvane
