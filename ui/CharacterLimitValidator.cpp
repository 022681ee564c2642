#include "CharacterLimitValidator.h"

#include <QTextBoundaryFinder>

namespace {

qsizetype characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

CharacterLimitValidator::CharacterLimitValidator(int limit, QObject* parent)
    : QValidator(parent), limit_(limit)
{
}

QValidator::State CharacterLimitValidator::validate(QString& input, int& position) const
{
    // Cutting can join what was on either side of the cut (an accent onto a letter), so the
    // characters are counted again after each cut.
    for (qsizetype excess = characterCount(input) - limit_; excess > 0;
         excess = characterCount(input) - limit_) {
        // With the cursor at the start, nothing was just put before it: the end goes.
        const qsizetype end = position > 0 ? position : input.size();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, input);
        finder.setPosition(end);
        qsizetype start = end;
        for (; excess > 0 && start > 0; --excess)
            start = finder.toPreviousBoundary();
        input.remove(start, end - start);
        if (position > start)
            position = static_cast<int>(start);
    }
    return Acceptable;
}
