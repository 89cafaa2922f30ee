#pragma once

#include "platform/translation/translationsession.h"

#include <optional>

namespace tolvane::platform {

// Translation through Apertium's command-line translator. Debian packages the
// English-Spanish and French-Spanish pairs; English-French goes through Spanish.
// Each stage is one process, `apertium -u -f txt MODE`, with the texts on
// stdin separated by marker paragraphs that pass through unchanged.
class ApertiumTranslationSession : public TranslationSession
{
public:
    // One step of a pair: the mode to run and the package that installs it.
    struct Stage
    {
        QString mode;
        QString package;
    };

    static constexpr const char *defaultProgram = "apertium";
    static constexpr const char *defaultModesDirectory = "/usr/share/apertium/modes";

    explicit ApertiumTranslationSession(
        QString program = QString::fromLatin1(defaultProgram), QString modesDirectory = QString::fromLatin1(defaultModesDirectory));

    // The stages of a pair in order, none for a pair Apertium cannot translate.
    static std::optional<QList<Stage>> stages(const QString &source, const QString &target);

    // Installed when every stage's mode file exists and the program is found;
    // supported when a package is missing.
    LanguageAvailabilityStatus status(const QString &source, const QString &target) const override;
    // The packages a supported pair still needs, in stage order.
    QStringList missingPackages(const QString &source, const QString &target) const;

    std::unique_ptr<TranslationTask> translate(
        const QString &source, const QString &target, const QList<TranslationRequest> &requests, std::function<void(TranslationResult)> done) override;

private:
    QString m_program;
    QString m_modesDirectory;
};

} // namespace tolvane::platform
