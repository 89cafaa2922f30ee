#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tolvane {

// An owned property-list value (libplist node) with the conversions the text
// source needs. Parse and serialisation failures throw PropertyListError.
class PropertyListValue
{
public:
    static PropertyListValue fromBinary(QByteArrayView bytes);
    static PropertyListValue fromXml(QByteArrayView utf8);

    PropertyListValue(PropertyListValue &&other) noexcept;
    PropertyListValue &operator=(PropertyListValue &&other) noexcept;
    PropertyListValue(const PropertyListValue &) = delete;
    PropertyListValue &operator=(const PropertyListValue &) = delete;
    ~PropertyListValue();

    QByteArray toXml() const;
    QByteArray toBinary() const;

    // Bounds the memory of the XML rendering before it is built: every value
    // costs a little, texts and data by their length. PreviewLimitError when
    // the estimate exceeds 8 MiB or the value nests deeper than 95.
    void checkXmlBudget() const;

    // This (edited) value, where every date whose whole-second UTC form equals
    // that of the stored value at the same place takes the stored value, with
    // its fraction of a second. Arrays match by index, dictionaries by key.
    PropertyListValue reconciledWith(const PropertyListValue &stored) const;

private:
    explicit PropertyListValue(void *node);

    void *m_node;
};

} // namespace tolvane
