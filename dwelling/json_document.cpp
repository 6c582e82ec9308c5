/*
 * Parses JSON by recursive descent, after a first pass over the whole input has checked its
 * encoding. ParseJson constructs a TParser, which steps over a byte order mark and throws on bad
 * UTF-8, and Document then reads exactly one value with blanks around it. Value chooses a reader
 * by the next character, and Object and Array call it again for their contents. They share one
 * position with its line and column, and the first error ends the parse with a TJsonSyntaxError.
 */
#include "dwelling/json_document.h"

namespace sorami {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// Returns the length of the sequence at `i`, or 0 when it is no UTF-8.
int SequenceLength(const QByteArray &bytes, qsizetype i)
{
    const auto byte = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes.at(k)); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    int length = 0;
    // Range allowed for the second byte; some lead bytes narrow it. After E0 it starts at A0,
    // since E0 80 80 would be an overlong form, and after ED it ends at 9F, since ED A0 80 would
    // be the surrogate U+D800.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end on a sequence cut short.
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

// Characters of bytes already checked to be UTF-8. Qt's decoders drop a
// U+FEFF at the start of what they are given, which inside a string is a
// character like any other.
QString DecodeUtf8(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    QString text;
    text.reserve(to - from);
    for (qsizetype i = from; i < to;) {
        // Never 0 here, because the constructor has checked all the bytes; a 0 would leave `i`
        // where it is and the loop would not end.
        const int length = SequenceLength(bytes, i);
        const auto byte = [&bytes, i](int k) { return static_cast<char32_t>(static_cast<unsigned char>(bytes.at(i + k))); };
        // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two, three or
        // four bytes. For E3 81 82 the code goes 3, then 193, then 12354, which is U+3042.
        char32_t code = length == 1 ? byte(0) : byte(0) & (0x7Fu >> length);
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (byte(k) & 0x3Fu);
        text += QChar::fromUcs4(code);
        i += length;
    }
    return text;
}

class TParser final
{
public:
    explicit TParser(const QByteArray &bytes) : m_bytes(bytes)
    {
        // Skipped without counting a column. A U+FEFF anywhere else outside a string is not a
        // blank and fails.
        if (m_bytes.startsWith("\xEF\xBB\xBF"))
            m_pos = 3;
        CheckEncoding();
    }

    TJsonValue Document()
    {
        SkipBlanks();
        TJsonValue value = Value(0);
        SkipBlanks();
        // Anything left after the value is an error: "1 2" fails at column 3.
        if (m_pos < m_bytes.size())
            Fail();
        return value;
    }

private:
    // The whole text is checked first, so a JSON error never hides an
    // encoding error before it and columns count characters.
    void CheckEncoding() const
    {
        int line = 1;
        int column = 1;
        for (qsizetype i = m_pos; i < m_bytes.size();) {
            const int length = SequenceLength(m_bytes, i);
            if (length == 0)
                throw TJsonSyntaxError(line, column, true);
            if (m_bytes.at(i) == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
            i += length;
        }
    }

    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    // A zero byte in the input looks just like the end here, so callers that must tell them apart
    // also ask AtEnd.
    char Peek() const { return AtEnd() ? '\0' : m_bytes.at(m_pos); }

    // Moves past one character, keeping the line and column.
    void Advance()
    {
        const char c = m_bytes.at(m_pos);
        // Steps over the whole sequence, so the position is always at the start of a character.
        // Must not be called at the end.
        m_pos += SequenceLength(m_bytes, m_pos);
        if (c == '\n') {
            ++m_line;
            m_column = 1;
        } else {
            ++m_column;
        }
    }

    [[noreturn]] void Fail() const { throw TJsonSyntaxError(m_line, m_column, false); }

    void Expect(char c)
    {
        if (Peek() != c || AtEnd())
            Fail();
        Advance();
    }

    void SkipBlanks()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            Advance();
    }

    void ExpectWord(const char *word)
    {
        for (const char *c = word; *c; ++c)
            Expect(*c);
    }

    TJsonValue Value(int depth)
    {
        TJsonValue value;
        // Noted before anything is read, so the value carries the place of its first character.
        value.line = m_line;
        value.column = m_column;
        switch (Peek()) {
        case '{':
            value.kind = TJsonValue::Kind::Object;
            Object(value, depth + 1);
            break;
        case '[':
            value.kind = TJsonValue::Kind::Array;
            Array(value, depth + 1);
            break;
        case '"':
            value.kind = TJsonValue::Kind::String;
            value.text = String();
            break;
        case 't':
            value.kind = TJsonValue::Kind::Boolean;
            value.boolean = true;
            ExpectWord("true");
            break;
        case 'f':
            value.kind = TJsonValue::Kind::Boolean;
            ExpectWord("false");
            break;
        case 'n':
            // Sets no kind: a null keeps the kind a new TJsonValue starts with.
            ExpectWord("null");
            break;
        // Also takes the end of input and any stray character; Number then fails without having
        // moved, so the error points at that spot.
        default:
            value.kind = TJsonValue::Kind::Number;
            value.text = Number();
            break;
        }
        return value;
    }

