#include "dwelling/json_text.h"

namespace sorami {

namespace {

void AppendString(const QString &text, QByteArray &out)
{
    out += '"';
    const QByteArray bytes = text.toUtf8();
    for (const char c : bytes) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char digits[] = "0123456789abcdef";
                out += "\\u00";
                const auto code = static_cast<unsigned char>(c);
                out += digits[code >> 4];
                out += digits[code & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void Append(const TJsonValue &value, int indent, QByteArray &out)
{
    switch (value.kind) {
    case TJsonValue::Kind::Null:
        out += "null";
        return;
    case TJsonValue::Kind::Boolean:
        out += value.boolean ? "true" : "false";
        return;
    case TJsonValue::Kind::Number:
        out += value.text.toLatin1();
        return;
    case TJsonValue::Kind::String:
        AppendString(value.text, out);
        return;
    case TJsonValue::Kind::Array:
    case TJsonValue::Kind::Object:
        break;
    }
    const bool object = value.kind == TJsonValue::Kind::Object;
    const std::size_t count = object ? value.members.size() : value.items.size();
    out += object ? '{' : '[';
    if (count > 0) {
        out += '\n';
        for (std::size_t i = 0; i < count; ++i) {
            out += QByteArray(indent + 2, ' ');
            if (object) {
                AppendString(value.members.at(i).key, out);
                out += ": ";
            }
            Append(object ? value.members.at(i).value : value.items.at(i), indent + 2, out);
            if (i + 1 < count)
                out += ',';
            out += '\n';
        }
        out += QByteArray(indent, ' ');
    }
    out += object ? '}' : ']';
}

} // namespace

QByteArray JsonText(const TJsonValue &value)
{
    QByteArray out;
    Append(value, 0, out);
    out += '\n';
    return out;
}

} // namespace sorami
