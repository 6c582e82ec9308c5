#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <vector>

namespace sorami {

// A JSON text as written: members in their order, repeated keys kept,
// each number as its text, each value with the line and column it starts
// at. Qt's JSON classes keep only the last of a repeated key, sort the keys
// and read numbers as doubles, which a file of exact decimals cannot use.

struct TJsonMember;

struct TJsonValue
{
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    int line = 1;
    int column = 1;
    bool boolean = false;
    QString text; // a string's characters, or a number's text as written
    std::vector<TJsonValue> items;
    std::vector<TJsonMember> members;
};

struct TJsonMember
{
    QString key;
    TJsonValue value;
};

// Where a text stops being UTF-8 or JSON: line and column (in characters)
// from 1, after a byte-order mark.
class TJsonSyntaxError final : public std::exception
{
public:
    TJsonSyntaxError(int line, int column, bool encoding) : m_line(line), m_column(column), m_encoding(encoding) {}
    int line() const { return m_line; }
    int column() const { return m_column; }
    // The bytes are no UTF-8 there (rather than no JSON).
    bool encoding() const { return m_encoding; }
    const char *what() const noexcept override { return "JSON syntax error"; }

private:
    int m_line;
    int m_column;
    bool m_encoding;
};

// How deep arrays and objects may nest: far beyond any dwelling file, and
// shallow enough that reading one never exhausts the stack.
inline constexpr int kJsonMaxDepth = 64;

// Reads a UTF-8 JSON text (RFC 8259; a leading byte-order mark is skipped).
// Throws TJsonSyntaxError at the first byte that is no UTF-8, the first
// character that does not fit the grammar, a lone surrogate escape, or
// nesting deeper than kJsonMaxDepth.
TJsonValue ParseJson(const QByteArray &bytes);

} // namespace sorami
