#pragma once

#include "app/office/officechrome.h"

#include <QProcess>
#include <QRegularExpression>

#include <deque>

namespace tolvane::test {

// A save chooser that records each request and answers from a script: a
// path, or cancel when the script holds an empty text or has run out.
class ScriptedChooser : public officechrome::SaveChooser
{
public:
    ScriptedChooser() { officechrome::SaveChooser::setShared(this); }
    ~ScriptedChooser() override { officechrome::SaveChooser::setShared(nullptr); }

    void choose(const DialogProvider::SavePanelRequest &request, QWidget *, std::function<void(std::optional<QUrl>)> done) override
    {
        requests.push_back(request);
        QString answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        done(answer.isEmpty() ? std::nullopt : std::optional<QUrl>(QUrl::fromLocalFile(answer)));
    }

    std::deque<QString> answers;
    std::vector<DialogProvider::SavePanelRequest> requests;
};

// The page count pdfinfo reads from the file at path; -1 when it cannot read it.
inline int pdfPageCount(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { path });
    if (!info.waitForFinished(30000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace tolvane::test
