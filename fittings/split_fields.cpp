#include "fittings/split_fields.h"

namespace sorami {

QStringList SplitFields(QStringView text)
{
    QStringList fields;
    // Catalogue and project lines have four fields: one allocation, not three.
    fields.reserve(4);
    ForEachField(text, [&fields](QStringView field) { fields.append(field.toString()); });
    return fields;
}

} // namespace sorami
