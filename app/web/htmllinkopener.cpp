/*
 * Builds the process-wide default opener on first use and hands out the same mutable instance
 * afterwards.
 */
#include "app/web/htmllinkopener.h"

#include "core/base/localization.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace tolvane {

HTMLLinkOpener &HTMLLinkOpener::shared()
{
    // The preview-window function starts empty; calling an empty std::function throws, so test it
    // first.
    static HTMLLinkOpener opener {
        nullptr,
        [](const QUrl &address) { return QDesktopServices::openUrl(address); },
        [](const QUrl &address, QWidget *parent) {
            QMessageBox box(QMessageBox::Question, localizedString("html.link_confirm.title"), localizedString("html.link_confirm.message"),
                QMessageBox::Open | QMessageBox::Cancel, parent);
            box.setInformativeText(address.toDisplayString());
            box.setDefaultButton(QMessageBox::Cancel);
            return box.exec() == QMessageBox::Open;
        },
    };
    return opener;
}

} // namespace tolvane
