#pragma once

#include <QValidator>

namespace sorami {

// The text on one line: each CR LF, lone CR or lone LF becomes one blank.
QString SingleLineText(const QString &text);

// Keeps a one-line text box on one line: every line break that reaches it
// (typed, pasted, dropped or set) becomes one blank; CR LF counts as one.
class TSingleLineValidator final : public QValidator
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSingleLineValidator)

public:
    explicit TSingleLineValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
};

} // namespace sorami
