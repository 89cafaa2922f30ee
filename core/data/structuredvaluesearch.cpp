// Searching a StructuredValue tree by key, index and scalar text.
#include "core/data/structuredvalue.h"

#include "core/base/cancellationerror.h"

namespace tolvane {

namespace {

class Search
{
public:
    Search(const QString &query, const std::stop_token &token) : m_needle(query.toLower()), m_token(token) { }

    // component is the node's own text; written says whether it is already in path form.
    void visit(const StructuredValue &node, const QString &component, bool written)
    {
        throwIfCancelled(m_token);
        const QString step = written ? component : StructuredValue::component(component);
        if (matches(node, component))
            m_matches.push_back({ m_path + step, node });
        const std::optional<qsizetype> count = node.count();
        if (!count || *count == 0)
            return;
        const qsizetype length = m_path.size();
        m_path += step;
        if (node.kind() == StructuredValue::Kind::object) {
            for (const auto &[key, member] : node.members())
                visit(member, key, false);
        } else {
            const StructuredValue::ElementView elements = node.elements();
            for (size_t i = 0; i < elements.size(); ++i)
                visit(elements[i], u'[' + QString::number(i) + u']', true);
        }
        m_path.truncate(length);
    }

    std::vector<StructuredValue::Match> take() { return std::move(m_matches); }

private:
    bool matches(const StructuredValue &node, const QString &component) const
    {
        if (component.toLower().contains(m_needle))
            return true;
        const std::optional<QString> scalar = node.scalar();
        return scalar && scalar->toLower().contains(m_needle);
    }

    QString m_needle;
    const std::stop_token &m_token;
    QString m_path;
    std::vector<StructuredValue::Match> m_matches;
};

} // namespace

std::vector<StructuredValue::Match> StructuredValue::matches(const QString &query, std::stop_token token) const
{
    Search search(query, token);
    search.visit(*this, QStringLiteral("$"), true);
    return search.take();
}

} // namespace tolvane
