#pragma once

#include <QObject>
#include <QString>

namespace tolvane {

// The find state of one document view, shared by its viewer and the find bar.
// It finds nothing itself: the active viewer reads query and reports how many
// matches it found; the bar steps through them. Closing the bar is a
// convention of its callers: isPresented false, query empty, match count 0.
// Invariant: 0 <= index < count while count > 0, else index == 0.
// GUI thread; every setter notifies only on change.
class PreviewSearch : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPresented READ isPresented WRITE setPresented NOTIFY isPresentedChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int focusRequest READ focusRequest WRITE setFocusRequest NOTIFY focusRequestChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)

public:
    explicit PreviewSearch(QObject *parent = nullptr);

    bool isPresented() const { return m_isPresented; }
    const QString &query() const { return m_query; }
    // Only its changes matter: each one asks the find field to take focus.
    int focusRequest() const { return m_focusRequest; }
    int count() const { return m_count; }
    int index() const { return m_index; }

    void setPresented(bool value);
    void setQuery(const QString &value);
    void setFocusRequest(int value);
    void setCount(int value);
    void setIndex(int value);

    // Shows the bar and asks for focus (again, when it is already shown).
    void present();
    // A viewer counted the matches of query; the current match goes back to the first.
    void setMatchCount(int count);
    // Steps by delta, wrapping; |delta| must not exceed count. Nothing while count is 0.
    void advance(int delta);

Q_SIGNALS:
    void isPresentedChanged();
    void queryChanged();
    void focusRequestChanged();
    void countChanged();
    void indexChanged();

private:
    template<typename T, typename Signal> void assign(T &field, const T &value, Signal signal)
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(this->*signal)();
    }

    bool m_isPresented = false;
    QString m_query;
    int m_focusRequest = 0;
    int m_count = 0;
    int m_index = 0;
};

} // namespace tolvane