    void Object(TJsonValue &value, int depth)
    {
        // Limits the recursion, and with it the use of the stack. It fails before advancing, so
        // the error points at the bracket that goes too deep.
        if (depth > kJsonMaxDepth)
            Fail();
        Advance();
        SkipBlanks();
        // The empty object is handled only here, so a closing brace after a comma, as in {"a":1,},
        // is refused in the loop.
        if (Peek() == '}' && !AtEnd()) {
            Advance();
            return;
        }
        for (;;) {
            SkipBlanks();
            if (Peek() != '"' || AtEnd())
                Fail();
            TJsonMember member;
            member.key = String();
            SkipBlanks();
            Expect(':');
            SkipBlanks();
            member.value = Value(depth);
            // Members keep their order, and a repeated key is kept as a further member.
            value.members.push_back(std::move(member));
            SkipBlanks();
            if (Peek() == ',' && !AtEnd()) {
                Advance();
                continue;
            }
            Expect('}');
            return;
        }
    }

    void Array(TJsonValue &value, int depth)
    {
        if (depth > kJsonMaxDepth)
            Fail();
        Advance();
        SkipBlanks();
        if (Peek() == ']' && !AtEnd()) {
            Advance();
            return;
        }
        for (;;) {
            SkipBlanks();
            // After a comma a value is required, so [1,] fails at the closing bracket.
            value.items.push_back(Value(depth));
            SkipBlanks();
            if (Peek() == ',' && !AtEnd()) {
                Advance();
                continue;
            }
            Expect(']');
            return;
        }
    }

    bool IsDigit() const { return !AtEnd() && Peek() >= '0' && Peek() <= '9'; }

    void Digits()
    {
        if (!IsDigit())
            Fail();
        while (IsDigit())
            Advance();
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    QString Number()
    {
        const qsizetype start = m_pos;
        if (Peek() == '-' && !AtEnd())
            Advance();
        // A leading zero stands alone: in 01 the number ends after the 0, and the caller then
        // fails on the 1.
        if (Peek() == '0' && !AtEnd())
            Advance();
        else
            Digits();
        if (Peek() == '.' && !AtEnd()) {
            Advance();
            Digits();
        }
        if ((Peek() == 'e' || Peek() == 'E') && !AtEnd()) {
            Advance();
            if ((Peek() == '+' || Peek() == '-') && !AtEnd())
                Advance();
            Digits();
        }
        // Kept as written, not converted, so 0.10 stays "0.10" and no digit is lost to rounding.
        return QString::fromLatin1(m_bytes.mid(start, m_pos - start));
    }

    int HexDigit()
    {
        const char c = Peek();
        int digit = -1;
        if (!AtEnd()) {
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
        }
        if (digit < 0)
            Fail();
        Advance();
        return digit;
    }

    char16_t Hex4()
    {
        // The digits 3042 give 3, 48, 772 and 12354. Four digits reach 65535 at most, which fits
        // the return type.
        int unit = 0;
        for (int k = 0; k < 4; ++k)
            unit = unit * 16 + HexDigit();
        return static_cast<char16_t>(unit);
    }

    QString String()
    {
        Advance(); // the opening quote
        QString text;
        // Plain characters are not copied one by one: a run from here to the next quote or
        // backslash is decoded in one go.
        qsizetype runStart = m_pos;
        const auto flushRun = [&] { text += DecodeUtf8(m_bytes, runStart, m_pos); };
        for (;;) {
            if (AtEnd())
                Fail();
            // Unsigned, so that bytes from 0x80 up don't turn negative and get caught by the
            // control character test below.
            const auto c = static_cast<unsigned char>(Peek());
            if (c == '"') {
                flushRun();
                Advance();
                return text;
            }
            if (c < 0x20)
                Fail();
            if (c != '\\') {
                Advance();
                continue;
            }
            // Has to happen before the backslash is passed, or the backslash would become part of
            // the text.
            flushRun();
            Advance();
            const char escape = Peek();
            if (AtEnd())
                Fail();
            switch (escape) {
            case '"': text += u'"'; break;
            case '\\': text += u'\\'; break;
            case '/': text += u'/'; break;
            case 'b': text += u'\b'; break;
            case 'f': text += u'\f'; break;
            case 'n': text += u'\n'; break;
            case 'r': text += u'\r'; break;
            case 't': text += u'\t'; break;
            case 'u': break;
            default: Fail();
            }
            if (escape != 'u') {
                Advance();
                runStart = m_pos;
                continue;
            }
            // A surrogate stands only in a pair; a lone one is no character.
            const int line = m_line;
            // The position is now at the `u`, so one column back is the backslash, where errors
            // about surrogates are reported.
            const int column = m_column - 1;
            Advance();
            const char16_t unit = Hex4();
            if (QChar::isLowSurrogate(unit))
                throw TJsonSyntaxError(line, column, false);
            // Added as a UTF-16 unit, which is how QString stores text: D83D followed by DE00
            // makes U+1F600 without any arithmetic.
            text += QChar(unit);
            if (QChar::isHighSurrogate(unit)) {
                if (Peek() != '\\' || AtEnd())
                    throw TJsonSyntaxError(line, column, false);
                Advance();
                Expect('u');
                const char16_t low = Hex4();
                if (!QChar::isLowSurrogate(low))
                    throw TJsonSyntaxError(line, column, false);
                text += QChar(low);
            }
            // The next run begins after the last hex digit, so the escape itself is never decoded
            // as text.
            runStart = m_pos;
        }
    }

    // A reference, not a copy: the bytes must outlive the parser.
    const QByteArray &m_bytes;
    qsizetype m_pos = 0;
    // Line and column of the character at `m_pos`, both from 1. Advance keeps them in step, so the
    // position shouldn't be moved by hand.
    int m_line = 1;
    int m_column = 1;
};

} // namespace

TJsonValue ParseJson(const QByteArray &bytes)
{
    return TParser(bytes).Document();
}

} // namespace sorami
