/*
 * Joins the recorded parts in a fixed order, fraction before rank, whatever order they were shown
 * in; a greyed rank adds its word without a number.
 */
#include "spokenoutcome.h"

#include "words.h"

#include <QStringList>

QString SpokenOutcome::text() const
{
    const auto named = [](QLatin1String word, auto value) { return word + u' ' + QString::number(value); };
    QStringList parts;
    if (fraction_)
        parts << named(words::teller, fraction_->nom) << named(words::noemer, fraction_->denom);
    if (rank_)
        parts << named(words::rangorde, *rank_);
    if (greyed_)
        parts << words::verouderd;
    return parts.join(words::between);
}
