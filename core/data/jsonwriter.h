#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

namespace tolvane {

// Streams JSON text as UTF-8 in the framework's one output form. Pretty output
// puts every member and element on its own line, indented by two spaces, with
// " : " between key and value; compact output has no whitespace. Strings use
// the short escapes for quote, backslash and the common controls, \u00xx for
// other controls, and leave slashes and non-ASCII text as they are. Empty
// containers are written as [] and {}.
//
// The writer does not reorder members: callers emit keys in the order they
// want, sorted with keyPrecedes() where the format asks for sorted keys.
class JsonWriter
{
public:
    explicit JsonWriter(bool pretty);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(QStringView name);
    void string(QStringView text);
    // A number already in JSON form.
    void number(QByteArrayView text);
    void boolean(bool value);
    void null();

    const QByteArray &utf8() const { return m_out; }

    // Ascending key order: the Unicode scalar values of the NFC forms.
    static bool keyPrecedes(const QString &a, const QString &b);
    // The byte string that orders as keyPrecedes() does.
    static QByteArray sortKey(const QString &key);

private:
    void beginValue();
    void open(char bracket);
    void close(char bracket);
    void newLine(qsizetype depth);
    void appendString(QStringView text);

    struct Level
    {
        qsizetype count = 0;
    };

    QByteArray m_out;
    std::vector<Level> m_levels;
    bool m_pretty;
    bool m_afterKey = false;
};

} // namespace tolvane
