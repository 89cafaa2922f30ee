#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QFileDialog;
class QMessageBox;
class QWidget;

namespace tolvane {

// The few modal questions a document session asks. The application uses the
// widget provider; tests install one that answers from a script.
class DialogProvider
{
public:
    enum class UnsavedAnswer { save, discard, cancel };

    struct SavePanelRequest
    {
        QString name;
        // The folder the panel starts in.
        QString directory;
        // MIME types the panel offers; empty means any file.
        QStringList mimeTypes;
        // Shown in the panel when not empty.
        QString message;
    };

    virtual ~DialogProvider() = default;

    // The provider in use: the widget provider unless setShared() installed another.
    static DialogProvider &shared();
    // Installs provider (borrowed) for the whole process; nullptr restores the widget provider.
    static void setShared(DialogProvider *provider);

    // "Save, Discard or Cancel?" about unsaved changes. Closing the alert answers cancel.
    virtual UnsavedAnswer askUnsavedChanges(QWidget *parent) = 0;
    // The chosen file, or nothing when the user cancelled.
    virtual std::optional<QUrl> runSavePanel(const SavePanelRequest &request, QWidget *parent) = 0;
    // An informational alert with one OK button.
    virtual void showInfo(const QString &message, const QString &informativeText, QWidget *parent) = 0;
};

// QMessageBox and a non-native QFileDialog, run modally.
class WidgetDialogProvider final : public DialogProvider
{
public:
    UnsavedAnswer askUnsavedChanges(QWidget *parent) override;
    std::optional<QUrl> runSavePanel(const SavePanelRequest &request, QWidget *parent) override;
    void showInfo(const QString &message, const QString &informativeText, QWidget *parent) override;

    // The dialogs themselves, unshown, so that they can be looked at.
    static std::unique_ptr<QMessageBox> makeUnsavedAlert(QWidget *parent);
    static std::unique_ptr<QFileDialog> makeSavePanel(const SavePanelRequest &request, QWidget *parent);
    static std::unique_ptr<QMessageBox> makeInfoAlert(const QString &message, const QString &informativeText, QWidget *parent);
    // The answer of a finished unsaved alert.
    static UnsavedAnswer unsavedAnswer(const QMessageBox &alert);
};

// The folder a save panel proposes for a document: the folder of the file
// itself, not of the link it is read through; the home folder for a document
// that is no local file or whose folder's path is not text.
QString proposedSaveFolder(const QUrl &document);

} // namespace tolvane
