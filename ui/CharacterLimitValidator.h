#pragma once

#include <QValidator>

// Holds a text to a number of characters as a reader counts them: a letter with its accent, or an
// emoji with its skin tone, is one character however many code points make it. What goes past the
// limit is cut right before the cursor, where an edit has just put it, and always between two
// characters, never inside one.
class CharacterLimitValidator : public QValidator
{
    Q_OBJECT
public:
    CharacterLimitValidator(int limit, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    int limit_;
};
