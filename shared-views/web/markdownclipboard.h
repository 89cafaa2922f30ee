#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QMimeData;

namespace tolvane {

// The clipboard contents of the Markdown view's copies.
namespace MarkdownClipboard {

// fragment (body content) in a UTF-8 HTML document.
QByteArray wrapFragment(const QString &fragment);

// Rich copy of the rendered document: text/html, text/plain and text/rtf.
// FileError fileReadCorruptFile for an empty fragment.
std::unique_ptr<QMimeData> richCopy(const QString &fragment);

// Table copy: text/plain and text/tab-separated-values from tsv, text/html
// from html; nothing when both are empty.
std::unique_ptr<QMimeData> tableCopy(const QString &html, const QString &tsv);

} // namespace MarkdownClipboard

} // namespace tolvane
